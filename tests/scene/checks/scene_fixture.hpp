// The test scene in a fresh engine with an offscreen window of the game's size, its pointer path and its assets.
#pragma once

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "support/engine_test.hpp"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace scene_testing {

class SceneTest : public testing_support::EngineTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override;
    void TearDown() override;

    engine::Object& Named(std::string_view name);
    template <class T>
    T& Get(std::string_view name) {
        T* found = Named(name).GetComponent<T>();
        if (!found) throw std::logic_error("no such component");
        return *found;
    }
    const engine::Camera& camera() { return Get<engine::Camera>("Camera"); }
    glm::vec2 OnScreen(glm::vec3 world);
    // A finger goes down and up at a screen point, a frame each.
    void Tap(glm::vec2 screen);
    // Draws the frame and reads it back.
    void Shoot();
    glm::u8vec4 Pixel(glm::vec2 screen) const;

private:
    std::vector<std::uint8_t> pixels_;
};

}  // namespace scene_testing
