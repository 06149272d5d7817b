// Sprites that share a picture and a state draw in one call; the frame counts its calls and knows what was seen.
#include "render_fixture.hpp"

#include <functional>

using namespace engine;

namespace {

class BatchingTest : public testing_support::RenderTest {};

// Two sprites cut from one two-pixel texture alternate across a 20 by 20 grid. One call for all of
// them shows that batches follow the texture, not the sprite.
TEST_F(BatchingTest, FourHundredSpritesOfOneAtlasTakeOneDrawCall) {
    OrthoCamera(5.0f);
    auto page = Sprites::FromPixels(2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}, "page");
    Sprite left = Sprites::Whole(page);
    left.name = "left";
    left.uvMax.x = 0.5f;
    Sprite right = Sprites::Whole(page);
    right.name = "right";
    right.uvMin.x = 0.5f;
    const Sprite& a = Sprites::Add(left);
    const Sprite& b = Sprites::Add(right);
    for (int i = 0; i < 400; ++i) {
        // Columns run from -5 to 4.5 in steps of 0.5, and rows do the same, so the whole grid
        // stays within a view of half height 5 and all 400 count as seen.
        float x = float(i % 20) * 0.5f - 5.0f;
        float y = float(i / 20) * 0.5f - 5.0f;
        // Depths 0 to 6 and sorting orders 0 to 2 shuffle the two halves in the draw order, so
        // neighbours there often use different sprites.
        AddSprite("s", i % 2 ? a : b, {x, y, float(i % 7)}, i % 3);
    }
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 1);
    EXPECT_EQ(render().stats().renderers, 400);
}

TEST_F(BatchingTest, TextureMaterialAndMaskBreakBatchesOnlyWhereTheyChange) {
    OrthoCamera();
    const Sprite& red = Solid("red", Color::Hex(0xff0000));
    const Sprite& blue = Solid("blue", Color::Hex(0x0000ff));
    // All seven sprites lie on the same spot, so none can slip past another into an earlier batch.
    // The calls are 1-2 red, 3 blue, 4-5 greyscale, 6 masked and 7 plain again, which makes five.
    AddSprite("1", red, {}, 0);
    AddSprite("2", red, {}, 1);
    AddSprite("3", blue, {}, 2);
    AddSprite("4", blue, {}, 3).material.kind = MaterialKind::Greyscale;
    AddSprite("5", blue, {}, 4).material.kind = MaterialKind::Greyscale;
    // The interaction splits the batch by itself, although this scene holds no mask.
    AddSprite("6", blue, {}, 5).maskInteraction = MaskInteraction::VisibleOutsideMask;
    // Unused outline settings do not split normal pictures.
    AddSprite("7", blue, {}, 6).material.outlineWidth = 3;
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 5);
}

TEST_F(BatchingTest, APictureJoinsAnEarlierBatchOfItsStateOnlyPastWhatItDoesNotTouch) {
    using testing_support::Near;
    Camera& camera = OrthoCamera();
    // Four pixels at 8 per unit make pictures half a unit wide: the left one spans -0.85 to -0.35,
    // the middle -0.25 to 0.25 and the right 0.35 to 0.85, with gaps between them.
    constexpr float kSmall = 8.0f;
    const Sprite& red = Solid("red", Color::Hex(0xff0000), 4, 4, kSmall);
    const Sprite& blue = Solid("blue", Color::Hex(0x0000ff), 4, 4, kSmall);
    AddSprite("Left", red, {-0.6f, 0, 0}, 0);
    AddSprite("Middle", blue, {0, 0, 0}, 1);
    SpriteRenderer& last = AddSprite("Right", red, {0.6f, 0, 0}, 2);
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 2) << "the right red picture joins the left one past the blue it does not touch";
    EXPECT_TRUE(Near(PixelAt(camera, {0.6f, 0, 0}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(camera, {0, 0, 0}), {0, 0, 255, 255}));

    // Over the blue one, it must be drawn after it.
    last.transform().SetPosition({0.1f, 0, 0});
    DrawNow();
    EXPECT_EQ(render().drawCalls(), 3);
    EXPECT_TRUE(Near(PixelAt(camera, {0.1f, 0, 0}), {255, 0, 0, 255}));
    // The moved red picture starts at -0.15, so at -0.2 the blue one still shows beside it.
    EXPECT_TRUE(Near(PixelAt(camera, {-0.2f, 0, 0}), {0, 0, 255, 255}));
}

