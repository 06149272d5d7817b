// Anchors, the canvas scaler, layout groups, fitters and canvas groups.
#include "engine/ui/layout.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {
// At 1280 x 720 a canvas unit is one pixel, so canvas and screen figures differ only in the
// direction of y unless a test resizes the window.
class UiLayout : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        canvas = &CreateCanvas(scene(), "Canvas");
    }
    // The element's rectangle in canvas space.
    static Rect OnCanvas(const RectTransform& rect) {
        // Corners 0 and 2 are the lower left and upper right, which describe the whole rectangle
        // only while the element is not rotated.
        auto corners = rect.canvasCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    Canvas* canvas = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
}  // namespace

TEST_F(UiLayout, AnchorsPivotOffsetAndSizePlaceTheRectangle) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;  // in canvas space, the canvas being 1280 x 720
    };
    // The size is the anchor span plus sizeDelta, and the pivot lands at the anchor plus the
    // position. In the third case the width is 1280 - 40 = 1240, leaving 20 on either side. In the
    // fourth the top-left pivot sits at (10, 720 - 10), so the lower edge is 710 - 80 = 630. In
    // the fifth the right edge is 1280 - 16 = 1264, so x is 1264 - 72 = 1192.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 80}, {10, 630, 200, 80}},
        {{1, 0}, {1, 0}, {1, 0}, {-16, 16}, {72, 72}, {1192, 16, 72, 72}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}, {0, 0, 1280, 100}},
    };
    for (const Case& c : cases) {
        // Elements of earlier cases stay on the canvas. It has no layout group, so siblings do not
        // shift one another.
        RectTransform& rect = CreateElement(*canvas, "e", c.sizeDelta);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        canvas->Rebuild();
        ExpectRect(OnCanvas(rect), c.expected);
    }
}

TEST_F(UiLayout, ChildrenFollowParentsAndScale) {
    RectTransform& panel = CreateElement(*canvas, "Panel", {400, 200}, {100, 0});
    RectTransform& corner = CreateElement(panel, "Corner", {50, 50});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.pivot = {1, 1};
    // Scaling works about the panel's centred pivot and carries on to children: the half extents
    // drop from 200 x 100 to 100 x 50, and the corner element from 50 to 25 units.
    panel.transform().SetLocalScale(0.5f);
    canvas->Rebuild();
    // The panel's centre stays at (740, 360); its top-right corner moved in by half.
    ExpectRect(OnCanvas(corner), {740 + 100 - 25, 360 + 50 - 25, 25, 25});
    // Screen y counts from the top, so the rectangle starts at its upper edge: 720 - 410 = 310,
    // which is 360 - 50.
    ExpectRect(corner.screenRect(), {740 + 75, 360 - 50, 25, 25});
    // The element covers x 815..840 and y 310..335 on screen. The point (830, 320) lies inside,
    // while (850, 320) is past the right edge.
    EXPECT_TRUE(corner.ContainsScreenPoint({740 + 90, 360 - 40}));
    EXPECT_FALSE(corner.ContainsScreenPoint({740 + 110, 360 - 40}));
}

TEST_F(UiLayout, ScalerFollowsWidthOrHeightOfTheWindow) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // A match of 0 follows the width ratio and 1 the height ratio. In between they blend by
    // powers, not by a plain average: ratios of 2 and 1 at 0.5 give the square root of 2, where
    // averaging would give 1.5.
    for (Case c : {Case{1280, 720, 1, 1}, Case{2560, 1440, 0.5f, 2}, Case{1280, 960, 1, 960.0f / 720},
                   Case{1280, 960, 0, 1}, Case{2560, 720, 0.5f, 1.41421f}}) {
        Screen::SetSize(c.width, c.height);
        canvas->scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " " << c.match;
        // The canvas always covers the window.
        EXPECT_NEAR(canvas->rootRect().width * canvas->scaleFactor(), float(c.width), 1e-2f);
    }
    Screen::SetSize(2560, 1440);
    canvas->scaler.matchWidthOrHeight = 1;
    glm::vec2 point;
    // The top-right pixel maps to the canvas's upper right corner: x is 2560 / 2 = 1280, and y is
    // flipped because the canvas counts up from the bottom.
    canvas->ScreenToCanvas({2560, 0}, point);
    EXPECT_EQ(point, glm::vec2(1280, 720));
}

