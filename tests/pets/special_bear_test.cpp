// The special bear's trick on the room pet: a grown bear turns invisible when its animation says so and strolls on,
// a cub only sparkles and shakes its head, a bear that needs something does not try, and a meal brings an unseen
// bear back into sight.
#include "test_pet.hpp"

#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/effects/invisibility_controller.hpp"
#include "pets_store_fixture.hpp"
#include "shell/animation/animations_controller.hpp"

namespace {

using Pet::Breed;
using Pet::Stage;
using Pet::State;
using pets_testing::TestPet;

// A small rig with just the skins, clips and names that the bear asks for. The clips are given a
// length of one second, and the invisibility clip fires its event halfway, at 0.5. The waiting
// times in the tests follow from these numbers, so a change here shifts them too.
constexpr const char* kBearRig = R"(
bone root
bone body parent=root len=0.2
slot body bone=body
skin specialBearAdult
skin specialBearChild
anim adult00idle1 1
  rotate body 0:0 1:10
anim adult00idle2 1
  rotate body 0:0 1:2
anim adult00idle3 1
  rotate body 0:0 1:3
anim adult00idle4 1
  rotate body 0:0 1:4
anim adult00idle5 1
  rotate body 0:0 1:5
anim adult00idle6 1
  rotate body 0:0 1:6
anim 06age 1
  scale root 0:1 1:1.2
anim 07ageDiaperPacifier 1
  rotate body 0:0 1:1
anim adult00walk1 1
  rotate body 0:0 1:-10
anim adult00walk2 1
  rotate body 0:0 1:-11
anim adult00walk3 1
  rotate body 0:0 1:-12
anim adult00invisibility 1
  rotate body 0:0 1:5
  event 0.5 invisibilityOn
anim adult00idleSpecialBlackBunny 1
  rotate body 0:0 1:6
anim adult00idleSpecialGlitterBunny 1
  rotate body 0:0 1:7
anim child00refuseAction 1
  rotate body 0:0 1:8
anim 08pattern 1
  rotate body 0:0 1:2
anim 09invisibility 1
  rotate body 0:0 1:3
)";

class SpecialBear : public pets_testing::PetsStoreTest {
protected:
    void SetUp() override {
        PetsStoreTest::SetUp();
        auto rig = engine::rig::Parse(engine::rig::Split(kBearRig, "bear.rig"), "tinyBear").rig;
        // The rig is registered under this name, and the skeleton in Bear() looks it up by the
        // same one.
        rig->name = "tinyBear";
        engine::Rigs::Add(rig);
    }
    void TearDown() override {
        PetsStoreTest::TearDown();
        // The registered rigs are shared beyond one test, so they are dropped here, after the base
        // class has finished its own teardown.
        engine::Rigs::Forget();
    }

    // A hatched special bear of that stage, idling, with its rig and the room's invisibility controller.
    TestPet& Bear(Stage stage) {
        // Set before the bear is placed, so that it comes into the scene as a pet that has hatched
        // before and not as an egg.
        SavedStats::SetStat("specialBear_previously_hatched", 1);
        TestPet& bear = pets_testing::PlacePet(scene(), Breed::specialBear);
        engine::Object& rig = bear.object().CreateChild("Rig");
        auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>("tinyBear");
        skeleton.initialSkin = "specialBearAdult";
        auto& animations = rig.AddComponent<AnimationsController>();
        animations.skeletonAnimation = skeleton;
        bear.petAnimationsController = animations;
        // The skeleton and the animations controller get their frames to wake before the stage and
        // state are set, so those settings are made on a running pet.
        Frames(2);
        bear.currentStage = stage;
        // Has to follow the stage, since clip names such as "adult00..." and "child00..." depend
        // on it, and to come before the idle state plays its first clip.
        bear.animNames.UpdateNames(bear);
        bear.SetState(State::Idling);
        bear.ExecuteState();
        auto& controller = scene().Create("InvisibilityController").AddComponent<InvisibilityController>();
        // Both links are filled in before the frame in which the controller first runs.
        controller.petBehaviour = bear;
        controller.animControl = animations;
        Frames(1);
        return bear;
    }
    // Dereferences the shared instance without a check, so it may be used only after Bear() has
    // made the controller.
    static InvisibilityController& Controller() {
        return static_cast<InvisibilityController&>(*InvisibilityControllerBase::instance());
    }
    static std::string Playing(TestPet& bear) { return bear.petAnimationsController->GetCurrentAnimationName(0); }
};

TEST_F(SpecialBear, AGrownBearTurnsInvisibleAtItsAnimationsSignalThenStrollsOn) {
    TestPet& bear = Bear(Stage::Adult);
    ASSERT_TRUE(bear.StartInvisibilityTransition());
    EXPECT_EQ(bear.GetCurrentState(), State::InvisibilityTransition);
    bear.ExecuteState();
    EXPECT_EQ(Playing(bear), "adult00invisibility");
    // Times after the start of the clip: at 0.3 the event at 0.5 has not fired, at 0.6 it has. At
    // 1.1 the one-second clip is over and the follow-up plays, and at 2.1 that has ended too and
    // the bear has moved on.
    Run(0.3);
    EXPECT_FALSE(Controller().IsInvisible());
    Run(0.3);
    EXPECT_TRUE(Controller().IsInvisible());
    Run(0.5);
    EXPECT_EQ(Playing(bear), "adult00idleSpecialBlackBunny");
    Run(1.0);
    EXPECT_NE(bear.GetCurrentState(), State::InvisibilityTransition);
    // Already unseen, it does not start again.
    bear.SetState(State::Idling);
    // The bear is put back to idling first, so the refusal comes from its being unseen and not
    // from the state it was in.
    EXPECT_FALSE(bear.StartInvisibilityTransition());
}

TEST_F(SpecialBear, ACubOnlySparklesAndShakesItsHead) {
    TestPet& bear = Bear(Stage::Child);
    ASSERT_TRUE(bear.StartInvisibilityTransition());
    bear.ExecuteState();
    EXPECT_EQ(Playing(bear), "adult00idleSpecialGlitterBunny");
    // Just past the one second of the sparkle clip, when the head shake has taken its place. The
    // next wait outlasts that one too, so a late switch to invisible would be noticed.
    Run(1.1);
    EXPECT_EQ(Playing(bear), "child00refuseAction");
    Run(1.2);
    EXPECT_FALSE(Controller().IsInvisible());
}

TEST_F(SpecialBear, ABearThatNeedsSomethingDoesNotTryAndAMealBringsAnUnseenBearBack) {
    TestPet& bear = Bear(Stage::Adult);
    Pet::PetNeed* hunger = bear.GetNeed(State::Eating);
    ASSERT_TRUE(hunger);
    hunger->SetValue(0.0f);
    // The need is both empty and named as the current one, which is how a bear that wants
    // something looks to the check. The refusal must also leave its state alone.
    bear.currentNeed = hunger;
    EXPECT_FALSE(bear.StartInvisibilityTransition());
    EXPECT_EQ(bear.GetCurrentState(), State::Idling);

    hunger->SetValue(1.0f);
    // Hidden directly through the controller, without the trick, so that the meal alone is tested.
    // The need is filled again beforehand.
    Controller().EnableInvisibility();
    bear.SetState(State::Eating);
    bear.ExecuteState();
    EXPECT_FALSE(Controller().IsInvisible());
}

}  // namespace
