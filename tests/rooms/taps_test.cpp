// Taps on the room's decorations: a bounce plays once with its click and shadow and rests switched off, ignoring taps
// meanwhile and while the game holds input; a world-space button squashes, springs back and pulses again.
#include "engine/animator/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "rooms/object_bounce.hpp"
#include "rooms/world_space_button.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/ui/pulsate.hpp"

#include <gtest/gtest.h>

namespace {

// Builds decorations by hand and calls their pointer handlers directly, so no camera or event
// system takes part. The counters and shadowObject belong to the bouncer made last.
class TapsTest : public shell_testing::ShellTest {
protected:
    // Makes a lamp whose art and shadow are children, wakes it and lets it settle. The returned
    // bouncer is at rest with both counters at zero, so a test counts only what its own taps
    // cause.
    ObjectBounce& Bouncer(BounceAnimType type) {
        started = finished = 0;
        engine::Object& lamp = scene().Create("Lamp");
        // Kept inactive while it is put together, so the bounce wakes only once its animator, type
        // and shadow are set.
        lamp.SetActive(false);
        engine::Object& art = lamp.CreateChild("Art");
        auto& animator = art.AddComponent<engine::Animator>();
        animator.controller = BounceAnimatorController();
        shadowObject = &lamp.CreateChild("Shadow");
        auto& bounce = lamp.AddComponent<ObjectBounce>();
        bounce.animator = engine::Ref<engine::Animator>(&animator);
        bounce.bounceType = type;
        bounce.shadow = engine::Ref<engine::Object>(shadowObject);
        bounce.useShadow = true;
        bounce.bounceStartEvent.Connect([this] { ++started; });
        bounce.bounceFinishEvent.Connect([this] { ++finished; });
        lamp.SetActive(true);
        engine().FlushWakes();
        Frames(2);
        EXPECT_EQ(finished, 1) << "on wake the bouncer switches itself off";
        // Waking alone has raised the finish event once; without this reset every later count
        // would be one too high.
        started = finished = 0;
        return bounce;
    }

    engine::Object* shadowObject = nullptr;
    engine::PointerEventData event;
    int started = 0;
    int finished = 0;
};

TEST_F(TapsTest, EachBounceClipPlaysOnceAndRestsSwitchedOff) {
    Sounds({"Click"});
    // Each pass builds a new lamp beside the earlier ones, and Bouncer points shadowObject at the
    // new shadow.
    for (BounceAnimType type : {BounceAnimType::BottomPivot, BounceAnimType::BottomPivotSmall, BounceAnimType::TopPivot,
                                BounceAnimType::Pulsate}) {
        SCOPED_TRACE(std::string(BounceAnimName(type)));
        ObjectBounce& bounce = Bouncer(type);
        engine::Animator& animator = *bounce.animator;
        EXPECT_GT(bounce.animLength, 0.0f) << "the clip of its type is found";
        EXPECT_FALSE(animator.enabled()) << "the animator rests switched off";
        EXPECT_FALSE(shadowObject->activeSelf());

        bounce.OnPointerClick(event);
        // A few frames let the animator enter the clip and move the art off its rest pose before
        // it is measured.
        Frames(3);
        EXPECT_TRUE(bounce.isPlaying);
        EXPECT_TRUE(animator.IsInState(BounceAnimName(type)));
        EXPECT_TRUE(shadowObject->activeSelf());
        glm::vec3 scale = animator.transform().localScale();
        glm::vec3 turn = animator.transform().localEulerAngles();
        // Some clips may only scale and others only turn, so a change in either one counts as
        // movement.
        EXPECT_TRUE(scale != glm::vec3(1.0f) || turn != glm::vec3(0.0f)) << "the art moves";
        bounce.OnPointerClick(event);
        EXPECT_EQ(started, 1) << "a second tap during the bounce does nothing";

        // The margin of 0.1 s carries the clock past the clip's end, where the finish event is
        // due.
        Run(bounce.animLength + 0.1);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(bounce.isPlaying);
        EXPECT_FALSE(animator.enabled());
        EXPECT_FALSE(shadowObject->activeSelf());
        EXPECT_NEAR(animator.transform().localScale().x, 1.0f, 1e-3f) << "the clip ends at rest";
        EXPECT_NEAR(animator.transform().localScale().y, 1.0f, 1e-3f);
    }
    // Asked once after the loop, so this shows that at least one of the four bounces clicked, not
    // that each did.
    EXPECT_TRUE(engine::Audio::Current().WasHeard(ObjectBounce::CLICK_SOUND));
}

TEST_F(TapsTest, TapsAreIgnoredWhileInputIsHeldOrTheBouncerIsOff) {
    ObjectBounce& bounce = Bouncer(BounceAnimType::BottomPivot);
    scene().Create("GameManager").AddComponent<GameManager>();
    engine().FlushWakes();
    // The three taps below each meet one obstacle: the pause and the listening camera are lifted
    // again before the next is set, so one working check cannot hide another that fails.
    GameManager::SetGamePaused(true);
    // If the pause did not block input, the tap after it would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(GameManager::InputShouldBeBlocked());
    bounce.OnPointerClick(event);
    GameManager::SetGamePaused(false);
    CameraMovementController::cameraListening = true;
    bounce.OnPointerClick(event);
    // The flag is static and outlives this test's scene; left on, it would block taps in later
    // tests.
    CameraMovementController::cameraListening = false;
    bounce.disable = true;
    bounce.OnPointerClick(event);
    Frames(2);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(bounce.isPlaying);
}

TEST_F(TapsTest, AButtonSpringsBackAndPulsesOnlyAfterRelease) {
    Sounds({"Click"});
    engine::Object& chest = scene().Create("Chest");
    auto& pulse = chest.AddComponent<Pulsate>();
    auto& button = chest.AddComponent<WorldSpaceButton>();
    int clicks = 0;
    button.eventOnClick.Connect([&clicks] { ++clicks; });
    engine().FlushWakes();

    button.OnPointerDown(event);
    Run(0.5);
    EXPECT_NEAR(chest.transform().localScale().x, 0.8f, 0.01f) << "held, it stays at 80 %";
    EXPECT_FALSE(pulse.shouldPulsate);
    // The handlers are called by hand in the order of a real tap: press, release, click. The click
    // is counted at once, while the scale needs time to return.
    button.OnPointerUp(event);
    button.OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
    Run(WorldSpaceButton::SCALE_DURATION + 0.05);
    // The pulse may still be in its starting phase at this moment, so either state counts as
    // pulsing again.
    EXPECT_TRUE(pulse.shouldPulsate || pulse.starting()) << "released, it pulses again";
    EXPECT_TRUE(engine::Audio::Current().WasHeard("Click"));

    CameraMovementController::cameraListening = true;
    button.OnPointerClick(event);
    CameraMovementController::cameraListening = false;
    EXPECT_EQ(clicks, 1) << "a pan is no tap";

    // A running pulse changes the scale too and would blur the measurement below.
    pulse.StopPulsate();
    button.animateScale = false;
    button.OnPointerDown(event);
    Run(0.3);
    // With the animation on, the same press would have brought the scale to about 0.8.
    EXPECT_NEAR(chest.transform().localScale().x, 1.0f, 0.01f) << "without scale animation a press changes nothing";
}

}  // namespace
