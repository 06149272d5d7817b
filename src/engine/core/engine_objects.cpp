// Making, copying, finding and destroying objects.
#include "engine/core/engine.hpp"

#include <algorithm>

namespace engine {
namespace {
// Copies, searches and tears down trees of objects in the engine's active and persistent scenes.
// Copying and moving to another scene first flatten the tree into a list in which a parent comes
// before its children. Destroy marks a tree and queues its id; ProcessDestroyed later resolves the
// queued ids and frees what is still alive, at once if no frame is running and nothing is busy.
// The shared busy_ counter holds nested calls back, so that a queue is worked through only when
// the outermost operation has ended.
void CollectPreOrder(const Object& object, std::vector<const Object*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children())
        CollectPreOrder(child->object(), out);
}
}  // namespace

// The active scene comes first, so Find prefers its match to one in the persistent scene.
std::vector<Scene*> Engine::scenes() const {
    return {active_.get(), persistent_.get()};
}

Object* Engine::Find(std::string_view name_or_path, bool include_inactive) const {
    for (Scene* scene : scenes())
        if (Object* found = scene->Find(name_or_path, include_inactive)) return found;
    return nullptr;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag, bool include_inactive) const {
    std::vector<Object*> found;
    for (Scene* scene : scenes())
        for (Object* object : scene->FindAllWithTag(tag, include_inactive))
            found.push_back(object);
    return found;
}

// Every object and component of the copy has its id mapped before the first component is cloned. A
// Ref inside a component therefore points into the copy even when its target comes later in the
// tree.
Object& Engine::Instantiate(const Object& original, Transform* parent) {
    std::vector<const Object*> originals;
    CollectPreOrder(original, originals);
    // Without a parent the copy goes to the active scene, even when the original lives in the
    // persistent one.
    Scene& scene = parent ? parent->object().scene() : *active_;

    std::vector<Object*> copies;
    {
        // References are redirected only while the copies are made, not while they wake.
        handles::CloneScope scope;
        for (const Object* from : originals) {
            Object& copy = scene.Create(from->name());
            scope.Map(from->id(), copy.id());
            copies.push_back(&copy);
        }
        std::vector<std::pair<const Component*, Id>> reserved;
        for (const Object* from : originals)
            for (auto& component : from->components()) {
                // The slot resolves to null until the clone's constructor binds itself to it.
                Id slot = handles::Allocate(nullptr);
                scope.Map(component->id(), slot);
                reserved.emplace_back(component.get(), slot);
            }

        for (std::size_t i = 0; i < originals.size(); ++i) {
            const Object& from = *originals[i];
            Object& copy = *copies[i];
            copy.tag_ = from.tag_;
            copy.layer_ = from.layer_;
            copy.active_ = from.active_;
            if (i > 0) {
                // The parent's position in the list is also its copy's position. For originals A,
                // B, C with C under B, the search gives 1, so copies[2] is put under copies[1].
                // The root is left out because its parent is not in the list.
                auto found = std::find(originals.begin(), originals.end(), &from.transform().parent()->object());
                copy.transform().SetParent(&copies[std::size_t(found - originals.begin())]->transform(), false);
            } else if (parent) {
                copy.transform().SetParent(parent, false);
            }
            Transform& to = copy.transform();
            to.position_ = from.transform().position_;
            to.rotation_ = from.transform().rotation_;
            to.scale_ = from.transform().scale_;
            to.euler_hint_ = from.transform().euler_hint_;
            to.MarkDirty();
        }

        // This walk must visit components in the same order as the reserving loop above, since
        // next is the only link between them. If the first object has two components, the second
        // object's first component takes reserved[2].
        std::size_t next = 0;
        for (std::size_t i = 0; i < originals.size(); ++i)
            for (auto& component : originals[i]->components()) {
                // The next Handled to be constructed takes this slot, so nothing may come between
                // this call and the clone.
                scope.ReserveNext(reserved[next++].second);
                std::unique_ptr<Component> copy = component->clone_(*component);
                // The flags may have been copied from a component that is already awake. Cleared,
                // they let the copy wake by itself and keep teardown from calling OnDisable or
                // OnDestroy on one that never woke.
                copy->awoken_ = false;
                copy->started_ = false;
                copy->was_enabled_ = false;
                copies[i]->Attach(std::move(copy), *component->type_, component->clone_, component->ticks_);
            }
    }
    FlushWakes();
    return *copies.front();
}

