// A pet's bubble or timer steps out from under the screen's buttons towards the middle and stays inside the screen.
#include "pets/ui/hud_clearance.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how far elements must move sideways to clear others and stay on a screen 960 wide, first
// with bare numbers and then in a built scene. HudClearanceShift sets one element against fixed
// buttons, KeepApartShifts sets the elements of a row against one another, and both give offsets
// along x, not positions. The scene test puts the HudClearance component on an element whose place
// is rewritten every frame, so a shift that built on its own last result would show up as a hop.
constexpr float kWidth = 960.0f;
constexpr float kMargin = 8.0f;
// The pause button in the top right corner and the shop button left of the money, as a 4:3 screen shows them.
const engine::Rect kPause{870, 115, 80, 80};
// Spans x 540 to 630, right of the screen's middle at 480, yet wide elements under it can be
// centred on either side of it.
const engine::Rect kShop{540, 10, 90, 90};

struct Case {
    const char* what;
    engine::Rect element;
    // Signed distance along x, negative to the left. The cases spell it as the wanted left edge
    // minus the present one: 870 - 8 - 100 - 860 is -98, which leaves the bubble's right edge at
    // 862, a margin short of the button.
    float shift;
};

TEST(HudClearance, SlidesOutFromUnderButtonsTowardsTheMiddleAndStaysOnScreen) {
    const std::vector<engine::Rect> buttons{kPause, kShop};
    // The last case needs two steps: from 950 the screen's edge pulls the element in to 852, where
    // it still lies under the pause button, and clearing that takes it to 762, a shift of -188 in
    // all.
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

// Clearing the button at 800 would put the element at 732 to 792, under the one at 700 to 780. It
// has to go on to 632, so that its right edge stands at 692.
TEST(HudClearance, AStepPastOneButtonThatLandsUnderItsNeighbourGoesOnPastBoth) {
    const std::vector<engine::Rect> buttons{{800, 10, 80, 80}, {700, 10, 80, 80}};
    const float shift = Pet::HudClearanceShift({810, 20, 60, 60}, buttons, kWidth, kMargin);
    EXPECT_FLOAT_EQ(810 + shift + 60, 700 - kMargin);
}

struct RowCase {
    const char* what;
    std::vector<Pet::RowElement> elements;
    // One shift for each element, in the order the elements were given.
    std::vector<float> shifts;
};

// The eggs' timers on their shelf, 100 wide: where each shows once clear of the buttons, and its own place's middle.
TEST(HudClearance, TimersInARowMakeRoomForEachOtherAwayFromTheirSideOfTheScreen) {
    // The second case is ordered by the places' middles, 20, 170 and 290, not by where the timers
    // show: the first stays at 150 to 250, the second moves to 258 and the third to 366. In the
    // last case the timers overlap by 20 and need 8 between them, so each gives way by 14.
    const RowCase cases[] = {
        {"a clear row stays", {{{100, 50, 100, 40}, 150}, {{220, 50, 100, 40}, 270}}, {0, 0}},
        {"the first, stepped past a button onto the second, stays first and the push goes right down the row",
         {{{150, 50, 100, 40}, 20}, {{120, 52, 100, 40}, 170}, {{240, 48, 100, 40}, 290}},
         {0, 250 + kMargin - 120, 250 + kMargin + 100 + kMargin - 240}},
        {"right of the middle it goes left",
         {{{700, 50, 100, 40}, 750}, {{760, 50, 100, 40}, 810}},
         {-(700 + 100 + kMargin - 760), 0}},
        {"another row is left alone", {{{100, 50, 100, 40}, 150}, {{150, 150, 100, 40}, 200}}, {0, 0}},
        {"where the sides meet they share", {{{390, 50, 100, 40}, 440}, {{470, 50, 100, 40}, 520}}, {-14, 14}},
    };
    for (const RowCase& c : cases) {
        std::vector<float> shifts = Pet::KeepApartShifts(c.elements, kWidth, kMargin);
        // Stops here on a wrong count, since the loop below indexes both lists alike.
        ASSERT_EQ(shifts.size(), c.shifts.size()) << c.what;
        for (std::size_t i = 0; i < shifts.size(); ++i)
            EXPECT_FLOAT_EQ(shifts[i], c.shifts[i]) << c.what << ", element " << i;
    }
}

// Puts its element back at its own place every frame, as a pet's interface keeps an egg's button on its cradle.
class Placer : public engine::Component {
public:
    // Must be set before the first frame runs, because LateUpdate uses it without a check.
    engine::RectTransform* element = nullptr;
    glm::vec2 place{0.0f};
    void LateUpdate() override { element->anchoredPosition = place; }
};

// The comparisons are strict, so rectangles that merely share an edge, such as 0 to 80 and 80 to
// 160, do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudClearanceInScene : public testing_support::EngineTest {};

TEST_F(HudClearanceInScene, AnElementPutBackEveryFrameStaysSteadilyClearOfAButtonAndATaggedPiece) {
    engine::Canvas& hud = engine::CreateCanvas(scene(), "Hud");
    engine::RectTransform& pause = engine::CreateElement(hud, "Pause", {80, 80}, {200, 0});
    // The two obstacles are told apart by kind: this one counts for its Button component, the
    // counter for its tag.
    pause.object().AddComponent<engine::Button>();
    engine::RectTransform& counter = engine::CreateElement(hud, "Counter", {120, 60}, {60, 0});
    counter.object().SetTag(Pet::HudClearance::OBSTACLE_TAG);

    engine::Canvas& pets = engine::CreateCanvas(scene(), "PetCanvas");
    engine::Object& holder = pets.object().CreateChild("Holder");
    auto& placer = holder.AddComponent<Placer>();
    engine::RectTransform& button = engine::CreateElement(holder, "HatchButton", {60, 60});
    placer.element = &button;
    placer.place = {120, 0};
    button.object().AddComponent<Pet::HudClearance>();

    // Gives the layout and the first shift time to settle before positions are recorded.
    Frames(3);
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        const engine::Rect shown = button.screenRect();
        EXPECT_FALSE(Overlaps(shown, pause.screenRect())) << "frame " << frame;
        EXPECT_FALSE(Overlaps(shown, counter.screenRect())) << "frame " << frame;
        seen.push_back(shown.x);
    }
    // Compares with the first position and not with the frame before, so a slow drift is caught as
    // well as a hop.
    for (float x : seen)
        EXPECT_NEAR(x, seen.front(), 0.5f) << "the element hops between two places";
}

}  // namespace
