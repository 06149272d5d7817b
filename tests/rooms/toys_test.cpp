// The cats room's toys as a cat and a child use them: the quick-tap rule, each toy's busy spell during a cat's play
// and what it plays then, how the chimes and the pinata come back to rest after a normal or a cancelled play, the
// pinata's pause after its big swing, and the bush's landing when no floor lies near its marker.
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "rooms/toys/chimes_controller.hpp"
#include "rooms/toys/fan_controller.hpp"
#include "rooms/toys/hiding_bush_controller.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts one toy at a time on a real rig and reads back which animation runs on which track. The
// tests drive the toys through the same calls a cat's play makes: StartSequence, a play call, then
// FinishSequence.
class ToysTest : public shell_testing::ShellTest {
protected:
    // Builds a toy of the given class on the named rig, with the idle as its first animation. The
    // collider and control members then point to this toy, so a second call in one test would
    // redirect Playing to the newer one.
    template <class Toy>
    Toy& Place(const std::string& rig, const std::string& idle) {
        engine::Object& holder = scene().Create(rig);
        auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>(rig);
        skeleton.initialAnimation = idle;
        collider = &holder.AddComponent<engine::BoxCollider>();
        control = &holder.AddComponent<AnimationsController>();
        auto& toy = holder.AddComponent<Toy>();
        toy.animControl = engine::Ref<AnimationsController>(control);
        toy.clickCollider = engine::Ref<engine::Collider>(collider);
        // Wakes run only now, after the toy has its references, so its start-up code can already
        // use them.
        engine().FlushWakes();
        Frames(2);
        return toy;
    }

    // Gives an empty string for a track with nothing on it, so a test can compare with "" to say
    // that the track is free.
    std::string Playing(int track) {
        engine::TrackEntry* entry = control->skeletonAnimation->state().GetCurrent(track);
        return entry ? entry->animationName() : "";
    }

    // Presses and releases the toy `held` seconds apart.
    template <class Toy>
    void Press(Toy& toy, double held) {
        toy.OnPointerDown(event);
        // The clock moves on between press and release, which gives the toy the length of the
        // hold.
        Run(held);
        toy.OnPointerUp(event);
        Frames(1);
    }

    engine::PointerEventData event;
    engine::BoxCollider* collider = nullptr;
    AnimationsController* control = nullptr;
};

TEST_F(ToysTest, OnlyAQuickPressIsATap) {
    Sounds({"Click"});
    FanController& fan = Place<FanController>("fan", "00idle");
    EXPECT_EQ(Playing(0), "00idle") << "the fan turns at rest";
    // The values close in on the limit from both sides: 0.17 s still counts as a tap and 0.25 s no
    // longer does.
    const struct {
        double held;
        bool tap;
    } cases[] = {{0.05, true}, {0.17, true}, {0.25, false}, {0.6, false}};
    for (const auto& press : cases) {
        SCOPED_TRACE(press.held);
        // The click of the previous case has to run out first. Otherwise a leftover "01click"
        // would pass for a new tap, or make a long press look like one.
        Run(2.0);
        EXPECT_EQ(Playing(1), "");
        Press(fan, press.held);
        EXPECT_EQ(Playing(1), press.tap ? "01click" : "");
    }
}

TEST_F(ToysTest, TheFanBlowsForTheCatUntilThePlayEnds) {
    Sounds({"Click"});
    FanController& fan = Place<FanController>("fan", "00idle");
    // A tap just before the cat arrives checks that its click does not get in the way of the
    // blowing.
    fan.OnClick();
    fan.StartSequence();
    EXPECT_FALSE(collider->enabled()) << "no taps while a cat plays";
    fan.PlaySequence(2);
    Frames(1);
    EXPECT_EQ(Playing(0), "00fan2");
    // Half a second beyond the clip's length would show a fall back to the idle, if the end of the
    // clip caused one.
    Run(control->GetAnimationDuration("00fan2") + 0.5);
    EXPECT_EQ(Playing(0), "00fan2") << "nothing replaces the blowing before the cat is done";
    fan.FinishSequence();
    Frames(1);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(Playing(0), "00idle");
}

