/*
 * Implements a component's enable switch, its routines and its named messages, using its id as the
 * owner it gives to the engine. A delayed call is a routine that sends the component one of its
 * own messages, so Invoke does something only for names given to RegisterMessage. Handlers run
 * inside the engine's Guard.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"

namespace engine {

// Named messages are not copied: a copy registers its own when it wakes.
Component::Component(const Component& other) : Handled(other), enabled_(other.enabled_) {}

Component::~Component() = default;

// Valid only once the component is attached: object_ starts null and is not checked here.
Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::name() const {
    return object_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    NoteStructureChange();
    // Before the wake only the flag is stored; Engine::Wake reads it later and calls OnEnable
    // itself.
    if (!awoken_ || !object_->activeInHierarchy() || object_->destroying()) return;
    Engine& engine = Engine::Current();
    if (enabled && !was_enabled_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        was_enabled_ = true;
        engine.Guard(id(), [this] { OnEnable(); });
        engine.pending_start_.push_back(id());
    } else if (!enabled && was_enabled_) {
        was_enabled_ = false;
        engine.Guard(id(), [this] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && !object_->destroying() && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine::StartRoutine(std::move(routine), id());
}

void Component::StopRoutine(RoutineHandle handle) {
    // Without the qualifier this would call itself.
    engine::StopRoutine(handle);
}

// Pending Invoke calls stop too, as they are routines of the same owner.
void Component::StopAllRoutines() {
    StopRoutinesOf(id());
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    messages_[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view name) {
    auto found = messages_.find(std::string(name));
    if (found == messages_.end()) return false;
    // A copy, because the handler may register its own name again and so replace the function
    // being run.
    auto handler = found->second;
    Engine::Current().Guard(id(), handler);
    return true;
}

namespace {
// The name is taken by value so that it lives in the coroutine's frame across the waits. With
// delay 2 and repeat 0.5 it waits 2 s, sends, then sends after each further 0.5 s; a repeat of 0
// sends once.
Routine InvokeLater(Component* self, std::string name, float delay, float repeat) {
    co_await Seconds(delay);
    self->ReceiveMessage(name);
    while (repeat > 0) {
        co_await Seconds(repeat);
        self->ReceiveMessage(name);
    }
}
}  // namespace

void Component::Invoke(std::string_view name, float delay, float repeat) {
    // The routine is owned by this component, so `this` is never used after it is gone.
    invokes_.push_back({std::string(name), StartRoutine(InvokeLater(this, std::string(name), delay, repeat))});
}

void Component::CancelInvoke(std::string_view name) {
    // An empty name matches every entry, so the default argument cancels all.
    std::erase_if(invokes_, [name](const Invocation& invocation) {
        if (!name.empty() && invocation.name != name) return false;
        engine::StopRoutine(invocation.routine);
        return true;
    });
}

bool Component::IsInvoking(std::string_view name) const {
    // Entries stay listed after their routine ends, so being listed is not enough.
    for (auto& invocation : invokes_)
        if ((name.empty() || invocation.name == name) && IsRoutineRunning(invocation.routine)) return true;
    return false;
}

}  // namespace engine
