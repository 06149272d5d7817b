// The room tutorial's pointer at something off screen: an arrow at the left or right edge that points towards one
// target, optionally with gift icons, and a tap on it glides the camera there.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <vector>

class CameraPositionHints : public MonoSingleton<CameraPositionHints> {
public:
    engine::Ref<engine::Object> leftArrow;
    engine::Ref<engine::Object> rightArrow;
    // Shown beside the arrow when asked.
    std::vector<engine::Ref<engine::Object>> giftIcons;
    float cameraMoveDuration = 0.8f;
    // The arrows hide while the camera's X is this close to the target's.
    float proximityArea = 4.0f;
    glm::vec3 targetPos{0.0f};
    bool hintEnabled = false;
    engine::TweenId enableHintsTweenId = 0;

    void Start() override;
    void Update() override;

    void ShowArrowHint(glm::vec3 _targetPos, bool _showGiftIcon);
    void DisableHints();
    void EnableHints() { hintEnabled = true; }
    void HideArrows();
    void ShowGiftIcons();
    void HideGiftIcons();
    void MoveCameraToTarget();
    void MoveCameraToTarget(glm::vec3 _targetPos);

private:
    void SetGiftIcons(bool shown);
};
