// Worker tasks: work off the main thread, completions on it in a later frame, in order, and never for a dead owner.
#include "engine/io/tasks.hpp"

#include "engine/core/log.hpp"
#include "support/engine_test.hpp"

#include <atomic>
#include <numeric>
#include <thread>

using namespace engine;
using namespace engine::io;

namespace {
// Each test hands work to the pool and then steps frames by hand, because completions are
// delivered by a frame and not by the worker that finished the job. Waiting for the pool alone
// therefore proves that the work ended, while a frame is needed before its completion shows. This
// empty component only lends its id, which ties a completion to an owner that can be destroyed.
struct Owner : Component {};

class Tasks_ : public testing_support::EngineTest {
protected:
    // Runs frames until the condition holds, waiting for the pool in between; fails after a while.
    template <class Condition>
    void FramesUntil(Condition condition) {
        // The condition is tested before the first frame, so one that already holds runs none. The
        // limit of 200 frames turns a lost completion into a failure instead of a hang.
        for (int frame = 0; frame < 200 && !condition(); ++frame) {
            Tasks::WaitIdle();
            Frames(1);
        }
        ASSERT_TRUE(condition());
    }
};
}  // namespace

TEST_F(Tasks_, DoneRunsOnTheMainThreadInALaterFrame) {
    auto main = std::this_thread::get_id();
    std::thread::id worker;
    std::uint64_t started = Time::frameCount();
    // 0 stands for "not delivered yet"; the completion overwrites it with the number of its frame.
    std::uint64_t finished = 0;
    Tasks::Run<int>(
        {},
        [&] {
            worker = std::this_thread::get_id();
            return 42;
        },
        [&](int value) {
            EXPECT_EQ(value, 42);
            EXPECT_EQ(std::this_thread::get_id(), main);
            finished = Time::frameCount();
        });
    Tasks::WaitIdle();
    EXPECT_EQ(finished, 0u) << "done ran before any frame";
    FramesUntil([&] { return finished != 0; });
    EXPECT_NE(worker, main);
    EXPECT_GT(finished, started);
}

TEST_F(Tasks_, SerialJobsRunInOrderAndDeliverInOrder) {
    SerialQueue queue;
    // Filled from worker jobs without a lock, which holds only because the queue runs one job at a
    // time.
    std::vector<int> worked;
    std::vector<int> delivered;
    for (int i = 0; i < 20; ++i)
        queue.Run(
            {}, [&worked, i] { worked.push_back(i); }, [&delivered, i] { delivered.push_back(i); });
    FramesUntil([&] { return delivered.size() == 20; });
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(worked, expected);
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(Tasks_, DoneIsDroppedWhenTheOwnerIsGone) {
    auto& owner = scene().Create("owner").AddComponent<Owner>();
    auto& keeper = scene().Create("keeper").AddComponent<Owner>();
    bool dead_ran = false;
    bool live_ran = false;
    std::atomic<bool> release{false};
    // The job blocks until the flag turns true, so its completion cannot be delivered before the
    // owner is destroyed.
    Tasks::Run(
        owner.id(), [&] { release.wait(false); }, [&] { dead_ran = true; });
    Tasks::Run(
        keeper.id(), [] {}, [&] { live_ran = true; });
    engine().DestroyImmediate(owner.object());
    // Store first, then notify: a waiter woken while the flag is still false goes back to sleep.
    // Both come before FramesUntil, which waits for the pool and so for this job.
    release = true;
    release.notify_all();
    FramesUntil([&] { return live_ran; });
    // A few more frames give the dropped completion time to show up if it were still queued.
    Frames(3);
    EXPECT_FALSE(dead_ran);
}

TEST_F(Tasks_, FailedWorkIsReportedAndSkipsDone) {
    ExpectErrors(1);
    log::SetQuiet(true);
    bool ran = false;
    Tasks::Run(
        {}, [] { throw std::runtime_error("disk on fire"); }, [&] { ran = true; });
    FramesUntil([] { return CountedErrors() == 1; });
    EXPECT_FALSE(ran);
    log::SetQuiet(false);
}

TEST_F(Tasks_, PolledTasksAndPostsFromOtherThreads) {
    Task<std::string> good = Tasks::Start<std::string>([] { return std::string("ciphertext"); });
    Task<int> bad = Tasks::Start<int>([]() -> int { throw std::runtime_error("no"); });
    Tasks::WaitIdle();
    ASSERT_TRUE(good.done() && bad.done());
    EXPECT_EQ(good.result(), "ciphertext");
    // The exception is kept in the task and thrown again on the thread that asks for the result.
    EXPECT_THROW(bad.result(), std::runtime_error);

    MainThread::Here();
    std::vector<int> order;
    std::thread poster([&order] {
        for (int i = 0; i < 5; ++i)
            MainThread::Post([&order, i] { order.push_back(i); });
    });
    // After the join all five posts are queued, yet none has run: posting does not call the
    // function on the poster's thread.
    poster.join();
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}
