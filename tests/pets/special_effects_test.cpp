// The special breeds' shared effects: the invisibility controller with its duplicate skeleton, timer and age sync,
// and the roll of a pushed item.
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/logging/log.hpp"
#include "pets/effects/invisibility_controller_base.hpp"
#include "pets/effects/rotate_according_to_movement.hpp"
#include "shell/animation/animations_controller.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drives the invisibility controller and the rolling component inside a test engine, on a small
// rig written here as text. An invisibility test gets a bear, a duplicate and a probe from
// Controller(), sets the probe's answers, lets Run or Frames advance the engine and reads the
// outcome back from the skeletons' tracks. The track numbers follow the animation names: 0 for the
// body, 6 for age, 7 for the accessory, 8 for the pattern, 9 for the shimmer. SetUp registers the
// rig before a test builds a skeleton on it. The rolling test needs no skeleton and compares
// angles after frames of fixed length.
constexpr const char* kBearRig = R"(
bone root
bone body parent=root len=0.2
slot body bone=body
skin glitterAdult
anim idle1 2
  rotate body 0:0 2:10
anim walk1 1
  rotate body 0:0 1:-10
  event 0.5 JQV-pet-step
anim 06age 1
  scale root 0:1 1:1.2
anim 07ageDiaperPacifier 1
  rotate body 0:0 1:5
anim 08pattern 1
  rotate body 0:0 1:2
anim 09invisibility 1
  rotate body 0:0 1:3
)";

// A pet as simple as the questions: the test says what it answers.
class ProbeInvisibility : public InvisibilityControllerBase {
public:
    // The defaults answer for a hatched, grown pet that may stay invisible, so a test sets only
    // what it is about. The controller asks again while it updates, so a change made between
    // frames counts from the next one.
    bool baby = false;
    bool adult = true;
    bool exitForState = false;
    float age = 1;

    bool IsBaby() const override { return baby; }
    bool IsAdult() const override { return adult; }
    bool ShouldExitInvisibilityForState() const override { return exitForState; }
    float GetPetAgeAlpha() const override { return age; }
};

class SpecialEffects : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto rig = engine::rig::Parse(engine::rig::Split(kBearRig, "glitter.rig"), "glitter").rig;
        // Must be the same name that Skeleton() passes to SkeletonAnimation.
        rig->name = "glitter";
        engine::Rigs::Add(rig);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The rigs are registered through static calls, not in the scene, so they are dropped by
        // hand, after the base class has torn down the engine that used them.
        engine::Rigs::Forget();
    }

    // Builds an object of that name with a skeleton and the controller that plays on it. The scene
    // owns both, so the returned reference holds only as long as the object does.
    AnimationsController& Skeleton(const std::string& name) {
        engine::Object& holder = scene().Create(name);
        auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>("glitter");
        skeleton.initialSkin = "glitterAdult";
        auto& controller = holder.AddComponent<AnimationsController>();
        controller.skeletonAnimation = skeleton;
        return controller;
    }

    // The bear's skeleton mirrors onto its duplicate, as the room wires them.
    ProbeInvisibility& Controller() {
        AnimationsController& bear = Skeleton("Bear");
        AnimationsController& duplicate = Skeleton("Duplicate");
        // The link runs one way: what the bear plays is repeated on the duplicate, not the
        // reverse.
        bear.syncedSkeleton = duplicate.skeletonAnimation;
        engine::Object& holder = scene().Create("InvisibilityController");
        // The holder stays inactive while the references are filled in, so the controller wakes
        // with all of them set.
        holder.SetActive(false);
        auto& controller = holder.AddComponent<ProbeInvisibility>();
        controller.animControl = bear;
        controller.animControlDuplicate = duplicate;
        controller.walkParticles = scene().Create("Trail").AddComponent<engine::ParticleSystem>();
        // With this off, a playing trail can be put down to EnableInvisibility.
        controller.walkParticles->playOnAwake = false;
        holder.SetActive(true);
        return controller;
    }

    // The roll about the depth axis, from -180 to 180 degrees.
    static float Roll(engine::Object& item) {
        float z = std::fmod(item.transform().localEulerAngles().z, 360.0f);
        // A small negative turn may read back as nearly a full circle: 356 becomes -4, which the
        // cases below can compare directly.
        return z > 180.0f ? z - 360.0f : z;
    }

    // The result is null when nothing plays on the track, so the tests assert it before reading
    // from it.
    static engine::TrackEntry* Track(AnimationsController& controller, int track) {
        return controller.GetSkeletonAnimation()->state().GetCurrent(track);
    }
};

