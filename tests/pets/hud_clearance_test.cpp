// A pet's bubble or timer steps out from under the screen's buttons towards the middle and stays inside the screen.
#include "pets/ui/hud_clearance.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kWidth = 960.0f;
constexpr float kMargin = 8.0f;
// The pause button in the top right corner and the shop button left of the money, as a 4:3 screen shows them.
const engine::Rect kPause{870, 115, 80, 80};
const engine::Rect kShop{540, 10, 90, 90};

struct Case {
    const char* what;
    engine::Rect element;
    float shift;
};

TEST(HudClearance, SlidesOutFromUnderButtonsTowardsTheMiddleAndStaysOnScreen) {
    const std::vector<engine::Rect> buttons{kPause, kShop};
    const Case cases[] = {
        {"clear of every button", {300, 300, 100, 100}, 0.0f},
        {"a need bubble under the pause button goes left of it", {860, 120, 100, 100}, 870 - kMargin - 100 - 860},
        {"a timer under the shop button, right of the middle, goes left",
         {560, 60, 160, 56},
         540 - kMargin - 160 - 560},
        {"one under the shop, left of the middle, goes right", {400, 60, 160, 56}, 630 + kMargin - 400},
        {"a button just below is clear", {860, 10, 90, 90}, 0.0f},
        {"past the right edge it comes back in", {900, 400, 100, 100}, kWidth - kMargin - 100 - 900},
        {"past the left edge likewise", {-30, 400, 100, 100}, kMargin + 30},
        {"pulled in past the right edge under the pause, it goes on left of it",
         {950, 150, 100, 100},
         870 - kMargin - 100 - 950},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Pet::HudClearanceShift(c.element, buttons, kWidth, kMargin), c.shift) << c.what;
}

TEST(HudClearance, AStepPastOneButtonThatLandsUnderItsNeighbourGoesOnPastBoth) {
    const std::vector<engine::Rect> buttons{{800, 10, 80, 80}, {700, 10, 80, 80}};
    const float shift = Pet::HudClearanceShift({810, 20, 60, 60}, buttons, kWidth, kMargin);
    EXPECT_FLOAT_EQ(810 + shift + 60, 700 - kMargin);
}

}  // namespace
