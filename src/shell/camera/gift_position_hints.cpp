/*
 * While the hint is enabled, hides the arrows if a listed target is in view and otherwise points
 * one at the nearest target. Adding a target enables the hint, removing the last one disables it,
 * and a dress-up pauses it without touching hintEnabled. Moving the camera disables it for the
 * length of the glide, and a delayed call enables it again.
 */
#include "shell/camera/gift_position_hints.hpp"

#include "engine/render/camera.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/hint_arrows.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/game/scenes.hpp"

#include <algorithm>
#include <cmath>

namespace {
// How much a target's height and depth widen the distance at which it still counts as in view.
constexpr float kHeightReach = 0.5f;
constexpr float kDepthReach = 0.4f;
// In the cats room the gift arrows wait for the pets' tutorial to reach this step.
constexpr int kTutorialDoneProgress = 5;

camera_hints::Arrows ArrowsOf(const GiftPositionHints& hints) {
    return {hints.leftArrow, hints.rightArrow};
}

glm::vec3 CameraPosition() {
    auto* camera = CameraMovementController::instance();
    return camera ? camera->GetCurrentPosition() : glm::vec3(0.0f);
}
}  // namespace

void GiftPositionHints::Start() {
    // Scaled in place, so a value set after this is used as it stands. On a 4:3 screen 6 becomes 6
    // * 1.333 / 1.778 = 4.5.
    proximityArea *= engine::Screen::aspect() / REFERENCE_ASPECT;
}

void GiftPositionHints::Update() {
    if (!hintEnabled || dressupActive) return;
    bool catsRoom = object().scene().name() == SceneName(Scenes::CatsRoom);
    if (catsRoom && RoomHooks::TutorialProgress() < kTutorialDoneProgress) return;
    glm::vec3 camera = CameraPosition();
    if (AtLeastOneTargetWithinProximity(camera)) {
        HideArrows();
        return;
    }
    // No target is in view here, so the search covers the whole list. With the camera at 0, a
    // reach of 6 and floor targets at -9 and 7, 7 is nearer and its positive difference picks the
    // right arrow.
    if (auto nearest = FindNearestTargetNotInProximity(camera)) ArrowsOf(*this).Point(nearest->x - camera.x);
}

void GiftPositionHints::AssignToArrowHint(glm::vec3 _targetPos) {
    targetPositions.push_back(_targetPos);
    EnableHints();
}

void GiftPositionHints::RemoveFromArrowHint(glm::vec3 _targetPos) {
    // Matches by exact equality and removes one entry, so the caller passes the very position it
    // added.
    auto found = std::find(targetPositions.begin(), targetPositions.end(), _targetPos);
    if (found != targetPositions.end()) targetPositions.erase(found);
    if (!targetPositions.empty()) return;
    // A pending call from a glide would otherwise enable the hint again with no targets left.
    engine::tween::Cancel(enableHintsTweenId);
    enableHintsTweenId = 0;
    HideArrows();
    hintEnabled = false;
}

void GiftPositionHints::SetDressupState(bool _isActive) {
    dressupActive = _isActive;
    if (_isActive) HideArrows();
}

void GiftPositionHints::HideArrows() {
    if (leftArrow && rightArrow) ArrowsOf(*this).Hide();
}

void GiftPositionHints::MoveCameraToTarget() {
    auto nearest = FindNearestTargetNotInProximity(CameraPosition());
    if (!nearest) return;
    engine::Ref<GiftPositionHints> self(this);
    auto reenable = [self] {
        if (self) self->EnableHints();
    };
    engine::TweenId delayed =
        camera_hints::MoveCameraTo(nearest->x, cameraMoveDuration, hintEnabled, ArrowsOf(*this), *this, reenable);
    // 0 means no call was scheduled, as on a second tap during a glide; the earlier id is kept so
    // that the pending call can still be cancelled.
    if (delayed) enableHintsTweenId = delayed;
}

bool GiftPositionHints::IsTargetNotWithinProximity(glm::vec3 position, glm::vec3 target) const {
    // With an area of 6, a target at height 2 and depth 5 has a reach of 6 + 1 + 2 = 9: in view at
    // an X distance of 8, out of view at 10.
    float reach = proximityArea + kHeightReach * target.y + kDepthReach * target.z;
    return std::abs(target.x - position.x) > reach;
}

bool GiftPositionHints::AtLeastOneTargetWithinProximity(glm::vec3 position) const {
    return std::any_of(targetPositions.begin(), targetPositions.end(),
                       [&](glm::vec3 target) { return !IsTargetNotWithinProximity(position, target); });
}

std::optional<glm::vec3> GiftPositionHints::FindNearestTargetNotInProximity(glm::vec3 position) const {
    std::optional<glm::vec3> nearest;
    for (glm::vec3 target : targetPositions) {
        if (!IsTargetNotWithinProximity(position, target)) continue;
        if (!nearest || std::abs(target.x - position.x) < std::abs(nearest->x - position.x)) nearest = target;
    }
    return nearest;
}
