// A room camera for the camera's tests: a perspective camera over an x/z floor with the pan controller on it, a
// finger driven one frame at a time, and the tutorial finished unless a test says otherwise.
#pragma once

#include "engine/render/camera.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/shell_fixture.hpp"

namespace camera_testing {

class CameraTest : public shell_testing::ShellTest {
protected:
    static constexpr float kMinX = -20.0f;
    static constexpr float kMaxX = 20.0f;
    static constexpr float kDepth = 14.0f;
    static constexpr float kSensitivity = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // A camera at X 0 with the controller awake and started.
    CameraMovementController& Camera();
    float CameraX() { return Camera().GetCurrentPosition().x; }
    // Feeds finger 0 and plays one frame.
    void Finger(glm::vec2 at, bool down = true);
    // Moves the held finger by `step` each frame for `frames` frames.
    void Drag(glm::vec2 step, int frames);
    void Lift();
    // The world X of the view's left and right edges at the controller's depth.
    glm::vec2 ViewEdges();

    int tutorialProgress = 5;

private:
    engine::Ref<CameraMovementController> camera_;
    glm::vec2 finger_{640.0f, 360.0f};
};

}  // namespace camera_testing
