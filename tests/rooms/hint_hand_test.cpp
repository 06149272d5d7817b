// The hint hand: it shows and hides in turn while activated, fades away at once when switched off, and picks up its
// interrupted wait when switched on again.
#include "rooms/hint_hand.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

class HintHandTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        engine::Object& object = engine::CreateElement(canvas, "Hand", {40, 40}).object();
        hand = &object.AddComponent<HintHand>();
        hand->appearSpeed = 0.2f;
        hand->appearedTime = 1.0f;
        hand->disappearedTime = 2.0f;
        object.SetActive(false);
    }

    float Alpha() const { return hand->object().GetComponent<engine::CanvasGroup>()->alpha; }

    HintHand* hand = nullptr;
};

TEST_F(HintHandTest, ShowsAndHidesInTurnWithoutTakingTaps) {
    hand->Activate();
    EXPECT_TRUE(hand->object().activeSelf());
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
    Run(1.0 - waited - 0.1);
    EXPECT_LT(Alpha(), 0.01f);
    Run(0.4);
    EXPECT_GT(Alpha(), 0.99f) << "the interrupted wait ran out and the hand shows";
}

}  // namespace