TEST_F(UiLayout, LineGroupsStackChildrenWithPaddingSpacingAndAlignment) {
    RectTransform& row = CreateElement(*canvas, "Row", {500, 100});
    auto& group = row.object().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, then the two vertical sides. Unequal left and right values show
    // which of them right alignment uses.
    group.padding = {10, 20, 5, 5};
    group.spacing = 15;
    group.childAlignment = ChildAlignment::MiddleRight;
    RectTransform& a = CreateElement(row, "A", {60, 40});
    RectTransform& b = CreateElement(row, "B", {80, 90});
    // An inactive child must take neither width nor spacing; at 1000 units any share it took would
    // push the others far off.
    CreateElement(row, "Hidden", {1000, 1000}).object().SetActive(false);
    canvas->Rebuild();
    // The row spans x 390..890 and y 310..410; children are right-aligned inside the right padding.
    ExpectRect(OnCanvas(b), {890 - 20 - 80, 310 + 5, 80, 90});
    // A ends 15 units left of B and is centred in the row's height: 360 - 40 / 2 = 340.
    ExpectRect(OnCanvas(a), {890 - 20 - 80 - 15 - 60, 360 - 20, 60, 40});

    group.controlChildWidth = true;
    group.childForceExpandWidth = true;
    group.controlChildHeight = true;
    group.childForceExpandHeight = true;
    // Only the width is given, and the -1 must not be used as a height. Forced expansion still
    // makes A 100 - 5 - 5 = 90 high.
    a.object().AddComponent<LayoutElement>().preferredSize = {100, -1};
    canvas->Rebuild();
    // 500 - 30 padding - 15 spacing = 455 wide; the spare 455 - 180 is shared alike.
    float share = (455 - 180) / 2.0f;
    // Each child gets 137.5 on top of its preferred width: A becomes 237.5 and B 217.5, which
    // together fill the 455 available.
    ExpectRect(OnCanvas(a), {400, 315, 100 + share, 90});
    ExpectRect(OnCanvas(b), {400 + 100 + share + 15, 315, 80 + share, 90});
}

TEST_F(UiLayout, FitterSizesAColumnToItsContent) {
    RectTransform& column = CreateElement(*canvas, "Column", {300, 10});
    // Layout changes the height around this pivot, so the column grows downwards only from y 360.
    column.pivot = {0.5f, 1};
    auto& group = column.object().AddComponent<VerticalLayoutGroup>();
    group.padding = {0, 0, 10, 10};
    group.spacing = 4;
    // The column starts 10 units high, far too small for its items; the fitter has to replace that
    // height while the width stays as set.
    column.object().AddComponent<ContentSizeFitter>().fitHeight = true;
    for (int i = 0; i < 5; ++i)
        CreateElement(column, "Item", {300, 50});
    canvas->Rebuild();
    // Five items have four gaps between them: 10 + 250 + 16 + 10 = 286.
    EXPECT_NEAR(column.rect().height, 10 + 5 * 50 + 4 * 4 + 10, 1e-3f);
    // The pivot at the top keeps the top edge where it was.
    EXPECT_NEAR(OnCanvas(column).y + OnCanvas(column).height, 360, 1e-3f);
    RectTransform& last = *column.transform().GetChild(4).object().GetComponent<RectTransform>();
    // The last child is the lowest, resting on the bottom padding: 360 - 286 + 10 = 84.
    EXPECT_NEAR(OnCanvas(last).y, 360 - column.rect().height + 10, 1e-3f);
}

TEST_F(UiLayout, GridFillsRowsFromTheTopLeft) {
    RectTransform& grid_rect = CreateElement(*canvas, "Grid", {340, 400});
    auto& grid = grid_rect.object().AddComponent<GridLayoutGroup>();
    // The cell size overrides the children's own 1 x 1. Three cells and two gaps need 3 * 100 + 2
    // * 20 = 340, exactly the grid's width, so a column count that rounded down would lose the
    // third.
    grid.cellSize = {100, 100};
    grid.spacing = {20, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&CreateElement(grid_rect, "Cell", {1, 1}));
    canvas->Rebuild();
    // Three columns fit in 340; the grid's top left is at (470, 560).
    ExpectRect(OnCanvas(*cells[0]), {470, 460, 100, 100});
    ExpectRect(OnCanvas(*cells[2]), {470 + 240, 460, 100, 100});
    // The fourth cell wraps to the second row: 560 - 100 - 10 - 100 = 350.
    ExpectRect(OnCanvas(*cells[3]), {470, 350, 100, 100});
    // Five cells make two rows, so the preferred height is 2 * 100 + 10 = 210 rather than the 400
    // the grid was given.
    EXPECT_EQ(grid.Preferred(grid_rect), glm::vec2(340, 210));
}

TEST_F(UiLayout, CanvasGroupsMultiplyAlphaAndStopRaycastsDownTheBranch) {
    RectTransform& outer = CreateElement(*canvas, "Outer", {100, 100});
    RectTransform& inner = CreateElement(outer, "Inner", {100, 100});
    auto& image = inner.object().AddComponent<Image>();
    auto& outer_group = outer.object().AddComponent<CanvasGroup>();
    auto& inner_group = inner.object().AddComponent<CanvasGroup>();
    outer_group.alpha = 0.5f;
    inner_group.alpha = 0.5f;
    auto entries = canvas->Rebuild();
    // Rebuild lists graphics, not elements: Outer has none, so the inner image is the single
    // entry. Its alpha is the product along the branch, 0.5 * 0.5.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].graphic, &image);
    EXPECT_FLOAT_EQ(entries[0].alpha, 0.25f);
    EXPECT_TRUE(entries[0].blocksRaycasts);

    outer_group.blocksRaycasts = false;
    outer_group.interactable = false;
    // The inner group's own flags still allow everything, so the refusal can only come from its
    // parent.
    EXPECT_FALSE(canvas->Rebuild()[0].blocksRaycasts);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner.object()));
    // Cuts the inner group off from the outer one for alpha, raycasts and interaction together,
    // leaving just its own alpha of 0.5.
    inner_group.ignoreParentGroups = true;
    EXPECT_TRUE(canvas->Rebuild()[0].blocksRaycasts);
    EXPECT_FLOAT_EQ(canvas->Rebuild()[0].alpha, 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner.object()));
}
