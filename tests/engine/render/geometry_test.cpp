// Geometry that must hold exactly: nine-slice panels, tiling, flips, and cameras mapping between world and screen.
#include "engine/render/sprite_mesh.hpp"
#include "render_fixture.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <set>

using namespace engine;
using testing_support::Near;

namespace {

std::set<float> Distinct(const SpriteMesh& mesh, int axis) {
    std::set<float> values;
    for (const Vertex& v : mesh.vertices)
        values.insert(std::round(v.position[axis] * 1000.0f) / 1000.0f);
    return values;
}

// A 40 by 20 pixel picture at 10 pixels per unit, so 4 by 2 units with borders of 1 unit at the
// sides and 0.5 above and below. The pivot at the bottom left makes unflipped positions start at
// 0. It carries no texture, as these tests only build meshes.
Sprite Panel() {
    Sprite sprite;
    sprite.name = "panel";
    sprite.pixelSize = {40, 20};
    sprite.pixelsPerUnit = 10;
    sprite.pivot = {0, 0};
    sprite.border = {10, 5, 10, 5};
    return sprite;
}

TEST(NineSlice, BordersKeepTheirSizeAndShrinkTogetherWhenTheyDoNotFit) {
    Sprite panel = Panel();
    SpriteMesh mesh;
    BuildSpriteMesh({&panel, SpriteDrawMode::Sliced, {10, 4}}, glm::mat4(1.0f), {255, 255, 255, 255}, mesh);
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    // The 1 unit borders stay at both ends of the 10 unit width, giving lines at 1 and 10 - 1 = 9,
    // and only the middle stretches.
    EXPECT_EQ(Distinct(mesh, 0), (std::set<float>{0, 1, 9, 10}));
    EXPECT_EQ(Distinct(mesh, 1), (std::set<float>{0, 0.5f, 3.5f, 4}));
    // The corner keeps the picture's corner: the texel quarter across the left border.
    auto corner = std::find_if(mesh.vertices.begin(), mesh.vertices.end(),
                               [](const Vertex& v) { return v.position == glm::vec3(1, 0.5f, 0); });
    // Must stop the test on failure, as the next lines dereference the iterator. The search can
    // compare floats exactly because 1 and 0.5 have exact binary forms.
    ASSERT_NE(corner, mesh.vertices.end());
    EXPECT_FLOAT_EQ(corner->uv.x, 0.25f);
    // Texture v runs down from the top of the picture, so 5 of 20 pixels up from the bottom is 1 -
    // 0.25 = 0.75.
    EXPECT_FLOAT_EQ(corner->uv.y, 0.75f);

    // Narrower than both borders: they share the width in proportion and the middle column goes.
    BuildSpriteMesh({&panel, SpriteDrawMode::Sliced, {1, 4}}, glm::mat4(1.0f), {255, 255, 255, 255}, mesh);
    // The borders want 1 + 1 = 2 units but have 1, so each is halved to 0.5 and they meet in the
    // middle.
    EXPECT_EQ(Distinct(mesh, 0), (std::set<float>{0, 0.5f, 1}));
    // Two columns by three rows remain. The mesh object still held the 54 indices of the first
    // build, so 36 also shows that building replaces old contents instead of adding to them.
    EXPECT_EQ(mesh.indices.size(), 6u * 6u);
}

TEST(NineSlice, TilingCutsTheLastTileAndFlipsMirrorAroundThePivot) {
    Sprite tile = Panel();
    SpriteMesh mesh;
    BuildSpriteMesh({&tile, SpriteDrawMode::Tiled, {10, 2}}, glm::mat4(1.0f), {255, 255, 255, 255}, mesh);
    EXPECT_EQ(mesh.indices.size(), 3u * 6u);
    // Whole 4 unit pictures repeat from the left, and the third is cut to the 2 units left of 10.
    // The borders set in Panel add no lines here.
    EXPECT_EQ(Distinct(mesh, 0), (std::set<float>{0, 4, 8, 10}));
    float last_u = 0;
    for (const Vertex& v : mesh.vertices)
        if (v.position.x == 10.0f) last_u = v.uv.x;
    // The last tile shows 2 of its 4 units, so its right edge samples the middle of the picture
    // instead of squeezing all of it in.
    EXPECT_FLOAT_EQ(last_u, 0.5f);

    // Flipped in x only. With the pivot on the left edge, the span 0 to 4 mirrors to -4 to 0, and
    // ShapeBounds has to give the same span as the mesh.
    BuildSpriteMesh({&tile, SpriteDrawMode::Simple, {}, true, false}, glm::mat4(1.0f), {255, 255, 255, 255}, mesh);
    EXPECT_EQ(Distinct(mesh, 0), (std::set<float>{-4, 0}));
    Bounds flipped = ShapeBounds({&tile, SpriteDrawMode::Simple, {}, true, false}, glm::mat4(1.0f));
    EXPECT_FLOAT_EQ(flipped.min.x, -4.0f);
    EXPECT_FLOAT_EQ(flipped.max.x, 0.0f);
}

// The plane counts from both sides, and the distance is measured along the ray: the slanted
// direction is (0.6, 0, 0.8), so z = 4 is reached after 4 / 0.8 = 5.
TEST(PlaneTest, RaysMeetItAheadAndMissItWhenParallelOrBehind) {
    // Facing +z through z = 4, given with a normal that is not of unit length.
    Plane plane({0, 0, 2}, {7, -3, 4});
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float enter;
    } cases[] = {
        {"straight ahead", {{0, 0, 0}, {0, 0, 1}}, true, 4.0f},
        {"from the far side, looking back", {{0, 0, 10}, {0, 0, -1}}, true, 6.0f},
        {"slanted", {{0, 0, 0}, glm::normalize(glm::vec3(3, 0, 4))}, true, 5.0f},
        {"plane behind the origin", {{0, 0, 6}, {0, 0, 1}}, false, 0.0f},
        {"parallel", {{0, 0, 0}, {1, 0, 0}}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, so a miss must actively write 0 and a hit must write
        // its distance.
        float enter = -1.0f;
        EXPECT_EQ(plane.Raycast(c.ray, enter), c.hits);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
        // On a miss the distance of 0 only gives back the ray's origin, which does not lie on the
        // plane.
        if (c.hits) {
            EXPECT_NEAR(c.ray.At(enter).z, 4.0f, 1e-5f);
        }
    }
}

class ShapedSpriteTest : public testing_support::RenderTest {};

// A sprite with a drawn shape leaves its transparent corners out and shows the same picture as its whole rectangle.
TEST_F(ShapedSpriteTest, TheShapeMapsThePictureAsTheRectangleDoesAndDrawsTheSamePixels) {
    constexpr int kPixels = 32;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            // Measured from pixel centres, so the disc of radius 8 sits evenly around the middle
            // of the 32 pixel square. Its colours change with x and y, so a picture shifted or
            // mirrored by the shape would differ in the pixel comparison. The largest channel
            // value, 31 * 8 = 248, still fits a byte.
            glm::vec2 d{float(x) + 0.5f - kPixels * 0.5f, float(y) + 0.5f - kPixels * 0.5f};
            bool inside = glm::length(d) < 8.0f;
            for (std::uint8_t channel :
                 {std::uint8_t(x * 8), std::uint8_t(y * 8), std::uint8_t(128), std::uint8_t(255)})
                rgba.push_back(inside ? channel : 0);
        }
    Sprite plain = Sprites::Whole(Sprites::FromPixels(kPixels, kPixels, rgba, "disc"), 16.0f);
    plain.name = "disc";
    Sprite shaped = plain;
    shaped.name = "shaped disc";
    // A hexagon in picture pixels, counted from the bottom left. It must enclose the disc, which
    // spans 8 to 24 on both axes; cutting into it would lose visible pixels.
    shaped.mesh = {{4, 2}, {28, 2}, {30, 16}, {28, 30}, {4, 30}, {2, 16}};

