// Tweens and delayed calls: ids, owners, callbacks that cancel or destroy, loops, time scale and zero durations.
#include "engine/tween/tween.hpp"
#include "engine/render/drawing.hpp"

#include "support/engine_test.hpp"

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr float kNear = 1e-4f;

// An empty component, used where a tween's owner has to be a component and not its object.
struct Host : Component {};

// The least a renderer needs to exist: it draws nothing and only gives the fade and tint tweens a
// colour to change.
struct Swatch : Renderer {
    Bounds bounds() const override { return {}; }
    void Draw(DrawContext&) override {}
};

// Callbacks append names to the shared list, so one comparison checks which of them ran, how often
// and in what order. Run advances the given number of seconds, optionally with a fixed frame step,
// and Frames advances a number of frames.
class Tweens : public testing_support::EngineTest {
protected:
    Object& Make(const std::string& name = "thing") { return scene().Create(name); }
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(Tweens, MoveStartsFromWhereTheTargetIsAfterItsDelayAndEndsExactly) {
    Object& thing = Make();
    Tween move = tween::MoveLocal(thing, {4, 0, 0}, 1.0f).Delay(0.5f);
    // Moved during the delay: the tween starts from there.
    thing.transform().SetLocalPosition({2, 0, 0});
    Run(1.0);
    // One second is the 0.5 delay plus half of the move, so x is midway between 2 and 4. A start
    // read at creation would give 2 instead.
    EXPECT_NEAR(thing.transform().localPosition().x, 3.0f, 0.05f);
    Run(0.6);
    // Exact comparison: the last step must land on the target itself, without rounding left over
    // from the steps before it.
    EXPECT_EQ(thing.transform().localPosition(), glm::vec3(4, 0, 0));
    EXPECT_FALSE(tween::IsTweening(move));
}

TEST_F(Tweens, TransformTweensReachTheirTargets) {
    Object& parent = Make("parent");
    // The offset makes the child's world and local positions differ, so a world move that wrote
    // local values would miss.
    parent.transform().SetPosition({10, 0, 0});
    Object& child = parent.CreateChild("child");
    tween::Move(child, {1, 2, 3}, 0.3f).Ease(Ease::OutBack);
    tween::Scale(child, 2.0f, 0.2f).Ease(Ease::Spring);
    tween::RotateLocal(child, {0, 0, 300}, 0.4f);
    tween::MoveLocalY(parent, 5.0f, 0.1f);
    Run(0.5);
    EXPECT_NEAR(parent.transform().localPosition().y, 5.0f, kNear);
    EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(1, 7, 3)), 5.0f, kNear)
        << "the world move ended at (1, 2, 3) before the parent rose";
    // Spring overshoots on its way but must still settle on exactly 2.
    EXPECT_EQ(child.transform().localScale(), glm::vec3(2.0f));
    EXPECT_NEAR(child.transform().localEulerAngles().z, 300.0f, 1e-3f);
}

TEST_F(Tweens, RotationTurnsThroughTheNumbersAsGiven) {
    Object& thing = Make();
    // The short way to 270 degrees would turn 90 backwards and read 315 at half time. Turning
    // through the numbers reads 135.
    tween::RotateLocal(thing, {0, 0, 270}, 1.0f);
    Run(0.5);
    // Half of a three-quarter turn, not the short way round.
    EXPECT_NEAR(thing.transform().localEulerAngles().z, 135.0f, 2.0f);
}

