// A scene object: a name, a tag, a layer, a transform and the components that give it behaviour. Objects are made
// through a Scene and destroyed through Destroy; anything that keeps one across frames holds a Ref.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Scene;

// Moves whenever an object or a component comes or goes, or an object is switched on or off or moved to another
// parent: searches over every object keep their answer while it stands still.
std::uint64_t StructureVersion();
void NoteStructureChange();

class Object : public Handled {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; cameras, rays and pointer picking filter by a mask of layers.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // The names from the root down, as "Room/Pets/Cat".
    std::string path() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroying() const { return destroying_; }

    // Makes a child object of this one, in the same scene.
    Object& CreateChild(std::string name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sends a named message to every enabled component of this object that answers to it.
    void SendMessage(std::string_view message) const;
    void BroadcastMessage(std::string_view message) const;

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component, const std::type_info& type,
                      std::unique_ptr<Component> (*clone)(const Component&), unsigned ticks);
    void OnParentChanged(bool was_active);
    void PropagateActivation(bool now_active);
    std::size_t RootIndex() const;
    void SetRootIndex(std::size_t index);

    // What GetComponent found for each type asked, found or not, until a component comes or goes: lookups run for
    // every interface node and contact every frame, and a cast per component is dear where most answers are "none".
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    // The same for GetComponents: every component of the type, in order (the interface gathers its graphics so).
    struct ListLookup {
        const std::type_info* type;
        std::vector<void*> found;
    };
    void ForgetLookups() const {
        lookups_.clear();
        list_lookups_.clear();
    }

    Scene* scene_;
    mutable std::vector<Lookup> lookups_;
    mutable std::vector<ListLookup> list_lookups_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroying_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/component.hpp"

namespace engine {

template <class T>
std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(static_cast<const T&>(original));
    else
        throw std::logic_error(std::string("component cannot be copied: ") + typeid(T).name());
}

// Which of the per-frame calls T overrides. One that cannot be seen from here (declared private) counts as overridden.
template <class T>
constexpr unsigned TicksOf() {
    using Plain = void (Component::*)();
    unsigned ticks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }) ticks |= kTicksFixed;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) ticks |= kTicksUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) ticks |= kTicksLate;
    return ticks;
}

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), typeid(T), &CloneAs<T>, TicksOf<T>()));
}

template <class T>
T* Object::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_)
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    T* found = nullptr;
    for (auto& component : components_)
        if ((found = dynamic_cast<T*>(component.get()))) break;
    lookups_.push_back({type, found});
    return found;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    const std::type_info* type = &typeid(T);
    const ListLookup* kept = nullptr;
    for (const ListLookup& lookup : list_lookups_)
        if (lookup.type == type) kept = &lookup;
    if (!kept) {
        ListLookup made{type, {}};
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) made.found.push_back(typed);
        list_lookups_.push_back(std::move(made));
        kept = &list_lookups_.back();
    }
    std::vector<T*> found;
    found.reserve(kept->found.size());
    for (void* typed : kept->found)
        found.push_back(static_cast<T*>(typed));
    return found;
}

template <class T>
T* Object::GetComponentInChildren(bool include_inactive) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
        if (T* found = child->object().GetComponentInChildren<T>(include_inactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool include_inactive) const {
    std::vector<T*> found;
    if (!include_inactive && !activeInHierarchy()) return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (Transform* child : transform_.children())
        for (T* below : child->object().GetComponentsInChildren<T>(include_inactive))
            found.push_back(below);
    return found;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->object().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
