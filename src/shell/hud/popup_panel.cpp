/*
 * Springs a panel open in OnEnable and tidies up in OnDisable, keeping its content groups
 * transparent until the scale tween completes. The dimming goes through PanelsController: a popup
 * that opens alone records its fade there and raises it, and one that opens over another leaves
 * the dimming as it is. A persistent fade, or a missing controller, makes the popup handle its
 * own.
 */
#include "shell/hud/popup_panel.hpp"

#include "engine/core/object.hpp"
#include "shell/hud/panels_controller.hpp"

namespace {
constexpr float kCloseDuration = 0.2f;

// The tween is started on the group, not on the panel, which is why OnDisable cancels the groups'
// tweens separately.
void FadeTo(engine::CanvasGroup& group, float alpha, float duration, engine::Ease ease) {
    engine::Ref<engine::CanvasGroup> target(&group);
    engine::tween::To(
        group, [target] { return target ? target->alpha : 0.0f; },
        [target](float value) {
            if (target) target->alpha = value;
        },
        alpha, duration)
        .Ease(ease)
        .IgnoreTimeScale();
}
}  // namespace

void PopupPanel::Awake() {
    initialScale = transform().localScale();
}

void PopupPanel::OnEnable() {
    for (auto& group : fadeInCanvasGroups) {
        if (!group) continue;
        group->alpha = 0;
        group->interactable = !disableInteractibleBeforeFade;
    }
    transform().SetLocalScale(glm::vec3(0.0f));
    engine::tween::Scale(transform(), initialScale, scaleDuration)
        .Ease(engine::Ease::Spring)
        .IgnoreTimeScale()
        .OnComplete([this] {
            onOpenEvent.Emit();
            for (auto& group : fadeInCanvasGroups) {
                if (!group) continue;
                group->interactable = true;
                FadeTo(*group, 1.0f, fadeInCanvasGroupDuration, engine::Ease::Linear);
            }
        });
    if (fade) {
        PanelsController* panels = PanelsController::instance();
        bool shared = !persistentFade && panels;
        if (!shared || !panels->AnyOtherPopupEnabled(this)) {
            if (shared) panels->SetActiveFade(fade.get());
            fade->blocksRaycasts = true;
            FadeTo(*fade, 1.0f, bgFadeDuration, engine::Ease::InOutQuad);
        }
    }
    onStartOpenEvent.Emit();
}

void PopupPanel::OnDisable() {
    engine::tween::Cancel(object());
    for (auto& group : fadeInCanvasGroups)
        if (group) engine::tween::Cancel(*group);
    if (fade && removeFadeOnDisable) {
        PanelsController* panels = PanelsController::instance();
        engine::CanvasGroup* toClear = fade.get();
        bool keep = false;
        if (!persistentFade && panels) {
            keep = panels->AnyOtherPopupEnabled(this);
            // The dimming in use may belong to another popup. If A opens and then B, A's fade is
            // the one raised; A closing keeps it for B, and B closing must clear A's fade, not its
            // own.
            if (panels->GetActiveFade()) toClear = panels->GetActiveFade();
        }
        if (!keep) {
            // A fade-in still running would raise the alpha again after it is set to zero.
            engine::tween::Cancel(*toClear);
            toClear->alpha = 0;
            toClear->blocksRaycasts = false;
        }
    }
    onCloseEvent.Emit();
}

void PopupPanel::CloseWithScale() {
    engine::tween::Scale(transform(), 0.0f, kCloseDuration).IgnoreTimeScale().OnComplete([this] {
        object().SetActive(false);
        transform().SetLocalScale(glm::vec3(1.0f));
    });
}
