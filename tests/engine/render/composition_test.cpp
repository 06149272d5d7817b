// A small scene of code-made pictures, drawn the way the game draws a panel with pets behind a window: a nine-slice
// panel, soft round sprites with outline and greyscale materials, a masked picture and a line. The picture is also
// saved for people to look at.
#include "engine/render/line_renderer.hpp"
#include "engine/render/png_file.hpp"
#include "render_fixture.hpp"

#include <cmath>

using namespace engine;
using testing_support::Near;

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// A disc with a soft light from the upper left, transparent outside.
const Sprite& Ball(const std::string& name, Color base, int pixels) {
    std::vector<std::uint8_t> rgba;
    float r = float(pixels) * 0.5f;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            glm::vec2 d{float(x) + 0.5f - r, float(y) + 0.5f - r};
            float cover = glm::clamp(r - 2.0f - glm::length(d), 0.0f, 1.0f);
            float light = glm::clamp(1.0f - glm::length(d + glm::vec2(r * 0.4f)) / (r * 1.6f), 0.0f, 1.0f);
            Color c = Lerp(base, Color::White(), light * 0.5f);
            for (float channel : {c.r, c.g, c.b, cover})
                rgba.push_back(std::uint8_t(channel * 255.0f + 0.5f));
        }
    return Sprites::Add(Sprites::Whole(Sprites::FromPixels(pixels, pixels, rgba, name), 100.0f));
}

// A 24 px panel with 8 px rounded corners: a 4 px rim in a dark shade around a pale middle.
const Sprite& Panel() {
    constexpr int kPanel = 24;
    constexpr float kRim = 8.0f;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kPanel; ++y)
        for (int x = 0; x < kPanel; ++x) {
            glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            glm::vec2 q = glm::abs(p - glm::vec2(kPanel * 0.5f)) - glm::vec2(kPanel * 0.5f - kRim);
            float outside = glm::length(glm::max(q, glm::vec2(0.0f)));
            float cover = glm::clamp(kRim - outside, 0.0f, 1.0f);
            bool rim = outside > kRim - 4.0f;
            Color c = rim ? Color::Hex(0x8a5a9e) : Color::Hex(0xf4ecff);
            for (float channel : {c.r, c.g, c.b, cover})
                rgba.push_back(std::uint8_t(channel * 255.0f + 0.5f));
        }
    Sprite panel = Sprites::Whole(Sprites::FromPixels(kPanel, kPanel, rgba, "panel"), 100.0f);
    panel.border = glm::vec4(kRim);
    return Sprites::Add(panel);
}

class CompositionTest : public testing_support::RenderTest {};