    SpriteMesh mesh;
    BuildSpriteMesh({&shaped, SpriteDrawMode::Simple, {}, true}, glm::mat4(1.0f), {255, 255, 255, 255}, mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // Six corners make 6 - 2 = 4 triangles.
    EXPECT_EQ(mesh.indices.size(), 4u * 3u);
    // The second corner, at 28 of 32 pixels across and 2 up, mirrored by the flip; its texel from the picture's top.
    EXPECT_NEAR(mesh.vertices[1].position.x, -(28.0f / 16.0f - 1.0f), 1e-5f);
    EXPECT_NEAR(mesh.vertices[1].position.y, 2.0f / 16.0f - 1.0f, 1e-5f);
    // The flip mirrors the position but leaves the texture coordinate alone, and that is what
    // turns the picture round.
    EXPECT_NEAR(mesh.vertices[1].uv.x, 28.0f / 32.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[1].uv.y, 1.0f - 2.0f / 32.0f, 1e-5f);

    OrthoCamera();
    SpriteRenderer& sprite = AddSprite("Disc", Sprites::Add(plain));
    DrawNow();
    std::vector<glm::u8vec4> before;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            before.push_back(Pixel(x, y));
    // Only the sprite is swapped; the renderer, its place and the camera stay, so any difference
    // in pixels comes from the shape.
    sprite.sprite = &Sprites::Add(shaped);
    DrawNow();
    // Visits pixels in the same row by row order as the first pass, which is what makes y * kSize
    // + x the matching index. The match is exact, and ASSERT stops at the first difference instead
    // of reporting each pixel.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(Pixel(x, y), before[std::size_t(y * kSize + x)]) << "pixel " << x << "," << y;
}

class CameraTest : public testing_support::RenderTest {};

// Sends world points to the screen and back by three routes: a ray, a screen point with depth, and
// a viewport point with depth. Each has to return to the start within a thousandth of a unit.
TEST_F(CameraTest, ScreenRaysLandOnTheWorldPointsThatProjectedThere) {
    struct Case {
        const char* what;
        bool orthographic;
        glm::vec4 viewport;
        glm::vec3 eye;
        glm::vec3 euler;
    } cases[] = {
        {"perspective room camera looking down at the floor", false, {0, 0, 1, 1}, {0, 4, -8}, {25, 0, 0}},
        {"perspective in a corner viewport", false, {0.5f, 0, 0.5f, 0.5f}, {1, 2, -6}, {10, 15, 0}},
        {"orthographic mini-game", true, {0, 0, 1, 1}, {0, 0, -10}, {0, 0, 0}},
    };
    const glm::vec3 points[] = {{0, 0, 0}, {1.5f, 0.25f, 2}, {-2, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = OrthoCamera(3.0f, c.what);
        camera.orthographic = c.orthographic;
        camera.viewport = c.viewport;
        camera.transform().SetPosition(c.eye);
        camera.transform().SetEulerAngles(c.euler);
        for (glm::vec3 world : points) {
            glm::vec3 screen = camera.WorldToScreenPoint(world);
            // The ray takes only x and y, so the depth is lost. The next line finds the point on
            // the ray closest to the world point by projecting onto the direction, which needs
            // that direction to be of unit length.
            Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
            float along = glm::dot(world - ray.origin, ray.direction);
            EXPECT_LT(glm::distance(ray.At(along), world), 1e-3f);
            EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
            EXPECT_LT(glm::distance(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world), 1e-3f);
        }
        // The viewport's bottom left corner is its (0, 0), whatever part of the screen it covers.
        glm::vec3 corner = camera.WorldToScreenPoint(camera.ViewportToWorldPoint({0, 0, 5}));
        EXPECT_NEAR(corner.x, c.viewport.x * float(Screen::width()), 1e-2f);
        // Screen y and the viewport rectangle run down from the top, while viewport points run up
        // from the bottom, so the bottom edge is y plus height. For the corner viewport that is 0
        // + 0.5, half the screen height.
        EXPECT_NEAR(corner.y, (c.viewport.y + c.viewport.w) * float(Screen::height()), 1e-2f);
        // Each case makes its own camera, so the old one goes at once rather than staying beside
        // the next.
        engine().DestroyImmediate(camera.object());
    }
}

TEST_F(CameraTest, ACameraAskedAgainAfterAnyChangeAnswersAsANewOneWould) {
    // The camera keeps its matrices between asks; each change below must reach the next answer.
    Object& rig = scene().Create("rig");
    Camera& camera = OrthoCamera(3.0f, "kept");
    camera.orthographic = false;
    camera.transform().SetParent(&rig.transform(), false);
    camera.transform().SetEulerAngles({20, 0, 0});
    // Builds a second camera with the same world pose and settings but no history, and compares
    // its answers with those of the kept one. A new camera setting that affects projection has to
    // be copied here too, or the two will disagree for the wrong reason.
    auto fresh_agrees = [&](const char* after) {
        SCOPED_TRACE(after);
        Object& probe = scene().Create("probe");
        // The probe has no parent, so it takes the world pose; the kept camera's local pose would
        // leave out what the rig adds.
        probe.transform().SetPosition(camera.transform().position());
        probe.transform().SetRotation(camera.transform().rotation());
        Camera& made = probe.AddComponent<Camera>();
        made.orthographic = camera.orthographic;
        made.orthographicSize = camera.orthographicSize;
        made.fieldOfView = camera.fieldOfView;
        made.nearClip = camera.nearClip;
        made.farClip = camera.farClip;
        made.viewport = camera.viewport;
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(1.5f, -0.5f, 4)}) {
            EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), made.WorldToScreenPoint(world)), 1e-3f);
            glm::vec3 pixel{300, 200, 6};
            EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(pixel), made.ScreenToWorldPoint(pixel)), 1e-3f);
        }
        engine().DestroyImmediate(probe);
    };
    // This first round also makes the camera compute its matrices, so the changes below have
    // something stale to expose.
    fresh_agrees("made");
    // Nothing on the camera's own object is set here; the change has to reach it through the
    // parent.
    rig.transform().SetPosition({2, 1, -3});
    fresh_agrees("its parent moved");
    camera.fieldOfView = 60;
    fresh_agrees("a wider view");
    camera.viewport = {0.5f, 0, 0.5f, 1};
    fresh_agrees("a narrower viewport");
    // Touches neither the camera nor a transform, only the aspect ratio its projection depends on.
    Screen::SetSize(960, 720);
    fresh_agrees("a 4:3 window");
    camera.orthographic = true;
    camera.orthographicSize = 2;
    fresh_agrees("orthographic");
    Screen::SetSize(1280, 720);
    // Copied after the original has answered many times. Were the copy to go on using matrices
    // kept for the original, both would put the origin on the same pixel.
    Object& copy = Instantiate(camera.object());
    copy.transform().SetPosition({-4, 0, -10});
    Camera& copied = *copy.GetComponent<Camera>();
    EXPECT_GT(glm::distance(copied.WorldToScreenPoint({0, 0, 0}), camera.WorldToScreenPoint({0, 0, 0})), 1.0f);
}

