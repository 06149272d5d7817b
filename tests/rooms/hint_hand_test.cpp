// The hint hand: it shows and hides in turn while activated, fades away at once when switched off, and picks up its
// interrupted wait when switched on again. Hands take turns, one at a time, and wait while a panel is open over them.
#include "rooms/hint_hand.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_objects.hpp"
#include "shell/hud/panels_controller.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

// Each test starts with one switched-off HintHand on a canvas, given short times: one second
// shown, two hidden. The tests call Activate and Deactivate, let time run and read the canvas
// group's alpha, taking above 0.99 as shown and below 0.01 as gone. A hand's place in its cycle
// lives in visible and timeSinceStateChanged, and the elapsed time outlasts a Deactivate.
class HintHandTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        hand = &MakeHand(canvas.object(), "Hand");
    }

    HintHand& MakeHand(engine::Object& parent, const std::string& name) {
        engine::Object& object = engine::CreateElement(parent, name, {40, 40}).object();
        auto& made = object.AddComponent<HintHand>();
        made.appearSpeed = 0.2f;
        made.appearedTime = 1.0f;
        made.disappearedTime = 2.0f;
        object.SetActive(false);
        return made;
    }

    float Alpha() const { return AlphaOf(*hand); }
    static float AlphaOf(const HintHand& of) { return of.object().GetComponent<engine::CanvasGroup>()->alpha; }

    HintHand* hand = nullptr;
};

TEST_F(HintHandTest, ShowsAndHidesInTurnWithoutTakingTaps) {
    hand->Activate();
    EXPECT_TRUE(hand->object().activeSelf());
    // The alpha checks fall at about 0.3, 0.9, 1.5, 3.0 and 3.8 seconds: up for the first two,
    // down for the next two, up again at the last.
    Run(0.3);
    EXPECT_FALSE(hand->object().GetComponent<engine::CanvasGroup>()->blocksRaycasts)
        << "the hand never takes the tap it points at";
    EXPECT_GT(Alpha(), 0.99f) << "starting from its hidden wait, it shows at once";
    Run(0.6);
    EXPECT_GT(Alpha(), 0.99f);
    Run(0.6);
    EXPECT_LT(Alpha(), 0.01f) << "after its shown time it fades away";
    Run(1.5);
    EXPECT_LT(Alpha(), 0.01f) << "and waits hidden";
    Run(0.8);
    EXPECT_GT(Alpha(), 0.99f) << "and comes back";
}

TEST_F(HintHandTest, SwitchedOffItFadesAtOnceAndResumesItsWait) {
    hand->Activate();
    Run(0.5);
    ASSERT_TRUE(hand->visible);
    float waited = hand->timeSinceStateChanged;
    hand->Deactivate();
    Run(0.3);
    EXPECT_FALSE(hand->visible);
    EXPECT_LT(Alpha(), 0.01f);
    Run(5.0);
    EXPECT_LT(Alpha(), 0.01f) << "no cycle runs while switched off";
    EXPECT_FLOAT_EQ(hand->timeSinceStateChanged, waited);
    hand->Activate();
    // The wait that resumes is the one-second shown time that was cut short, not the two hidden
    // seconds. With about 0.5 already waited, this runs 0.4 and stops a tenth early; the next 0.4
    // cover that tenth and the 0.2 fade.
    Run(1.0 - waited - 0.1);
    EXPECT_LT(Alpha(), 0.01f);
    Run(0.4);
    EXPECT_GT(Alpha(), 0.99f) << "the interrupted wait ran out and the hand shows";
}

TEST_F(HintHandTest, OneHandShowsAtATimeAndNoneOverAnotherPanel) {
    engine::Object& root = hand->transform().parent()->object();
    HintHand& other = MakeHand(root, "OtherHand");
    engine::Object& panel = engine::CreateElement(root, "Panel", {200, 200}).object();
    HintHand& onPanel = MakeHand(panel, "PanelHand");
    panel.SetActive(false);
    auto& panels = scene().Create("Panels").AddComponent<PanelsController>();
    panels.AddPanelToList(panel);

    hand->Activate();
    other.Activate();
    bool firstShowed = false;
    bool bothShowed = false;
    // Forty steps of 0.1 make four seconds, more than a whole cycle of one shown and two hidden,
    // so the first hand's hidden wait is covered too.
    for (int step = 0; step < 40; ++step) {
        Run(0.1);
        firstShowed |= Alpha() > 0.99f;
        // The low bound catches even the start of a fade-in, where 0.99 would miss a brief
        // overlap.
        bothShowed |= AlphaOf(other) > 0.01f;
    }
    EXPECT_TRUE(firstShowed);
    EXPECT_FALSE(bothShowed) << "a second hand shows while the first still points, shown or waiting";
    hand->Deactivate();
    Run(0.5);
    EXPECT_GT(AlphaOf(other), 0.99f) << "the waiting hand takes its turn once the first is off";

    // The panel is opened before its hand is activated, because a child of a switched-off object
    // is not active. The other hand is never deactivated, so it has to give way by itself.
    panel.SetActive(true);
    onPanel.Activate();
    Run(0.5);
    EXPECT_LT(AlphaOf(other), 0.01f) << "a hand shows over an open panel";
    EXPECT_GT(AlphaOf(onPanel), 0.99f) << "the panel's own hand waits for a hand behind the panel";
}

}  // namespace
