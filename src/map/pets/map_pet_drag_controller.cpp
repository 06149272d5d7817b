/*
 * Moves a held pet with the finger. OnPointerDown arms the hold and narrows the raycaster's mask,
 * Update counts the hold time and past the threshold lifts the pet and repositions it on each
 * frame, and EndHold undoes the hold. The mask and CameraMovementController::canMove are shared
 * with the rest of the map, so pointer up, an early pointer exit and a frame without touches all
 * lead to EndHold.
 */
#include "map/pets/map_pet_drag_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "framework/core/extension_methods.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/perspective_raycaster.hpp"

#include <algorithm>
#include <cmath>

namespace {
// The pan lines lie at the middle of the screen's height.
constexpr float kPanLineHeight = 0.5f;
}  // namespace

void MapPetDragController::Start() {
    // Both ends of the band are taken from the width: at 1000 pixels wide the default yRemap gives
    // 50 to 300 pixels above the bottom.
    minScreenY = yRemap.x * float(engine::Screen::width());
    maxScreenY = yRemap.y * float(engine::Screen::width());
    cam = engine::Camera::main();
    if (cam) {
        camZ = cam->transform().position().z;
        physicsRaycaster = cam->object().GetComponent<engine::PhysicsRaycaster>();
    }
    // Saved before a press can narrow the mask, because EndHold restores this value.
    if (physicsRaycaster) defaultRayLayers = physicsRaycaster->eventMask;
    petMapBehaviour = object().GetComponent<MapPetBehaviour>();
    // Update recomputes maxX and minX from these copies. Working from the current limits instead
    // would add the depth's share again on each frame.
    initMaxX = maxX;
    initMinX = minX;
}

bool MapPetDragController::PetIsBusy() const {
    return !canDrag || !petMapBehaviour || petMapBehaviour->IsBusy();
}

void MapPetDragController::OnPointerDown(engine::PointerEventData&) {
    if (PetIsBusy()) return;
    lastPickedObject = this;
    offsetGranted = false;
    clicked = true;
    if (physicsRaycaster) physicsRaycaster->eventMask = activeRaycastLayersOnClick;
}

void MapPetDragController::OnPointerUp(engine::PointerEventData&) {
    if (clicked) EndHold();
}

void MapPetDragController::OnPointerExit(engine::PointerEventData&) {
    // A finger that slides off the pet before it lifts cancels the pick, and leaves nothing narrowed behind it.
    if (!clicked || lifted || PetIsBusy() || timeSinceHold >= holdThreshold) return;
    EndHold();
}

void MapPetDragController::EndHold() {
    CameraMovementController::canMove = true;
    lifted = false;
    clicked = false;
    timeSinceHold = 0;
    if (physicsRaycaster) physicsRaycaster->eventMask = defaultRayLayers;
}

void MapPetDragController::Place() {
    lifted = false;
    clicked = false;
    timeSinceHold = 0;
}

void MapPetDragController::Update() {
    if (engine::Input::touches().empty()) {
        // The finger's up may have gone to something else, or not come yet: the hold ends here all the same.
        if (clicked) EndHold();
        return;
    }
    float z = transform().position().z;
    // The side limits open with depth: with a modifier of 0.5, a pet at z 4 has its limit of 20
    // moved to 22, and -20 to -22.
    maxX = initMaxX + z * maxXModByZ;
    minX = initMinX - z * minXModByZ;
    if (!clicked || !canDrag) return;
    timeSinceHold += engine::Time::delta();
    if (hasPickupThreshold && timeSinceHold <= holdThreshold) return;
    glm::vec2 finger = engine::Input::touches().front().position;
    CameraMovementController::canMove = false;
    UpdateCamera();
    if (!lifted) {
        Lift(finger);
        lifted = true;
    }
    glm::vec3 world = FingerInWorld(finger);
    float depth = DepthOfFinger(finger);
    glm::vec2 range = GetCurrentClampValuesRange();
    // The range is shifted by zOffset because the offset is added back below. With a range of 0 to
    // 6 and an offset of 1.5, depth is held to -1.5 to 4.5, so the pet's z stays within 0 to 6.
    // The std::max keeps the upper bound from falling under the lower one, which std::clamp does
    // not allow.
    depth = std::clamp(depth, range.x - zOffset, std::max(range.x, range.y) - zOffset);
    glm::vec3 position = transform().position();
    transform().SetPosition(
        {std::clamp(world.x + clickOffset.x, minX, std::max(minX, maxX)), position.y, depth + zOffset});
}