TEST_F(CameraTest, ProjectedPointsMatchThePixelsDrawn) {
    // A perspective camera above a floor picture: where WorldToScreenPoint says a marker is, the marker shows.
    Camera& camera = OrthoCamera();
    camera.orthographic = false;
    camera.transform().SetPosition({0, 3, -6});
    camera.transform().SetEulerAngles({20, 0, 0});
    // One pixel at 2 per unit is a marker half a unit wide, so the sample one unit to its left
    // falls clear of it, on the background.
    const Sprite& dot = Solid("dot", Color::Hex(0x00ff00), 1, 1, 2.0f);
    glm::vec3 at{0.8f, 0.5f, 1.0f};
    AddSprite("Marker", dot, at);
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(camera, at), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(camera, at + glm::vec3(-1.0f, 0, 0)), {0, 0, 0, 255}));
}

TEST_F(CameraTest, CamerasDrawInDepthOrderIntoTheirViewportsWithTheirLayers) {
    Camera& back = OrthoCamera(1.0f, "Back");
    back.clearColor = Color::Hex(0x202020);
    Camera& corner = OrthoCamera(1.0f, "Corner");
    // The higher depth draws later, so this camera's clear colour and sprite cover what the back
    // camera put in that quarter.
    corner.depth = 1;
    corner.viewport = {0.5f, 0, 0.5f, 0.5f};
    corner.clearColor = Color::Hex(0x0000ff);
    corner.cullingMask = 1u << 2;
    const Sprite& small = Solid("small", Color::Hex(0xff0000), 1, 1, 4.0f);
    // With a half height of 1 the square view spans -1 to 1, so (-0.5, -0.5) lands a quarter
    // across and three quarters down, outside the corner viewport.
    AddSprite("World", small, {-0.5f, -0.5f, 0});
    AddSprite("Ui", small).object().SetLayer(2);
    // Limited to layer 0. Otherwise the layer 2 sprite at the origin would also show in the middle
    // of the full view, where the last check looks.
    back.cullingMask = 1u << 0;
    DrawNow();
    EXPECT_TRUE(Near(Pixel(kSize / 4, kSize * 3 / 4), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(kSize / 4, kSize / 4), {32, 32, 32, 255}));
    // The corner camera sits on the top right and shows only layer 2, centred in its own viewport.
    EXPECT_TRUE(Near(Pixel(kSize * 3 / 4, kSize / 4), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(kSize - 2, 2), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(kSize / 2 + 2, kSize / 2 - 2), {0, 0, 255, 255}));
    // The back camera does not draw layer 2, so nothing shows where that sprite stands outside the corner.
    EXPECT_TRUE(Near(Pixel(kSize / 2 - 2, kSize / 2 + 2), {32, 32, 32, 255}));
}

}  // namespace

