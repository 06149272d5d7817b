/*
 * Start measures the course once through the camera, and Update then moves along it without asking
 * the camera again. A later change of view or pan size therefore does not move startX and endX.
 */
#include "rooms/scenery/cloud.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "shell/camera/camera_movement_controller.hpp"

namespace {
engine::Camera* ViewCamera() {
    if (auto* pan = CameraMovementController::instance())
        if (pan->cam) return pan->cam.get();
    return engine::Camera::main();
}
}  // namespace

float Cloud::RangePoint(float viewportX) const {
    engine::Camera* camera = ViewCamera();
    // Without a camera both ends fall on the cloud's own x, so the course has no length.
    if (!camera) return transform().position().x;
    glm::vec3 at = camera->WorldToViewportPoint(transform().position());
    // Projected back at the cloud's own depth, since a perspective view is wider further away.
    float edge = camera->ViewportToWorldPoint({viewportX, at.y, at.z}).x;
    auto* pan = CameraMovementController::instance();
    float push = (pan ? pan->GetMaxMovementSize() : 0.0f) + placementOffset;
    return viewportX < 0.5f ? edge - push : edge + push;
}

void Cloud::Start() {
    startX = RangePoint(0.0f);
    endX = RangePoint(1.0f);
    glm::vec3 at = transform().position();
    at.x = engine::random::Range(startX, endX) + placementOffset;
    transform().SetPosition(at);
}

void Cloud::Update() {
    glm::vec3 at = transform().position();
    at.x += speed * engine::Time::delta();
    if (at.x >= endX) at.x = startX;
    transform().SetPosition(at);
}
