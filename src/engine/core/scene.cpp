/*
 * Owns the objects of one scene and keeps a second list of plain pointers to those without a
 * parent. objects_ decides lifetime and the order of searches by name or tag, while roots_ is
 * where path searches begin. An object changes scene by passing from Release on one to Adopt on
 * the other.
 */
#include "engine/core/scene.hpp"

#include "engine/core/object.hpp"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {
    NoteStructureChange();
}

Scene::~Scene() {
    // Children before parents, newest first, so that no transform outlives its parent's list.
    while (!objects_.empty())
        objects_.pop_back();
    NoteStructureChange();
}

Object& Scene::Create(std::string name, Transform* parent) {
    // The parent's scene wins over the one asked, so a child is made in the scene of its parent.
    if (parent && &parent->object().scene() != this) return parent->object().scene().Create(std::move(name), parent);
    auto made = std::make_unique<Object>(*this, std::move(name));
    Object& object = *made;
    objects_.push_back(std::move(made));
    NoteStructureChange();
    if (parent)
        object.transform().SetParent(parent, false);
    else
        roots_.push_back(&object);
    return object;
}

// Leaves roots_ alone; the caller settles whether the object is a root. The pointer must not be
// null.
void Scene::Adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
    NoteStructureChange();
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    // Taken off the root list first, so that no plain pointer stays behind once ownership has
    // left.
    RemoveRoot(object);
    auto found = std::find_if(objects_.begin(), objects_.end(), [&](auto& owned) { return owned.get() == &object; });
    if (found == objects_.end()) return nullptr;
    std::unique_ptr<Object> released = std::move(*found);
    objects_.erase(found);
    NoteStructureChange();
    return released;
}

void Scene::RemoveRoot(Object& object) {
    std::erase(roots_, &object);
}

void Scene::AddRoot(Object& object) {
    // An object already listed keeps its position and is not added twice.
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

Object* Scene::Find(std::string_view name_or_path, bool include_inactive) const {
    auto visible = [&](const Object& object) {
        return !object.destroying() && (include_inactive || object.activeInHierarchy());
    };
    auto slash = name_or_path.find('/');
    // "Room/Pets/Cat" splits into the root name "Room" and the rest "Pets/Cat". Roots may share a
    // name, so a miss or a hidden match goes on to the next one.
    if (slash != std::string_view::npos) {
        std::string_view first = name_or_path.substr(0, slash);
        for (Object* root : roots_) {
            if (root->name() != first) continue;
            Transform* found = root->transform().Find(name_or_path.substr(slash + 1));
            if (found && visible(found->object())) return &found->object();
        }
        return nullptr;
    }
    // The first visible match in list order wins; adopted objects stand after those already there.
    for (auto& object : objects_)
        if (object->name() == name_or_path && visible(*object)) return object.get();
    return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag, bool include_inactive) const {
    std::vector<Object*> found;
    for (auto& object : objects_)
        if (object->tag() == tag && !object->destroying() && (include_inactive || object->activeInHierarchy()))
            found.push_back(object.get());
    return found;
}

}  // namespace engine
