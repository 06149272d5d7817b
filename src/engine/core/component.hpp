// The base of all behaviour. A component lives on one object and gets the engine's lifecycle calls in frame order;
// routines, delayed calls and named messages started from it stop when it is destroyed.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Transform;

// The per-frame calls a component's class overrides: the engine steps only those that do.
enum Ticks : unsigned { kTicksFixed = 1u, kTicksUpdate = 2u, kTicksLate = 4u };

class Component : public Handled {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its parents, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Lifecycle, called by the engine. Wake comes once, when the object is first active after it was wired; all
    // wakes come before any start; start comes before the first update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine at once up to its first wait; it stops when this component is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named messages: a component answers the names it has registered.
    void RegisterMessage(std::string name, std::function<void()> handler);
    bool ReceiveMessage(std::string_view name);
    // Calls the registered message after `delay` seconds of scaled time, and then every `repeat` seconds if set.
    void Invoke(std::string_view name, float delay, float repeat = 0.0f);
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

private:
    friend class Object;
    friend class Engine;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool was_enabled_ = false;
    struct Invocation {
        std::string name;
        RoutineHandle routine;
    };

    std::unordered_map<std::string, std::function<void()>> messages_;
    std::vector<Invocation> invokes_;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    const std::type_info* type_ = nullptr;
    unsigned ticks_ = 0;
};

}  // namespace engine
