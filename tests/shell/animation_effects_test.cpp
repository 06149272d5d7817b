// The animation controller on the baked cat, the pulse and the button's squash.
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/ui/button_on_click.hpp"
#include "shell/ui/pulsate.hpp"
#include "shell_fixture.hpp"

#include <gtest/gtest.h>

namespace {

class AnimationTest : public shell_testing::ShellTest {
protected:
    // Every call makes a new cat, so a test that calls twice works on two separate controllers.
    // Skin and voice are set before FlushWakes, so both are in place when the components wake.
    AnimationsController& Cat() {
        engine::Object& cat = scene().Create("Cat");
        auto& skeleton = cat.AddComponent<engine::SkeletonAnimation>("cat");
        skeleton.initialSkin = "tigerCatAdult";
        auto& controller = cat.AddComponent<AnimationsController>();
        controller.audioSources.emplace_back(Source("Cat voice"));
        engine().FlushWakes();
        return controller;
    }
};

TEST_F(AnimationTest, TimeScaleSetsTheSkeletonUpWhenItIsTheFirstCall) {
    EXPECT_FLOAT_EQ(Cat().GetTimeScale(), 1.0f);
    AnimationsController& other = Cat();
    other.SetTimeScale(-1);
    EXPECT_FLOAT_EQ(other.GetTimeScale(), 0.0f);
    other.SetAlpha(1.4f);
    EXPECT_FLOAT_EQ(other.GetAlpha(), 1.0f);
}

// The same request in 30 consecutive frames must neither restart the clip nor stack callbacks: if
// each SetOnComplete added one, the count would pass 1.
TEST_F(AnimationTest, RepeatedRequestsKeepOneEntryAndOneCallback) {
    AnimationsController& cat = Cat();
    int completions = 0;
    for (int i = 0; i < 30; ++i) {
        cat.SetAnimation("adult00idle1", 0, false).SetOnComplete([&](engine::TrackEntry&) { ++completions; });
        Frames(1);
    }
    engine::TrackEntry* first = cat.currentAnimation.get();
    Run(3.2);
    EXPECT_EQ(completions, 1);
    cat.SetAnimation("adult00idle1", 0, false);
    EXPECT_NE(cat.currentAnimation.get(), first) << "a completed entry starts afresh";
    // The clip lasts 3 seconds, so asking for 6 gives a speed of 3 / 6 = 0.5.
    cat.SetDuration(6.0f);
    EXPECT_FLOAT_EQ(cat.currentAnimation->timeScale, 0.5f);
}

TEST_F(AnimationTest, StartTimeIsClampedToTheAnimation) {
    AnimationsController& cat = Cat();
    cat.SetAnimation("adult00idle2", 0, 99.0f, false);
    EXPECT_FLOAT_EQ(cat.currentStartTime, 3.2f);
    cat.SetAnimation("adult00idle3", 0, -1.0f, false);
    EXPECT_FLOAT_EQ(cat.currentStartTime, 0.0f);
}

// Only Click is set up, so the sound looked up with the cat- prefix is not found. The voice loops
// so that it cannot run out by itself: its silence at the end comes from the failed request.
TEST_F(AnimationTest, AMissingOwnSoundIsReportedAndItsSourceStopped) {
    Sounds({"Click"});
    AnimationsController& cat = Cat();
    engine::AudioSource& voice = *cat.audioSources[0];
    voice.SetClip(engine::Audio::Current().Load("Click"));
    voice.loop = true;
    voice.Play();
    cat.soundsPrefix = "cat-";
    ExpectErrors(1);
    cat.SetAnimation("adult00idle1", 0, false).PlaySound(true);
    EXPECT_FALSE(voice.isPlaying());
}

class PulsateTest : public shell_testing::ShellTest {};

// The stop comes 0.2 s into a delay of 0.5 s. Running on to 1.2 s passes the planned start, so a
// start still pending would show in the scale.
TEST_F(PulsateTest, StopDuringTheDelayCancelsTheStart) {
    engine::Object& hint = scene().Create("Hint");
    auto& pulse = hint.AddComponent<Pulsate>();
    pulse.delay = 0.5f;
    engine().FlushWakes();
    pulse.StartPulsate(true);
    Run(0.2);
    pulse.StopPulsate();
    Run(1.0);
    EXPECT_FALSE(pulse.shouldPulsate);
    EXPECT_FLOAT_EQ(hint.transform().localScale().x, 1.0f);
}

// With the time scale at 0, the pulse can move only if it runs on unscaled time.
TEST_F(PulsateTest, BreathesBetweenNinetyAndHundredTenPercentWhilePaused) {
    engine::Object& hint = scene().Create("Hint");
    auto& pulse = hint.AddComponent<Pulsate>();
    engine().FlushWakes();
    engine::Time::SetScale(0);
    pulse.StartPulsate(false);
    float low = 1;
    float high = 1;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        low = std::min(low, hint.transform().localScale().x);
        high = std::max(high, hint.transform().localScale().x);
    }
    EXPECT_NEAR(low, 0.9f, 0.005f);
    EXPECT_NEAR(high, 1.1f, 0.005f);
    pulse.StopPulsate();
    EXPECT_FLOAT_EQ(hint.transform().localScale().x, 1.0f);
    engine::Time::SetScale(1);
}

TEST_F(PulsateTest, APressShrinksTheButtonAndHoldsItsPulse) {
    Sounds({"Click"});
    engine::Object& holder = scene().Create("Play");
    holder.AddComponent<engine::Button>();
    auto& pulse = holder.AddComponent<Pulsate>();
    auto& press = holder.AddComponent<ButtonOnClick>();
    engine().FlushWakes();
    engine::PointerEventData event;
    // Without the override the percent of 0 is ignored and the button shrinks to 0.8. With it, 10
    // percent gives 1 - 0.10 = 0.9.
    for (auto [override_, percent, expected] : {std::tuple{false, 0.0f, 0.8f}, std::tuple{true, 10.0f, 0.9f}}) {
        press.overrideScaleDownPercent = override_;
        press.scaleDownPercent = percent;
        press.OnPointerDown(event);
        EXPECT_TRUE(pulse.isPaused);
        Run(0.3);
        EXPECT_NEAR(holder.transform().localScale().x, expected, 0.01f);
        press.OnPointerUp(event);
        Run(0.3);
        EXPECT_NEAR(holder.transform().localScale().x, 1.0f, 0.01f);
        EXPECT_FALSE(pulse.isPaused);
    }
    EXPECT_TRUE(engine::Audio::Current().WasHeard("Click"));
}

}  // namespace
