// Sprite masks: what shows inside and outside them, their alpha cut-off and their range of the sort.
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "render_fixture.hpp"

using namespace engine;
using testing_support::Near;

namespace {
constexpr glm::u8vec4 kRed{255, 0, 0, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};

// Every mask in these tests uses the picture `half`, which at 2 pixels per unit is 2 units wide
// and fills the 2 by 2 unit view. The red sprite is just as large, so one pixel on each side of
// the middle tells which half was kept.
class MaskTest : public testing_support::RenderTest {
protected:
    // The base goes first: it makes the engine that the camera lives in and empties the sprite
    // registry, which would otherwise drop the two pictures added here.
    void SetUp() override {
        RenderTest::SetUp();
        camera = &OrthoCamera();
        red = &Solid("red", Color::Hex(0xff0000));
        // Left half opaque, right half faint: only the left half passes the cut-off.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                for (int c : {255, 255, 255, x < 2 ? 255 : 20})
                    rgba.push_back(std::uint8_t(c));
        auto texture = Sprites::FromPixels(4, 4, rgba, "half");
        half = &Sprites::Add(Sprites::Whole(texture, 2.0f));
    }

    // The mask sits at the origin over the whole view with its default range of orders; a test
    // that needs less changes it afterwards.
    SpriteMask& AddMask() {
        Object& holder = scene().Create("Mask");
        auto& mask = holder.AddComponent<SpriteMask>();
        mask.sprite = half;
        return mask;
    }

    // In a 64 pixel view, x = 8 is about -0.75 units and its mirror is 56, both far from the
    // mask's edge at 32, where filtering could blur the colours.
    glm::u8vec4 Left() { return Pixel(8, kSize / 2); }
    glm::u8vec4 Right() { return Pixel(kSize - 8, kSize / 2); }

