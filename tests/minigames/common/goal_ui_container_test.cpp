/*
 * Builds a goal counter on a canvas, feeds it amounts and plays time forward, then reads the
 * outcome from its text, the scale and alpha of its picture, and which child objects are active.
 * Both tests call PrepareForLevel() before the first amount, and the second calls it again to
 * bring a completed counter back to its starting look.
 */
#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "frame_fixture.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "shell/hud/popup.hpp"

namespace {

class GoalUIContainerTest : public minigames_testing::FrameTest {
protected:
    GoalUIContainer& Counter() {
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Hud");
        engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
        GoalUIContainer& goal = scenes::minigames::PlaceGoalCounter(screen, 0, 1);
        Frames(1);
        return goal;
    }
    const std::string& Shown(GoalUIContainer& goal) { return goal.goalAmountText->text; }
    float Scale(GoalUIContainer& goal) { return goal.thumbnail->transform().localScale().x; }
};

TEST_F(GoalUIContainerTest, TheFirstCountRunsUpAfterThePopUpAndLaterOnesRunDownWithAPulse) {
    GoalUIContainer& goal = Counter();
    goal.PrepareForLevel();
    goal.SetAmountText(12);
    EXPECT_EQ(Shown(goal), "0");
    Run(goal.popup->GetDelay() - 0.05);
    EXPECT_EQ(Shown(goal), "0") << "waits for the counter to pop up";
    EXPECT_FLOAT_EQ(Scale(goal), 1.0f) << "no pulse on the first count";
    // The first 0.05 seconds use up what is left of the pop-up delay, then come the count itself
    // and a small margin, so 12 must be reached by here.
    Run(0.05 + GoalUIContainer::SCORE_CHANGE_DURATION + 0.05);
    EXPECT_EQ(Shown(goal), "12");
    goal.SetAmountText(4);
    EXPECT_EQ(goal.previousGoalAmount, 4) << "set at once";
    // Stops partway through the run from 12 to 4, where the pulse is still visible and the text
    // must be a whole number from 5 to 11.
    Run(0.15);
    EXPECT_GT(Scale(goal), 1.05f) << "a change during play pulses";
    int midway = std::stoi(Shown(goal));
    EXPECT_LT(midway, 12);
    EXPECT_GT(midway, 4);
    Run(0.5);
    EXPECT_EQ(Shown(goal), "4");
    EXPECT_FLOAT_EQ(Scale(goal), 1.0f);
    // The same number again changes nothing.
    goal.SetAmountText(4);
    Run(0.1);
    EXPECT_FLOAT_EQ(Scale(goal), 1.0f);
}

TEST_F(GoalUIContainerTest, ADoneGoalShowsItsCheckmarkAndAFadedPictureOnceUntilTheNextLevel) {
    GoalUIContainer& goal = Counter();
    goal.PrepareForLevel();
    goal.SetAmountText(1);
    Run(1.0);
    goal.SetAmountText(0);
    goal.GoalCompleted();
    EXPECT_TRUE(goal.IsCompleted());
    EXPECT_TRUE(goal.checkmark->object().activeSelf());
    EXPECT_FALSE(goal.amountObject->activeSelf());
    EXPECT_EQ(Shown(goal), "");
    EXPECT_FALSE(goal.outline->activeSelf());
    // Counts direct children that are active and whose names begin with "GoalBurst", so a burst
    // that has been switched off no longer counts.
    auto bursts = [&] {
        int count = 0;
        for (engine::Transform* child : goal.transform().children())
            if (child->object().name().starts_with("GoalBurst") && child->object().activeSelf()) ++count;
        return count;
    };
    EXPECT_EQ(bursts(), 1);
    goal.GoalCompleted();
    EXPECT_EQ(bursts(), 1) << "a second completion makes no second burst";
    // The fade takes time, so the alpha is read a second later and with a tolerance.
    Run(1.0);
    EXPECT_NEAR(goal.thumbnail->color.a, GoalUIContainer::FADED_ALPHA, 0.01f);
    EXPECT_FLOAT_EQ(Scale(goal), 1.0f);
    goal.PrepareForLevel();
    EXPECT_FALSE(goal.IsCompleted());
    EXPECT_FALSE(goal.checkmark->object().activeSelf());
    EXPECT_FLOAT_EQ(goal.thumbnail->color.a, 1.0f);
    EXPECT_TRUE(goal.outline->activeSelf());
}

}  // namespace