TEST_F(SpecialEffects, TheDuplicateTakesUpTheBodyAnimationWhereItStandsAndLeavesWithTheInvisibility) {
    ProbeInvisibility& invisibility = Controller();
    AnimationsController& bear = *invisibility.animControl;
    AnimationsController& duplicate = *invisibility.animControlDuplicate;
    // Nothing in Controller() switches the duplicate off, so the invisibility controller has done
    // it by itself before any effect began.
    EXPECT_FALSE(duplicate.object().activeSelf());
    bear.SetAnimation("idle1", 0).SetLoop(true);
    // Half a second into a loop of two: a duplicate that began idle1 from the start would be 0.5 s
    // behind and fail the comparison of track times below.
    Run(0.5);

    invisibility.EnableInvisibility();
    EXPECT_TRUE(invisibility.IsInvisible());
    // The duration range is left at its default here, so only the bounds of the time can be
    // checked.
    EXPECT_GE(invisibility.InvisibilityTimeLeft(), 6.5f);
    EXPECT_LE(invisibility.InvisibilityTimeLeft(), 25.0f);
    EXPECT_TRUE(duplicate.object().activeSelf());
    ASSERT_TRUE(Track(duplicate, 0));
    EXPECT_EQ(Track(duplicate, 0)->animationName(), "idle1");
    EXPECT_NEAR(Track(duplicate, 0)->trackTime(), Track(bear, 0)->trackTime(), 1e-4);
    // The shimmer comes after an empty step, so it fades in.
    ASSERT_TRUE(Track(bear, 9));
    // No frame has run since the effect was enabled, so the empty entry is still the current one
    // and the shimmer waits behind it.
    EXPECT_TRUE(Track(bear, 9)->isEmptyAnimation());
    ASSERT_TRUE(Track(bear, 9)->next());
    EXPECT_EQ(Track(bear, 9)->next()->animationName(), "09invisibility");
    EXPECT_TRUE(invisibility.walkParticles->isPlaying());
    // The body's next animation plays on both; the shimmer never reaches the duplicate.
    bear.SetAnimation("walk1", 0).SetLoop(true);
    Frames(2);
    EXPECT_EQ(Track(duplicate, 0)->animationName(), "walk1");
    EXPECT_FALSE(Track(duplicate, 9));

    invisibility.DisableInvisibility();
    // No frame runs between the call and these checks: the duplicate and the trail must go at
    // once, not at the next update.
    EXPECT_FALSE(invisibility.IsInvisible());
    EXPECT_FALSE(duplicate.object().activeSelf());
    EXPECT_FALSE(invisibility.walkParticles->isPlaying());
}

