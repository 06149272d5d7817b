/*
 * Sets up an engine with a small offscreen window for each test, fills its scene with simple
 * cameras and pictures, and reads the drawn frame back as bytes. Tests build or change the scene,
 * call DrawNow, then look at pixels. The reads use the copy taken by the last DrawNow, so later
 * changes to the scene do not show in them until it is called again.
 */
#include "render_fixture.hpp"

#include "engine/render/sprites.hpp"

#include <cstdlib>

namespace testing_support {

void RenderTest::SetUp() {
    EngineTest::SetUp();
    engine::Sprites::Clear();
    engine::WindowOptions options;
    options.width = kSize;
    options.height = kSize;
    options.offscreen = true;
    render().Open(options);
    render().background = engine::Color::Black();
}

// The engine goes before the sprites, because its renderers hold plain pointers to them.
void RenderTest::TearDown() {
    EngineTest::TearDown();
    engine::Sprites::Clear();
}

engine::Camera& RenderTest::OrthoCamera(float half_height, std::string name) {
    engine::Object& holder = scene().Create(std::move(name));
    holder.transform().SetPosition({0, 0, -10});
    auto& camera = holder.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = half_height;
    camera.clearColor = engine::Color::Black();
    return camera;
}

const engine::Sprite& RenderTest::Solid(const std::string& name, engine::Color color, int w, int h,
                                        float pixels_per_unit) {
    std::vector<std::uint8_t> rgba;
    // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128 and not 127. Channels must lie
    // within 0 to 1 to fit a byte.
    for (int i = 0; i < w * h; ++i)
        for (float channel : {color.r, color.g, color.b, color.a})
            rgba.push_back(std::uint8_t(channel * 255.0f + 0.5f));
    auto texture = engine::Sprites::FromPixels(w, h, rgba, name);
    return engine::Sprites::Add(engine::Sprites::Whole(texture, pixels_per_unit));
}

engine::SpriteRenderer& RenderTest::AddSprite(const std::string& name, const engine::Sprite& sprite, glm::vec3 position,
                                              int order) {
    engine::Object& holder = scene().Create(name);
    holder.transform().SetPosition(position);
    auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = &sprite;
    renderer.sortingOrder = order;
    return renderer;
}

void RenderTest::DrawNow() {
    // The frame runs before the drawing, so each call also moves time on, which ages trails.
    Frames(1);
    engine().Draw();
    pixels_ = render().Capture();
}

glm::u8vec4 RenderTest::Pixel(int x, int y) const {
    // Rows run from the top, four bytes a pixel. Keep x below the width: in a 64 pixel frame, x =
    // 64 on row 0 is the first pixel of row 1. Before the first DrawNow there are no bytes and
    // `at` throws.
    const std::uint8_t* p = &pixels_.at((std::size_t(y) * engine::Screen::width() + x) * 4);
    return {p[0], p[1], p[2], p[3]};
}

glm::u8vec4 RenderTest::PixelAt(const engine::Camera& camera, glm::vec3 world) const {
    // The camera is used as it stands now, so it must not have moved since the frame was drawn.
    glm::vec3 screen = camera.WorldToScreenPoint(world);
    return Pixel(int(screen.x), int(screen.y));
}

::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(actual[c]) - int(expected[c])) > tolerance)
            return ::testing::AssertionFailure()
                   << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
                   << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
                   << int(expected.b) << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
