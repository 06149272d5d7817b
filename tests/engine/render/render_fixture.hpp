// Drawing tests: a fresh engine with an offscreen window, code-made pictures and pixel reads of the frame.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "support/engine_test.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace testing_support {

class RenderTest : public EngineTest {
protected:
    static constexpr int kSize = 64;

    void SetUp() override;
    void TearDown() override;

    engine::RenderService& render() { return engine().Get<engine::RenderService>(); }
    // An orthographic camera at z = -10 looking along +z that shows `half_height` world units up and down.
    engine::Camera& OrthoCamera(float half_height = 1.0f, std::string name = "Camera");
    // A one-colour picture of w x h pixels, registered under `name`.
    const engine::Sprite& Solid(const std::string& name, engine::Color color, int w = 4, int h = 4,
                                float pixels_per_unit = 2.0f);
    engine::SpriteRenderer& AddSprite(const std::string& name, const engine::Sprite& sprite,
                                      glm::vec3 position = glm::vec3(0.0f), int order = 0);
    // Runs a frame, draws it and reads it back.
    void DrawNow();
    glm::u8vec4 Pixel(int x, int y) const;
    glm::u8vec4 PixelAt(const engine::Camera& camera, glm::vec3 world) const;

private:
    std::vector<std::uint8_t> pixels_;
};

// Colours within a step of rounding of each other.
::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 3);

}  // namespace testing_support
