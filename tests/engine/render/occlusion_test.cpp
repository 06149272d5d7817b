// Opaque pictures hide what is drawn before them: the rectangle a quad surely paints, what is left of a rectangle once
// a cover is taken away, and a frame that leaves hidden pictures out without changing what shows.
#include "engine/render/occlusion.hpp"
#include "render_fixture.hpp"

using namespace engine;
using testing_support::Near;

namespace {

TEST(Occlusion, InnerRectHoldsOnlyWholePixelsWithinTheMargin) {
    // A rectangle, and a trapezoid narrowing upwards as a floor going away does.
    auto box = InnerRect({glm::vec2(10.2f, 20.0f), {50.0f, 20.0f}, {50.0f, 40.7f}, {10.2f, 40.7f}}, 2.0f);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, PixelRect(13, 22, 48, 38));
    auto floor = InnerRect({glm::vec2(0.0f, 0.0f), {100.0f, 0.0f}, {80.0f, 50.0f}, {20.0f, 50.0f}}, 0.0f);
    ASSERT_TRUE(floor);
    EXPECT_EQ(*floor, PixelRect(20, 0, 80, 50));
    // A quad turned by 45 degrees has no band between its second lowest and second highest corner: it covers nothing.
    EXPECT_FALSE(InnerRect({glm::vec2(50.0f, 0.0f), {100.0f, 50.0f}, {50.0f, 100.0f}, {0.0f, 50.0f}}, 0.0f));
    EXPECT_FALSE(InnerRect({glm::vec2(0.0f), {6.0f, 0.0f}, {6.0f, 6.0f}, {0.0f, 6.0f}}, 3.0f));
}

TEST(Occlusion, UncoverTakesAwayOnlyCoversThatSpanASide) {
    const PixelRect rect{0, 0, 100, 100};
    struct Case {
        PixelRect cover;
        PixelRect left;
    };
    const Case cases[] = {
        {{-10, -10, 110, 40}, {0, 40, 100, 100}},  // the bottom, across the whole width
        {{0, 70, 100, 200}, {0, 0, 100, 70}},      // the top
        {{-5, -5, 30, 105}, {30, 0, 100, 100}},    // the left, up the whole height
        {{60, 0, 100, 100}, {0, 0, 60, 100}},      // the right
        {{-1, -1, 101, 101}, {0, 0, 0, 0}},        // all of it
        {{10, 10, 90, 90}, rect},                  // a hole would leave no rectangle
        {{0, 30, 100, 60}, rect},                  // nor would a band through the middle
        {{-10, -10, 50, 40}, rect},                // a corner neither
    };
    for (const Case& c : cases) {
        PixelRect left = Uncover(rect, c.cover);
        if (Empty(c.left))
            EXPECT_TRUE(Empty(left));
        else
            EXPECT_EQ(left, c.left);
    }
}

TEST(Occlusion, AreaWithinCountsOnlyThePartInsideTheRectangle) {
    const PixelRect rect{0, 0, 10, 10};
    struct Case {
        const char* what;
        std::vector<glm::vec2> polygon;
        double area;
    };
    const Case cases[] = {
        {"wholly inside", {{1, 1}, {5, 1}, {1, 5}}, 8.0},
        {"cut by two edges", {{-10, -10}, {20, -10}, {20, 20}}, 50.0},
        {"over all of it", {{-100, -100}, {100, -100}, {0, 100}}, 100.0},
        {"wholly outside", {{11, 0}, {20, 0}, {20, 10}}, 0.0},
        {"turned the other way round", {{1, 1}, {1, 5}, {5, 1}}, 8.0},
        {"nothing left of it", {}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AreaWithin(c.polygon, rect), c.area, 1e-3) << c.what;
}

class OcclusionDrawTest : public testing_support::RenderTest {
protected:
    const Sprite& OpaqueSolid(const std::string& name, Color color) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16; ++i)
            for (float channel : {color.r, color.g, color.b, 1.0f})
                rgba.push_back(std::uint8_t(channel * 255.0f + 0.5f));
        Sprite sprite = Sprites::Whole(Sprites::FromPixels(4, 4, rgba, name), 2.0f);
        sprite.opaque = true;
        return Sprites::Add(sprite);
    }
};

TEST_F(OcclusionDrawTest, PicturesHiddenByOpaqueOnesAreLeftOutAndTheFrameIsUnchanged) {
    OrthoCamera();
    const Sprite& red = Solid("red", Color::Hex(0xff0000));
    const Sprite& blue = OpaqueSolid("blue", Color::Hex(0x0000ff));
    AddSprite("Behind", red, {}, 0);
    // Twice as wide as the view, so that its edges, which count only some way inside, lie beyond the view's sides.
    SpriteRenderer& front = AddSprite("Front", blue, {}, 1);
    front.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 1) << "the red picture lies wholly behind the blue one";
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {0, 0, 255, 255}));

    // Over the lower half only, the red shows above it.
    front.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
    front.transform().SetPosition({0.0f, -0.5f, 0.0f});
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 2);
    EXPECT_TRUE(Near(Pixel(kSize / 2, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize - 4), {0, 0, 255, 255}));

    // See-through, tinted or masked, it hides nothing.
    front.transform().SetLocalScale(2.0f);
    front.transform().SetPosition({});
    front.color.a = 0.5f;
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 2);
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {128, 0, 128, 255}, 4));
    front.color.a = 1.0f;
    front.material.kind = MaterialKind::Additive;
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 2);
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {255, 0, 255, 255}));
}

