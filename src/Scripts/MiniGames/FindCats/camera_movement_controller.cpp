/*
 * Each frame Update sizes the view, measures how far the camera may go, applies arrow scrolling
 * and dragging, and clamps the result. The intro runs as a chain of tweens, zoom out, mask growth,
 * zoom in, and FinishIntro ends it. The intro and the hint glide both set blockInput, which makes
 * Update return early so that nothing else moves the camera meanwhile. The range in minX and maxX
 * is centred on initialPos, so it is right only after that has been set for the present level.
 */
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"

#include "Scripts/MiniGames/FindCats/cat.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace MiniGames::FindCats {

void CameraMovementController::Start() {
    if (!registered()) return;
    if (!cam) cam = object().GetComponent<engine::Camera>();
    LevelManager* manager = LevelManager::instance();
    if (!cam || !manager) return;
    currentBeginThreshold = MOVEMENT_BEGIN_THRESHOLD;
    glm::vec3 at = transform().position();
    initialPos = {manager->GetCameraPosX(), at.y, at.z};
    cam->orthographicSize = GetAdjustedOrthographicSize(0);
    transform().SetPosition(initialPos);
    // The first level has no earlier mask to grow from, so its camera is ready at once, with no
    // input block.
    if (manager->GetCurrentLevelIndex() == 0) return;
    PlayIntro();
}

void CameraMovementController::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The flag is static and outlives this component; left set, it would make the next scene's
    // camera see a drag that has just ended.
    cameraListening = false;
}

void CameraMovementController::PlayIntro() {
    LevelManager* manager = LevelManager::instance();
    // Stays set through all the tweens of the intro; FinishIntro is what clears it.
    blockInput = true;
    manager->SetHintButtonInteractable(false);
    bool quick = manager->GetCurrentLevelIndex() == 1;
    float seconds = quick ? INTRO_QUICK_ZOOM_SECONDS : INTRO_ZOOM_SECONDS;
    // At level index 1 the zoom tween goes to the normal size in 0.01 seconds, so after the delay
    // the mask starts growing almost at once. Later levels first widen the view by ORTHO_OFFSET.
    float zoom = quick ? 0.0f : ORTHO_OFFSET;
    engine::Ref<CameraMovementController> self(this);
    engine::Ref<engine::Camera> camera = cam;
    engine::tween::Value(object(), cam->orthographicSize, GetAdjustedOrthographicSize(zoom), seconds,
                         [camera](float size) {
                             if (camera) camera->orthographicSize = size;
                         })
        .Delay(INTRO_DELAY)
        .Ease(engine::Ease::OutQuad)
        .OnComplete([self, seconds] {
            if (self) self->GrowMask(seconds);
        });
}

void CameraMovementController::GrowMask(float zoomSeconds) {
    LevelManager* manager = LevelManager::instance();
    engine::Object* mask = manager ? manager->GetMaskBackground() : nullptr;
    // Without a mask there is nothing to wait for, and the intro must still end here or the input
    // would stay blocked.
    if (!mask) {
        FinishIntro();
        return;
    }
    engine::tween::Scale(*mask, manager->GetCurrentMaskScale(), MASK_GROW_SECONDS).Ease(engine::Ease::OutQuad);
    engine::Ref<CameraMovementController> self(this);
    engine::tween::Move(*mask, manager->GetCurrentMaskPos(), MASK_GROW_SECONDS)
        .Ease(engine::Ease::OutQuad)
        .OnUpdate([self](float progress) {
            LevelManager* levels = LevelManager::instance();
            if (!self || !levels) return;
            glm::vec3 at = self->transform().position();
            // Moves by a share of the distance still left, not of the whole way, so the camera
            // closes in faster than the progress alone suggests. At progress 1 it stands exactly
            // on the level's x.
            at.x += (levels->GetCameraPosX() - at.x) * progress;
            self->transform().SetPosition(at);
        })
        .OnComplete([self, zoomSeconds] {
            if (!self || !self->cam) return;
            engine::Ref<engine::Camera> camera = self->cam;
            engine::tween::Value(self->object(), camera->orthographicSize, self->GetAdjustedOrthographicSize(0),
                                 zoomSeconds,
                                 [camera](float size) {
                                     if (camera) camera->orthographicSize = size;
                                 })
                .Ease(engine::Ease::OutQuad)
                .OnComplete([self] {
                    if (self) self->FinishIntro();
                });
        });
}

