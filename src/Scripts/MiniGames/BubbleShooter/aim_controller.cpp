/*
 * Turns touch drags into a sideways place for the aim bone and, from that, an angle for the hand.
 * Update tests the drag against a threshold, moves the bone and calls OnAim, which tells the level
 * manager that the aim is not done, turns the hand and records the hint as shown. Releasing the
 * button reports the aim as done. A missing scene object or manager skips just its own step.
 */
#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"

#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "framework/core/extension_methods.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <algorithm>
#include <cmath>

using MiniGames::BubbleShooter::LevelManager;

void AimController::Start() {
    currentBeginThreshold = MOVEMENT_BEGIN_THRESHOLD;
    hintHandBrushShown = SavedStats::GetStat(HINT_STAT, 0) == 1;
}

void AimController::Update() {
    if (hintHandBrush) hintHandBrush->SetActive(!aimLearnt && !hintHandBrushShown);
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    LevelManager* manager = LevelManager::instance();
    bool held = engine::Input::GetMouseButton(0) || !touches.empty();
    if (held && manager && !manager->GetGamePaused() && !touches.empty()) {
        glm::vec2 delta = touches.front().delta;
        // A vertical drag counts too, unless the hand is within STILL_ANGLE of 0: with the
        // threshold at 2, a delta of (0, 5) is a drag at 10 degrees but not at 1.
        bool drag = std::abs(delta.x) > currentBeginThreshold ||
                    (std::abs(delta.y) > currentBeginThreshold && !StopEulerChangeY());
        if (drag && aimBone) {
            latestDelta = touches.back().delta * sensitivityAndroid;
            glm::vec3 bone = aimBone->transform().localPosition();
            bone.x += latestDelta.x;
            aimBone->transform().SetLocalPosition(bone);
            OnAim();
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && manager) manager->SetAimDone(true);
    ClampAimBonePos();
}

void AimController::OnAim() {
    if (LevelManager* manager = LevelManager::instance()) manager->SetAimDone(false);
    SetEulerAngles();
    aimLearnt = true;
    SavedStats::SetStat(HINT_STAT, 1);
}

void AimController::SetEulerAngles() {
    if (!aimBone || !hand) return;
    float angle = ExtensionMethods::Remap(aimBone->transform().localPosition().x, aimRange.x, aimRange.y,
                                          rotationRange.x, rotationRange.y);
    // Update clamps the bone after OnAim, so its place may still lie outside aimRange here.
    angle = std::clamp(angle, rotationRange.x, rotationRange.y);
    hand->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
}

void AimController::ClampAimBonePos() {
    if (!aimBone) return;
    glm::vec3 bone = aimBone->transform().localPosition();
    bone.x = std::clamp(bone.x, aimRange.x, aimRange.y);
    aimBone->transform().SetLocalPosition(bone);
}

bool AimController::StopEulerChangeY() const {
    if (!hand) return false;
    // Adding 360 first makes small negative angles comparable: -2 becomes 358, which is above 357
    // and counts as still.
    float angle = std::fmod(hand->transform().localEulerAngles().z + 360.0f, 360.0f);
    return angle < STILL_ANGLE || angle > 360.0f - STILL_ANGLE;
}