TEST_F(CompositionTest, PanelPetsMaskAndLine) {
    render().window()->Resize(kWidth, kHeight);
    ASSERT_EQ(Screen::width(), kWidth);
    Camera& camera = OrthoCamera(0.9f);
    camera.clearColor = Color::Hex(0xfde7ef);

    SpriteRenderer& panel = AddSprite("Panel", Panel(), {-0.6f, 0, 0}, 0);
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {1.6f, 1.4f};
    const Sprite& orange = Ball("orange", Color::Hex(0xf59a3c), 64);
    const Sprite& blue = Ball("blue", Color::Hex(0x6fb7ef), 64);
    SpriteRenderer& cat = AddSprite("Cat", orange, {-1.0f, 0.2f, 0}, 1);
    cat.material = {MaterialKind::Outline, Color::Hex(0x9c4f12), 3.0f};
    AddSprite("Grey", blue, {-0.3f, 0.2f, 0}, 1).material.kind = MaterialKind::Greyscale;
    AddSprite("Tinted", blue, {-0.65f, -0.35f, 0}, 1).color = Color::Hex(0xff9ecf);

    // A round window: the big ball shows only inside it, the stripes only outside.
    Object& window = scene().Create("Window");
    window.transform().SetPosition({1.0f, 0, 0});
    window.transform().SetLocalScale(1.6f);
    window.AddComponent<SpriteMask>().sprite = &blue;
    SpriteRenderer& sky = AddSprite("Sky", Ball("sky", Color::Hex(0x9fd8ff), 96), {1.2f, 0.2f, 0}, 2);
    sky.transform().SetLocalScale(1.5f);
    sky.maskInteraction = MaskInteraction::VisibleInsideMask;
    SpriteRenderer& stripes = AddSprite("Frame", Sprites::White(), {1.0f, 0, 0}, 3);
    stripes.drawMode = SpriteDrawMode::Tiled;
    stripes.size = {1.4f, 0.08f};
    stripes.color = Color::Hex(0xb07cc6);
    stripes.maskInteraction = MaskInteraction::VisibleOutsideMask;

    Object& holder = scene().Create("Line");
    auto& line = holder.AddComponent<LineRenderer>();
    line.points = {{-1.4f, -0.8f, 0}, {-0.6f, -0.6f, 0}, {0.2f, -0.8f, 0}};
    line.width = {{{0, 0.02f}, {0.5f, 0.08f}, {1, 0.02f}}};
    line.startColor = Color::Hex(0xff7aa8);
    line.endColor = Color::Hex(0x7ad1ff);
    DrawNow();

    // The panel's rim keeps its 4 texels (as many screen pixels at this scale) however wide the panel is drawn.
    glm::vec3 left_edge = camera.WorldToScreenPoint({-1.4f, 0, 0});
    EXPECT_TRUE(Near(Pixel(int(left_edge.x) + 2, int(left_edge.y)), {0x8a, 0x5a, 0x9e, 255}, 6));
    EXPECT_TRUE(Near(Pixel(int(left_edge.x) + 6, int(left_edge.y) + 30), {0xf4, 0xec, 0xff, 255}, 6));
    // Greyscale: all three channels alike.
    glm::u8vec4 grey = PixelAt(camera, {-0.3f, 0.2f, 0});
    EXPECT_TRUE(Near(grey, {grey.r, grey.r, grey.r, 255}, 1));
    // The sky ball shows only through the round window, the stripe only outside it.
    glm::u8vec4 through = PixelAt(camera, {1.0f, 0.0f, 0});
    EXPECT_GT(through.b, 240);
    EXPECT_LT(through.r, 230);
    EXPECT_TRUE(Near(PixelAt(camera, {1.0f, 0.6f, 0}), {0xfd, 0xe7, 0xef, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(camera, {1.5f, 0.0f, 0}), {0xb0, 0x7c, 0xc6, 255}, 4));
    EXPECT_EQ(render().drawCalls(), 9);

    std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "drawing_sample.png";
    render().SavePng(shot);
    RecordProperty("picture", shot.string());
}

TEST_F(CompositionTest, PerspectiveRoomStandsPicturesOnTheFloor) {
    render().window()->Resize(kWidth, kHeight);
    Camera& camera = OrthoCamera();
    camera.orthographic = false;
    camera.clearColor = Color::Hex(0xfde7ef);
    camera.transform().SetPosition({0, 2.2f, -5});
    camera.transform().SetEulerAngles({18, 0, 0});
    // The floor lies on x/z, drawn below everything that stands on it.
    SpriteRenderer& floor = AddSprite("Floor", Sprites::White(), {0, 0, 2}, -10);
    floor.drawMode = SpriteDrawMode::Sliced;
    floor.size = {12, 12};
    floor.color = Color::Hex(0xf2c79a);
    floor.transform().SetEulerAngles({90, 0, 0});
    const Sprite& orange = Ball("orange", Color::Hex(0xf59a3c), 64);
    const Sprite& blue = Ball("blue", Color::Hex(0x6fb7ef), 64);
    // Pets stand with their feet on the floor: pivot at the bottom. The near one is made first yet covers the far.
    Sprite standing = orange;
    standing.name = "standing orange";
    standing.pivot = {0.5f, 0.0f};
    const Sprite& near_pet = Sprites::Add(standing);
    standing = blue;
    standing.name = "standing blue";
    standing.pivot = {0.5f, 0.0f};
    const Sprite& far_pet = Sprites::Add(standing);
    SpriteRenderer& near_one = AddSprite("Near", near_pet, {0.3f, 0, 0.5f});
    near_one.transform().SetLocalScale(2.0f);
    SpriteRenderer& far_one = AddSprite("Far", far_pet, {-0.3f, 0, 2.5f});
    far_one.transform().SetLocalScale(2.0f);
    DrawNow();
    // Where both overlap on screen, the nearer pet is on top.
    glm::vec3 near_centre = camera.WorldToScreenPoint({0.3f - 0.5f, 0.64f, 0.5f});
    glm::u8vec4 overlap = Pixel(int(near_centre.x), int(near_centre.y));
    EXPECT_GT(overlap.r, overlap.b);
    glm::u8vec4 behind = PixelAt(camera, {-0.75f, 0.64f, 2.5f});
    EXPECT_GT(behind.b, behind.r);
    // The floor shows below the pets, and the wall colour above the far edge of the floor.
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight - 3), {0xf2, 0xc7, 0x9a, 255}, 4));
    EXPECT_TRUE(Near(Pixel(kWidth / 2, 2), {0xfd, 0xe7, 0xef, 255}, 4));

    std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "room_sample.png";
    render().SavePng(shot);
    RecordProperty("picture", shot.string());
}

}  // namespace
