/*
 * Keeps an object's active state, its place in the tree and its component list in step with the
 * engine that queues and guards component callbacks. Switching an object or moving it to another
 * parent compares activeInHierarchy before and after, and only a real difference travels down the
 * subtree through PropagateActivation. Changes to the structure also move one global counter, so
 * that a cached search can tell when its answer is stale.
 */
#include "engine/core/object.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>

namespace engine {
namespace {
// Starts at 1, so a cache that begins at version 0 counts as stale on its first use.
std::uint64_t g_structure_version = 1;
}  // namespace

std::uint64_t StructureVersion() {
    return g_structure_version;
}

void NoteStructureChange() {
    ++g_structure_version;
}

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
    // Children have been destroyed first; components go before the transform they read.
    components_.clear();
    NoteStructureChange();
}

void Object::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.children())
        child->object().SetLayerRecursively(layer);
}

std::string Object::path() const {
    std::string result = name_;
    // For Cat under Pets under Room the result grows from the leaf up: "Cat", "Pets/Cat",
    // "Room/Pets/Cat".
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        result = t->object().name() + "/" + result;
    return result;
}

bool Object::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->object().active_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false: the
    // flag is stored, but no component hears of it.
    bool was = activeInHierarchy();
    active_ = active;
    NoteStructureChange();
    bool now = activeInHierarchy();
    // A component switched off may destroy its own object; that waits until the whole tree has been told.
    if (was != now && Engine::Exists()) Engine::Current().Holding([&] { PropagateActivation(now); });
    // Showing or hiding an object while its scene is being built wakes nothing early: the builder may not have
    // given other objects all their components yet.
    if (Engine::Exists() && !Engine::Current().buildingScene()) Engine::Current().FlushWakes();
}

void Object::PropagateActivation(bool now_active) {
    if (destroying_) return;
    Engine& engine = Engine::Current();
    // Counts by index and reads the size again each turn, because a callback may attach a
    // component and make the vector reallocate. The component itself stays put, as the vector
    // holds only its pointer.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (now_active) {
            if (!component.awoken_)
                engine.QueueWake(component);
            else if (component.enabled_ && !component.was_enabled_) {
                // Set before the callback, so a nested call finds the component already enabled
                // and does not send OnEnable twice. The flag also pairs the calls: OnDisable goes
                // only to a component that had been enabled.
                component.was_enabled_ = true;
                engine.Guard(component.id(), [&component] { component.OnEnable(); });
                // Woken but switched off again before its start came: it starts now that it is back.
                if (!component.started_) engine.pending_start_.push_back(component.id());
            }
        } else {
            StopRoutinesOf(component.id());
            if (component.was_enabled_) {
                component.was_enabled_ = false;
                engine.Guard(component.id(), [&component] { component.OnDisable(); });
            }
        }
    }
    if (!now_active) StopRoutinesOf(id());
    // A child that is switched off itself is inactive whichever way its parent goes, so its whole
    // subtree is skipped.
    auto children = transform_.children();
    for (Transform* child : children)
        if (child->object().active_) child->object().PropagateActivation(now_active);
}

void Object::OnParentChanged(bool was_active) {
    NoteStructureChange();
    Transform* parent = transform_.parent();
    // The new parent belongs to another scene, so ownership moves there first. Adopt repoints
    // scene_, and the root calls below then act on the new scene.
    if (parent && &parent->object().scene() != scene_) {
        std::unique_ptr<Object> moved = scene_->Release(*this);
        parent->object().scene_->Adopt(std::move(moved));
    }
    if (parent)
        scene_->RemoveRoot(*this);
    else
        scene_->AddRoot(*this);
    bool now = activeInHierarchy();
    if (was_active != now) Engine::Current().Holding([&] { PropagateActivation(now); });
}

std::size_t Object::RootIndex() const {
    auto& roots = scene_->roots_;
    return std::size_t(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void Object::SetRootIndex(std::size_t index) {
    auto& roots = scene_->roots_;
    // Removed before the index is clamped: with roots A, B, C, moving A to 5 leaves two entries,
    // clamps to 2 and gives B, C, A.
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    index = std::min(index, roots.size());
    roots.insert(roots.begin() + std::ptrdiff_t(index), this);
}

Object& Object::CreateChild(std::string name) {
    return scene_->Create(std::move(name), &transform_);
}

Component& Object::Attach(std::unique_ptr<Component> component, const std::type_info& type,
                          std::unique_ptr<Component> (*clone)(const Component&), unsigned ticks) {
    Component& attached = *component;
    attached.object_ = this;
    // A cached "none" would otherwise hide the new component from GetComponent.
    ForgetLookups();
    NoteStructureChange();
    attached.clone_ = clone;
    attached.type_ = &type;
    attached.ticks_ = ticks;
    components_.push_back(std::move(component));
    if (Engine::Exists()) {
        Engine& engine = Engine::Current();
        engine.Register(attached);
        // On an inactive object nothing is queued here; PropagateActivation does it once the
        // object becomes active.
        if (activeInHierarchy() && !destroying_) engine.QueueWake(attached);
    }
    return attached;
}

void Object::SendMessage(std::string_view message) const {
    // Targets are gathered first as Refs, since a handler may add or destroy components while the
    // messages go out.
    std::vector<Ref<Component>> targets;
    for (auto& component : components_)
        targets.emplace_back(component.get());
    for (auto& target : targets)
        if (target) target->ReceiveMessage(message);
}

void Object::BroadcastMessage(std::string_view message) const {
    SendMessage(message);
    for (Transform* child : transform_.children())
        child->object().BroadcastMessage(message);
}

}  // namespace engine
