// Image geometry: fills, nine-slices, aspect, and the clipping that masks use.
#include "engine/ui/image.hpp"
#include "engine/ui/clipping.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <cmath>

using namespace engine;

namespace {
// The sprite covers the quarter of its texture from 0.5 to 1 on both axes, so a fill that ignored
// the sprite's own range would give wrong texture points. Tests hand the image a pointer to this
// member, so later edits to the sprite reach it without assigning it again.
class UiImage : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas& canvas = CreateCanvas(scene(), "Canvas");
        image = &CreateElement(canvas, "Image", {200, 100}).object().AddComponent<Image>();
        sprite.texture = std::make_shared<Texture>(64, 64);
        sprite.pixelSize = {64, 64};
        sprite.uvMin = {0.5f, 0.5f};
        sprite.uvMax = {1.0f, 1.0f};
        sprite.pixelsPerUnit = 100;
    }
    // Calls Populate directly with a chosen rectangle, so no canvas rebuild takes part and
    // positions come out in that rectangle's coordinates.
    UiMesh Build(Rect rect = {0, 0, 200, 100}) {
        UiMesh mesh;
        image->Populate(mesh, rect, 1);
        return mesh;
    }
    Image* image = nullptr;
    Sprite sprite;
};

// Clockwise triangles (with y up) count positive, as every UI triangle winds; a wrong winding cancels out.
float Area(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec2 a = mesh.vertices[mesh.indices[t]].position;
        glm::vec2 b = mesh.vertices[mesh.indices[t + 1]].position;
        glm::vec2 c = mesh.vertices[mesh.indices[t + 2]].position;
        // The cross product is negative for clockwise corners, hence the subtraction. For (0, 0),
        // (0, 1), (1, 1) it is 0 * 1 - 1 * 1 = -1, which adds 0.5.
        area -= ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Weights each triangle's middle by its area, so the result does not depend on how the shape is
// split up. The absolute value makes winding irrelevant here. A mesh without area would divide by
// zero, so pass only filled ones.
glm::vec2 Centroid(const UiMesh& mesh) {
    glm::vec2 sum{0.0f};
    float total = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec2 a = mesh.vertices[mesh.indices[t]].position;
        glm::vec2 b = mesh.vertices[mesh.indices[t + 1]].position;
        glm::vec2 c = mesh.vertices[mesh.indices[t + 2]].position;
        float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        sum += (a + b + c) / 3.0f * area;
        total += area;
    }
    return sum / total;
}
}  // namespace

TEST_F(UiImage, LinearFillsGrowFromTheirOrigin) {
    image->type = ImageType::Filled;
    image->sprite = &sprite;
    image->fillAmount = 0.25f;
    struct Case {
        FillMethod method;
        FillOrigin origin;
        // The corners are read from vertices 0 and 2 of the quad, the low and the high one; uvLow
        // belongs to vertex 0.
        glm::vec2 low, high, uvLow;
    };
    // Texture rows run from the top: the picture's bottom edge is at the sprite's uvMax.y.
    for (Case c : {Case{FillMethod::Horizontal, FillOrigin::Left, {0, 0}, {50, 100}, {0.5f, 1}},
                   Case{FillMethod::Horizontal, FillOrigin::Right, {150, 0}, {200, 100}, {0.875f, 1}},
                   Case{FillMethod::Vertical, FillOrigin::Bottom, {0, 0}, {200, 25}, {0.5f, 1}},
                   Case{FillMethod::Vertical, FillOrigin::Top, {0, 75}, {200, 100}, {0.5f, 0.625f}}}) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        UiMesh mesh = Build();
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_EQ(glm::vec2(mesh.vertices[0].position), c.low);
        EXPECT_EQ(glm::vec2(mesh.vertices[2].position), c.high);
        // The right-hand fill starts three quarters along, so its u is 0.5 + 0.75 * 0.5 = 0.875.
        // The top fill ends a quarter of the way down the picture, so its v is 0.5 + 0.25 * 0.5 =
        // 0.625.
        EXPECT_EQ(mesh.vertices[0].uv, c.uvLow);
    }
    image->fillAmount = 0;
    EXPECT_TRUE(Build().indices.empty());
}

