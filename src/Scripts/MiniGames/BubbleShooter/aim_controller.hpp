// The drag aim on the pet: a sideways drag moves the aim bone within its range, and the bone's place turns the pet's
// throwing arm within its range of angles. A hint hand shows the drag until the player has aimed once.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}  // namespace engine

class AimController : public engine::Component {
public:
    static constexpr float MOVEMENT_BEGIN_THRESHOLD = 2.0f;
    static constexpr const char* HINT_STAT = "hint_hand_brush_shown";
    // Near this angle of the arm (degrees from 0 either way) vertical drags turn nothing.
    static constexpr float STILL_ANGLE = 3.0f;

    engine::Ref<engine::Object> aimBone;
    glm::vec2 aimRange{-1.0f, 1.0f};
    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> hintHandBrush;
    glm::vec2 rotationRange{-30.0f, 30.0f};
    float sensitivityEditor = 0.01f;
    float sensitivityAndroid = 0.01f;
    float currentBeginThreshold = MOVEMENT_BEGIN_THRESHOLD;
    bool hintHandBrushShown = false;
    bool aimLearnt = false;
    glm::vec2 latestDelta{0.0f};

    void Start() override;
    void Update() override;

    void OnAim();
    void SetEulerAngles();
    void ClampAimBonePos();
    bool StopEulerChangeY() const;
    float GetBiggestDelta() const { return latestDelta.x; }
};
