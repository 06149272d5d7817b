/*
 * Carries a pet from press to release. A press that passes the checks claims the pickup flag,
 * stops the camera's own movement and marks the pet as dragged; Update then waits out the
 * threshold, lifts the pet once and moves it after the finger. A pointer-up event and an empty
 * touch list both end in PerformPlacement, which undoes the press before it asks the pet for a
 * spot. Start has to run first, since it fills the depth band, the camera and the base limits that
 * Update works from.
 */
#include "pets/pet_drag_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "framework/core/extension_methods.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_need.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/room_geometry.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Until the cats room's tutorial passes this step, pets may not be carried past the tutorial's right limit.
constexpr int kLastTutorialStepWithShortRoom = 3;
constexpr const char* kTutorialProgressStat = "tutorial_progress";
// The pan lines lie at the middle of the screen's height.
constexpr float kPanLineHeight = 0.5f;

float Remap(float value, float from1, float to1, float from2, float to2) {
    return ExtensionMethods::Remap(value, from1, to1, from2, to2);
}
}  // namespace

void PetDragController::Start() {
    // Both bounds come from the width, in pixels above the screen's bottom: with the default
    // yRemap a screen 1920 wide gets a band from 364.8 to 518.4, whatever its height.
    minScreenY = yRemap.x * float(engine::Screen::width());
    maxScreenY = yRemap.y * float(engine::Screen::width());
    cam = engine::Camera::main();
    if (cam) camZ = cam->transform().position().z;
    petBehaviour = object().GetComponent<Pet::PetBehaviour>();
    if (SavedStats::GetStat(kTutorialProgressStat, 0) <= kLastTutorialStepWithShortRoom &&
        ScenesManagement::IsActiveScene({Scenes::CatsRoom}))
        maxX = tutorialMaxX;
    // Taken after the tutorial's limit is applied, because Update rebuilds maxX from this value
    // and would otherwise bring the full room back.
    initMaxX = maxX;
    initMinX = minX;
}

void PetDragController::OnPointerDown(engine::PointerEventData&) {
    if (!petBehaviour) return;
    PanelsController* panels = PanelsController::instance();
    // Comes before the checks below, so a press can move the bath on even when the pet may not be
    // picked up.
    if (!panels || !panels->AnyPanelEnabled()) petBehaviour->ChangeBathSequenceStep();
    // An egg is never carried, whatever its state says.
    if (GameManager::InputShouldBeBlocked() || petBehaviour->IsBaby() || PetIsBusy() || anyObjectIsClicked) return;
    anyObjectIsClicked = true;
    lastPickedObject = this;
    // Each new pickup may be granted one offset again; see CanOffset.
    offsetGranted = false;
    clicked = true;
    // The room holds still under a finger that went down on a pet, so a child who presses and moves at once carries
    // the pet instead of panning the view away from it during the hold.
    CameraMovementController::canMove = false;
    petBehaviour->SetState(Pet::State::Dragged);
    petBehaviour->OnPetPickUp(true);
}

void PetDragController::OnPointerUp(engine::PointerEventData&) {
    // Update may already have put the pet down on an empty touch list; clicked is false by then,
    // so the placement does not run twice.
    if (clicked) PerformPlacement();
}

void PetDragController::Update() {
    UpdateNeedTouchArea();
    float z = transform().position().z;
    // Rebuilt from the starting limits so the change does not add up over frames. With a limit of
    // 14, a factor of 0.5 and a depth of 4, maxX becomes 16; minX moves the other way.
    maxX = initMaxX + z * maxXModByZ;
    minX = initMinX - z * minXModByZ;
    if (!clicked || !petBehaviour || petBehaviour->IsBaby() || !canDrag) return;
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    // No finger is left although no pointer-up was handled, so the pet is put down here instead of
    // staying held.
    if (touches.empty()) {
        PerformPlacement();
        return;
    }
    // Counts from the press, threshold included. With the defaults a hold of 0.18 seconds lifts
    // the pet but is still too short for DraggedLongEnough.
    timeSinceHold += engine::Time::delta();
    if (hasPickupThreshold && timeSinceHold <= holdThreshold) return;
    glm::vec2 finger = touches.front().position;
    CameraMovementController::canMove = false;
    PanAtEdges(finger);
    if (!lifted) {
        Lift(finger);
        lifted = true;
    }
    FollowFinger(finger);
}

