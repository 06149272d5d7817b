// Generation-checked handles. Every object and component owns a slot in one table; a Ref names the slot and the
// generation it expects, so it reads false once its target is gone instead of dangling.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Handled;

struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const Id&) const = default;
};

struct IdHash {
    std::size_t operator()(Id id) const { return (std::size_t(id.generation) << 32) ^ id.index; }
};

// Thrown when code reaches through a Ref whose target has been destroyed.
class DeadRef : public std::runtime_error {
public:
    explicit DeadRef(const std::string& what) : std::runtime_error(what) {}
};

namespace handles {
Handled* Resolve(Id id);
Id Allocate(Handled* target);
void Bind(Id id, Handled* target);
void Release(Id id);

// While a template is being copied, references into the template are redirected to the copy.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    // The copy of `original` will own `copy`; the slot is reserved now so that references can point to it early.
    void Map(Id original, Id copy);
    // The slot that the next constructed Handled should take instead of allocating one.
    void ReserveNext(Id copy);

    static CloneScope* Active();
    Id Translate(Id id) const;
    Id TakeReserved();

private:
    std::unordered_map<Id, Id, IdHash> map_;
    Id reserved_;
    CloneScope* outer_ = nullptr;
};

inline Id Translate(Id id) {
    auto* scope = CloneScope::Active();
    return scope ? scope->Translate(id) : id;
}
}  // namespace handles

// Base of everything a Ref can point to. Copying a Handled gives the copy a slot of its own.
class Handled {
public:
    Id id() const { return id_; }

protected:
    Handled();
    Handled(const Handled&);
    Handled& operator=(const Handled&) { return *this; }
    virtual ~Handled();

private:
    Id id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Handled*>(target)->id() : Id{}) {}
    Ref(T& target) : id_(static_cast<const Handled&>(target).id()) {}
    Ref(const Ref& other) : id_(handles::Translate(other.id_)) {}
    Ref& operator=(const Ref& other) = default;

    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : id_(handles::Translate(other.id())) {}

    // Downcast; null when the target is not a T.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    T* get() const { return static_cast<T*>(handles::Resolve(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    Id id() const { return id_; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T& Checked() const {
        T* target = get();
        if (!target) throw DeadRef(id_ ? "use of a destroyed object" : "use of an empty reference");
        return *target;
    }

    Id id_;
};

}  // namespace engine
