/*
 * Plays small keyed animations through an AnimationState on a two-bone rig and checks the arm's
 * pose, the order of the signals and the life of track entries. Tests set or queue entries on
 * numbered tracks, then call the fixture's Step, which advances the state, applies it to the
 * skeleton and updates the world transform. Handlers connected in the constructor write one text
 * line per signal into a shared log, which tests count, compare or clear. A separate test measures
 * Curve::Ease against a numeric solution, without any state.
 */
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "skeleton_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationState;
using engine::Ref;
using engine::TrackEntry;

constexpr float kNear = 1e-3f;

// The keys of a, b and c hold one angle, so the arm's rotation shows the blend weight directly:
// halfway from a to b it is 20 + (60 - 20) / 2 = 40. The mix lines give the crossfade seconds for
// a pair; c and ramp have none, so that switch is immediate.
constexpr const char* kRig = R"(bone root
bone arm parent=root
slot hand bone=arm attach=open
skin default
  hand open sprite=a
  hand shut sprite=b
anim a 1
  rotate arm 0:20 1:20
  event 0.5 half int=7 string=mid
anim b 1
  rotate arm 0:60 1:60
anim c 1
  rotate arm 0:-30 1:-30
anim ramp 1
  rotate arm 0:0 1:100
anim slide 1
  move arm 0:10,0 1:10,0
anim shut 1
  attach hand 0:shut
anim bezier 1
  move arm 0:0,0~smooth 1:10,0
mix a b 1
mix a slide 1
mix slide b 1
)";

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data_(skeleton_testing::ParseRig(kRig)), skeleton_(data_), state_(data_) {
        for (const char* name : {"start", "interrupt", "end", "complete"}) {
            // The chained conditional yields a reference, not a copy, only because the four
            // signals share one type; Connect must reach the state's own signal.
            auto& signal = std::string(name) == "start"       ? state_.start
                           : std::string(name) == "interrupt" ? state_.interrupt
                           : std::string(name) == "end"       ? state_.end
                                                              : state_.complete;
            signal.Connect(
                [this, name](TrackEntry& entry) { log_.push_back(std::string(name) + " " + entry.animationName()); });
        }
        state_.event.Connect([this](TrackEntry&, const engine::Event& event) {
            log_.push_back("event " + event.name + " " + std::to_string(event.intValue) + " " + event.stringValue);
        });
    }

    // Advances and poses; answers the arm's rotation.
    float Step(float seconds) {
        // Apply poses from the time Update has set, and the world transform is built from the
        // bones Apply has written. Step(0) therefore poses without moving time.
        state_.Update(seconds);
        state_.Apply(skeleton_);
        skeleton_.UpdateWorldTransform();
        return arm().rotation;
    }
    engine::Bone& arm() { return skeleton_.bones()[1]; }
    int Count(const std::string& line) const { return int(std::count(log_.begin(), log_.end(), line)); }

    // Declared before the skeleton and the state because both are built from it.
    std::shared_ptr<engine::SkeletonData> data_;
    engine::Skeleton skeleton_;
    AnimationState state_;
    std::vector<std::string> log_;
};

TEST_F(AnimationStateTest, CompleteOncePerPassAndEventsWithTheirValues) {
    state_.SetAnimation(0, "a", true);
    // Ten quarters make 2.5 s: passes end at 1 and 2, while the event falls at 0.5, 1.5 and
    // exactly 2.5, so a key on the last moment of a step counts.
    for (int i = 0; i < 10; ++i)
        Step(0.25f);
    EXPECT_EQ(Count("complete a"), 2);
    EXPECT_EQ(Count("event half 7 mid"), 3);

    // One long frame reports every pass it covered.
    log_.clear();
    // Track 0 goes on from 2.5 to 5.5 s and passes 3, 4 and 5, while track 1 covers its first
    // three passes.
    state_.SetAnimation(1, "a", true);
    Step(3.0f);
    EXPECT_EQ(Count("complete a"), 6) << "three passes on each track";

    // Without looping: complete once, then the last pose holds.
    log_.clear();
    TrackEntry* once = state_.SetAnimation(2, "ramp", false);
    Step(0.5f);
    EXPECT_FALSE(once->IsComplete());
    EXPECT_NEAR(Step(0.75f), 100, kNear);
    EXPECT_TRUE(once->IsComplete());
    Step(2.0f);
    EXPECT_EQ(Count("complete ramp"), 1);
}

