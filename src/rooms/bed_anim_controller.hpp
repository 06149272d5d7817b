// The bed's own animations: a short tap bounces it, and a pet jumping in plays the bed's jump-in.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;

class BedAnimController : public MonoSingleton<BedAnimController>,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    static constexpr const char* CLICK_ANIMATION = "01click";
    static constexpr const char* JUMP_IN_ANIMATION = "01jumpIn";
    static constexpr int CLICK_TRACK = 1;
    static constexpr int JUMP_TRACK = 2;
    // A press shorter than this is a tap.
    static constexpr float CLICK_TIME = 0.2f;
    static constexpr float CLICK_MIX_DURATION = 0.25f;

    engine::Ref<AnimationsController> animControl;
    float clickTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void PlayJumpAnimation();
    void ResetJumpAnimation();
    void OnClick();
};
