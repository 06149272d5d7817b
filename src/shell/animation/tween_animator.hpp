// Plays authored tween steps on its own object: each step may move, turn, scale, recolour and fade it, with an ease,
// a delay and loops, and may fire events when it begins and ends. Works on world sprites, UI images and texts,
// world texts and canvas groups alike.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/color.hpp"
#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class TextRenderer;
}  // namespace engine

struct TweenData {
    bool performBeginEvent = false;
    bool performCompleteEvent = false;
    bool move = false;
    bool rotate = false;
    bool changeScale = false;
    bool changeColor = false;
    bool changeAlpha = false;
    bool performOnEnable = false;
    bool doNotWaitForComplete = false;
    // Anchored position for UI elements (z ignored), else local position.
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    engine::Color color = engine::Color::White();
    float alpha = 0;
    float duration = 1;
    float delay = 0;
    int loopCount = 1;
    engine::Ease easeType = engine::Ease::OutQuart;
};

class TweenAnimator : public engine::Component {
public:
    static constexpr float TOLERANCE = 0.001f;

    bool pauseOnDisable = false;
    std::vector<TweenData> data;
    // Index for index with `data`.
    std::vector<engine::Signal<>> customBeginEvents;
    std::vector<engine::Signal<>> customCompleteEvents;
    int currentTweenIndex = -1;
    bool componentsCollected = false;
    bool initialValuesCollected = false;
    glm::vec3 initialPos{0.0f};
    glm::vec3 initialRotation{0.0f};
    glm::vec3 initialScale{1.0f};
    engine::Color initialColor = engine::Color::White();
    float initialAlpha = 1;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::TextRenderer> tmpTxt;
    std::vector<engine::TweenId> tweenIds;

    void PerformTween(int index);
    void CancelTween();
    bool IsObjectTweening() const;
    void CollectComponents();
    void CollectInitialValues();
    void ResetToInitialValues();
    TweenData& CollectCurrentData(int index);
    void ApplyCurrentData(int index);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Started(engine::Tween& tween, const TweenData& step);
    void StartColor(const TweenData& step);
    void StartAlpha(const TweenData& step);
    glm::vec3 PresentPosition() const;
};

// Snaps its object to authored values.
class TweenValueSetter : public engine::Component {
public:
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    engine::Color color = engine::Color::White();

    void SetPosition();
    void SetScale();
    void SetColor();
    void SetAll();
};
