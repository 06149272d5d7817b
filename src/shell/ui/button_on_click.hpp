// The feel of a button: the click sound on press, a springy squash while held and, when asked, a scene change on
// click. While pressed, the button's pulse (if it has one) holds still.
#pragma once

#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"

#include <functional>

class Pulsate;

class ButtonOnClick : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float SCALE_DURATION = 0.25f;
    static constexpr float DEFAULT_SCALE_DOWN_PERCENT = 20;
    static constexpr engine::Ease SCALE_EASE_TYPE = engine::Ease::Spring;

    bool animateScale = true;
    bool overrideScaleDownPercent = false;
    float scaleDownPercent = DEFAULT_SCALE_DOWN_PERCENT;
    bool loadScene = false;
    // The scene to open, by its build index (the game's scene list).
    int scene = 0;
    engine::Ref<engine::Button> btn;
    glm::vec3 initialScale{1.0f};
    engine::Ref<Pulsate> pulsate;
    engine::TweenId tweenId = 0;

    void SetPulsateState(bool active);
    float GetDefaultScalePercent() const { return DEFAULT_SCALE_DOWN_PERCENT; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    void OnClick();
    void ScaleTo(glm::vec3 target, bool resumePulseAfter);
    bool ButtonEnabled() const { return btn && btn->enabled(); }
};