TEST_F(Tweens, IdsAreUniqueAndStaleIdsAreHarmless) {
    Object& thing = Make();
    Tween a = tween::DelayedCall(thing, 0.1f, [] {});
    // Value tweens accept a null owner. Such a tween belongs to nothing and ends by itself or by
    // its id.
    Tween b = tween::Value(nullptr, 0.0f, 1.0f, 0.2f, [](float) {});
    EXPECT_NE(a.id(), b.id());
    // Real ids are positive, so 0 can stand for no tween, as it does in the list of stale ids
    // below.
    EXPECT_GT(a.id(), 0);
    EXPECT_TRUE(tween::IsTweening(a));
    Run(0.3);
    EXPECT_FALSE(tween::IsTweening(a));
    EXPECT_FALSE(tween::IsTweening(b));
    // Everything on an ended or unknown id does nothing.
    for (TweenId stale : {a.id(), 0, 12345}) {
        tween::Cancel(stale);
        tween::Pause(stale);
        tween::Resume(stale);
        // A handle can be made from any id. Chaining settings on a dead one must neither crash nor
        // bring a tween back, or "stale" would turn up in the list.
        Tween(stale).Delay(1).OnComplete([this] { calls.push_back("stale"); }).Loop(3);
        EXPECT_FALSE(tween::IsTweening(stale));
    }
    Run(0.1);
    EXPECT_TRUE(calls.empty());
    // Nothing is left behind, neither by the ended tweens nor by the calls on stale ids.
    EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(Tweens, DelayedAndPausedTweensCountAsRunning) {
    Object& thing = Make();
    float value = 0;
    Tween t = tween::Value(thing, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).Delay(1.0f);
    Run(0.5);
    // Still inside the one-second delay: no value has been set yet, but the tween already counts,
    // both by id and by owner.
    EXPECT_TRUE(tween::IsTweening(t));
    EXPECT_TRUE(tween::IsTweening(thing));
    Run(1.0);
    // Pausing by owner and resuming by id below reach the same tween. It stops about half-way, at
    // 1.5 seconds in.
    tween::Pause(thing);
    float held = value;
    Run(2.0);
    EXPECT_EQ(value, held);
    EXPECT_TRUE(tween::IsTweening(t));
    tween::Resume(t);
    // Half a second of the tween was left, because the two paused seconds don't count towards its
    // duration.
    Run(1.0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween::IsTweening(thing));
}

TEST_F(Tweens, ValueTweensGiveValueAndEasedProgressAndCallbacksComeInOrder) {
    std::vector<std::pair<glm::vec2, float>> steps;
    tween::Value(nullptr, glm::vec2(0, 10), glm::vec2(10, 0), 0.5f,
                 [&](glm::vec2 v, float eased) { steps.emplace_back(v, eased); })
        .Ease(Ease::InQuad)
        .OnStart([this] { calls.push_back("start"); })
        .OnUpdate([this](float) {
            // Folds a run of updates into one entry. Reading the last entry needs a non-empty
            // list, which holds only because OnStart has already run.
            if (calls.back() != "update") calls.push_back("update");
        })
        .OnComplete([this] { calls.push_back("complete"); });
    Run(1.0, 0.25);
    // The tween lasts 0.5 and the frames 0.25, so there are two steps and none in the time that
    // remains after the end.
    ASSERT_EQ(steps.size(), 2u);
    // The first step is at progress 0.5, which InQuad turns into 0.25. A quarter of the way from
    // (0, 10) to (10, 0) is (2.5, 7.5).
    EXPECT_FLOAT_EQ(steps[0].second, 0.25f);
    EXPECT_EQ(steps[0].first, glm::vec2(2.5f, 7.5f));
    EXPECT_EQ(steps[1].first, glm::vec2(10, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
}

TEST_F(Tweens, AKeyedCurveCanBeTheEase) {
    float value = -1;
    AnimationCurve up_and_back{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    // With a curve as the ease, the final value is where the curve ends, not the target. This one
    // peaks at 1 half-way, giving 8, and returns to 0.
    tween::Value(nullptr, 0.0f, 8.0f, 1.0f, [&](float v) { value = v; }).Ease(up_and_back);
    Run(0.5, 0.25);
    EXPECT_NEAR(value, 8.0f, kNear);
    Run(0.5, 0.25);
    EXPECT_NEAR(value, 0.0f, kNear);
}

TEST_F(Tweens, SetterTweensReadTheirStartWhenTheyBegin) {
    float alpha = 1.0f;
    Swatch& swatch = Make().AddComponent<Swatch>();
    swatch.color = Color::Hex(0xff0000);
    // The getter is called when the delay is over, not here, so the change to alpha made below
    // becomes the start value.
    tween::To(
        nullptr, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f)
        .Delay(0.25f);
    tween::Fade(swatch, 0.0f, 0.5f);
    // Its delay lasts exactly as long as the fade, so the two never pull at the colour at once,
    // and the tint sets out from the faded red.
    tween::Tint(swatch, Color::Hex(0x0000ff, 0.0f), 0.5f).Delay(0.5f);
    alpha = 0.5f;
    Run(0.5, 0.25);
    // After the 0.25 delay, half of the tween has run from 0.5 to 0. Starting from the old 1.0
    // would give 0.5.
    EXPECT_NEAR(alpha, 0.25f, kNear);
    // Fading changes alpha alone, and the red stays as it was.
    EXPECT_EQ(swatch.color, Color::Hex(0xff0000, 0.0f));
    Run(0.5, 0.25);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(swatch.color, Color::Hex(0x0000ff, 0.0f));
}

TEST_F(Tweens, NeverRunAfterTheOwnerIsDestroyed) {
    Object& thing = Make();
    // Ownership is tried with an object, with a component and with no owner at all. Only the call
    // without an owner may survive.
    Host& host = Make("host").AddComponent<Host>();
    int steps = 0;
    tween::Value(thing, 0.0f, 1.0f, 1.0f, [&](float) { ++steps; }).OnComplete([this] { calls.push_back("thing"); });
    tween::DelayedCall(host, 0.5f, [this] { calls.push_back("host"); });
    tween::DelayedCall(0.5f, [this] { calls.push_back("free"); });
    // Lets the value tween begin, so that the destruction hits one already under way.
    Frames(2);
    Destroy(thing);
    Destroy(host);
    // Read after the destruction, so any later step shows up as a difference.
    int before = steps;
    Run(2.0);
    EXPECT_EQ(steps, before);
    EXPECT_EQ(calls, std::vector<std::string>{"free"});
    EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(Tweens, DestroyingTheOwnerFromInsideAnyCallbackEndsItsTweens) {
    // The kinds of callback the owner is destroyed from. In each case the tween system is in the
    // middle of running that very tween.
    enum class From { Update, Complete, Loop, DelayedCall };
    for (From from : {From::Update, From::Complete, From::Loop, From::DelayedCall}) {
        SCOPED_TRACE(int(from));
        Object& thing = Make();
        // The list is shared by all rounds of the loop, so it must start empty for each.
        calls.clear();
        auto destroy = [this, &thing] {
            calls.push_back("destroy");
            Destroy(thing);
            // A tween started for the dying object never runs.
            tween::DelayedCall(thing, 0.0f, [this] { calls.push_back("late"); });
        };
        // Due well after the 0.1 second tween below, so it would show up if the owner's other
        // tweens outlived it.
        tween::DelayedCall(thing, 0.05f, [this] { calls.push_back("sibling"); }).Delay(0.3f);
        if (from == From::DelayedCall) {
            tween::DelayedCall(thing, 0.1f, destroy);
        } else {
            Tween t = tween::MoveLocalX(thing, 1.0f, 0.1f).OnComplete([this] { calls.push_back("complete"); });
            if (from == From::Update) t.OnUpdate([destroy](float) { destroy(); });
            // This replaces the OnComplete set above. If both were kept, "complete" would appear
            // in the list too.
            if (from == From::Complete) t.OnComplete(destroy);
            // The owner goes at the end of the first cycle, so the two cycles left over and the
            // completion must not happen.
            if (from == From::Loop) t.Loop(3).OnLoop(destroy);
        }
        Run(1.0);
        // A single "destroy" also proves that the callback isn't called again on later frames.
        EXPECT_EQ(calls, std::vector<std::string>{"destroy"});
        EXPECT_EQ(tween::Count(), 0u);
    }
}

TEST_F(Tweens, CallbacksMayCancelThemselvesOrOthers) {
    Object& thing = Make();
    float x = 0;
    // Declared before it is assigned because the callback captures it by reference and needs its
    // id. No step runs until Run, so the id is set by then.
    Tween self;
    self = tween::Value(thing, 0.0f, 1.0f, 1.0f, [&](float v) {
               x = v;
               if (v > 0.2f) tween::Cancel(self);
           }).OnComplete([this] { calls.push_back("self complete"); });
    // One tween cancels a tween started before it and one started after it, in the same step.
    Tween earlier = tween::DelayedCall(1.0f, [this] { calls.push_back("earlier"); });
    tween::DelayedCall(0.1f, [&] {
        calls.push_back("canceller");
        // Still waiting for its time at 1.0, so it is dropped before it ever runs.
        tween::Cancel(earlier);
        tween::Cancel(thing);
    });
    Tween later = tween::DelayedCall(0.1f, [this] { calls.push_back("later"); });
    // Calls due in the same step run in the order they were made, so this one names a tween that
    // has already ended and changes nothing.
    tween::DelayedCall(0.1f, [&] { tween::Cancel(later); });
    Run(2.0);
    EXPECT_LT(x, 0.3f);
    EXPECT_FALSE(tween::IsTweening(thing));
    // "later" ran before its canceller in the same step; only the cancelled ones were dropped.
    EXPECT_EQ(calls, (std::vector<std::string>{"canceller", "later"}));
}

TEST_F(Tweens, AnOwnerCancelsPausesAndAsksOnlyForWhatItStarted) {
    // A toy keeps its own expiry on its object while a sound component on the same object fades: neither may stop
    // or hold the other's tweens.
    Object& toy = Make("toy");
    // Two components of the same type on one object are still two separate owners.
    Host& sound = toy.AddComponent<Host>();
    Host& other = toy.AddComponent<Host>();
    tween::DelayedCall(toy, 0.5f, [this] { calls.push_back("expiry"); });
    tween::Scale(toy.transform(), 2.0f, 0.5f).OnComplete([this] { calls.push_back("shrink"); });
    tween::DelayedCall(other, 0.5f, [this] { calls.push_back("other"); });
    tween::DelayedCall(sound, 0.5f, [this] { calls.push_back("fade"); });
    EXPECT_TRUE(tween::IsTweening(sound));
    // Drops only the tweens started for this component. The object and the other component keep
    // theirs, as the next checks show.
    tween::Cancel(sound);
    EXPECT_FALSE(tween::IsTweening(sound));
    EXPECT_TRUE(tween::IsTweening(toy));
    tween::Pause(other);
    Run(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"expiry", "shrink"}));
    EXPECT_TRUE(tween::IsTweening(other));
    tween::Resume(other);
    // Cancelling the object must not reach the tween of its component, which was resumed just
    // before and still has to finish.
    tween::Cancel(toy);
    Run(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"expiry", "shrink", "other"}));
}

TEST_F(Tweens, CancelAllTakesDelayedCallsAndMayRunInsideACallback) {
    Object& thing = Make();
    tween::DelayedCall(thing, 0.5f, [this] { calls.push_back("owned call"); });
    tween::DelayedCall(0.5f, [this] { calls.push_back("free call"); });
    tween::Scale(thing, 3.0f, 1.0f).OnComplete([this] { calls.push_back("scale"); });
    // Without an owner, this call is itself among the tweens being cancelled while it runs, and
    // its callback must still be able to finish.
    tween::DelayedCall(0.1f, [this] {
        tween::CancelAll();
        // Started after the cancel: it runs.
        tween::DelayedCall(0.1f, [this] { calls.push_back("after"); });
    });
    Run(2.0);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    tween::DelayedCall(0.1f, [this] { calls.push_back("again"); });
    // Outside a callback it works as well, on a call that hasn't seen a single step yet.
    tween::CancelAll();
    Run(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

TEST_F(Tweens, LoopsRestartOrYoyoAndCountTheirCycles) {
    // OnLoop is called between cycles and the last one ends in OnComplete, so loops is cycles - 1.
    // A yoyo with an even number of cycles finishes back at 0.
    struct Case {
        int cycles;
        LoopType type;
        int loops;
        float end;
    };
    for (auto c : {Case{3, LoopType::Restart, 2, 1.0f}, Case{2, LoopType::Yoyo, 1, 0.0f},
                   Case{3, LoopType::Yoyo, 2, 1.0f}, Case{1, LoopType::Restart, 0, 1.0f}}) {
        SCOPED_TRACE(c.cycles);
        int loops = 0;
        int completes = 0;
        float value = -1;
        std::vector<float> seen;
        tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
            .Loop(c.cycles, c.type)
            .Delay(0.25f)
            .OnLoop([&] { ++loops; })
            .OnComplete([&] { ++completes; });
        // Half-way through each cycle: going up for restarts, alternately up and down for yoyos.
        for (int cycle = 0; cycle < c.cycles; ++cycle) {
            // The first run uses up the 0.25 delay and half a cycle. Each further run of 0.5 then
            // lands in the middle of the next cycle, where the value is 0.5 in both directions.
            Run(0.5, 0.25);
            seen.push_back(value);
        }
        // Finishes the last half cycle and leaves time over, in which nothing may complete a
        // second time.
        Run(1.0, 0.25);
        EXPECT_EQ(loops, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(value, c.end);
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], 0.5f, kNear) << i;
    }
}

TEST_F(Tweens, InfiniteLoopsRunUntilCancelled) {
    int loops = 0;
    Tween t = tween::Value(nullptr, 0.0f, 1.0f, 0.1f, [](float) {}).Loop(tween::kInfinite).OnLoop([&] { ++loops; });
    // A zero-length call that loops forever must not use up all its cycles within one step, or Run
    // would never return.
    Tween instant = tween::DelayedCall(0.0f, [] {}).Loop(tween::kInfinite);
    Run(1.0);
    // One second holds ten cycles of 0.1, give or take one for where the frames fall.
    EXPECT_NEAR(loops, 10, 1);
    EXPECT_TRUE(tween::IsTweening(t));
    EXPECT_TRUE(tween::IsTweening(instant));
    tween::Cancel(t);
    tween::Cancel(instant);
    EXPECT_FALSE(tween::IsTweening(t));
}

TEST_F(Tweens, UnscaledTweensRunWhileTimeStandsStill) {
    Object& thing = Make();
    // At scale 0 the frames go on but scaled time stands still, so only tweens that ignore the
    // scale can move.
    Time::SetScale(0.0f);
    tween::Scale(thing, 0.5f, 0.25f).IgnoreTimeScale().Ease(Ease::Spring);
    tween::DelayedCall(0.5f, [this] { calls.push_back("unscaled"); }).IgnoreTimeScale();
    tween::DelayedCall(0.5f, [this] { calls.push_back("scaled"); });
    float scaled = 0;
    tween::Value(nullptr, 0.0f, 1.0f, 0.25f, [&](float v) { scaled = v; });
    Run(1.0);
    EXPECT_EQ(thing.transform().localScale(), glm::vec3(0.5f));
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
    EXPECT_EQ(scaled, 0.0f);
    Time::SetScale(1.0f);
    // The scaled tweens begin counting only now, and 0.6 seconds is enough for both the 0.25 and
    // the 0.5 one.
    Run(0.6);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(Tweens, ZeroDurationsCompleteOnTheNextStepWithTheEndValue) {
    Object& thing = Make();
    tween::MoveLocal(thing, {1, 2, 3}, 0.0f)
        .OnStart([this] { calls.push_back("start"); })
        .OnUpdate([this](float eased) { calls.push_back("update " + std::to_string(int(eased))); })
        .OnComplete([this] { calls.push_back("complete"); });
    tween::DelayedCall(0.0f, [this] { calls.push_back("call"); });
    // With time stopped, a frame adds nothing to the tweens' clocks, so a zero duration must be
    // complete without any time passing.
    Time::SetScale(0.0f);
    Frames(1);
    EXPECT_EQ(thing.transform().localPosition(), glm::vec3(1, 2, 3));
    // The move runs its whole life in one step, with a single update at full progress. The call
    // made after it follows only then.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update 1", "complete", "call"}));
    // A negative duration is a zero one.
    float v = 0;
    tween::Value(nullptr, 0.0f, 7.0f, -1.0f, [&](float x) { v = x; });
    Frames(1);
    EXPECT_EQ(v, 7.0f);
}

TEST_F(Tweens, PauseWithOwnerHoldsWhileTheOwnerIsInactive) {
    Object& thing = Make();
    Host& host = Make("host").AddComponent<Host>();
    float held = 0;
    float running = 0;
    float by_component = 0;
    // The tween after this one has the same owner but no PauseWithOwner, which shows that holding
    // has to be asked for.
    tween::Value(thing, 0.0f, 1.0f, 1.0f, [&](float v) { held = v; }).PauseWithOwner();
    tween::Value(thing, 0.0f, 1.0f, 1.0f, [&](float v) { running = v; });
    tween::Value(host, 0.0f, 1.0f, 1.0f, [&](float v) { by_component = v; }).PauseWithOwner();
    Run(0.25);
    thing.SetActive(false);
    // A component as owner counts as inactive when it is disabled, even though its object stays
    // active.
    host.SetEnabled(false);
    Run(0.5);
    EXPECT_NEAR(held, 0.25f, 0.02f);
    EXPECT_NEAR(by_component, 0.25f, 0.02f);
    // This one ran on through the inactive time: 0.25 + 0.5 seconds.
    EXPECT_NEAR(running, 0.75f, 0.02f);
    thing.SetActive(true);
    host.SetEnabled(true);
    // The held tweens go on from about 0.25 without a jump and need another 0.75 seconds.
    Run(0.8);
    EXPECT_EQ(held, 1.0f);
    EXPECT_EQ(by_component, 1.0f);
}

TEST_F(Tweens, AThrowingCallbackIsReportedAndOthersGoOn) {
    // One error for each tween, not for each frame: the value tween ends at its first throw, or it
    // would report again on every step.
    ExpectErrors(2);
    log::SetQuiet(true);
    Object& thing = Make();
    tween::DelayedCall(thing, 0.1f, [] { throw std::runtime_error("call failed"); });
    Tween step = tween::Value(thing, 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("step failed"); });
    // Due after both failures, so it runs only if stepping goes on past them.
    tween::DelayedCall(0.2f, [this] { calls.push_back("still runs"); });
    Run(0.5);
    log::SetQuiet(false);
    EXPECT_FALSE(tween::IsTweening(step));
    EXPECT_EQ(calls, std::vector<std::string>{"still runs"});
}