TEST_F(OcclusionDrawTest, LaterPassesHideWhatEarlierOnesDrewBeneathThem) {
    Camera& world = OrthoCamera();
    const Sprite& red = Solid("red", Color::Hex(0xff0000));
    SpriteRenderer& room = AddSprite("Room", red);
    room.transform().SetLocalScale(2.0f);
    // An interface panel in screen pixels that paints the whole window with opaque texels.
    const Sprite& white = Sprites::White();
    bool panel_shown = true;
    render().AddOverlay(0, [&](DrawContext& context) {
        if (!panel_shown) return;
        // Beyond the window's edges, as a cover counts only some way inside its picture.
        const float low = -8.0f;
        const float size = float(kSize) + 8.0f;
        const glm::u8vec4 green{0, 255, 0, 255};
        const Vertex vertices[] = {{{low, low, 0}, white.uvMin, green},
                                   {{size, low, 0}, white.uvMin, green},
                                   {{size, size, 0}, white.uvMin, green},
                                   {{low, size, 0}, white.uvMin, green}};
        const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
        DrawItem item;
        item.texture = white.texture.get();
        item.vertices = vertices;
        item.indices = indices;
        item.opaque = true;
        item.opaqueCorners = {glm::vec3(low, low, 0), {size, low, 0}, {size, size, 0}, {low, size, 0}};
        item.opaqueTexels = glm::vec2(1.0f);
        context.Submit(item);
    });
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 1) << "the room lies wholly beneath the panel";
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {0, 255, 0, 255}));
    panel_shown = false;
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 1);
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {255, 0, 0, 255})) << "without the panel the room shows";

    // A later camera that clears its viewport (the right half) hides what the first one drew there.
    Camera& inset = OrthoCamera(1.0f, "Inset");
    inset.depth = world.depth + 1;
    inset.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    inset.cullingMask = 0;
    const Sprite& small = Solid("small", Color::Hex(0xff0000), 4, 4, 8.0f);
    AddSprite("Right", small, {0.6f, 0, 0}, 1);
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 1) << "the picture on the right lies within the inset's cleared viewport";
    EXPECT_TRUE(Near(Pixel(kSize - 4, kSize / 2), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(4, kSize / 2), {255, 0, 0, 255}));
}

TEST_F(OcclusionDrawTest, TheFrameCountsThePixelsItFillsLessWhatCoversHide) {
    constexpr double kScreen = double(kSize) * kSize;
    render().countPixels = true;
    OrthoCamera();
    const Sprite& red = Solid("red", Color::Hex(0xff0000));
    const Sprite& blue = OpaqueSolid("blue", Color::Hex(0x0000ff));
    SpriteRenderer& back = AddSprite("Behind", red, {}, 0);
    back.transform().SetLocalScale(2.0f);
    DrawNow();
    EXPECT_NEAR(render().stats().pixels, kScreen, 1.0) << "a picture beyond the view fills the view once";
    SpriteRenderer& front = AddSprite("Front", blue, {}, 1);
    front.transform().SetLocalScale(2.0f);
    DrawNow();
    EXPECT_NEAR(render().stats().pixels, kScreen, 1.0) << "the hidden picture fills nothing";
    front.color.a = 0.5f;
    DrawNow();
    EXPECT_NEAR(render().stats().pixels, 2 * kScreen, 1.0) << "seen through, both fill the view";
}

TEST_F(OcclusionDrawTest, AFloorGoingAwayLeavesTheWallAboveItShowing) {
    Object& holder = scene().Create("Camera");
    holder.transform().SetPosition({0, 1, -3});
    Camera& camera = holder.AddComponent<Camera>();
    camera.clearColor = Color::Black();
    const Sprite& red = Solid("red", Color::Hex(0xff0000), 4, 4, 0.1f);
    const Sprite& blue = OpaqueSolid("blue", Color::Hex(0x0000ff));
    AddSprite("Wall", red, {0, 0, 6}, 0);
    // Lying flat from under the camera far into the distance, its far part is drawn far smaller than its texels.
    SpriteRenderer& floor = AddSprite("Floor", blue, {0, 0, 198}, 1);
    floor.drawMode = SpriteDrawMode::Tiled;
    floor.size = {40.0f, 400.0f};
    floor.transform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 2) << "the wall still shows above the floor";
    EXPECT_TRUE(Near(Pixel(kSize / 2, 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize - 2), {0, 0, 255, 255}));
}

}  // namespace