void CameraMovementController::FinishIntro() {
    LevelManager* manager = LevelManager::instance();
    glm::vec3 at = transform().position();
    // Centres the scroll range on where the level wants the camera; the next Update measures minX
    // and maxX from it.
    if (manager) initialPos = {manager->GetCameraPosX(), at.y, at.z};
    blockInput = false;
    // Also when the pause pop-up is up: the hint waits behind it, not for the next find.
    if (manager) manager->EnableHintButton();
}

// The orthographic size is half the view's height, so dividing by the aspect keeps the half width
// at screenViewWidth. With 8.9 and an aspect of 0.5 the size is 17.8; with an aspect of 2 it would
// be 4.45 and the minimum of 4.8 applies.
float CameraMovementController::GetAdjustedOrthographicSize(float offset) const {
    float aspect = cam ? cam->aspect() : 1.0f;
    return std::max(MIN_ORTHOGRAPHIC_SIZE, (screenViewWidth + offset) / aspect);
}

float CameraMovementController::GetCamOffset() const {
    return cam ? cam->orthographicSize * cam->aspect() : 0.0f;
}

void CameraMovementController::Update() {
    LevelManager* manager = LevelManager::instance();
    if (!cam || !manager) return;
    // Hiding the arrows also lets go of a held one through ScrollArrow::OnDisable, so no scrolling
    // resumes by itself after a pause.
    if (manager->IsGamePaused() || blockInput) {
        HideArrows();
        return;
    }
    cam->orthographicSize = GetAdjustedOrthographicSize(0);
    float half = GetCamOffset();
    float background = manager->GetBackgroundWidth();
    // The background width counts from the centre to one edge, like the half view it is compared
    // with. When the view covers it all there is no room to scroll.
    if (half >= background) {
        rangeKnown = false;
        HideArrows();
        return;
    }
    // Keeps the view's edges, not its centre, inside the picture. With the centre at 0, a
    // background of 20, no padding and a half view of 8.9, the camera may go from -11.1 to 11.1.
    minX = initialPos.x - (background + leftBackgroundWidthPadding) + half;
    maxX = initialPos.x + background + rightBackgroundWidthPadding - half;
    rangeKnown = true;
    // Comes before the scrolling, since it clears the hold of an arrow that has reached its end.
    PrepareArrows();
    float delta = engine::Time::delta();
    float speed = scrollToTheLeft ? -scrollSpeed : (scrollToTheRight ? scrollSpeed : 0.0f);
    if (speed != 0) transform().Translate({speed * delta, 0.0f, 0.0f});
    Drag(delta);
    glm::vec3 at = transform().position();
    // Runs after the arrows and the drag, so their overshoot is cut off in the same frame. The
    // glide knows no limits of its own and relies on this too.
    ClampPosition(at.x, at.y, at.z);
}

void CameraMovementController::Drag(float delta) {
    const auto& touches = engine::Input::touches();
    bool held = engine::Input::GetMouseButton(0) || !touches.empty();
    if (held) {
        timeSinceTouchDown += delta;
        // A quick touch must move more than 5 in a frame to count as a drag, which leaves room for
        // a shaky tap; once the held time reaches 0.4 seconds, more than 1 is enough.
        currentBeginThreshold =
            timeSinceTouchDown >= TIME_FOR_LONG_TOUCH ? LONG_TOUCH_BEGIN_THRESHOLD : MOVEMENT_BEGIN_THRESHOLD;
        if (!touches.empty()) {
            glm::vec2 first = touches.front().delta;
            if (std::abs(first.x) > currentBeginThreshold || std::abs(first.y) > currentBeginThreshold) {
                cameraListening = true;
                StopMoving();
                // The minus sign makes the picture follow the finger: a move of 100 to the right
                // shifts the camera 1.4 units to the left. The first touch decides whether it is a
                // drag, the last one supplies the distance.
                latestDelta = -touches.back().delta * cameraSensitivityAndroid;
                // Screen y grows downwards; only x moves the camera.
                transform().Translate({latestDelta.x, 0.0f, 0.0f});
            }
        }
    }
    // The last touch has been lifted after a drag. The movement of the last dragged frame decides
    // whether the camera glides on.
    if (touches.empty() && cameraListening) {
        cameraListening = false;
        timeSinceTouchDown = 0;
        if (std::abs(latestDelta.x) > INERTIA_BEGIN_THRESHOLD || std::abs(latestDelta.y) > INERTIA_BEGIN_THRESHOLD) {
            StopMoving();
            coasting_ = StartRoutine(ContinueToMove());
        }
        latestDelta = {0.0f, 0.0f};
    }
}

