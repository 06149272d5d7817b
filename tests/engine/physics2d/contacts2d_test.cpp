// 2D contact callbacks: order and counts, contact data, triggers, and handlers that change the world.
#include "engine/core/object.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "support/engine_test.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Contact callbacks are turned into a readable log, which the tests compare with the touches a
// scene should produce. Each entry joins the event and the other collider's name, as in
// "enter:floor". Collision data is copied for enters only, since the other events are just
// counted. The optional react hook lets a test change the world from inside a callback.
struct Recorder : Component, CollisionHandler2D, TriggerHandler2D {
    std::vector<std::string> calls;
    std::vector<Collision2D> collisions;
    std::function<void(Recorder&, Collider2D&, const std::string&)> react;

    // The entry is logged before react runs, so the call is on record even when the hook destroys
    // the object that owns this recorder.
    void Note(const std::string& what, Collider2D& other) {
        calls.push_back(what + ":" + other.name());
        if (react) react(*this, other, what);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions.push_back(c);
        Note("enter", *c.collider);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", *c.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("trigger-stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger-exit", other); }

    // The match must start at position 0 and include the colon, so Count("enter") takes
    // "enter:floor" but not "trigger-enter:floor".
    int Count(const std::string& prefix) const {
        return int(std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.rfind(prefix + ":", 0) == 0; }));
    }
};

// Both helpers attach a Recorder, so either side of a pair can be questioned. The floor spans y
// from -0.5 to 0.5, and wakes are flushed by Ball, after the floor has been built.
class Contacts2D : public testing_support::EngineTest {
protected:
    Object& Floor(bool trigger = false) {
        Object& floor = scene().Create("floor");
        auto& box = floor.AddComponent<BoxCollider2D>();
        box.SetSize({20, 1});
        box.isTrigger = trigger;
        floor.AddComponent<Recorder>();
        return floor;
    }
    Object& Ball(glm::vec2 at) {
        Object& ball = scene().Create("ball");
        ball.transform().SetPosition({at, 0});
        ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<Recorder>();
        engine().FlushWakes();
        return ball;
    }
};
}  // namespace

TEST_F(Contacts2D, EnterStayAndExitComeOncePerTouchWithContactData) {
    Object& floor = Floor();
    Object& ball = Ball({0, 3});
    auto& recorder = *ball.GetComponent<Recorder>();
    // The 2 unit drop from 3 to 1 takes about 0.64 s, which leaves over 0.8 s of resting contact
    // to gather stay calls.
    Run(1.5);
    ASSERT_FALSE(recorder.calls.empty());
    EXPECT_EQ(recorder.calls.front(), "enter:floor");
    EXPECT_EQ(recorder.Count("enter"), 1);
    EXPECT_GT(recorder.Count("stay"), 20);
    EXPECT_EQ(floor.GetComponent<Recorder>()->Count("enter"), 1) << "both sides hear of it";
    // This refers into the recorder's vector, where another enter could reallocate the storage, so
    // it is read before the simulation runs on.
    const Collision2D& hit = recorder.collisions.front();
    EXPECT_EQ(hit.otherCollider.get(), ball.GetComponent<Collider2D>());
    EXPECT_EQ(hit.object(), &floor);
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f) << "the normal points from the floor to the ball";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    // After falling 2 units the speed is sqrt(2 * 9.81 * 2), about 6.26. The sign is positive
    // because the velocity is that of the floor as seen from the ball.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 2), 0.5f) << "the speed of the fall, before the impact";
    EXPECT_EQ(ball.GetComponent<Collider2D>()->touchingCount(), 1);

    // Placing the ball at 5 puts its underside 4 units above the floor, so two frames of falling
    // cannot bring it back into contact.
    ball.transform().SetPosition({0, 5, 0});
    Frames(2);
    EXPECT_EQ(recorder.calls.back(), "exit:floor");
    EXPECT_EQ(recorder.Count("exit"), 1);
    EXPECT_EQ(ball.GetComponent<Collider2D>()->touchingCount(), 0);
}

TEST_F(Contacts2D, TriggersReportOverlapsWithoutPushing) {
    Floor(true);
    Object& ball = Ball({0, 2});
    auto& recorder = *ball.GetComponent<Recorder>();
    // The ball touches at y = 1 and is clear again at y = -1. That is 3 units of falling, or about
    // 0.78 s, so the exit fits well inside the run.
    Run(1.2);
    EXPECT_LT(ball.transform().position().y, -1.0f) << "the ball fell through";
    EXPECT_EQ(recorder.Count("trigger-enter"), 1);
    EXPECT_GT(recorder.Count("trigger-stay"), 0);
    EXPECT_EQ(recorder.Count("trigger-exit"), 1);
    EXPECT_EQ(recorder.calls.front(), "trigger-enter:floor");
    EXPECT_EQ(recorder.calls.back(), "trigger-exit:floor");
    EXPECT_EQ(recorder.Count("enter"), 0);
}