TEST_F(ToysTest, TheChimesRestByThemselvesAfterAPlayAndAtOnceWhenItIsCancelled) {
    Sounds({"Click"});
    ChimesController& chimes = Place<ChimesController>("chimes", "00idle");
    chimes.StartSequence();
    // The number picks the clips by suffix: 3 gives "01chimes3" on track 1 and
    // "02chimes3placeholder" on track 2.
    chimes.PlaySequence(3);
    Frames(1);
    EXPECT_EQ(Playing(1), "01chimes3");
    EXPECT_EQ(Playing(2), "02chimes3placeholder") << "the cat's bone hops on its own track";
    // The idle is checked before FinishSequence is called, so the return to rest comes from the
    // ringing itself.
    Run(control->GetAnimationDuration("01chimes3") + 0.1);
    EXPECT_EQ(Playing(0), "00idle") << "the ringing ends in the idle";
    chimes.FinishSequence(false);
    EXPECT_TRUE(collider->enabled());

    chimes.StartSequence();
    chimes.PlaySequence(1);
    Run(0.3);
    // The argument marks a cancelled play. The chimes then have 0.3 s to clear the ringing track.
    chimes.FinishSequence(true);
    Run(0.3);
    EXPECT_EQ(Playing(1), "") << "a cancelled ring stops";
    EXPECT_EQ(Playing(0), "00idle");
}

TEST_F(ToysTest, ThePinataIgnoresTapsForAWhileAfterItsBigSwing) {
    Sounds({"Click"});
    PinataController& pinata = Place<PinataController>("pinata", "idle");
    const float swing = control->GetAnimationDuration("pinata2");
    // The pause is a share of this length; a length of zero would leave nothing to wait for and
    // make the checks below meaningless.
    ASSERT_GT(swing, 0.0f);
    pinata.StartSequence();
    pinata.PlaySequence(2, false);
    Frames(1);
    EXPECT_EQ(Playing(0), "pinata2");
    // The fan takes a press of 0.05 s as a tap, so a refusal here is not about the length of the
    // hold.
    Press(pinata, 0.05);
    EXPECT_EQ(Playing(0), "pinata2") << "no tap while the cat plays";
    // Cancelled early: the pause still holds until its end.
    pinata.FinishSequence(true);
    Run(0.3);
    EXPECT_EQ(Playing(0), "idle");
    Press(pinata, 0.05);
    EXPECT_EQ(Playing(0), "idle") << "the pinata is still bursting";
    // The full pause is waited out on top of the time already spent since the swing began, so the
    // next press falls after its end.
    Run(swing * PinataController::BIG_SWING_BLOCK_SHARE);
    Press(pinata, 0.05);
    EXPECT_EQ(Playing(0), "click");
    EXPECT_EQ(Playing(1), "01particles") << "sweets pop out with the tap";

    pinata.StartSequence();
    // The second argument chooses the kitten's set: number 1 with true plays "childPinata1", while
    // 2 with false played "pinata2" above.
    pinata.PlaySequence(1, true);
    Frames(1);
    EXPECT_EQ(Playing(0), "childPinata1") << "a kitten gets the lowered star";
}

TEST_F(ToysTest, TheBushLandsTheCatBesideItsMarkerWithoutAFloorNearby) {
    Sounds({"Click"});
    HidingBushController& bush = Place<HidingBushController>("hidingbush", "idle");
    engine::Object& marker = scene().Create("JumpOut");
    marker.transform().SetPosition({3.0f, 0.7f, 2.5f});
    bush.jumpOutPos = marker;
    // No floor was placed in this scene, so only the marker's x and z are kept and its height of
    // 0.7 becomes 0.
    EXPECT_EQ(bush.GetJumpOutPosition(), glm::vec3(3.0f, 0.0f, 2.5f));
    bush.StartSequence();
    bush.PlayJumpIn();
    Frames(1);
    EXPECT_EQ(Playing(1), "jumpIn");
    // The bush's own movement goes to track 0, while the jump was started on track 1.
    bush.PlayBushSequence(3);
    Frames(1);
    EXPECT_EQ(Playing(0), "hidingBush3");
    bush.FinishSequence();
    Frames(1);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(Playing(0), "idle");
}

}  // namespace
