/*
 * Owns coroutine frames and builds the waits that routines suspend on. Awaiting a routine stores
 * the awaiting handle as its continuation and switches straight into it; its final suspend
 * switches back. The leaf is set at both switches, so that it names the innermost routine.
 */
#include "engine/core/routine.hpp"

#include "engine/core/engine.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    routines::SetLeaf(handle_);
    return handle_;
}

void Routine::await_resume() {
    // An exception kept in the inner promise is thrown again inside the awaiting routine, and so
    // climbs one level at a time.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace {
SuspendFor Make(routines::WaitKind kind, double until = 0, std::function<bool()> condition = {}) {
    return SuspendFor{routines::Wait{kind, until, std::move(condition)}};
}
}  // namespace

SuspendFor Seconds(float seconds) {
    // The deadline is fixed when Seconds is called, not when it is awaited: at time 10,
    // Seconds(2.5) waits until 12.5.
    return Make(routines::WaitKind::ScaledSeconds, Time::time() + seconds);
}

SuspendFor RealSeconds(float seconds) {
    return Make(routines::WaitKind::RealSeconds, Time::unscaledTime() + seconds);
}

SuspendFor NextFrame() {
    return Make(routines::WaitKind::NextFrame);
}

SuspendFor EndOfFrame() {
    return Make(routines::WaitKind::EndOfFrame);
}

SuspendFor NextFixedStep() {
    return Make(routines::WaitKind::FixedStep);
}

SuspendFor Until(std::function<bool()> condition) {
    return Make(routines::WaitKind::Condition, 0, std::move(condition));
}

SuspendFor While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

}  // namespace engine