// One offset per pick: SetOffset closes the gate and the next accepted press opens it again.
bool MapPetDragController::CanOffset(bool _finishedAction) const {
    bool lastPicked = lastPickedObject.get() == static_cast<const PickupObject*>(this);
    return (lastPicked || _finishedAction) && !clicked && !offsetGranted;
}

void MapPetDragController::SetOffset(glm::vec3 _offset) {
    transform().Translate(_offset);
    offsetGranted = true;
}

// Not const, because it keeps the margin that stops a pet at a zone's edge from flickering between
// ranges. A band of 2 to 5 is entered above 2 but then left only at 1.8 or below. The margin drops
// to 0 once the range is the default again.
glm::vec2 MapPetDragController::GetCurrentClampValuesRange() {
    glm::vec2 range{minZ, maxZ};
    float x = transform().position().x;
    for (const ClampOverride& zone : clampOverrideZones) {
        glm::vec2 band = zone.GetClampZone();
        if (x > band.x - clampValidationOffset && x < band.y + clampValidationOffset) {
            range = zone.GetClampValuesRange();
            clampValidationOffset = CLAMP_VALIDATION_OFFSET;
        }
    }
    if (range == glm::vec2(minZ, maxZ)) clampValidationOffset = 0;
    return range;
}

// Without a camera or raycaster it returns the pet's own position, so Lift gets a zero clickOffset
// and the pet keeps its x.
glm::vec3 MapPetDragController::FingerInWorld(glm::vec2 _finger) const {
    if (!cam) return transform().position();
    auto* raycaster = cam->object().GetComponent<PerspectiveRaycaster>();
    if (!raycaster) return transform().position();
    float depth = std::abs(transform().position().z - raycaster->transform().position().z);
    return raycaster->ScreenToWorldPosition({_finger, 0.0f}, depth);
}

float MapPetDragController::DepthOfFinger(glm::vec2 _finger) const {
    // Touch y is turned round to count from the bottom. With a band of 50 to 300, a finger 175
    // pixels up is halfway and gives depth 3 of 0 to 6.
    float aboveBottom = float(engine::Screen::height()) - _finger.y;
    return ExtensionMethods::Remap(aboveBottom, minScreenY, maxScreenY, minZ, maxZ);
}

// Records how far the pet stands from the finger, so that it does not jump to it when lifted. A
// pet at z 4 under a finger at depth 2.5 gets a zOffset of 1.5.
void MapPetDragController::Lift(glm::vec2 _finger) {
    glm::vec3 position = transform().position();
    zOffset = position.z - std::clamp(DepthOfFinger(_finger), minZ, maxZ);
    clickOffset = position - FingerInWorld(_finger);
}

void MapPetDragController::UpdateCamera() {
    CameraMovementController* pan = CameraMovementController::instance();
    if (!cam || !pan) return;
    glm::vec3 position = transform().position();
    // In perspective the visible width depends on distance, so the pan lines are measured at the
    // pet's own depth.
    float depth = position.z - camZ;
    leftCornerX = cam->ViewportToWorldPoint({PAN_LINE_LEFT, kPanLineHeight, depth}).x;
    rightCornerX = cam->ViewportToWorldPoint({PAN_LINE_RIGHT, kPanLineHeight, depth}).x;
    float step = engine::Time::delta() * camAdjustmentSpeed;
    glm::vec3 eye = pan->transform().position();
    // The clamp in Update can leave the pet exactly on maxX, short of the pan line; the equality
    // test keeps the map panning then.
    if (position.x > rightCornerX || position.x == maxX) {
        // A pet 0.4 past the line pans at factor 1, one 1.2 past it at 1.2 and one 3 past it at
        // 1.5.
        float factor = std::clamp(std::abs(rightCornerX - position.x), MIN_PAN_FACTOR, MAX_PAN_FACTOR);
        pan->UpdatePosition(eye + glm::vec3(factor * step, 0, 0));
    } else if (position.x < leftCornerX || position.x == minX) {
        float factor = std::clamp(std::abs(leftCornerX - position.x), MIN_PAN_FACTOR, MAX_PAN_FACTOR);
        pan->UpdatePosition(eye - glm::vec3(factor * step, 0, 0));
    }
}
