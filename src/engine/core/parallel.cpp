/*
 * Runs the pieces of one job on a small fixed set of threads together with the calling thread. For
 * publishes the job under the mutex and moves the generation; workers and caller then draw indices
 * from one atomic counter until it passes the count. The caller leaves only when every piece has
 * finished and no worker is still busy, because the job merely points at the caller's function.
 */
#include "engine/core/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine::parallel {
namespace {
// A frame's pieces are small: more threads than this only add to the cost of waking them.
constexpr unsigned kMaxWorkers = 3;
// How long a worker stays awake for a job that is said to come soon.
constexpr auto kAwake = std::chrono::microseconds(400);

class Pool {
public:
    Pool() {
        unsigned cores = std::thread::hardware_concurrency();
        // hardware_concurrency may return 0 when the number is unknown, which gives no workers, as
        // one core does. Two cores give one worker, eight give three.
        unsigned count = cores > 1 ? std::min(kMaxWorkers, cores - 1) : 0;
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            // Set under the lock, so that a worker between testing its condition and falling
            // asleep cannot miss the notification.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    int size() const { return int(threads_.size()); }

    void Warm() {
        {
            std::lock_guard lock(mutex_);
            ++warmth_;
        }
        wake_.notify_all();
    }

    void For(std::size_t count, const std::function<void(std::size_t)>& piece, bool more_soon) {
        {
            std::unique_lock lock(mutex_);
            // A worker that woke too late for the last job may still be finding it empty.
            done_.wait(lock, [&] { return busy_ == 0; });
            // The counters may be reset only while no worker is busy: one still drawing for the
            // old job would take an index meant for the new one.
            job_ = {&piece, count};
            next_.store(0);
            left_.store(count);
            error_ = nullptr;
            more_soon_ = more_soon;
            generation_.fetch_add(1, std::memory_order_release);
        }
        wake_.notify_all();
        Take(job_);
        std::unique_lock lock(mutex_);
        // left_ tells that the pieces are done, busy_ that the workers have let go of the job;
        // both are needed before it is cleared.
        done_.wait(lock, [&] { return left_.load() == 0 && busy_ == 0; });
        job_ = {};
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    struct Job {
        const std::function<void(std::size_t)>* piece = nullptr;
        std::size_t count = 0;
    };

    // Runs pieces of the job until none is left to take.
    void Take(Job job) {
        for (;;) {
            // With 5 pieces and 4 threads, indices 0 to 4 go out once each, then each thread draws
            // one number from 5 to 8 and leaves.
            std::size_t i = next_.fetch_add(1);
            if (i >= job.count) return;
            try {
                (*job.piece)(i);
            } catch (...) {
                // Only the first exception is kept. The count below still falls after a failure,
                // or the caller would wait forever.
                std::lock_guard lock(mutex_);
                if (!error_) error_ = std::current_exception();
            }
            // fetch_sub returns the value before the subtraction, so 1 marks the last piece.
            if (left_.fetch_sub(1) == 1) {
                std::lock_guard lock(mutex_);
                done_.notify_all();
            }
        }
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::uint64_t warmed = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen || warmth_ != warmed; });
            if (stopping_) return;
            if (generation_ == seen) {
                // Woken ahead of a job: wait for it awake, for a moment.
                warmed = warmth_;
                lock.unlock();
                Await(seen);
                lock.lock();
                if (stopping_) return;
                // No job came in time, so the worker goes back to sleep; warmed already matches,
                // and the same call to Warm does not rouse it again.
                if (generation_ == seen) continue;
            }
            seen = generation_;
            Job job = job_;
            bool more_soon = more_soon_;
            // Raised under the same lock that copied the job, so For cannot finish in between. A
            // worker that comes after For has ended copies an empty job, whose count of 0 ends
            // Take before the null piece is touched.
            ++busy_;
            lock.unlock();
            Take(job);
            lock.lock();
            if (--busy_ == 0) done_.notify_all();
            if (!more_soon) continue;
            lock.unlock();
            Await(seen);
            lock.lock();
        }
    }

    // Spins until a job after `seen` comes, or a moment has passed.
    void Await(std::uint64_t seen) {
        auto until = std::chrono::steady_clock::now() + kAwake;
        while (generation_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool stopping_ = false;
    std::atomic<std::uint64_t> generation_{0};
    std::uint64_t warmth_ = 0;
    bool more_soon_ = false;
    int busy_ = 0;
    Job job_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> left_{0};
    std::exception_ptr error_;
};

Pool& Shared() {
    // Built on the first call; its destructor joins the threads at program exit.
    static Pool pool;
    return pool;
}
}  // namespace

void Warm() {
    if (Shared().size() > 0) Shared().Warm();
}

void For(std::size_t count, const std::function<void(std::size_t)>& piece, bool more_soon) {
    if (count == 0) return;
    // Here an exception leaves at once and later pieces do not run, whereas the pool goes through
    // them all before it rethrows.
    if (count == 1 || Shared().size() == 0) {
        for (std::size_t i = 0; i < count; ++i)
            piece(i);
        return;
    }
    Shared().For(count, piece, more_soon);
}

int workers() {
    return Shared().size();
}

}  // namespace engine::parallel
