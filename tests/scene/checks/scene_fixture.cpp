/*
 * Loads the test scene into an offscreen window and lets a test act on it as a player would. World
 * points become screen points through the camera, and taps enter as pointer input. Pixel reads the
 * picture stored by the latest Shoot, so Shoot must come first and again after a change. Input,
 * sprites and rigs are cleared because they are not tied to one engine.
 */
#include "scene/checks/scene_fixture.hpp"

#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "scene/parts/engine_scene.hpp"

namespace scene_testing {

void SceneTest::SetUp() {
    EngineTest::SetUp();
    engine::Input::Reset();
    engine::Sprites::Clear();
    auto& render = engine().Get<engine::RenderService>();
    render.Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
    engine().Get<engine::EventSystem>();
    scene::UseTestAssets();
    engine().RegisterScene("EngineScene", 0, scene::BuildEngineScene);
    engine().LoadScene("EngineScene");
    engine().FlushWakes();
}

void SceneTest::TearDown() {
    engine::Input::Reset();
    EngineTest::TearDown();
    engine::Sprites::Clear();
    engine::Rigs::Forget();
}

engine::Object& SceneTest::Named(std::string_view name) {
    engine::Object* found = engine().Find(name, true);
    if (!found) throw std::logic_error("the scene has no " + std::string(name));
    return *found;
}

glm::vec2 SceneTest::OnScreen(glm::vec3 world) {
    return glm::vec2(camera().WorldToScreenPoint(world));
}

// Press and release each get a frame of their own, so both are processed.
void SceneTest::Tap(glm::vec2 screen) {
    engine::Input::FeedPointer(0, screen, true);
    Frames(1);
    engine::Input::FeedPointer(0, screen, false);
    Frames(1);
}

void SceneTest::Shoot() {
    auto& render = engine().Get<engine::RenderService>();
    render.DrawFrame();
    pixels_ = render.Capture();
}

glm::u8vec4 SceneTest::Pixel(glm::vec2 screen) const {
    if (screen.x < 0 || screen.y < 0 || screen.x >= kWidth || screen.y >= kHeight)
        throw std::out_of_range("the point is off screen");
    auto x = std::size_t(screen.x);
    auto y = std::size_t(screen.y);
    // Four bytes a pixel, row by row: column 10 of row 2 starts at (2 * kWidth + 10) * 4.
    const std::uint8_t* p = &pixels_.at((y * kWidth + x) * 4);
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace scene_testing
