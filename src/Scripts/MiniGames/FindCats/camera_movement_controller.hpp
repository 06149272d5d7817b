// The hidden-cat search's camera: the player drags the wide picture sideways and it glides on after a flick, the
// arrow buttons scroll it while held, and its range follows the part that the level's mask uncovers. At the start of
// each level after the first it plays the intro in which the mask grows from the last level's part to this one's,
// and a hint glides it to a cat; while it moves by itself it blocks taps on the picture.
#pragma once

#include "engine/core/routine.hpp"
#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace MiniGames::FindCats {

class Cat;

class CameraMovementController : public MonoSingleton<CameraMovementController> {
public:
    static constexpr float TIME_FOR_LONG_TOUCH = 0.4f;
    static constexpr float INERTIA_BEGIN_THRESHOLD = 0.01f;
    static constexpr float MOVEMENT_BEGIN_THRESHOLD = 5.0f;
    static constexpr float LONG_TOUCH_BEGIN_THRESHOLD = 1.0f;
    static constexpr float ORTHO_OFFSET = 4.5f;
    static constexpr float MIN_ORTHOGRAPHIC_SIZE = 4.8f;
    static constexpr float INTRO_DELAY = 0.3f;
    static constexpr float INTRO_ZOOM_SECONDS = 1.0f;
    static constexpr float INTRO_QUICK_ZOOM_SECONDS = 0.01f;
    static constexpr float MASK_GROW_SECONDS = 2.0f;
    static constexpr float HINT_MOVE_SECONDS = 1.5f;

    float screenViewWidth = 8.9f;
    float leftBackgroundWidthPadding = 0;
    float rightBackgroundWidthPadding = 0;
    float inertiaBeginThresh = 0.05f;
    float inertiaForce = 1;
    float scrollSpeed = 8;
    float speedDecreaseSpeed = 1.1f;
    float cameraSensitivityEditor = 0;
    float cameraSensitivityAndroid = 0.014f;
    engine::Ref<engine::Object> leftArrow;
    engine::Ref<engine::Object> rightArrow;

    static inline bool cameraListening = false;
    engine::Ref<engine::Camera> cam;
    glm::vec2 latestDelta{0.0f};
    glm::vec3 initialPos{0.0f};
    bool blockInput = false;
    bool scrollToTheLeft = false;
    bool scrollToTheRight = false;
    float currentBeginThreshold = MOVEMENT_BEGIN_THRESHOLD;
    float timeSinceTouchDown = 0;
    float minX = 0;
    float maxX = 0;
    // The range above was measured for the view as it stands; false while the uncovered part fits the view.
    bool rangeKnown = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float GetAdjustedOrthographicSize(float offset) const;
    float GetCamOffset() const;
    void PrepareArrows();
    void HideArrows();
    void ClampPosition(float x, float y, float z);
    void StopMoving();
    void MoveCameraToBunny(Cat& cat);
    void ScrollToTheLeft(bool held) { scrollToTheLeft = held; }
    void ScrollToTheRight(bool held) { scrollToTheRight = held; }
    static bool NoActiveClicks();
    bool GetBlockInput() const { return blockInput; }

private:
    engine::Routine ContinueToMove();
    void PlayIntro();
    void GrowMask(float zoomSeconds);
    void FinishIntro();
    void Drag(float delta);
    engine::RoutineHandle coasting_;
};

// An arrow button's hold: pressed, the camera scrolls that way until it is let go (or the arrow hides).
class ScrollArrow : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    bool toTheLeft = false;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnDisable() override;

private:
    void Hold(bool held);
};

}  // namespace MiniGames::FindCats
