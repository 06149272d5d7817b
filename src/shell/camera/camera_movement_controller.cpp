/*
 * Drags the camera sideways with the finger, lets it glide on afterwards and holds its X between
 * limits narrowed by half the view's width. Each Update derives the limits, leaves early when
 * nothing could change, asks the gate, then follows the finger or ends the pan and clamps the
 * result. The pan, the inertia routine and the programmed glide move the same transform, so a new
 * pan stops the other two.
 */
#include "shell/camera/camera_movement_controller.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/panels_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <algorithm>
#include <cmath>

namespace {
// The pets' tutorial runs in part of the room until its progress reaches this step.
constexpr int kTutorialDoneProgress = 5;

// Without a panels controller no panel counts as open, so its absence does not close the gate.
bool AnyPanelEnabled() {
    PanelsController* panels = PanelsController::instance();
    return panels && panels->AnyPanelEnabled();
}
}  // namespace

void CameraMovementController::Awake() {
    MonoSingleton::Awake();
    // An instance that is not registered must leave the static flag alone, since it is shared with
    // the one that is.
    if (!registered()) return;
    minX = initMinX;
    maxX = initMaxX;
    // A new scene starts with no pan under way.
    cameraListening = false;
}

void CameraMovementController::OnDestroy() {
    // A pan cut short by a scene change must not keep the next scene's taps ignored.
    if (registered()) cameraListening = false;
    MonoSingleton::OnDestroy();
}

void CameraMovementController::Start() {
    currentBeginThreshold = movementBeginThreshold;
    // A camera assigned beforehand is kept. If none is found, GetCamOffset gives 0 and the limits
    // apply to the camera's centre.
    if (!cam) cam = object().GetComponent<engine::Camera>();
}

bool CameraMovementController::GateClosed() const {
    // Tested first, so the question about the pointer is not asked while something else holds the
    // finger.
    if (!canMove) return true;
    if (!usedInRoom) return AnyPanelEnabled();
    return GameManager::IsPointerOverUI() || AnyPanelEnabled() || GameManager::IsGamePaused();
}

bool CameraMovementController::NothingToDo() const {
    if (!NoActiveClicks() || cameraListening) return false;
    // While the tutorial runs, Update must get to its last line to put tutorialMaxX into initMaxX.
    // Once the two are equal, idle frames can be skipped again.
    if (usedInRoom && RoomHooks::TutorialProgress() < kTutorialDoneProgress && initMaxX != tutorialMaxX) return false;
    float x = transform().position().x;
    // UpdatePosition moves nothing while the wardrobe is open, so an X outside the limits is then
    // no reason to go on.
    return DressUp::DressupController::IsActive() || ClampedX(x) == x;
}

float CameraMovementController::ClampedX(float x) const {
    // A view wider than the limits sits in their middle rather than past one edge.
    return minX <= maxX ? std::clamp(x, minX, maxX) : (minX + maxX) * 0.5f;
}

void CameraMovementController::Update() {
    // Derived afresh each frame, so a new screen size or a changed clamp takes effect at once.
    // Limits of -10 and 10 with a half width of 4 let the centre run from -6 to 6.
    float offset = GetCamOffset();
    minX = initMinX + offset;
    maxX = initMaxX - offset;
    // The gate asks the interface what is under the pointer, which costs a raycast of every canvas and collider; when
    // nothing follows whatever it answers, it need not be asked.
    if (NothingToDo()) return;
    if (GateClosed()) {
        // The pan is dropped without EndPan, so a pan stopped by the gate starts no inertia.
        cameraListening = false;
        return;
    }
    const auto& touches = engine::Input::touches();
    if (engine::Input::GetMouseButton(0) || !touches.empty()) {
        timeSinceTouchDown += engine::Time::delta();
        bool longTouch = timeSinceTouchDown >= TIME_FOR_LONG_TOUCH;
        // Once the timer reaches 0.4 seconds the default threshold falls from 5 to 1, so a much
        // slower finger moves the camera.
        currentBeginThreshold =
            longTouch ? movementBeginThreshold / kLongTouchThresholdDivisor : movementBeginThreshold;
    }
    if (!touches.empty())
        FollowFinger();
    else if (cameraListening)
        EndPan();
    // FollowFinger and Inertia write X without clamping; this brings it back inside the limits.
    UpdatePosition(transform().position());
    if (usedInRoom && RoomHooks::TutorialProgress() < kTutorialDoneProgress) initMaxX = tutorialMaxX;
}

