// The privacy popup: a dimmed background, the panel, a close button and a try-again button that opens the policy.
// The controller finds the four objects by name when it starts and gives each a tap and animation-end callback; the
// buttons play their press animation and sound first and act when the animation has ended. A tap on the background
// closes the popup, a tap on the panel does nothing.
#pragma once

#include "engine/animator/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

#include <functional>
#include <string_view>

namespace Norvale {

class PrivacyPolicyCallbacks : public engine::Component, public engine::PointerClickHandler {
public:
    std::function<void()> action_callback;
    std::function<void()> anim_completed_callback;
    engine::Ref<engine::Animator> anim;
    bool anim_prev_state = false;

    void Start() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& _event) override;
    // For an animation event at the end of a clip; the popup's own animations do not use it.
    void OnAnimationEnd();

    // A non-looping clip that has not reached its end.
    static bool IsPlaying(const engine::Animator& _animator);
};

class PrivacyPolicyPopupController : public engine::Component {
public:
    static constexpr std::string_view BACKGROUND_NAME = "PrivacyPolicyPopupBackground";
    static constexpr std::string_view MAIN_NAME = "PrivacyPolicyPopupMain";
    static constexpr std::string_view CLOSE_NAME = "PrivacyPolicyPopupBtnClose";
    static constexpr std::string_view TRY_AGAIN_NAME = "PrivacyPolicyPopupBtnTryAgain";
    // The state of each button's animator that plays its press.
    static constexpr std::string_view PRESS_STATE = "Press";

    engine::Ref<engine::AudioSource> audioPlayer;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> main;
    engine::Ref<engine::Object> btn_close;
    engine::Ref<engine::Object> btn_try_again;

    void Start() override;

    void OnBackgroundClicked();
    void OnMainClicked() {}
    void OnCloseClicked();
    void OnTryAgainClicked();
    void OnTryAgainAnimEnd();
    void OnCloseAnimEnd();

private:
    engine::Object* FindPart(std::string_view _name) const;
    PrivacyPolicyCallbacks* Wire(engine::Object* _part);
    void Press(engine::Object& _button);
};

}  // namespace Norvale
