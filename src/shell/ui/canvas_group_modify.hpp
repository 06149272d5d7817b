// Lets authored events change a canvas group's alpha and interactivity, and puts both back when the object is
// switched off. Also the marker of the marketing overlay whose button hides the interface for screenshots.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {
class CanvasGroup;
}
class TweenAnimator;

class CanvasGroupModify : public engine::Component {
public:
    bool resetValuesOnDisable = false;
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<TweenAnimator> tweenAnimator;
    float initialAlpha = 1;
    bool initialInteractible = true;
    bool initialized = false;

    void ChangeAlpha(float value);
    void ChangeInteractible(bool value);

    void Awake() override { Initialize(); }
    void OnDisable() override;

private:
    void Initialize();
};

class UiHider : public engine::Component {
public:
    engine::Ref<engine::Button> hideButton;
};
