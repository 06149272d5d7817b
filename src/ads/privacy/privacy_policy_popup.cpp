/*
 * Finds the popup's parts, attaches a callback component to each and turns taps into actions. A
 * tap on a button only starts its press animation and sound; the callback component polls the
 * animator each frame and reports when the clip stops, and that report closes the popup or opens
 * the policy. A background tap skips this and destroys the popup at once.
 */
#include "ads/privacy/privacy_policy_popup.hpp"

#include "ads/panels/ui_sounds.hpp"
#include "ads/privacy/privacy_policy_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace Norvale {
namespace {
// Searches depth first, starting with the root itself, and returns the first match in child order,
// or null when no object has the name.
engine::Object* FindBelow(engine::Transform& _root, std::string_view _name) {
    if (_root.object().name() == _name) return &_root.object();
    for (engine::Transform* child : _root.children())
        if (engine::Object* found = FindBelow(*child, _name)) return found;
    return nullptr;
}
}  // namespace

bool PrivacyPolicyCallbacks::IsPlaying(const engine::Animator& _animator) {
    const engine::AnimationClip* clip = _animator.FindClip(_animator.currentStateName());
    // No current state or a clip without length counts as not playing, whatever the normalized
    // time says.
    if (_animator.currentStateName().empty() || _animator.currentClipLength() <= 0) return false;
    // A looping clip counts as playing for as long as it is the current state, so it never
    // produces an end by itself.
    if (clip && clip->loop) return true;
    return _animator.normalizedTime() < 1.0f;
}

void PrivacyPolicyCallbacks::Start() {
    if (auto* found = object().GetComponent<engine::Animator>()) anim = engine::Ref<engine::Animator>(found);
}

void PrivacyPolicyCallbacks::Update() {
    if (!anim) return;
    bool playing = IsPlaying(*anim);
    // Fires on the change from playing to stopped, not on the stopped state: the sequence false,
    // true, true, false, false calls back once.
    if (anim_prev_state && !playing && anim_completed_callback) anim_completed_callback();
    anim_prev_state = playing;
}

void PrivacyPolicyCallbacks::OnPointerClick(engine::PointerEventData&) {
    if (action_callback) action_callback();
}

void PrivacyPolicyCallbacks::OnAnimationEnd() {
    if (anim_completed_callback) anim_completed_callback();
}

void PrivacyPolicyPopupController::Start() {
    // The popup outlives a scene change, so it goes away through the Destroy calls in its own
    // handlers.
    engine::Engine::Current().DontDestroyOnLoad(object());
    background = engine::Ref<engine::Object>(FindPart(BACKGROUND_NAME));
    main = engine::Ref<engine::Object>(FindPart(MAIN_NAME));
    btn_close = engine::Ref<engine::Object>(FindPart(CLOSE_NAME));
    btn_try_again = engine::Ref<engine::Object>(FindPart(TRY_AGAIN_NAME));

    // The callbacks live on the parts, not on this controller. Each holds a Ref and tests it
    // before the call, so one that arrives after the controller is gone does nothing.
    engine::Ref<PrivacyPolicyPopupController> self(this);
    auto guarded = [self](void (PrivacyPolicyPopupController::*handler)()) {
        return [self, handler] {
            if (self) (self.get()->*handler)();
        };
    };
    // Wire passes a missing part on as null, so the parts that were found still get their
    // callbacks.
    if (auto* part = Wire(background.get()))
        part->action_callback = guarded(&PrivacyPolicyPopupController::OnBackgroundClicked);
    if (auto* part = Wire(main.get())) part->action_callback = guarded(&PrivacyPolicyPopupController::OnMainClicked);
    if (auto* part = Wire(btn_close.get())) {
        part->action_callback = guarded(&PrivacyPolicyPopupController::OnCloseClicked);
        // Only the two buttons get an end callback, as only they wait for an animation before
        // acting.
        part->anim_completed_callback = guarded(&PrivacyPolicyPopupController::OnCloseAnimEnd);
    }
    if (auto* part = Wire(btn_try_again.get())) {
        part->action_callback = guarded(&PrivacyPolicyPopupController::OnTryAgainClicked);
        part->anim_completed_callback = guarded(&PrivacyPolicyPopupController::OnTryAgainAnimEnd);
    }
}

engine::Object* PrivacyPolicyPopupController::FindPart(std::string_view _name) const {
    engine::Object* found = FindBelow(transform(), _name);
    if (!found) engine::log::Error("the privacy popup has no {}", _name);
    return found;
}

PrivacyPolicyCallbacks* PrivacyPolicyPopupController::Wire(engine::Object* _part) {
    if (!_part) return nullptr;
    return &_part->AddComponent<PrivacyPolicyCallbacks>();
}

void PrivacyPolicyPopupController::OnBackgroundClicked() {
    engine::Destroy(object());
}

void PrivacyPolicyPopupController::OnCloseClicked() {
    // Destroying the popup here would cut the press animation short; OnCloseAnimEnd does it
    // instead.
    if (btn_close) Press(*btn_close);
}

void PrivacyPolicyPopupController::OnTryAgainClicked() {
    if (btn_try_again) Press(*btn_try_again);
}

void PrivacyPolicyPopupController::OnTryAgainAnimEnd() {
    PrivacyPolicyController::Show();
    engine::Destroy(object());
}

void PrivacyPolicyPopupController::OnCloseAnimEnd() {
    engine::Destroy(object());
}

// The button needs an Animator with the press state, because the action hangs on that clip ending.
// A button's own AudioSource takes precedence over the shared interface sound.
void PrivacyPolicyPopupController::Press(engine::Object& _button) {
    if (auto* animator = _button.GetComponent<engine::Animator>()) animator->Play(PRESS_STATE);
    if (auto* source = _button.GetComponent<engine::AudioSource>())
        source->Play();
    else
        PlayUiSound(_button);
}

}  // namespace Norvale