// Moves the whole tree that holds the object, from its root down, not just the object itself.
void Engine::DontDestroyOnLoad(Object& object) {
    Object& root = object.transform().root().object();
    if (&root.scene() == persistent_.get()) return;
    std::vector<const Object*> family;
    CollectPreOrder(root, family);
    Scene& from = root.scene();
    for (const Object* member : family) {
        auto* mutable_member = const_cast<Object*>(member);
        // Ownership passes straight from one scene to the other, so the object is not freed and
        // its id stays valid.
        persistent_->Adopt(from.Release(*mutable_member));
    }
    persistent_->AddRoot(root);
}

// Flags the whole subtree at once, long before it is freed. OwnerRunning reads the flag, so
// routines of these objects stop being resumed from here on.
void Engine::MarkDestroying(Object& object) {
    object.destroying_ = true;
    NoteStructureChange();
    for (Transform* child : object.transform().children())
        MarkDestroying(child->object());
}

void Engine::Destroy(Object& object) {
    // A child of a tree that is already marked is not queued again; it goes with that tree.
    if (object.destroying_) return;
    MarkDestroying(object);
    destroy_objects_.push_back(object.id());
    SettleOutsideFrame();
}

// Queuing a component twice does no harm: the first entry frees it, and the second id then
// resolves to null and is skipped.
void Engine::Destroy(Component& component) {
    destroy_components_.push_back(component.id());
    SettleOutsideFrame();
}

void Engine::DestroyImmediate(Object& object) {
    MarkDestroying(object);
    DestroyNow(object);
}

void Engine::DestroyNow(Object& object) {
    // Objects that the departing components destroy in turn wait until this whole tree is gone, so that no walk
    // below meets an object freed under it.
    ++busy_;
    DestroyTree(object);
    --busy_;
    SettleOutsideFrame();
}

void Engine::DestroyTree(Object& object) {
    Id id = object.id();
    object.destroying_ = true;
    NoteStructureChange();
    // Ids are kept instead of pointers because destroying a child changes the list of children and
    // runs callbacks that may free its siblings.
    std::vector<Id> children;
    for (Transform* child : object.transform().children())
        children.push_back(child->object().id());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* child = static_cast<Object*>(handles::Resolve(*it))) DestroyTree(*child);
    // Callbacks of the children may have freed this very object, so its id is checked before it is
    // touched again.
    if (!handles::Resolve(id)) return;
    for (auto& component : object.components_) {
        Component* c = component.get();
        if (c->was_enabled_) {
            // Cleared before the callback, so that a nested teardown does not call OnDisable a
            // second time.
            c->was_enabled_ = false;
            Guard(c->id(), [c] { c->OnDisable(); });
        }
        if (c->awoken_) Guard(c->id(), [c] { c->OnDestroy(); });
        Unregister(*c);
    }
    StopRoutinesOf(id);
    object.transform().Detach();
    // A child attached during the callbacks would otherwise keep a pointer to a freed parent.
    for (Transform* child : object.transform().children_)
        child->parent_ = nullptr;
    object.transform().children_.clear();
    Scene& scene = object.scene();
    // The object is freed when this pointer leaves scope, so the caller's reference is dead on
    // return.
    std::unique_ptr<Object> owned = scene.Release(object);
}

void Engine::SettleOutsideFrame() {
    if (busy_ == 0 && !in_frame_ && (!destroy_objects_.empty() || !destroy_components_.empty())) ProcessDestroyed();
}

void Engine::ProcessDestroyed() {
    ++busy_;
    // Callbacks may queue more objects and components, so the queues are swapped out before each
    // walk and looked at again until both are empty.
    while (!destroy_objects_.empty() || !destroy_components_.empty()) {
        std::vector<Id> components;
        components.swap(destroy_components_);
        for (Id id : components) {
            auto* component = static_cast<Component*>(handles::Resolve(id));
            if (!component) continue;
            if (component->was_enabled_) {
                component->was_enabled_ = false;
                Guard(id, [component] { component->OnDisable(); });
            }
            if (component->awoken_) Guard(id, [component] { component->OnDestroy(); });
            Unregister(*component);
            // Read before the erase, which frees the component.
            Object& owner = *component->object_;
            std::erase_if(owner.components_, [component](auto& c) { return c.get() == component; });
            owner.ForgetLookups();
            NoteStructureChange();
        }
        std::vector<Id> objects;
        objects.swap(destroy_objects_);
        for (Id id : objects)
            if (auto* object = static_cast<Object*>(handles::Resolve(id))) DestroyNow(*object);
    }
    --busy_;
    CompactComponents();
}

}  // namespace engine
