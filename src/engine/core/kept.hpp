// A handle for the registries that engine services keep (bodies, colliders, agents). Like a Ref it reads null once
// its target is gone, but copying it never redirects it: while a template is being copied every Ref that is copied
// is pointed at the copy, and a registry that grows during the copy would otherwise lose the original.
#pragma once

#include "engine/core/handle.hpp"

namespace engine {

template <class T>
class Kept {
public:
    Kept() = default;
    Kept(T* target) : id_(target ? static_cast<const Handled*>(target)->id() : Id{}) {}
    Kept(T& target) : id_(static_cast<const Handled&>(target).id()) {}

    T* get() const { return static_cast<T*>(handles::Resolve(id_)); }
    // Callers check the handle first; a dead target gives null.
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Id id() const { return id_; }
    bool operator==(const Kept& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return get() == other; }

private:
    Id id_;
};

}  // namespace engine
