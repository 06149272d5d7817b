// Routines: C++20 coroutines that wait across frames. A routine has an owner and is dropped, never resumed, once the
// owner is destroyed or deactivated. A routine may await another routine, which then runs to its end first.
#pragma once

#include "engine/core/handle.hpp"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine;

namespace routines {
enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Condition };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
};

// Records what the routine being resumed now waits for.
void SetWait(Wait wait);
// Sets the innermost running routine of the routine being resumed.
void SetLeaf(std::coroutine_handle<> leaf);
}  // namespace routines

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    if (auto next = self.promise().continuation) {
                        routines::SetLeaf(next);
                        return next;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume();

private:
    Handle handle_;
};

// The id of a started routine; stopping a finished one is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct SuspendFor {
    routines::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { routines::SetWait(wait); }
    void await_resume() const noexcept {}
};

// Scaled seconds; time scale 0 holds the routine.
SuspendFor Seconds(float seconds);
// Seconds of real time, whatever the time scale.
SuspendFor RealSeconds(float seconds);
SuspendFor NextFrame();
// After everything of this frame has run, before objects are destroyed and the frame is drawn.
SuspendFor EndOfFrame();
SuspendFor NextFixedStep();
SuspendFor Until(std::function<bool()> condition);
SuspendFor While(std::function<bool()> condition);

// Starts a routine owned by `owner` (any object or component; an empty id means the engine itself).
RoutineHandle StartRoutine(Routine routine, Id owner = {});
void StopRoutine(RoutineHandle handle);
void StopRoutinesOf(Id owner);
bool IsRoutineRunning(RoutineHandle handle);

}  // namespace engine
