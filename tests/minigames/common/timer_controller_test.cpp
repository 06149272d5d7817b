/*
 * Runs a countdown ring against played time and checks its text, its fill and how often its end
 * event fires. Ring() builds a timer with its image, text and event wired up, and the tests then
 * start, extend, pause, resume and reset it. The count of end events is shared by the rings of one
 * test.
 */
#include "Scripts/MiniGames/Common/timer_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"

namespace {

class TimerControllerTest : public testing_support::EngineTest {
protected:
    TimerController& Ring(float seconds) {
        engine::Object& holder = scene().Create("Ring");
        auto& timer = holder.AddComponent<TimerController>();
        timer.timerDuration = seconds;
        timer.timerImage = holder.AddComponent<engine::Image>();
        timer.timerText = scene().Create("Seconds").AddComponent<engine::Text>();
        timer.timerEndEvent.Connect([this] { ++ended; });
        Frames(1);
        return timer;
    }
    int ended = 0;
};

TEST_F(TimerControllerTest, AFiveSecondRingCountsFiveToZeroAndEndsOnce) {
    TimerController& ring = Ring(5.0f);
    ring.StartTimer();
    Frames(1);
    EXPECT_EQ(ring.timerText->text, "5");
    // About 2.4 seconds remain and the text reads "3", so the shown seconds are rounded up.
    Run(2.6);
    EXPECT_EQ(ring.timerText->text, "3");
    EXPECT_TRUE(ring.IsRunning());
    Run(2.5);
    EXPECT_EQ(ring.timerText->text, "0");
    EXPECT_FLOAT_EQ(ring.timerImage->fillAmount, 0.0f);
    // Playing on past the end shows that the event does not fire again at zero.
    Run(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimerControllerTest, AddedTimeRunsOnAtTheSameSpeedAndNeverBeyondFull) {
    struct Case {
        float added;
        float fill;
        float left;
    } cases[] = {{1.25f, 0.75f, 3.75f}, {10.0f, 1.0f, 5.0f}};
    // After 2.5 of 5 seconds the fill is 0.5. Adding 1.25 seconds adds a quarter, giving 0.75 and
    // 3.75 seconds left; adding 10 is capped at a full ring of 5 seconds. After AddTime(),
    // timerDuration holds the seconds left.
    for (const Case& c : cases) {
        TimerController& ring = Ring(5.0f);
        ring.timerImage->fillAmount = 1.0f;
        ring.StartTimer();
        Run(2.5);
        ring.AddTime(c.added);
        EXPECT_NEAR(ring.timerImage->fillAmount, c.fill, 0.02f) << c.added;
        EXPECT_NEAR(ring.timerDuration, c.left, 0.1f) << c.added;
        // The count carries over from the case before, so the check is on its increase.
        int before = ended;
        Run(c.left - 0.2);
        EXPECT_EQ(ended, before) << c.added;
        Run(0.4);
        EXPECT_EQ(ended, before + 1) << c.added;
        engine::Destroy(ring.object());
        Frames(1);
    }
}

TEST_F(TimerControllerTest, APausedOrResetRingNeverEnds) {
    TimerController& ring = Ring(5.0f);
    ring.StartTimer();
    Run(1.0);
    ring.PauseTimer();
    EXPECT_FALSE(ring.IsRunning());
    float held = ring.timerImage->fillAmount;
    Run(10.0);
    EXPECT_FLOAT_EQ(ring.timerImage->fillAmount, held);
    ring.ResumeTimer();
    Run(2.0);
    ring.ResetTimer();
    EXPECT_FALSE(ring.IsRunning());
    EXPECT_FLOAT_EQ(ring.timerImage->fillAmount, 1.0f);
    EXPECT_EQ(ring.timerText->text, "5");
    Run(10.0);
    EXPECT_EQ(ended, 0);
    // Started again, it runs the whole time from full.
    ring.StartTimer();
    // Three seconds had been played before the reset, so lasting 4.8 seconds here proves that none
    // of them were kept.
    Run(4.8);
    EXPECT_EQ(ended, 0);
    Run(0.4);
    EXPECT_EQ(ended, 1);
}

}  // namespace
