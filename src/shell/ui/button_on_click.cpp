/*
 * Gives a button its response to press, release and click. A press stops the pulse and shrinks the
 * button, a release springs it back and then lets the pulse go on, and a click loads a scene if
 * loadScene is set. Both scalings go through ScaleTo and share tweenId.
 */
#include "shell/ui/button_on_click.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "framework/logging/log.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/pulsate.hpp"

namespace {
constexpr const char* kClickSound = "Click";
constexpr float kPercent = 100.0f;
}  // namespace

void ButtonOnClick::Awake() {
    btn = object().GetComponent<engine::Button>();
    if (btn) {
        // The squash is ours; the button's own would fight it.
        btn->pressedScale = 1.0f;
        btn->onClick.Connect(id(), [this] { OnClick(); });
    }
    initialScale = transform().localScale();
    pulsate = object().GetComponent<Pulsate>();
}

void ButtonOnClick::SetPulsateState(bool active) {
    if (!pulsate) return;
    if (active)
        pulsate->UnpausePulsate();
    else
        pulsate->PausePulsate();
}

void ButtonOnClick::OnPointerDown(engine::PointerEventData&) {
    if (!ButtonEnabled()) return;
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(kClickSound, sounds->GetMainSource(), 1.0f);
    if (!animateScale) return;
    float percent = overrideScaleDownPercent ? scaleDownPercent : DEFAULT_SCALE_DOWN_PERCENT;
    SetPulsateState(false);
    // With the default 20 percent, a resting scale of 1 shrinks to 0.8.
    ScaleTo(initialScale * (1.0f - percent / kPercent), false);
}

void ButtonOnClick::OnPointerUp(engine::PointerEventData&) {
    if (!ButtonEnabled() || !animateScale) return;
    ScaleTo(initialScale, true);
}

void ButtonOnClick::ScaleTo(glm::vec3 target, bool resumePulseAfter) {
    // A quick release can come while the press tween still runs; cancelling it first keeps two
    // tweens from pulling on the same scale.
    engine::tween::Cancel(tweenId);
    auto scale = engine::tween::Scale(*this, target, SCALE_DURATION).Ease(SCALE_EASE_TYPE).IgnoreTimeScale();
    if (resumePulseAfter) scale.OnComplete([this] { SetPulsateState(true); });
    tweenId = scale.id();
}

void ButtonOnClick::OnClick() {
    if (!loadScene) return;
    if (ScenesManagement* scenes = ScenesManagement::instance()) {
        scenes->LoadScene(static_cast<Scenes>(scene), true);
        return;
    }
    Log::ErrorFormat(&object(), "Cannot load new scene ({0}), as {1} instance is not found in current active scene",
                     engine::Engine::Current().SceneName(scene), "ScenesManagement");
}

// Disabling can interrupt a press or the spring back, so the resting scale and the pulse are
// restored here directly, without waiting for a release or a tween's end.
void ButtonOnClick::OnDisable() {
    engine::tween::Cancel(tweenId);
    transform().SetLocalScale(initialScale);
    SetPulsateState(true);
}
