/*
 * Keeps an arrow pointing to the side where the target lies while hints are enabled and the camera
 * is not yet near it. ShowArrowHint sets the target and enables the hints, Update then aims or
 * hides the arrow each frame, and MoveCameraToTarget hands the move to camera_hints with a
 * callback that enables the hints again.
 */
#include "shell/camera/camera_position_hints.hpp"

#include "shell/camera/hint_arrows.hpp"

#include <cmath>

namespace {
camera_hints::Arrows ArrowsOf(const CameraPositionHints& hints) {
    return {hints.leftArrow, hints.rightArrow};
}
}  // namespace

void CameraPositionHints::Start() {
    HideArrows();
    HideGiftIcons();
}

void CameraPositionHints::Update() {
    if (!hintEnabled) return;
    // The sign gives the side. A target at 12 and a camera at 5 give 7, so the arrow shows; with
    // the camera at 8 the distance is exactly 4 and the arrows hide.
    float towards = targetPos.x - camera_hints::CameraX();
    if (std::abs(towards) <= proximityArea)
        HideArrows();
    else
        ArrowsOf(*this).Point(towards);
}

void CameraPositionHints::ShowArrowHint(glm::vec3 _targetPos, bool _showGiftIcon) {
    // False leaves icons that are already shown as they are; HideGiftIcons turns them off.
    if (_showGiftIcon) ShowGiftIcons();
    targetPos = _targetPos;
    HideArrows();
    ArrowsOf(*this).Point(targetPos.x - camera_hints::CameraX());
    EnableHints();
}

void CameraPositionHints::DisableHints() {
    // A pending callback has to be cancelled, or it would turn the hints on again after this call.
    engine::tween::Cancel(enableHintsTweenId);
    enableHintsTweenId = 0;
    HideArrows();
    hintEnabled = false;
}

void CameraPositionHints::HideArrows() {
    ArrowsOf(*this).Hide();
}

void CameraPositionHints::ShowGiftIcons() {
    SetGiftIcons(true);
}

void CameraPositionHints::HideGiftIcons() {
    SetGiftIcons(false);
}

void CameraPositionHints::SetGiftIcons(bool shown) {
    for (const auto& icon : giftIcons)
        if (icon) icon->SetActive(shown);
}

void CameraPositionHints::MoveCameraToTarget() {
    engine::Ref<CameraPositionHints> self(this);
    auto reenable = [self] {
        if (self) self->EnableHints();
    };
    engine::TweenId delayed =
        camera_hints::MoveCameraTo(targetPos.x, cameraMoveDuration, hintEnabled, ArrowsOf(*this), *this, reenable);
    // A zero id is not stored, so an earlier one stays within reach of DisableHints.
    if (delayed) enableHintsTweenId = delayed;
}

void CameraPositionHints::MoveCameraToTarget(glm::vec3 _targetPos) {
    targetPos = _targetPos;
    MoveCameraToTarget();
}
