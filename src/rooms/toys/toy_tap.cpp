/*
 * Judges a tap by the engine clock and by the camera and input state at the release, not at the
 * press.
 */
#include "rooms/toys/toy_tap.hpp"

#include "engine/core/time.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"

namespace toys {

float Now() {
    return float(engine::Time::time());
}

bool IsTapRelease(float clickTime) {
    if (Now() - clickTime >= TAP_MAX_SECONDS) return false;
    return !CameraMovementController::cameraListening && !GameManager::InputShouldBeBlocked();
}

}  // namespace toys