bool PetDragController::AnyNeedTouchAreaShown() {
    for (const PetDragController* pet : engine::Engine::Current().FindAll<PetDragController>())
        if (pet->needTouchArea && pet->needTouchArea->activeSelf()) return true;
    return false;
}

void PetDragController::UpdateNeedTouchArea() {
    if (!needTouchArea) return;
    const PetUiModule* ui = petBehaviour ? petBehaviour->GetUiModule() : nullptr;
    // A non-null ui implies that petBehaviour is set, which the calls after it and PetIsBusy rely
    // on.
    const bool asking = ui && ui->NeedTagIsActive() && !petBehaviour->IsBaby() && !PetIsBusy() && !clicked;
    if (needTouchArea->activeSelf() != asking) needTouchArea->SetActive(asking);
}

void PetDragController::LateUpdate() {
    // While any pet shows its wide touch area, the pets' own colliders rise above it, so that a press on a pet still
    // lands on that pet, and the nearer of a pet and a bowl answers as before.
    if (!petBehaviour || !petBehaviour->collidersHolder) return;
    const int priority = AnyNeedTouchAreaShown() ? room_geometry::NEED_FURNITURE_PICK_PRIORITY : 0;
    // The wide area's own object is skipped, so raising the body colliders puts them ahead of it
    // instead of level with it.
    for (engine::Collider* collider : petBehaviour->collidersHolder->GetComponentsInChildren<engine::Collider>(true))
        if (&collider->object() != needTouchArea.get()) collider->pickPriority = priority;
}

void PetDragController::PerformPlacement() {
    CameraMovementController::canMove = true;
    // Place stores the length of this hold before the pet looks for a spot, so DraggedLongEnough
    // speaks of the hold that just ended.
    Place();
    if (petBehaviour) petBehaviour->PlacePetToAvailableSpot(true);
}

void PetDragController::Place() {
    // The flags are cleared before Put, so the listeners of onPut find the pet no longer held.
    anyObjectIsClicked = false;
    lifted = false;
    clicked = false;
    Put();
    prevHoldTime = timeSinceHold;
    timeSinceHold = 0;
}

void PetDragController::Put() {
    if (petBehaviour) petBehaviour->SetState(Pet::State::Idling);
    onPut.Emit();
}

engine::Connection PetDragController::SubscribeToOnPut(engine::Id _owner, std::function<void()> _action) {
    return onPut.Connect(_owner, std::move(_action));
}

void PetDragController::RemoveListenerFromOnPut(engine::Connection _connection) {
    onPut.Disconnect(_connection);
}

bool PetDragController::PetIsBusy() const {
    // A pet barred from dragging counts as busy, which also hides its touch area. Past this line
    // petBehaviour must be set.
    if (!canDrag) return true;
    return petBehaviour->IsBusy() && !petBehaviour->IsPetWalking();
}

bool PetDragController::CanPerformAction(Pet::State _state) const {
    if (!petBehaviour) return false;
    Pet::PetNeed* need = petBehaviour->GetNeed(_state);
    return need && need->CanPerform();
}

bool PetDragController::CanOffset(bool _finishedAction) const {
    bool lastPicked = lastPickedObject.get() == static_cast<const PickupObject*>(this);
    // After SetOffset this stays false until the next press on the pet. SetOffset does not check
    // it, so the caller asks here first.
    return (lastPicked || _finishedAction) && !clicked && !offsetGranted;
}

