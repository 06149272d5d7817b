// The scene camera's sideways pan: one finger drags the room or the map, the camera glides on when the finger
// lifts, and every move is clamped so that the view's edges stay inside the scene's limits. Its two flags arbitrate
// touches for the whole game: `canMove` is cleared by whoever holds the finger (a dragged pet or object), and
// `cameraListening` is set while a pan runs, so that tap handlers ignore the finger then.
#pragma once

#include "engine/core/routine.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

namespace engine {
class Camera;
}  // namespace engine

class CameraMovementController : public MonoSingleton<CameraMovementController> {
public:
    static constexpr float TIME_FOR_LONG_TOUCH = 0.4f;
    static constexpr float INERTIA_BEGIN_THRESHOLD = 0.01f;

    // Room rules (the pointer over the interface and the paused game also stop a pan) rather than the map's.
    bool usedInRoom = true;
    float initMinX = -10.0f;
    float initMaxX = 10.0f;
    float tutorialMaxX = 10.0f;
    float minZ = 10.0f;
    float inertiaBeginThresh = 0.05f;
    float inertiaForce = 60.0f;
    float speedDecreaseSpeed = 1.1f;
    float cameraSensitivityEditor = 0.015f;
    float cameraSensitivityAndroid = 0.015f;

    static inline bool cameraListening = false;
    static inline bool canMove = true;

    engine::Ref<engine::Camera> cam;
    glm::vec2 latestDelta{0.0f};
    // Pixels per frame that a finger must move before the camera follows it.
    float movementBeginThreshold = 5.0f;
    float currentBeginThreshold = 5.0f;
    float timeSinceTouchDown = 0.0f;
    float minX = -10.0f;
    float maxX = 10.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Moves the camera there with X clamped to the current limits; nothing while the wardrobe is open.
    void UpdatePosition(glm::vec3 _newPos);
    void UpdateHorizontalPosition(float _xPos);
    // Glides X there over `_duration` seconds, each step clamped.
    void UpdateHorizontalPosition(float _xPos, float _duration);
    void ScrollToTheLeftSideIn(float _duration);

    glm::vec3 GetCurrentPosition() const;
    // Half the view's width at depth `minZ`.
    float GetCamOffset() const;
    float GetMaxMovementSize() const { return initMaxX - GetCamOffset(); }

    void SetMaxClamp(float _clamp) { initMaxX = _clamp; }
    void IncreaseXClamps();
    void DecreaseXClamps();
    void StopMoving();
    // No finger on the screen and the mouse button up.
    static bool NoActiveClicks();

private:
    static constexpr float kLongTouchThresholdDivisor = 5.0f;
    static constexpr float kClampsFactor = 1.3f;

    bool GateClosed() const;
    // True when this frame's steps past the gate would change nothing: no finger or button down, no pan to end, the
    // camera inside its limits and the tutorial's limit already set.
    bool NothingToDo() const;
    float ClampedX(float x) const;
    void FollowFinger();
    void EndPan();
    engine::Routine Inertia();

    engine::RoutineHandle inertia_;
    engine::TweenId glide_ = 0;
};