namespace {

// The choice is checked again after each change of tag, activity or enabled state, so an answer
// remembered from an earlier step would fail here.
TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstThatIsOn) {
    Object& first = scene().Create("First");
    Camera& plain = first.AddComponent<Camera>();
    Object& second = scene().Create("Second");
    Camera& tagged = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &plain);
    second.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    // A tagged camera on an inactive object does not count, so the choice falls back to the
    // untagged one.
    second.SetActive(false);
    EXPECT_EQ(Camera::main(), &plain);
    plain.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second.SetActive(true);
    EXPECT_EQ(Camera::main(), &tagged);
    Destroy(second);
    // Destroy is followed by a frame before the result is read. The first camera is still switched
    // off, so none remains.
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

TEST_F(CameraTest, ASpriteDrawnAgainFollowsItsParentItsLookAndItsCopies) {
    // Sprites keep their mesh while nothing about them changes; each change below must still show.
    Camera& camera = OrthoCamera();
    const Sprite& dot = Solid("dot", Color::White(), 1, 1, 2.0f);
    Object& holder = scene().Create("Holder");
    SpriteRenderer& sprite = AddSprite("Dot", dot);
    sprite.transform().SetParent(&holder.transform(), false);
    const glm::u8vec4 white{255, 255, 255, 255};
    const glm::u8vec4 black{0, 0, 0, 255};
    DrawNow();
    // Sets the baseline and gives the sprite a drawn mesh to keep; without it the later checks
    // would mean little, so failure ends the test.
    ASSERT_TRUE(Near(PixelAt(camera, {0, 0, 0}), white));

    // The sprite's own local pose stays the same. Its half unit width now spans 0.25 to 0.75,
    // leaving the origin black.
    holder.transform().SetPosition({0.5f, 0, 0});
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(camera, {0.5f, 0, 0}), white)) << "moved with its parent";
    EXPECT_TRUE(Near(PixelAt(camera, {0, 0, 0}), black));

    sprite.color = Color::Hex(0x00ff00);
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(camera, {0.5f, 0, 0}), {0, 255, 0, 255})) << "took its new colour";

    // Three pixels at 2 per unit are 1.5 units, from -0.25 to 1.25, so 0.9 is covered only by the
    // new picture. The green tint stays, as it belongs to the renderer.
    sprite.sprite = &Solid("bar", Color::White(), 3, 1, 2.0f);
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(camera, {0.9f, 0, 0}), {0, 255, 0, 255})) << "shows its new, wider picture";

    Object& copy = Instantiate(holder);
    copy.transform().SetPosition({-0.5f, -0.5f, 0});
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(camera, {-0.5f, -0.5f, 0}), {0, 255, 0, 255})) << "a copy drawn at its own place";
    // The original must stay where it was. The copy's bar lies half a unit lower, so it cannot
    // stand in for it at this point.
    EXPECT_TRUE(Near(PixelAt(camera, {0.5f, 0, 0}), {0, 255, 0, 255}));
}