engine::Routine CameraMovementController::ContinueToMove() {
    glm::vec2 step = inertiaForce * latestDelta;
    // The step shrinks once per frame until it reaches the threshold, which needs a divisor above
    // 1. From 0.28, dividing by 1.1 brings it below 0.05 on the 19th pass.
    while (std::abs(step.x) > inertiaBeginThresh) {
        step /= speedDecreaseSpeed;
        transform().Translate({step.x * engine::Time::delta(), 0.0f, 0.0f});
        co_await engine::EndOfFrame();
    }
}

void CameraMovementController::StopMoving() {
    StopRoutine(coasting_);
    coasting_ = {};
}

void CameraMovementController::PrepareArrows() {
    float x = transform().position().x;
    bool left = x > minX + leftBackgroundWidthPadding;
    bool right = x < maxX - rightBackgroundWidthPadding;
    if (leftArrow) leftArrow->SetActive(left);
    if (rightArrow) rightArrow->SetActive(right);
    if (!left) scrollToTheLeft = false;
    if (!right) scrollToTheRight = false;
}

void CameraMovementController::HideArrows() {
    if (leftArrow) leftArrow->SetActive(false);
    if (rightArrow) rightArrow->SetActive(false);
}

void CameraMovementController::ClampPosition(float x, float y, float z) {
    // std::clamp requires that the upper bound is not below the lower one. Should the range be
    // inverted, the camera stays at minX.
    transform().SetPosition({std::clamp(x, minX, std::max(minX, maxX)), y, z});
}

void CameraMovementController::MoveCameraToBunny(Cat& cat) {
    // With the whole uncovered part in view there is no range to keep to, and nothing to move to.
    if (!rangeKnown) return;
    // Update stands aside during the glide, so neither a drag nor an arrow can pull against the
    // tween.
    blockInput = true;
    glm::vec3 at = transform().position();
    float catX = cat.transform().position().x;
    // Stops at the edge of the range for a cat near the border: with maxX at 11.1, a cat at 15
    // brings the camera to 11.1 only.
    float targetX = catX > at.x ? std::min(maxX, catX) : std::max(minX, catX);
    StopMoving();
    engine::Ref<CameraMovementController> self(this);
    engine::tween::Move(*this, {targetX, at.y, at.z}, HINT_MOVE_SECONDS).Ease(engine::Ease::OutQuad).OnComplete([self] {
        if (self) self->blockInput = false;
    });
}

void ScrollArrow::OnPointerDown(engine::PointerEventData&) {
    Hold(true);
}

void ScrollArrow::OnPointerUp(engine::PointerEventData&) {
    Hold(false);
}

// An arrow hidden under the finger may get no pointer-up, and the camera would keep scrolling that
// way.
void ScrollArrow::OnDisable() {
    Hold(false);
}

void ScrollArrow::Hold(bool held) {
    CameraMovementController* camera = CameraMovementController::instance();
    if (!camera) return;
    if (toTheLeft)
        camera->ScrollToTheLeft(held);
    else
        camera->ScrollToTheRight(held);
}

bool CameraMovementController::NoActiveClicks() {
    return engine::Input::touches().empty();
}

}  // namespace MiniGames::FindCats