// The double plays the body's steps too, but only the bear itself is heard: the double has no sound source of its
// own, and asking it for one would be an error on every step.
TEST_F(SpecialEffects, OnlyTheBearHearsTheStepsThatItsDoubleAlsoFires) {
    ProbeInvisibility& invisibility = Controller();
    AnimationsController& bear = *invisibility.animControl;
    AnimationsController& duplicate = *invisibility.animControlDuplicate;
    bear.audioSources.push_back(bear.object().AddComponent<engine::AudioSource>());
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed with this handle
    // before the test returns.
    std::uint64_t listening =
        engine::log::Listen([&errors](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    // The flag is shared by the whole program. It is off during the run so that framework errors
    // are not swallowed, and its old value is put back afterwards.
    bool log = Log::ignoreLogs;
    Log::ignoreLogs = false;
    int steps = 0;
    duplicate.GetSkeletonAnimation()->state().event.Connect(
        duplicate.id(),
        [&steps](engine::TrackEntry&, const engine::Event& event) { steps += event.name == "JQV-pet-step"; });

    bear.SetAnimation("walk1", 0).SetLoop(true);
    invisibility.EnableInvisibility();
    // walk1 lasts one second and fires its step at 0.5, so 2.1 s of looping pass the steps at 0.5
    // and 1.5, the two expected below.
    Run(2.1);
    Log::ignoreLogs = log;
    engine::log::Unlisten(listening);
    EXPECT_GE(steps, 2) << "the double really walks";
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(SpecialEffects, AnInvisibilityEndsAtTheFirstAskAfterItsTimeOrAtOnceForAStateThatMustBeSeen) {
    ProbeInvisibility& invisibility = Controller();
    // Equal ends leave nothing to chance: the effect lasts exactly 10 s.
    invisibility.invisibilityDurationRange = {10.0f, 10.0f};
    invisibility.EnableInvisibility();
    Run(9.9);
    invisibility.DisableInvisibilityIfNeeded();
    EXPECT_TRUE(invisibility.IsInvisible());
    // Time runs down only while the controller updates.
    invisibility.object().SetActive(false);
    // Had this second counted, 10.9 s would have passed and the next ask would end the effect.
    Run(1.0);
    invisibility.object().SetActive(true);
    invisibility.DisableInvisibilityIfNeeded();
    EXPECT_TRUE(invisibility.IsInvisible());
    Run(0.2);
    // By now 10.1 s of updates have passed, yet the effect holds: running out of time does not end
    // it until someone asks.
    EXPECT_TRUE(invisibility.IsInvisible());
    invisibility.DisableInvisibilityIfNeeded();
    EXPECT_FALSE(invisibility.IsInvisible());

    invisibility.EnableInvisibility();
    Run(1.0);
    // About 9 of the 10 seconds are left, so only the state can be the reason for the end.
    invisibility.exitForState = true;
    invisibility.DisableInvisibilityIfNeeded();
    EXPECT_FALSE(invisibility.IsInvisible());
}

TEST_F(SpecialEffects, TheDuplicateFollowsTheAgeBlendOnlyWhenItChangesAndGetsTheAccessoryOnce) {
    ProbeInvisibility& invisibility = Controller();
    AnimationsController& duplicate = *invisibility.animControlDuplicate;
    invisibility.adult = false;
    invisibility.age = 0.3f;
    invisibility.EnableInvisibility();
    Frames(1);
    engine::TrackEntry* first = Track(duplicate, 6);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->animationName(), "06age");
    EXPECT_FLOAT_EQ(first->alpha, 0.3f);
    EXPECT_FALSE(Track(duplicate, 7));
    Frames(3);
    // The same entry is still on the track, so an unchanged age did not start the animation again.
    EXPECT_EQ(Track(duplicate, 6), first);

    invisibility.age = 0.5f;
    // Growing up in the middle of the effect is enough to bring the accessory; it need not be
    // enabled anew.
    invisibility.adult = true;
    Frames(1);
    ASSERT_TRUE(Track(duplicate, 6));
    EXPECT_FLOAT_EQ(Track(duplicate, 6)->alpha, 0.5f);
    ASSERT_TRUE(Track(duplicate, 7));
    engine::TrackEntry* accessory = Track(duplicate, 7);
    EXPECT_EQ(accessory->animationName(), "07ageDiaperPacifier");
    Frames(3);
    EXPECT_EQ(Track(duplicate, 7), accessory);
}

TEST_F(SpecialEffects, TheCoatPatternStartsOnceForAHatchedBearAndAnEggRunsNoEffect) {
    ProbeInvisibility& invisibility = Controller();
    AnimationsController& bear = *invisibility.animControl;
    invisibility.baby = true;
    invisibility.EnableInvisibility();
    invisibility.invisibilityDurationRange = {6.5f, 6.5f};
    // Read after enabling, whatever time was drawn: for an egg the second that follows must leave
    // it as it is and start no pattern.
    const float left = invisibility.InvisibilityTimeLeft();
    Run(1.0);
    EXPECT_FALSE(Track(bear, 8));
    EXPECT_FLOAT_EQ(invisibility.InvisibilityTimeLeft(), left);

    // The bear hatches while the effect is on, and the pattern has to appear with the next frame.
    invisibility.baby = false;
    Frames(1);
    ASSERT_TRUE(Track(bear, 8));
    EXPECT_EQ(Track(bear, 8)->animationName(), "08pattern");
    EXPECT_TRUE(Track(bear, 8)->loop);
    engine::TrackEntry* pattern = Track(bear, 8);
    Frames(3);
    EXPECT_EQ(Track(bear, 8), pattern);
}

TEST_F(SpecialEffects, APushedItemRollsByTheDistanceItMovedAndNotWhileItLiesOnTheShelf) {
    struct Case {
        glm::vec3 move;
        float degrees;
    };
    // Speed 100 over a frame of 0.02 s.
    const Case cases[] = {{{2, 0, 0}, -4.0f}, {{-2, 0, 0}, 4.0f}, {{0, 2, 0}, 4.0f}, {{0, 0, 0}, 0.0f}};
    for (const Case& c : cases) {
        engine::Object& item = scene().Create("Ball");
        auto& roll = item.AddComponent<RotateAccordingToMovement>();
        roll.speed = 100;
        // The first frame lets the component note where the ball starts, so the second one
        // measures just the move made between them.
        Frames(1, 0.02);
        item.transform().SetPosition(item.transform().position() + c.move);
        Frames(1, 0.02);
        // The turn is distance times speed times frame time: 2 * 100 * 0.02 = 4 degrees, negative
        // for a move along +x, positive along -x or +y.
        EXPECT_NEAR(Roll(item), c.degrees, 1e-3) << c.move.x << "," << c.move.y;
        engine().DestroyImmediate(item);
    }

    engine::Object& item = scene().Create("Ball");
    auto& roll = item.AddComponent<RotateAccordingToMovement>();
    roll.speed = 100;
    Frames(1, 0.02);
    roll.SetInShelf(true);
    item.transform().SetPosition({2, 0, 0});
    Frames(1, 0.02);
    EXPECT_NEAR(Roll(item), 0.0f, 1e-4);
    // Back from the shelf, lifted: the move is measured from before the shelf, and not rolled while lifted.
    roll.SetInShelf(false);
    roll.SetCanRotate(false);
    item.transform().SetPosition({3, 0, 0});
    Frames(1, 0.02);
    EXPECT_NEAR(Roll(item), 0.0f, 1e-4);
    roll.SetCanRotate(true);
    item.transform().SetPosition({4, 0, 0});
    Frames(1, 0.02);
    // Only the step from 3 to 4 counts: 1 * 100 * 0.02 = 2 degrees. The lifted frame did not turn
    // the ball but still took up its position; measured from 0 the turn would be -8.
    EXPECT_NEAR(Roll(item), -2.0f, 1e-3);
}

}  // namespace