TEST_F(Contacts2D, OneWayLedgesLetBodiesUpThroughAndCatchThemComingDown) {
    Object& ledge = scene().Create("ledge");
    ledge.transform().SetPosition({0, 2, 0});
    auto& box = ledge.AddComponent<BoxCollider2D>();
    box.SetSize({4, 0.4f});
    box.oneWay = true;
    Object& ball = Ball({0, 0});
    auto& recorder = *ball.GetComponent<Recorder>();
    auto& body = *ball.GetComponent<Rigidbody2D>();
    // With mass 1 the impulse gives a speed of 9 and a peak of 81 / (2 * 9.81), about 4.1, high
    // enough to clear the ledge completely.
    body.AddForce({0, 9}, ForceMode2D::Impulse);
    float highest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        highest = std::max(highest, ball.transform().position().y);
    }
    EXPECT_GT(highest, 3.0f) << "the ball rose through the ledge";
    // The ledge's top is at 2 + 0.2 = 2.2, and the radius adds 0.5.
    EXPECT_NEAR(ball.transform().position().y, 2.7f, 0.05f) << "and came to rest on its top";
    ASSERT_GE(recorder.Count("enter"), 2) << "going through is a touch, and so is the landing";
    EXPECT_EQ(recorder.calls.front(), "enter:ledge");
    EXPECT_GT(recorder.collisions.back().GetContact(0).normal.y, 0.9f);
    // Each pass through the ledge is closed by an exit; only the last enter, the landing, stays
    // open.
    EXPECT_EQ(recorder.Count("exit"), recorder.Count("enter") - 1) << "it stays on the ledge";
}

// Six events times four actions give 24 separate worlds. In each, the hook acts on the first
// matching callback, while the engine is still reporting contacts, and the simulation then has to
// carry on.
TEST_F(Contacts2D, HandlersMayDestroyDisableAndCreateInEveryCallback) {
    enum class Action { DestroyOther, DestroySelf, DisableOtherCollider, Create };
    const std::string events[] = {"enter", "stay", "exit", "trigger-enter", "trigger-stay", "trigger-exit"};
    for (const std::string& event : events) {
        for (Action action :
             {Action::DestroyOther, Action::DestroySelf, Action::DisableOtherCollider, Action::Create}) {
            TearDown();
            SetUp();
            bool trigger = event.rfind("trigger", 0) == 0;
            Floor(trigger);
            Object& ball = Ball({0, 1.2f});
            // The plain references dangle once an object is destroyed, so the code after the run
            // looks at these Refs, which then test false.
            Ref<Object> ball_ref(ball);
            Ref<Object> floor_ref(scene().Find("floor"));
            int fired = 0;
            ball.GetComponent<Recorder>()->react = [&](Recorder& self, Collider2D& other, const std::string& what) {
                // The counter rises only for the matching event, because of the short circuit. The
                // first match sees 0 and goes on; later ones are counted but do nothing.
                if (what != event || fired++) return;
                if (action == Action::DestroyOther) Destroy(other.object());
                if (action == Action::DestroySelf) Destroy(self.object());
                if (action == Action::DisableOtherCollider) other.SetEnabled(false);
                if (action == Action::Create) {
                    Object& made = scene().Create("made");
                    made.transform().SetPosition({0, -3, 0});
                    made.AddComponent<BoxCollider2D>().SetSize({20, 1});
                }
            };
            // Exits come when the ball is lifted away after it settled or sank.
            Run(0.6);
            if (ball_ref) ball_ref->transform().SetPosition({0, 10, 0});
            Run(0.2);
            EXPECT_GE(fired, 1) << event << " action " << int(action);
            if (action == Action::DestroyOther) {
                EXPECT_FALSE(floor_ref) << event;
            }
            if (action == Action::DestroySelf) {
                EXPECT_FALSE(ball_ref) << event;
            }
            if (action == Action::Create) {
                EXPECT_NE(scene().Find("made"), nullptr) << event;
            }
            // The world is stepped once more after the checks, so that anything left over from the
            // change has a chance to be processed.
            Run(0.5);
        }
    }
}

TEST_F(Contacts2D, DisablingAColliderEndsItsPairsAtOnce) {
    Object& floor = Floor(true);
    Object& ball = Ball({0, 0.5f});
    Frames(2);
    auto& recorder = *floor.GetComponent<Recorder>();
    EXPECT_EQ(recorder.Count("trigger-enter"), 1);
    ball.GetComponent<Collider2D>()->SetEnabled(false);
    // No frame has run since the collider was disabled, yet the query already passes over the ball
    // and finds the floor beneath it.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), floor.GetComponent<Collider2D>());
    Frames(1);
    EXPECT_EQ(recorder.Count("trigger-exit"), 1);
    ball.GetComponent<Collider2D>()->SetEnabled(true);
    Frames(2);
    // Enabling the collider while it still overlaps counts as a new touch, so a second enter is
    // due.
    EXPECT_EQ(recorder.Count("trigger-enter"), 2);
}

TEST_F(Contacts2D, DestroyingOneSideDuringTheFrameStillEndsThePairForTheOther) {
    Object& floor = Floor(true);
    Object& ball = Ball({0, 0.5f});
    // Without gravity the ball cannot fall out of the trigger, so the exit below can only come
    // from its destruction.
    ball.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Frames(2);
    auto& recorder = *floor.GetComponent<Recorder>();
    ASSERT_EQ(recorder.Count("trigger-enter"), 1);
    struct Killer : Component {
        Ref<Object> victim;
        void Update() override {
            // Once the victim is gone the Ref is empty, so later updates do nothing.
            if (victim) Destroy(*victim);
        }
    };
    scene().Create("killer").AddComponent<Killer>().victim = ball;
    Frames(1);
    EXPECT_FALSE(Ref<Object>(scene().Find("ball")));
    EXPECT_EQ(recorder.Count("trigger-exit"), 1);
    // Note reads the other collider's name, so the ball's collider must still be readable when its
    // exit is delivered.
    EXPECT_EQ(recorder.calls.back(), "trigger-exit:ball");
}