TEST_F(AnimationStateTest, CurvesShapeTheMotion) {
    state_.SetAnimation(0, "bezier", false);
    Step(0.5f);
    EXPECT_NEAR(arm().x, 5, kNear) << "a symmetric ease passes the middle at half time";
    Step(0.25f);
    EXPECT_GT(arm().x, 7.5f) << "and runs ahead of a straight line after it";
}

TEST(CurveTest, AnEasedFractionIsTheCubicsHeightWhereItsXIsTheProgress) {
    // Gentle eases, a sharp one, and ones whose x turns back on itself (control points past 0..1).
    const glm::vec4 curves[] = {{0.25f, 0.1f, 0.25f, 1.0f},   {0.42f, 0.0f, 0.58f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
                                {0.95f, 0.05f, 0.05f, 0.95f}, {1.6f, 0.2f, -0.6f, 0.8f},  {0.0f, 1.4f, 1.0f, -0.4f}};
    auto cubic = [](double p1, double p2, double t) {
        double u = 1 - t;
        return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
    };
    for (const glm::vec4& control : curves) {
        // The control holds x1, y1, x2, y2, so x and z feed the cubic for progress, y and w the
        // one for height.
        engine::Curve curve{engine::Curve::Type::Bezier, control};
        for (int step = 0; step <= 100; ++step) {
            float progress = float(step) / 100.0f;
            // A fine bisection in double as the measure: the first parameter whose x reaches the progress.
            double low = 0;
            double high = 1;
            // The x at high is never below the progress, starting from x(1) = 1; the halvings
            // close in on the crossing from both sides.
            for (int i = 0; i < 60; ++i) {
                double middle = (low + high) / 2;
                (cubic(control.x, control.z, middle) < progress ? low : high) = middle;
            }
            double expected = cubic(control.y, control.w, high);
            EXPECT_NEAR(curve.Ease(progress), expected, 2e-4) << progress << " on " << control.x << ", " << control.z;
        }
    }
}

TEST_F(AnimationStateTest, CrossfadesLayersAndAlpha) {
    state_.SetAnimation(0, "a", true);
    EXPECT_NEAR(Step(0), 20, kNear);
    state_.SetAnimation(0, "b", true);
    EXPECT_NEAR(Step(0.5f), 40, kNear);
    EXPECT_NEAR(Step(0.6f), 60, kNear);
    EXPECT_EQ(Count("end a"), 1);

    // A higher track blends over the lower one by its alpha.
    state_.SetAnimation(0, "a", true)->mixDuration = 0;
    TrackEntry* over = state_.SetAnimation(1, "b", true);
    over->alpha = 0.5f;
    EXPECT_NEAR(Step(0.1f), 40, kNear);
    over->alpha = 1;
    EXPECT_NEAR(Step(0.1f), 60, kNear);
}

TEST_F(AnimationStateTest, WhatOnlyTheOldEntryKeyedFadesBackToTheSetupPose) {
    state_.SetAnimation(0, "slide", true);
    Step(0);
    EXPECT_NEAR(arm().x, 10, kNear);
    state_.SetAnimation(0, "b", true);
    // Only slide keys x and only b keys rotation, so at half weight x falls from 10 to 5 and
    // rotation rises from 0 to 30.
    Step(0.5f);
    EXPECT_NEAR(arm().x, 5, kNear);
    EXPECT_NEAR(arm().rotation, 30, kNear);
}

TEST_F(AnimationStateTest, QueuedEntriesFollowTheirDelays) {
    state_.SetAnimation(0, "c", false);
    // A zero delay waits for the end of c at 1 s; of the 1.1 s stepped, the remaining 0.1 s
    // carries over into ramp.
    TrackEntry* next = state_.AddAnimation(0, "ramp", false, 0);
    Step(0.9f);
    EXPECT_EQ(state_.GetCurrent(0)->animationName(), "c");
    Step(0.2f);
    EXPECT_EQ(state_.GetCurrent(0), next);
    EXPECT_NEAR(next->trackTime(), 0.1f, kNear);
    EXPECT_EQ(log_, (std::vector<std::string>{"start c", "complete c", "interrupt c", "end c", "start ramp"}));

    // A positive delay counts from the start of the previous entry, in its time.
    state_.SetAnimation(1, "c", true)->timeScale = 2;
    state_.AddAnimation(1, "a", true, 0.5f);
    Step(0.2f);
    EXPECT_EQ(state_.GetCurrent(1)->animationName(), "c");
    Step(0.1f);
    EXPECT_EQ(state_.GetCurrent(1)->animationName(), "a");

    // Setting an animation drops the queue.
    TrackEntry* dropped = state_.AddAnimation(1, "b", false, 0);
    // The raw pointer must not be used once the entry is gone; the Ref then tests false.
    Ref<TrackEntry> dropped_ref(dropped);
    state_.SetAnimation(1, "c", false);
    Step(0);
    EXPECT_FALSE(dropped_ref);
}

TEST_F(AnimationStateTest, EmptyAnimationsFadeTracksOutAndIn) {
    state_.SetAnimation(0, "a", true);
    state_.SetAnimation(1, "b", true);
    EXPECT_NEAR(Step(0), 60, kNear);
    state_.SetEmptyAnimation(1, 1.0f);
    EXPECT_NEAR(Step(0.5f), 40, kNear);
    EXPECT_NEAR(Step(0.6f), 20, kNear);
    EXPECT_EQ(state_.GetCurrent(1), nullptr);

    // Emptied and queued again: the overlay fades back in over the same time.
    state_.SetAnimation(1, "b", true)->mixDuration = 0;
    Step(0);
    state_.SetEmptyAnimation(1, 0.5f);
    // Queued behind the empty entry, b starts as that 0.5 s fade ends and takes 0.5 s to come in,
    // so 0.25 s later it is halfway, at 40.
    state_.AddAnimation(1, "b", true, 0);
    EXPECT_NEAR(Step(0.5f), 20, kNear);
    EXPECT_NEAR(Step(0.25f), 40, kNear);
    EXPECT_NEAR(Step(0.3f), 60, kNear);

    // On the lowest track an empty animation fades to the setup pose.
    state_.ClearTracks();
    state_.SetAnimation(0, "a", true);
    Step(0);
    state_.SetEmptyAnimation(0, 1.0f);
    EXPECT_NEAR(Step(0.5f), 10, kNear);
}

TEST_F(AnimationStateTest, StretchedDurationsPlayOnePassOverTheGivenTime) {
    TrackEntry* entry = state_.SetAnimation(0, "ramp", false);
    entry->SetDuration(2);
    EXPECT_FLOAT_EQ(entry->timeScale, 0.5f);
    EXPECT_NEAR(Step(1), 50, kNear);
    EXPECT_EQ(Count("complete ramp"), 0);
    Step(1.01f);
    EXPECT_EQ(Count("complete ramp"), 1);
}

TEST_F(AnimationStateTest, CallbacksMayStartNewAnimations) {
    TrackEntry* first = state_.SetAnimation(0, "a", false);
    // Runs inside the next SetAnimation call, so c is already current when the caller connects to
    // ramp's entry.
    first->interrupt.Connect([this](TrackEntry&) { state_.SetAnimation(0, "c", false); });
    state_.SetAnimation(0, "ramp", false)->complete.Connect([this](TrackEntry&) { state_.SetAnimation(0, "b", true); });
    EXPECT_EQ(state_.GetCurrent(0)->animationName(), "c") << "the interrupt's animation replaced the new one";

    state_.SetAnimation(0, "ramp", false)->complete.Connect([this](TrackEntry&) { state_.SetAnimation(0, "b", true); });
    Step(1.1f);
    EXPECT_EQ(state_.GetCurrent(0)->animationName(), "b");
    EXPECT_NEAR(Step(0), 60, kNear);
}

TEST_F(AnimationStateTest, ClearingKeepsThePoseAndRetiresEntries) {
    Ref<TrackEntry> entry(state_.SetAnimation(0, "b", true));
    Step(0.2f);
    // The end signal fires within this call. With no track left to write the arm, its 60 degrees
    // stay.
    state_.ClearTrack(0);
    EXPECT_EQ(Count("end b"), 1);
    EXPECT_NEAR(Step(0.2f), 60, kNear) << "the pose stays where the track left it";
    EXPECT_FALSE(entry);
    EXPECT_THROW(state_.SetAnimation(10, "b", true), std::out_of_range);
}

TEST_F(AnimationStateTest, AttachmentKeysSwitchSlots) {
    state_.SetAnimation(0, "shut", false);
    Step(0);
    EXPECT_EQ(skeleton_.slots()[0].attachment()->name, "shut");
    skeleton_.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton_.slots()[0].attachment()->name, "open");
}

}  // namespace