TEST_F(BatchingTest, CulledAndHiddenRenderersAreNotDrawnOrVisible) {
    Camera& camera = OrthoCamera();
    const Sprite& red = Solid("red", Color::Hex(0xff0000));
    SpriteRenderer& seen = AddSprite("Seen", red);
    SpriteRenderer& away = AddSprite("Away", red, {10, 0, 0});
    SpriteRenderer& other_layer = AddSprite("Other", red);
    other_layer.object().SetLayer(5);
    camera.cullingMask = ~(1u << 5);
    // Bounds are right before any frame.
    EXPECT_NEAR(away.bounds().min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(away.bounds().max.y, 1.0f, 1e-5f);
    // Visibility is an outcome of drawing, so even a sprite in full view reports false until the
    // first draw.
    EXPECT_FALSE(seen.isVisible());
    DrawNow();
    EXPECT_TRUE(seen.isVisible());
    EXPECT_FALSE(away.isVisible());
    EXPECT_FALSE(other_layer.isVisible());
    EXPECT_EQ(render().stats().renderers, 1);

    // The flag was true after the last draw. The next draw has to clear it for a renderer that no
    // longer takes part.
    seen.SetEnabled(false);
    DrawNow();
    EXPECT_FALSE(seen.isVisible());
}

TEST_F(BatchingTest, AFrameThatWouldLookAsTheLastOneShownIsNotDrawnAgain) {
    OrthoCamera();
    // Skipping is switched on here, since the test depends on an unchanged second draw being left
    // out.
    render().skipUnchanged = true;
    auto page = Sprites::FromPixels(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255}, "page");
    SpriteRenderer& sprite = AddSprite("Still", Sprites::Add(Sprites::Whole(page)));
    DrawNow();
    EXPECT_TRUE(render().drewLastFrame()) << "the first frame";
    DrawNow();
    EXPECT_FALSE(render().drewLastFrame()) << "nothing moved";
    EXPECT_EQ(render().drawCalls(), 0);

    // Each change draws once, and the frame after it rests again.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::uint8_t blue[] = {0, 0, 255, 255};
    // The changes pile up on one sprite, so their order counts: switching it off comes last,
    // because moving or tinting a hidden sprite would alter nothing on screen. The pixel update
    // and the lost picture leave every field of the renderer as it was, so comparing renderers
    // alone would miss them.
    const Change changes[] = {
        {"moved",
         [&] {
             sprite.transform().SetPosition({0.1f, 0, 0});
         }},
        {"tinted", [&] { sprite.color = Color::Hex(0x808080); }},
        {"its picture's pixels changed", [&] { page->UpdatePixels(0, 0, 1, 1, blue); }},
        {"the background changed", [&] { render().background = Color::Hex(0x102030); }},
        {"the window's picture was lost", [&] { render().ForgetShown(); }},
        {"switched off", [&] { sprite.SetEnabled(false); }},
    };
    for (const Change& change : changes) {
        change.make();
        DrawNow();
        EXPECT_TRUE(render().drewLastFrame()) << change.what;
        // The second draw shows that the changed state was taken as the new one to compare with.
        // Otherwise one change would cause drawing on every later frame.
        DrawNow();
        EXPECT_FALSE(render().drewLastFrame()) << change.what << ", then still";
    }
}

}  // namespace