    Camera* camera = nullptr;
    const Sprite* red = nullptr;
    const Sprite* half = nullptr;
};

TEST_F(MaskTest, InsideOutsideAndUnmaskedRenderers) {
    struct Case {
        MaskInteraction interaction;
        glm::u8vec4 left;
        glm::u8vec4 right;
    } cases[] = {
        {MaskInteraction::VisibleInsideMask, kRed, kBlack},
        {MaskInteraction::VisibleOutsideMask, kBlack, kRed},
        {MaskInteraction::None, kRed, kRed},
    };
    AddMask();
    SpriteRenderer& sprite = AddSprite("Pet", *red, {}, 1);
    for (const Case& c : cases) {
        // The same renderer goes through all the cases, so each draw also shows that a changed
        // interaction takes effect by the next frame.
        sprite.maskInteraction = c.interaction;
        DrawNow();
        EXPECT_TRUE(Near(Left(), c.left)) << int(c.interaction);
        EXPECT_TRUE(Near(Right(), c.right)) << int(c.interaction);
    }
}

// The sprite loses its left half only while the mask acts on it, so red on the left means its
// order is out of range. Orders 2 and 4 both give black, as the range includes its two ends; 1 and
// 5 lie just beyond them.
TEST_F(MaskTest, CustomRangeActsOnlyFromItsBackToItsFront) {
    SpriteMask& mask = AddMask();
    mask.customRange = true;
    mask.backSortingOrder = 2;
    mask.frontSortingOrder = 4;
    struct Case {
        int order;
        glm::u8vec4 left;
    } cases[] = {{1, kRed}, {2, kBlack}, {4, kBlack}, {5, kRed}};
    SpriteRenderer& sprite = AddSprite("Pet", *red);
    sprite.maskInteraction = MaskInteraction::VisibleOutsideMask;
    for (const Case& c : cases) {
        sprite.sortingOrder = c.order;
        DrawNow();
        EXPECT_TRUE(Near(Left(), c.left)) << "order " << c.order;
        EXPECT_TRUE(Near(Right(), kRed)) << "order " << c.order;
    }
}

TEST_F(MaskTest, OverlappingMasksJoinAndTheNextCameraStartsUnmasked) {
    AddMask();
    // Its opaque half covers -0.5..0.5, overlapping the first mask's -1..0.
    AddMask().transform().SetPosition({0.5f, 0, 0});
    SpriteRenderer& sprite = AddSprite("Pet", *red, {}, 1);
    // This camera draws second, keeps the first one's colours and sees only layer 3, where Late is
    // but the masks are not. Late spans -0.75 to -0.25, wholly within the first mask's opaque
    // half, so a stencil left over from the first camera would hide it.
    Camera& second = OrthoCamera(1.0f, "Second");
    second.depth = 1;
    second.clearColorBuffer = false;
    second.cullingMask = 1u << 3;
    SpriteRenderer& late = AddSprite("Late", Solid("small", Color::Hex(0xff0000), 1, 1), {-0.5f, 0.5f, 0});
    late.object().SetLayer(3);
    late.maskInteraction = MaskInteraction::VisibleOutsideMask;

    sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
    DrawNow();
    // All three points keep below Late, which starts at y = 0.25. The first lies in both masks,
    // the second in the moved mask alone and the third only in its faint half. Red at the first
    // shows that two masks add up where they overlap and do not cancel out.
    EXPECT_TRUE(Near(PixelAt(*camera, {-0.25f, -0.5f, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt(*camera, {0.25f, -0.5f, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt(*camera, {0.75f, -0.5f, 0}), kBlack));

    sprite.maskInteraction = MaskInteraction::VisibleOutsideMask;
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(*camera, {-0.25f, -0.5f, 0}), kBlack));
    EXPECT_TRUE(Near(PixelAt(*camera, {0.75f, -0.5f, 0}), kRed));
    // Drawn again by the second camera over the masked area: its stencil starts clear, so it shows.
    EXPECT_TRUE(Near(PixelAt(*camera, {-0.5f, 0.5f, 0}), kRed));
}

}  // namespace

TEST_F(MaskTest, ScreenCanvasShapeCutsAHoleOnlyInGraphicsThatAskForIt) {
    // A red veil over the screen and, on top of it, a shape over the left half: the veil shows outside the shape
    // alone, and an ordinary image on the same canvas is not cut.
    Canvas& canvas = CreateCanvas(scene(), "Wipe");
    // The reference equals the window's size, so a canvas unit is one pixel and the 64 unit hole
    // covers the whole screen, with its opaque half on the left.
    canvas.scaler.referenceResolution = {float(kSize), float(kSize)};
    RectTransform& veil = CreateElement(canvas, "Veil", glm::vec2(0.0f));
    veil.Stretch();
    auto& veil_image = veil.object().AddComponent<Image>();
    veil_image.sprite = red;
    veil_image.maskInteraction = MaskInteraction::VisibleOutsideMask;
    RectTransform& hole = CreateElement(canvas, "Hole", glm::vec2(float(kSize)));
    auto& hole_image = hole.object().AddComponent<Image>();
    hole_image.sprite = half;
    hole_image.writesMask = true;
    hole_image.raycastTarget = false;
    DrawNow();
    EXPECT_TRUE(Near(Left(), kBlack));
    EXPECT_TRUE(Near(Right(), kRed));

    veil_image.maskInteraction = MaskInteraction::None;
    DrawNow();
    EXPECT_TRUE(Near(Left(), kRed)) << "the shape itself draws no colour";
    EXPECT_TRUE(Near(Right(), kRed));
    EXPECT_EQ(render().drawCalls(), 1) << "with nothing that reads it, the shape's stencil passes are left out";

    veil_image.maskInteraction = MaskInteraction::VisibleOutsideMask;
    DrawNow();
    // One call paints the veil and the other two are the shape's stencil passes.
    EXPECT_EQ(render().drawCalls(), 3);
    EXPECT_TRUE(Near(Left(), kBlack)) << "the shape cuts again once something reads it";
}
