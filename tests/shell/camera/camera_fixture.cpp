/*
 * Builds the room camera on first use and drives it by feeding pointer positions, playing a frame
 * after each so that the controller sees every step. SetUp resets the static state that tests
 * share: input, screen size, room hooks and the controller's two flags. A drag continues from the
 * last fed position, so a test places the finger before it drags.
 */
#include "shell/camera/camera_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "shell/game/room_hooks.hpp"

namespace camera_testing {
namespace {
constexpr glm::vec3 kEye{0.0f, 3.3f, -9.0f};
constexpr float kTilt = 8.0f;
}  // namespace

void CameraTest::SetUp() {
    ShellTest::SetUp();
    engine::Input::Reset();
    engine::Screen::SetSize(1280, 720);
    RoomHooks::Clear();
    // Read through this at call time, so a test may change the step midway. TearDown clears the
    // hooks because they point into the fixture.
    RoomHooks::tutorialProgress = [this] { return tutorialProgress; };
    CameraMovementController::canMove = true;
    CameraMovementController::cameraListening = false;
}

void CameraTest::TearDown() {
    RoomHooks::Clear();
    engine::Input::Reset();
    engine::Screen::SetSize(1280, 720);
    ShellTest::TearDown();
}

CameraMovementController& CameraTest::Camera() {
    if (camera_) return *camera_;
    engine::Object& eye = scene().Create("Main Camera");
    // Inactive while the fields are filled, so the controller wakes with its limits already set.
    eye.SetActive(false);
    eye.transform().SetPosition(kEye);
    eye.transform().SetEulerAngles({kTilt, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>();
    auto& controller = eye.AddComponent<CameraMovementController>();
    controller.initMinX = kMinX;
    controller.initMaxX = kMaxX;
    controller.tutorialMaxX = kMaxX / 2.0f;
    controller.minZ = kDepth;
    controller.cameraSensitivityAndroid = kSensitivity;
    eye.SetActive(true);
    camera_ = controller;
    Frames(1);
    return controller;
}

void CameraTest::Finger(glm::vec2 at, bool down) {
    finger_ = at;
    engine::Input::FeedPointer(0, at, down);
    Frames(1);
}

void CameraTest::Drag(glm::vec2 step, int frames) {
    for (int i = 0; i < frames; ++i)
        Finger(finger_ + step);
}

void CameraTest::Lift() {
    Finger(finger_, false);
}

glm::vec2 CameraTest::ViewEdges() {
    const engine::Camera& camera = *Camera().cam;
    float middle = float(engine::Screen::height()) * 0.5f;
    float left = camera.ScreenToWorldPoint({0.0f, middle, kDepth}).x;
    float right = camera.ScreenToWorldPoint({float(engine::Screen::width()), middle, kDepth}).x;
    return {left, right};
}

}  // namespace camera_testing
