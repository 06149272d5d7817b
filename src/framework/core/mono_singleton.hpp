// The base of the scene's managers: the first object of a type to wake becomes that type's instance, and any later
// copy removes its whole object. Managers that must outlive scene loads keep themselves across loads on top of this.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The registered object, or null when there is none or it has been destroyed.
    static T* instance() { return instance_.get(); }

    // Registration. A subclass that overrides it calls this first, and returns at once when the object has been
    // given up (`registered()` false).
    void Awake() override {
        if (instance_) {
            engine::Destroy(object());
            return;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
    }

    // Release. Only the registered object clears the instance, so a copy that removes itself leaves the first one
    // in place, wherever that lives.
    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_ = nullptr;
    }

protected:
    bool registered() const { return instance_.get() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};
