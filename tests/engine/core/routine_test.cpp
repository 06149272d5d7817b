// Routines: timed waits, scaled and real time, nesting, and dropping with their owner.
#include "support/engine_test.hpp"

using namespace engine;

namespace {
struct Host : Component {};

class Routines : public testing_support::EngineTest {
protected:
    // Made on first use and then shared within a test. A test that destroys the object must set
    // host_ to null, or the next call returns a dangling pointer.
    Host& host() {
        if (!host_) host_ = &scene().Create("host").AddComponent<Host>();
        return *host_;
    }
    Host* host_ = nullptr;
};

// Never finishes by itself; it ends when stopped or dropped with its owner. The counter is held by
// reference and has to outlive the routine.
Routine CountSeconds(int& steps, float each) {
    for (;;) {
        co_await Seconds(each);
        ++steps;
    }
}

Routine Inner(std::vector<int>& order) {
    order.push_back(2);
    co_await NextFrame();
    order.push_back(3);
}

Routine Outer(std::vector<int>& order) {
    order.push_back(1);
    co_await Inner(order);
    order.push_back(4);
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}
}  // namespace

TEST_F(Routines, RunsAtOnceToFirstWaitAndNestedRoutinesFinishFirst) {
    std::vector<int> order;
    host().StartRoutine(Outer(order));
    // No frame has run yet: starting goes straight through Outer into Inner, up to Inner's wait.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Inner's end resumes Outer in the same frame, so 3 and 4 arrive together.
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Routines, ScaledWaitsFollowTimeScaleAndRealOnesDoNot) {
    int scaled = 0;
    int real = 0;
    host().StartRoutine(CountSeconds(scaled, 1.0f));
    // The counter is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, while captures would die with the lambda object at the end of this statement.
    host().StartRoutine([](int& count) -> Routine {
        for (;;) {
            co_await RealSeconds(1.0f);
            ++count;
        }
    }(real));
    // Each wait starts in the frame where the last one ended, so allow a few frames of drift.
    Time::SetScale(0.5f);
    // 4.2 real seconds at half speed are 2.1 scaled ones: four real waits and two scaled ones end.
    // At scale 0 only the real count goes on, to 6 after 6.2 seconds.
    Run(4.2);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(real, 4);
    Time::SetScale(0.0f);
    Run(2.0);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(real, 6);
}

TEST_F(Routines, CappedDeltaLimitsScaledTime) {
    Time::SetMaxDelta(0.1f);
    engine().Frame(2.0);
    EXPECT_NEAR(Time::delta(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDelta(), 2.0f, 1e-6f);
}

TEST_F(Routines, DroppedWhenOwnerIsDestroyedOrDeactivatedAndStoppable) {
    int steps = 0;
    host().StartRoutine(CountSeconds(steps, 0.1f));
    Run(0.35);
    EXPECT_EQ(steps, 3);
    // Off and on again with no frame between still drops the routine; reactivating does not bring
    // it back.
    host().object().SetActive(false);
    host().object().SetActive(true);
    Run(1.0);
    EXPECT_EQ(steps, 3);

    int more = 0;
    RoutineHandle handle = host().StartRoutine(CountSeconds(more, 0.1f));
    Run(0.25);
    host().StopRoutine(handle);
    // Stopping the same handle twice must do no harm.
    host().StopRoutine(handle);
    Run(1.0);
    EXPECT_EQ(more, 2);

    int last = 0;
    host().StartRoutine(CountSeconds(last, 0.1f));
    Destroy(host().object());
    host_ = nullptr;
    Run(1.0);
    EXPECT_EQ(last, 0);
}

TEST_F(Routines, UntilAndEndOfFrame) {
    bool flag = false;
    std::vector<std::string> seen;
    host().StartRoutine([](bool& f, std::vector<std::string>& s) -> Routine {
        co_await Until([&f] { return f; });
        s.push_back("until");
        co_await EndOfFrame();
        s.push_back("end");
    }(flag, seen));
    Frames(3);
    EXPECT_TRUE(seen.empty());
    flag = true;
    // One frame carries the routine through both waits, as the end of the frame comes after the
    // condition is checked.
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"until", "end"}));
}

TEST_F(Routines, AFailingRoutineIsCounted) {
    ExpectErrors(1);
    log::SetQuiet(true);
    host().StartRoutine(Throws());
    // The second frame would show a failed routine being resumed or reported again.
    Frames(2);
    log::SetQuiet(false);
}

TEST_F(Routines, RoutineMayDestroyItsOwnObject) {
    bool after = false;
    host().StartRoutine([](Host* h, bool& a) -> Routine {
        co_await NextFrame();
        // The routine is still running when its owner is destroyed; it must be dropped at the
        // following wait, so the flag stays false.
        Destroy(h->object());
        co_await NextFrame();
        a = true;
    }(&host(), after));
    host_ = nullptr;
    Frames(3);
    EXPECT_FALSE(after);
    EXPECT_TRUE(scene().objects().empty());
}

namespace {
// Long enough to force a heap allocation, so the text's ownership is tested too and not just bytes
// inside the frame.
constexpr const char* kTail = " and a long tail that does not fit in a short string";

// Text in the routine's own frame, as a copied parameter and as a local, must outlive every wait.
Routine KeepsText(std::string text, std::string& seen, const bool& go) {
    std::string local = text;
    local.append(kTail);
    co_await Until([&go] { return go; });
    co_await Seconds(0.1f);
    seen = local;
    seen.append(text);
}
}  // namespace

TEST_F(Routines, TextKeptInARoutineSurvivesItsWaits) {
    std::string seen;
    bool go = false;
    std::string expected(40, 'x');
    host().StartRoutine(KeepsText(expected, seen, go));
    Frames(3);
    go = true;
    Run(0.3);
    expected.append(kTail);
    expected.append(40, 'x');
    EXPECT_EQ(seen, expected);
}
