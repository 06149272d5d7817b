// Points at the nearest gift box that is out of view: an arrow at the left or right screen edge while every waiting
// gift is off screen, and a tap on it glides the camera to that gift. Gift boxes add themselves when they are shown
// and remove themselves when they are opened or put away.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class GiftPositionHints : public MonoSingleton<GiftPositionHints> {
public:
    // Screens are compared with this shape when the view's reach is scaled.
    static constexpr float REFERENCE_ASPECT = 1.7777778f;

    engine::Ref<engine::Object> leftArrow;
    engine::Ref<engine::Object> rightArrow;
    float cameraMoveDuration = 0.8f;
    // How far from the camera's X a gift on the floor still counts as in view, on a 16:9 screen.
    float proximityArea = 6.0f;
    std::vector<glm::vec3> targetPositions;
    bool hintEnabled = false;
    bool dressupActive = false;
    engine::TweenId enableHintsTweenId = 0;

    void Start() override;
    void Update() override;

    void AssignToArrowHint(glm::vec3 _targetPos);
    void RemoveFromArrowHint(glm::vec3 _targetPos);
    void SetDressupState(bool _isActive);
    void EnableHints() { hintEnabled = true; }
    void HideArrows();
    void MoveCameraToTarget();

    bool AtLeastOneTargetWithinProximity(glm::vec3 position) const;
    // The target nearest in X among those out of view; the first of equals. None when every target is in view.
    std::optional<glm::vec3> FindNearestTargetNotInProximity(glm::vec3 position) const;
    // Higher and farther targets count as in view from farther away.
    bool IsTargetNotWithinProximity(glm::vec3 position, glm::vec3 target) const;
};
