// Work off the main thread. A task's work runs on a pool thread; its completion runs on the main thread at the start
// of a later frame, and never once its owner is gone. Other threads may post to the main thread too.
#pragma once

#include "engine/core/handle.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace engine::io {

// Delivery to the main thread.
struct MainThread {
    // Thread-safe. Runs `call` on the main thread at the start of the next frame, unless `owner` (when given) has been
    // destroyed by then. Calls run in the order they were posted; a call that throws is reported like any callback.
    static void Post(std::function<void()> call, Id owner = {});
    // The delivering engine, as a place that other threads can post to later. Main thread.
    struct Target {
        std::uint64_t epoch = 0;
        // Thread-safe; dropped when that engine is gone.
        void Post(std::function<void()> call, Id owner = {}) const;
    };
    static Target Here();
};

// The result of work started with Tasks::Start, polled from the main thread.
template <class T>
class Task {
public:
    Task() = default;
    bool valid() const { return bool(state_); }
    // True once the work has finished, successfully or not.
    bool done() const {
        std::lock_guard lock(state_->mutex);
        return state_->finished;
    }
    // The work's result; rethrows what the work threw.
    T& result() const {
        std::lock_guard lock(state_->mutex);
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

private:
    friend struct Tasks;
    struct State {
        std::mutex mutex;
        bool finished = false;
        std::optional<T> value;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct Tasks {
    // Runs `work` on a pool thread, then `done` on the main thread in a later frame while `owner` lives. Main thread.
    // When the work throws, done is skipped and the failure is reported against the owner.
    static void Run(Id owner, std::function<void()> work, std::function<void()> done = {});
    // The same with a result handed to `done`.
    template <class T>
    static void Run(Id owner, std::function<T()> work, std::function<void(T)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Run(
            owner, [work = std::move(work), result] { result->emplace(work()); },
            [done = std::move(done), result] { done(std::move(**result)); });
    }
    // Starts work whose result is polled; any thread.
    template <class T>
    static Task<T> Start(std::function<T()> work) {
        Task<T> task;
        Enqueue([work = std::move(work), state = task.state_] {
            std::optional<T> value;
            std::exception_ptr error;
            try {
                value.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(state->mutex);
            state->value = std::move(value);
            state->error = error;
            state->finished = true;
        });
        return task;
    }
    // Runs `job` on a pool thread; any thread. The pool finishes every queued job before the program ends.
    static void Enqueue(std::function<void()> job);
    // Blocks until every queued and running job has finished (tests, and quitting).
    static void WaitIdle();
};

// Jobs that must not overlap: each starts on the pool once the one before it has finished, in the order given.
// Copies share one queue; jobs already queued still run when the last copy is gone.
class SerialQueue {
public:
    SerialQueue();
    // Any thread.
    void Enqueue(std::function<void()> job);
    // Main thread: `work` in turn on the pool, then `done` on the main thread while `owner` lives.
    void Run(Id owner, std::function<void()> work, std::function<void()> done = {});
    // Queued or running jobs.
    std::size_t pending() const;

private:
    struct State;
    static void Drain(const std::shared_ptr<State>& state);
    std::shared_ptr<State> state_;
};

}  // namespace engine::io
