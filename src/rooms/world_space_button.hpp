// A button in the room itself (a decoration, a toy's switch): it clicks and squashes under the finger, springs back
// and pulses again on release, and calls its action on a tap unless the finger was panning the camera.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"

class Pulsate;

class WorldSpaceButton : public engine::Component,
                         public engine::PointerClickHandler,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler {
public:
    static constexpr float SCALE_DURATION = 0.25f;
    static constexpr float SCALE_DOWN_PERCENT = 20;
    static constexpr engine::Ease SCALE_EASE_TYPE = engine::Ease::Spring;

    bool animateScale = true;
    // What squashes; this object when empty.
    engine::Ref<engine::Object> scaleTarget;
    engine::Signal<> eventOnClick;
    glm::vec3 initialScale{1.0f};
    engine::Ref<Pulsate> pulsate;
    engine::TweenId tweenId = 0;

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    virtual void OnClick();

private:
    void ScaleTo(glm::vec3 target, bool pulseAfter);
};