TEST_F(UiImage, RadialFillCoversItsShareOnTheSideItSweeps) {
    image->type = ImageType::Filled;
    // No sprite is set in this test, so the radial fill has to shape a plain rectangle too.
    image->fillMethod = FillMethod::Radial360;
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        glm::vec2 side;  // which way from the centre the filled part lies
    };
    // A quarter clockwise from the top is the upper right square, centred (25, 25) away from the
    // middle. An eighth clockwise from the left is the triangle (50, 50), (0, 50), (0, 100), whose
    // centroid lies about (-33, 17) away.
    for (Case c : {Case{FillOrigin::Top, true, 0.25f, {1, 1}}, Case{FillOrigin::Top, false, 0.25f, {-1, 1}},
                   Case{FillOrigin::Bottom, true, 0.5f, {-1, 0}}, Case{FillOrigin::Right, false, 0.5f, {0, 1}},
                   Case{FillOrigin::Left, true, 0.125f, {-1, 1}}, Case{FillOrigin::Bottom, true, 0.875f, {0, 0}},
                   Case{FillOrigin::Top, true, 1.0f, {0, 0}}}) {
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        UiMesh mesh = Build({0, 0, 100, 100});
        // The sweep is by angle, so eighths of a turn are eighths of the square.
        EXPECT_NEAR(Area(mesh), c.amount * 100 * 100, 1.0f) << int(c.origin) << " " << c.amount;
        glm::vec2 centre = Centroid(mesh) - glm::vec2(50);
        for (int a : {0, 1}) {
            // A zero leaves that axis unchecked; the last two cases therefore test the area alone.
            if (c.side[a] != 0) {
                EXPECT_GT(centre[a] * c.side[a], 5.0f) << int(c.origin) << " " << c.amount;
            }
        }
    }
}

TEST_F(UiImage, SlicedKeepsCornersAndShrinksThemWhenTooSmall) {
    sprite.border = {16, 16, 16, 16};
    // With the whole 64 pixel texture in use, a 16 pixel border is 16 / 64 = 0.25 of it. Since v
    // runs down, the inner corner of the bottom-left piece lies at 1 - 0.25 = 0.75.
    sprite.uvMin = {0, 0};
    sprite.uvMax = {1, 1};
    image->sprite = &sprite;
    image->type = ImageType::Sliced;
    UiMesh mesh = Build();
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // The bottom-left corner piece keeps its 16 units and 16 pixels of picture.
    EXPECT_EQ(glm::vec2(mesh.vertices[2].position), glm::vec2(16, 16));
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0.25f, 0.75f));
    // Nine pieces that overlapped, left gaps or wound the wrong way would not add up to the full
    // rectangle.
    EXPECT_NEAR(Area(mesh), 200 * 100, 1e-2f);

    image->fillCenter = false;
    EXPECT_EQ(Build().vertices.size(), 8u * 4u);
    image->fillCenter = true;
    // Two 16 unit borders need 32 units but only 20 are there, so they shrink by 20 / 32 to 10.
    // The same factor applies to the height, although 100 units would have been enough, and the
    // corners stay square.
    UiMesh small = Build({0, 0, 20, 100});
    EXPECT_EQ(glm::vec2(small.vertices[2].position), glm::vec2(10, 10));
    EXPECT_NEAR(Area(small), 20 * 100, 1e-2f);
    image->pixelsPerUnitMultiplier = 2;
    // A multiplier of 2 packs twice the pixels into a unit, so the 16 pixel border takes 8 units.
    EXPECT_EQ(glm::vec2(Build().vertices[2].position), glm::vec2(8, 8));
}

TEST_F(UiImage, PreserveAspectCentresTheSpriteAndNativeSizeUsesItsPixels) {
    sprite.pixelSize = {64, 32};
    image->sprite = &sprite;
    image->preserveAspect = true;
    UiMesh mesh = Build({0, 0, 200, 200});
    // A 2:1 sprite in a 200 x 200 rectangle is 200 x 100, leaving (200 - 100) / 2 = 50 units below
    // and above.
    EXPECT_EQ(glm::vec2(mesh.vertices[0].position), glm::vec2(0, 50));
    EXPECT_EQ(glm::vec2(mesh.vertices[2].position), glm::vec2(200, 150));
    sprite.pixelsPerUnit = 200;
    image->SetNativeSize();
    // At 200 pixels per unit each sprite pixel takes half a canvas unit, so 64 x 32 becomes 32 x
    // 16.
    EXPECT_EQ(image->rectTransform().rect().size(), glm::vec2(32, 16));
}

TEST(UiClipping, CutsTrianglesAtTheRectangleAndCarriesTexturePoints) {
    UiMesh mesh;
    mesh.AddQuad({0, 0}, {100, 100}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    mesh.AddQuad({200, 200}, {300, 300}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    // The rectangle spans x 50..150 and y -10..70. It keeps 50 x 70 of the first quad and nothing
    // of the second.
    ClipMesh(mesh, {50, -10, 100, 80});
    EXPECT_NEAR(Area(mesh), 50 * 70, 1e-2f);
    // Goes over the vertices themselves, not the indices, so corners left behind outside the
    // rectangle would fail as well.
    for (const Vertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, 50 - 1e-3f);
        EXPECT_LE(v.position.y, 70 + 1e-3f);
        // Texture points stay where they were on the picture.
        EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4f);
        EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-4f);
    }
    UiMesh inside;
    inside.AddQuad({0, 0}, {10, 10}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    ClipMesh(inside, {-5, -5, 50, 50});
    // A quad wholly inside keeps its two triangles; clipping must not split it further.
    EXPECT_EQ(inside.indices.size(), 6u);
}