void CameraMovementController::FollowFinger() {
    const auto& touches = engine::Input::touches();
    glm::vec2 first = touches.front().delta;
    // A movement is ignored only when both axes are within the threshold, so a vertical swipe also
    // starts a pan, though only X is moved.
    if (std::abs(first.x) <= currentBeginThreshold && std::abs(first.y) <= currentBeginThreshold) return;
    cameraListening = true;
    StopMoving();
    // A programmed glide gives way to the finger as well.
    engine::tween::Cancel(glide_);
    // Negated so that the scene goes along with the finger: 20 pixels to the right at a
    // sensitivity of 0.015 move the camera 0.3 to the left.
    latestDelta = -touches.back().delta * cameraSensitivityAndroid;
    glm::vec3 position = transform().position();
    position.x += latestDelta.x;
    transform().SetPosition(position);
}

void CameraMovementController::EndPan() {
    cameraListening = false;
    timeSinceTouchDown = 0.0f;
    if (std::abs(latestDelta.x) > INERTIA_BEGIN_THRESHOLD || std::abs(latestDelta.y) > INERTIA_BEGIN_THRESHOLD) {
        StopMoving();
        inertia_ = StartRoutine(Inertia());
    }
    latestDelta = glm::vec2(0.0f);
}

// The speed starts at the last movement times inertiaForce and is divided each frame until its X
// part is within inertiaBeginThresh: a movement of 0.3 gives 18, then about 16.4 and 14.9.
// speedDecreaseSpeed must be above 1, or the speed would not fall and the loop would not end.
engine::Routine CameraMovementController::Inertia() {
    glm::vec2 direction = inertiaForce * latestDelta;
    while (std::abs(direction.x) > inertiaBeginThresh) {
        direction /= speedDecreaseSpeed;
        glm::vec3 local = transform().localPosition();
        local.x += direction.x * engine::Time::delta();
        transform().SetLocalPosition(local);
        co_await engine::EndOfFrame();
    }
}

// Stops the inertia only; a programmed glide runs on, which is why FollowFinger cancels glide_
// itself.
void CameraMovementController::StopMoving() {
    StopRoutine(inertia_);
    inertia_ = {};
}

void CameraMovementController::UpdatePosition(glm::vec3 _newPos) {
    if (DressUp::DressupController::IsActive()) return;
    _newPos.x = ClampedX(_newPos.x);
    transform().SetPosition(_newPos);
}

void CameraMovementController::UpdateHorizontalPosition(float _xPos) {
    glm::vec3 position = transform().position();
    position.x = _xPos;
    UpdatePosition(position);
}

void CameraMovementController::UpdateHorizontalPosition(float _xPos, float _duration) {
    if (DressUp::DressupController::IsActive()) return;
    engine::tween::Cancel(glide_);
    engine::Ref<CameraMovementController> self(this);
    // The target may lie outside the limits: each step is clamped, so the camera waits at the edge
    // while the tween runs out.
    glide_ = engine::tween::Value(*this, transform().position().x, _xPos, _duration, [self](float x) {
        if (self) self->UpdateHorizontalPosition(x);
    });
}

void CameraMovementController::ScrollToTheLeftSideIn(float _duration) {
    // The target is minX as it stands at the call; later changes of the limits act only through
    // the clamping of each step.
    UpdateHorizontalPosition(minX, _duration);
}

glm::vec3 CameraMovementController::GetCurrentPosition() const {
    return transform().position();
}

// Projects the middle and the left edge of the viewport at depth minZ and takes their distance in
// X. The viewport holds fractions of the screen, so a full view on a screen 1920 wide samples
// pixels 960 and 0.
float CameraMovementController::GetCamOffset() const {
    if (!cam) return 0.0f;
    float width = float(engine::Screen::width());
    float height = float(engine::Screen::height());
    const glm::vec4& view = cam->viewport;
    float middleY = (view.y + view.w * 0.5f) * height;
    glm::vec3 centre = cam->ScreenToWorldPoint({(view.x + view.z * 0.5f) * width, middleY, minZ});
    glm::vec3 left = cam->ScreenToWorldPoint({view.x * width, middleY, minZ});
    return centre.x - left.x;
}

// Scales the authored limits, because Update overwrites minX and maxX each frame. -10 and 10
// become -13 and 13, and DecreaseXClamps divides by the same factor to undo it.
void CameraMovementController::IncreaseXClamps() {
    initMinX *= kClampsFactor;
    initMaxX *= kClampsFactor;
}

void CameraMovementController::DecreaseXClamps() {
    initMinX /= kClampsFactor;
    initMaxX /= kClampsFactor;
}

bool CameraMovementController::NoActiveClicks() {
    return engine::Input::touches().empty() && !engine::Input::GetMouseButton(0);
}
