// Materials, colours and blending as they reach the screen, and the overlay's pixel projection.
#include "engine/render/line_renderer.hpp"
#include "render_fixture.hpp"

using namespace engine;
using testing_support::Near;

namespace {

// The view is 2 units high on 64 pixels, so a unit is 32 pixels and the middle pixel looks at the
// origin.
class MaterialsTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &OrthoCamera();
    }
    Camera* camera = nullptr;
};

// The expected colours can be worked out by hand. Half of red over the clear colour's blue of 128
// gives 255 * 0.5 = 128 red and 128 * 0.5 = 64 blue. Additive leaves what is below at full
// strength, so the blue stays 128. Greyscale weighs red by about 0.299, and 255 * 0.299 is 76.
TEST_F(MaterialsTest, TintAlphaGreyscaleAndAdditiveBlend) {
    const Sprite& white = Solid("white", Color::White());
    const Sprite& red = Solid("red", Color::Hex(0xff0000));
    camera->clearColor = Color::Hex(0x000080);
    SpriteRenderer& sprite = AddSprite("Sprite", white);
    struct Case {
        const char* what;
        const Sprite* picture;
        Color tint;
        MaterialKind kind;
        glm::u8vec4 expected;
    } cases[] = {
        {"tinted", &white, Color::Hex(0x00ff00), MaterialKind::Normal, {0, 255, 0, 255}},
        {"half transparent over the clear colour",
         &red,
         Color::White().WithAlpha(0.5f),
         MaterialKind::Normal,
         {128, 0, 64, 255}},
        {"greyscale keeps the brightness", &red, Color::White(), MaterialKind::Greyscale, {76, 76, 76, 255}},
        {"additive adds to what is below",
         &red,
         Color::White().WithAlpha(0.5f),
         MaterialKind::Additive,
         {128, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        sprite.sprite = c.picture;
        sprite.color = c.tint;
        sprite.material.kind = c.kind;
        DrawNow();
        EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), c.expected)) << c.what;
    }
}

TEST_F(MaterialsTest, OutlineDrawsItsColourAroundTheOpaqueShape) {
    // A 16 px picture whose middle 8 px are opaque white; the outline of 2 texels shows just outside them.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
            for (int c : {255, 255, 255, inside ? 255 : 0})
                rgba.push_back(std::uint8_t(c));
        }
    // At 8 pixels per unit the picture is 2 units wide and fills the view, with its opaque part on
    // screen pixels 16 to 48.
    const Sprite& shape = Sprites::Add(Sprites::Whole(Sprites::FromPixels(16, 16, rgba, "shape"), 8.0f));
    SpriteRenderer& sprite = AddSprite("Sprite", shape);
    sprite.material = {MaterialKind::Outline, Color::Hex(0xff0000), 2.0f};
    DrawNow();
    // Screen pixels: 4 per texel.
    EXPECT_TRUE(Near(Pixel(32, 32), {255, 255, 255, 255}));
    // The outline's 2 texels are 8 screen pixels, from 8 to 16 above the shape, and y = 12 is the
    // middle of that band. The tolerance of 40 accepts a red that is not quite pure. The next
    // check, at y = 2, lies beyond the outline.
    EXPECT_TRUE(Near(Pixel(32, 32 - 16 - 4), {255, 0, 0, 255}, 40));
    EXPECT_TRUE(Near(Pixel(32, 2), {0, 0, 0, 255}));
}

