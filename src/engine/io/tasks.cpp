/*
 * Moves work between one shared thread pool and a queue that the main thread empties once a frame.
 * A completion is stamped with the epoch of the engine it was started for; PostTo drops it once
 * that epoch is no longer current, and Deliver skips it if its owner is gone. Until a Deliveries
 * exists the epoch is 0 and posts are dropped. A SerialQueue puts one draining job at a time on
 * the same pool, so its jobs keep their order without a thread of their own.
 */
#include "engine/io/tasks.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace engine::io {
namespace {
constexpr unsigned kMinWorkers = 2;
constexpr unsigned kMaxWorkers = 4;

// Calls posted to the main thread, each stamped with the engine that was delivering when it was posted, so that a
// call made for one engine never runs in the next.
struct MainQueue {
    struct Item {
        std::uint64_t epoch;
        Id owner;
        std::function<void()> call;
    };
    std::mutex mutex;
    std::vector<Item> items;
    std::uint64_t epoch = 0;
    // Highest number handed out so far. It never goes back, so a closed engine's epoch is not
    // reused: after engine 1 closes, the next one is 2.
    std::uint64_t last_epoch = 0;
};

MainQueue& TheQueue() {
    static MainQueue queue;
    return queue;
}

void PostTo(std::uint64_t epoch, std::function<void()> call, Id owner) {
    MainQueue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    // Checked under the same lock that changes the epoch, so no call slips in after ~Deliveries
    // has cleared its items.
    if (epoch == 0 || epoch != queue.epoch) return;
    queue.items.push_back({epoch, owner, std::move(call)});
}

std::uint64_t CurrentEpoch() {
    MainQueue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.epoch;
}

// Runs the posted calls at the start of each frame of the engine it belongs to.
class Deliveries : public Service {
public:
    explicit Deliveries(Engine& engine) : engine_(engine) {
        MainQueue& queue = TheQueue();
        {
            std::lock_guard lock(queue.mutex);
            epoch_ = ++queue.last_epoch;
            queue.epoch = epoch_;
        }
        hook_ = engine.AddHook(
            Phase::Input, [this] { Deliver(); }, INT_MIN);
    }
    ~Deliveries() override {
        engine_.RemoveHook(hook_);
        MainQueue& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        // A newer engine may already have taken over, and its epoch must stay.
        if (queue.epoch == epoch_) queue.epoch = 0;
        std::erase_if(queue.items, [this](const MainQueue::Item& item) { return item.epoch == epoch_; });
    }

    std::uint64_t epoch() const { return epoch_; }

private:
    void Deliver() {
        // Swapping the list out lets the calls run without the lock, so a call may post again;
        // what it posts lands in the emptied queue and waits for the next frame.
        std::vector<MainQueue::Item> due;
        {
            MainQueue& queue = TheQueue();
            std::lock_guard lock(queue.mutex);
            due.swap(queue.items);
        }
        for (auto& item : due) {
            if (item.epoch != epoch_) continue;
            // Resolved just before each call, because an earlier call in this batch may have
            // destroyed the owner. Calls without an owner skip the test.
            if (item.owner && !handles::Resolve(item.owner)) continue;
            engine_.Guard(item.owner, item.call);
        }
    }

    Engine& engine_;
    std::uint64_t epoch_ = 0;
    std::uint64_t hook_ = 0;
};

class Pool {
public:
    Pool() {
        // hardware_concurrency may return 0 when the count is unknown, which becomes 2 workers; 3
        // stays 3 and 16 becomes 4.
        unsigned count = std::clamp(std::thread::hardware_concurrency(), kMinWorkers, kMaxWorkers);
        for (unsigned i = 0; i < count; ++i)
            workers_.emplace_back([this] { Work(); });
    }
    // Finishes what is queued, so that a save started while quitting still lands.
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& worker : workers_)
            worker.join();
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // Both tests are needed, since a job being run has already left jobs_.
        idle_.wait(lock, [this] { return jobs_.empty() && active_ == 0; });
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Stopping alone does not end the thread; it leaves only when no job is waiting
                // either.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                ++active_;
            }
            Run(job);
            std::lock_guard lock(mutex_);
            --active_;
            if (jobs_.empty() && active_ == 0) idle_.notify_all();
        }
    }

    static void Run(const std::function<void()>& job) {
        try {
            job();
        } catch (const std::exception& error) {
            std::string what = error.what();
            MainThread::Post([what] { log::Error("a background job failed: {}", what); });
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    int active_ = 0;
    bool stopping_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Runs work and hands its completion, or its failure, to the main thread of the engine it was started for.
std::function<void()> Completing(std::uint64_t epoch, Id owner, std::function<void()> work,
                                 std::function<void()> done) {
    return [epoch, owner, work = std::move(work), done = std::move(done)] {
        try {
            work();
        } catch (const std::exception& error) {
            std::string what = error.what();
            // The report carries the owner too, so a failure is dropped with its owner just as
            // done would be.
            PostTo(
                epoch, [owner, what] { ReportCallbackError(owner, what); }, owner);
            return;
        }
        if (done) PostTo(epoch, done, owner);
    };
}
}  // namespace

void MainThread::Post(std::function<void()> call, Id owner) {
    PostTo(CurrentEpoch(), std::move(call), owner);
}

MainThread::Target MainThread::Here() {
    return Target{Engine::Current().Get<Deliveries>().epoch()};
}

void MainThread::Target::Post(std::function<void()> call, Id owner) const {
    PostTo(epoch, std::move(call), owner);
}

void Tasks::Run(Id owner, std::function<void()> work, std::function<void()> done) {
    // Taken on the calling thread before the job is queued, so that the completion belongs to this
    // engine even if another has started by the time the work ends.
    std::uint64_t epoch = Engine::Current().Get<Deliveries>().epoch();
    ThePool().Enqueue(Completing(epoch, owner, std::move(work), std::move(done)));
}

void Tasks::Enqueue(std::function<void()> job) {
    ThePool().Enqueue(std::move(job));
}

void Tasks::WaitIdle() {
    ThePool().WaitIdle();
}

struct SerialQueue::State {
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool running = false;
};

SerialQueue::SerialQueue() : state_(std::make_shared<State>()) {}

void SerialQueue::Enqueue(std::function<void()> job) {
    bool start = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
        // True only for the job that finds the queue at rest: a first Enqueue swaps false for true
        // and starts a drain, and a second one sees true and just leaves its job.
        start = !std::exchange(state_->running, true);
    }
    if (start) ThePool().Enqueue([state = state_] { Drain(state); });
}

void SerialQueue::Run(Id owner, std::function<void()> work, std::function<void()> done) {
    std::uint64_t epoch = Engine::Current().Get<Deliveries>().epoch();
    Enqueue(Completing(epoch, owner, std::move(work), std::move(done)));
}

std::size_t SerialQueue::pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->jobs.size() + (state_->running ? 1 : 0);
}

// One pool thread takes the queue's jobs in order until it is empty.
void SerialQueue::Drain(const std::shared_ptr<State>& state) {
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(state->mutex);
            if (state->jobs.empty()) {
                // Cleared under the lock that saw the queue empty. A job added just before is
                // still found by this loop, and one added just after sees running as false and
                // starts a new drain.
                state->running = false;
                return;
            }
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
        }
        try {
            job();
        } catch (const std::exception& error) {
            std::string what = error.what();
            MainThread::Post([what] { log::Error("a queued job failed: {}", what); });
        }
    }
}

}  // namespace engine::io