void PetDragController::SetOffset(glm::vec3 _offset) {
    transform().Translate(_offset);
    offsetGranted = true;
}

glm::vec2 PetDragController::GetCurrentClampValuesRange() const {
    return ObjectDragController::ClampValuesRangeAt(transform().position().x, minZ, maxZ, clampOverrideZones);
}

glm::vec3 PetDragController::FingerInWorld(glm::vec2 _finger) const {
    // Without a camera or raycaster the finger is taken to be at the pet itself, so its x stays
    // put while it is held.
    if (!cam) return transform().position();
    auto* raycaster = cam->object().GetComponent<PerspectiveRaycaster>();
    if (!raycaster) return transform().position();
    float depth = std::abs(transform().position().z - raycaster->transform().position().z);
    return raycaster->ScreenToWorldPosition({_finger, 0.0f}, depth);
}

float PetDragController::DepthOfFinger(glm::vec2 _finger) const {
    // Touch y runs down from the top, so it is flipped: y 700 on a screen 1080 high is 380 above
    // the bottom.
    float aboveBottom = float(engine::Screen::height()) - _finger.y;
    return Remap(aboveBottom, minScreenY, maxScreenY, minZ, maxZ);
}

void PetDragController::Lift(glm::vec2 _finger) {
    glm::vec3 position = transform().position();
    position.y = 0;
    transform().SetPosition(position);
    // Keeps the pet from jumping in depth when lifted: a pet at 3 with the finger at depth 1 gets
    // an offset of 2, which FollowFinger adds back.
    zOffset = position.z - std::clamp(DepthOfFinger(_finger), minZ, maxZ);
    clickOffset = position - FingerInWorld(_finger);
    onLift.Emit();
}

void PetDragController::FollowFinger(glm::vec2 _finger) {
    glm::vec3 position = transform().position();
    glm::vec3 finger = FingerInWorld(_finger);
    float depth = DepthOfFinger(_finger);
    glm::vec2 range = GetCurrentClampValuesRange();
    // The range is shifted by zOffset so that the pet, not the finger, stays inside it: for 0 to 4
    // and an offset of 2 the finger is held to -2 to 2. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    depth = std::clamp(depth, range.x - zOffset, std::max(range.x - zOffset, range.y - zOffset));
    transform().SetPosition(
        {std::clamp(finger.x + clickOffset.x, minX, std::max(minX, maxX)), position.y, depth + zOffset});
}

void PetDragController::PanAtEdges(glm::vec2 _finger) {
    CameraMovementController* pan = CameraMovementController::instance();
    if (!cam || !pan) return;
    glm::vec3 position = transform().position();
    float depth = position.z - camZ;
    leftCornerX = cam->ViewportToWorldPoint({PAN_LINE_LEFT, kPanLineHeight, depth}).x;
    rightCornerX = cam->ViewportToWorldPoint({PAN_LINE_RIGHT, kPanLineHeight, depth}).x;
    // The pet, or the finger that holds it off-centre, past a line: a finger held at the window's edge scrolls the
    // room wherever on the pet it took hold.
    const float fingerX = FingerInWorld(_finger).x;
    const float rightmost = std::max(position.x, fingerX);
    const float leftmost = std::min(position.x, fingerX);
    float step = engine::Time::delta() * camAdjustmentSpeed;
    glm::vec3 eye = pan->transform().position();
    // The speed grows with the distance past the line up to the cap: at the default speed of 6,
    // half a unit past gives 3 units a second, and 1.5 or more gives 9.
    if (rightmost > rightCornerX)
        pan->UpdatePosition(eye + glm::vec3(std::min(rightmost - rightCornerX, MAX_PAN_FACTOR) * step, 0, 0));
    else if (leftmost < leftCornerX)
        pan->UpdatePosition(eye - glm::vec3(std::min(leftCornerX - leftmost, MAX_PAN_FACTOR) * step, 0, 0));
}