TEST_F(MaterialsTest, OverlaysDrawInScreenPixelsAfterTheCamerasInTheirOrder) {
    const Sprite& white = Sprites::White();
    auto square = [&](glm::vec2 min, glm::vec2 max, glm::u8vec4 color, DrawContext& context) {
        // All four corners read the same texel, so the vertex colour alone sets the result. These
        // arrays end with the lambda, so nothing may point into them once Submit has returned.
        const Vertex vertices[] = {{{min.x, min.y, 0}, white.uvMin, color},
                                   {{max.x, min.y, 0}, white.uvMin, color},
                                   {{max.x, max.y, 0}, white.uvMin, color},
                                   {{min.x, max.y, 0}, white.uvMin, color}};
        const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
        DrawItem item;
        item.texture = white.texture.get();
        item.vertices = vertices;
        item.indices = indices;
        context.Submit(item);
    };
    AddSprite("World", Solid("red", Color::Hex(0xff0000)));
    // Order 2 is added before order 1, so a renderer that went by the order of adding would put
    // the green square on top and fail the first pixel check. The callbacks hold `square` and
    // `white` by reference and may run only while this test body does.
    render().AddOverlay(2, [&](DrawContext& c) { square({0, 0}, {16, 8}, {0, 0, 255, 255}, c); });
    std::uint64_t under = render().AddOverlay(1, [&](DrawContext& c) {
        EXPECT_TRUE(c.overlay());
        square({0, 0}, {32, 32}, {0, 255, 0, 255}, c);
    });
    DrawNow();
    // Top left is the origin and y grows downwards.
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(2, 12), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(40, 40), {255, 0, 0, 255}));
    // The overlay camera maps a point to the pixel of the same numbers, so positions given to an
    // overlay need no conversion.
    glm::vec3 corner = render().overlayCamera().WorldToScreenPoint({16, 8, 0});
    EXPECT_NEAR(corner.x, 16.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 8.0f, 1e-3f);

    // The pixel at (2, 12) lies below the blue square, which ends at y = 8, so with the green one
    // gone the world's red shows there.
    render().RemoveOverlay(under);
    DrawNow();
    EXPECT_TRUE(Near(Pixel(2, 12), {255, 0, 0, 255}));
}

TEST_F(MaterialsTest, LinesFollowTheirPointsAndTrailsFadeOverTime) {
    Object& holder = scene().Create("Line");
    auto& line = holder.AddComponent<LineRenderer>();
    line.points = {{-1, 0.5f, 0}, {1, 0.5f, 0}};
    line.width = {{}, 0.25f, 0.25f};
    line.startColor = Color::Hex(0x00ff00);
    line.endColor = Color::Hex(0x00ff00);
    // Half the width lies on each side of the points: 0.5 + 0.25 / 2 = 0.625.
    EXPECT_NEAR(line.bounds().max.y, 0.625f, 1e-5f);
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(*camera, {0, 0.5f, 0}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(*camera, {0, 0.0f, 0}), {0, 0, 0, 255}));

    // Local points move with the object.
    line.useWorldSpace = false;
    // The points at y = 0.5 now land at -0.5. This also clears the line away from y = 0.5, where
    // the trail is checked below.
    holder.transform().SetPosition({0, -1, 0});
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(*camera, {0, -0.5f, 0}), {0, 255, 0, 255}));

    Object& mover = scene().Create("Mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.width = {{}, 0.3f, 0.3f};
    // An opaque white end keeps the older part of the trail from fading, so the check at x = -0.5
    // can ask for pure white.
    trail.endColor = Color::White();
    // Eleven steps of 0.09 lead from -0.9 to 0, with a frame after each so that the trail can
    // record the position. Together they must take less than the trail's 0.5 seconds, or the first
    // points would be gone before the count.
    for (int i = 0; i <= 10; ++i) {
        mover.transform().SetPosition({-0.9f + 0.09f * float(i), 0.5f, 0});
        Frames(1);
    }
    DrawNow();
    EXPECT_GE(trail.positionCount(), 10u);
    EXPECT_TRUE(Near(PixelAt(*camera, {-0.5f, 0.5f, 0}), {255, 255, 255, 255}));
    // Standing still, the old points run out and the trail shrinks to nothing.
    Run(0.6);
    // The wait of 0.6 seconds outlasts the trail's 0.5. One point may remain where the object
    // stands, but a single point has no length to draw.
    EXPECT_LE(trail.positionCount(), 1u);
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(*camera, {-0.5f, 0.5f, 0}), {0, 0, 0, 255}));
}

}  // namespace
