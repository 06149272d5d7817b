// The wardrobe button's one-time introduction: a copy of the button pops up in the middle of the screen, flies with
// a trail of stars to the button's place in the HUD, and the real button bounces in and starts to pulse.
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/ui/pulsate.hpp"

namespace {
// Seconds a burst of stars lives before its object goes.
constexpr float kStarsLifetime = 3.0f;

// Takes the centre of the drawn rectangle, wherever the pivot lies. An object without a
// RectTransform gives (0, 0).
glm::vec2 ScreenCentre(const engine::Object& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->screenRect().center() : glm::vec2(0.0f);
}

// The anchored position that puts the element's pivot on the screen point.
bool AnchoredAt(const engine::RectTransform& element, glm::vec2 screen, glm::vec2& anchored) {
    engine::Transform* parent = element.transform().parent();
    auto* frame = parent ? parent->object().GetComponent<engine::RectTransform>() : nullptr;
    // On either failure the output is left untouched. The caller relies on this, having filled it
    // with a fallback beforehand.
    if (!frame) return false;
    glm::vec2 local;
    if (!frame->ScreenToLocal(screen, local)) return false;
    engine::Rect r = frame->rect();
    // anchoredPosition counts from the anchor, so the anchor's place in the parent is subtracted.
    // For a parent rect from (-400, -300) sized 800 by 600 and an anchor of (1, 0), the anchor
    // lies at (400, -300), and local (300, -200) becomes (-100, 100). Only anchorMin is read,
    // which fits an element whose two anchors coincide.
    glm::vec2 anchor = r.min() + element.anchorMin * r.size();
    anchored = local - anchor;
    return true;
}
}  // namespace

void ButtonsController::StartDressUpIntroduction() {
    if (dressUpButton) dressUpButton->object().SetActive(false);
    if (dressUpIntroductionButton) dressUpIntroductionButton->SetActive(false);
    // The close button stays hidden until OnIntroductionArrived brings it back.
    if (dressUpClosePanelButton) dressUpClosePanelButton->SetActive(false);
    // Starts a chain in which each step launches the next on completion: 0.35 s delay, 0.3 s
    // appearing and 1.4 s flight, so the copy arrives after about 2.05 s. The steps ignore the
    // time scale and so run on even when game time is stopped.
    engine::tween::DelayedCall(*this, INTRO_START_DELAY, [this] { FlyIntroductionCopy(); }).IgnoreTimeScale();
}

void ButtonsController::FlyIntroductionCopy() {
    if (!dressUpIntroductionButton) return;
    engine::Object& copy = *dressUpIntroductionButton;
    copy.SetActive(true);
    auto* rect = copy.GetComponent<engine::RectTransform>();
    // Scale and place are saved before the scale is set to zero. Saved afterwards, the target
    // scale would be zero and the copy would never appear; OnIntroductionArrived also needs both
    // to put the copy back.
    introCopyScale_ = copy.transform().localScale();
    if (rect) introCopyStart_ = rect->anchoredPosition;
    copy.transform().SetLocalScale(glm::vec3(0.0f));
    engine::tween::Scale(copy.transform(), introCopyScale_, INTRO_APPEAR_DURATION)
        .Ease(engine::Ease::OutBack)
        .IgnoreTimeScale()
        .OnComplete([this] {
            // Checked again, since the object may have gone while the copy was growing.
            if (!dressUpIntroductionButton) return;
            engine::Object& flying = *dressUpIntroductionButton;
            SpawnStars(ScreenCentre(flying));
            if (dressUpIntroductionTrail) dressUpIntroductionTrail->Play();
            auto* element = flying.GetComponent<engine::RectTransform>();
            // If the real button is unset or its place cannot be converted, the target stays the
            // start, and the copy waits out the flight where it is.
            glm::vec2 target = introCopyStart_;
            // The real button is laid out even while hidden, so its place on screen is known.
            if (element && dressUpButton) AnchoredAt(*element, ScreenCentre(dressUpButton->object()), target);
            // The callback outlives this scope, so it holds a Ref that it tests on each step
            // instead of a bare pointer.
            engine::Ref<engine::RectTransform> moving(element);
            engine::tween::Value(flying, introCopyStart_, target, INTRO_FLIGHT_DURATION,
                                 [moving](glm::vec2 at) {
                                     if (moving) moving->anchoredPosition = at;
                                 })
                .Ease(engine::Ease::InOutSine)
                .IgnoreTimeScale()
                .OnComplete([this] { OnIntroductionArrived(); });
        });
}

void ButtonsController::OnIntroductionArrived() {
    if (dressUpIntroductionTrail) dressUpIntroductionTrail->Stop();
    if (dressUpIntroductionButton) {
        engine::Object& copy = *dressUpIntroductionButton;
        // The copy is hidden and returned to its saved scale and place, so another flight would
        // start from the same values.
        copy.SetActive(false);
        copy.transform().SetLocalScale(introCopyScale_);
        if (auto* rect = copy.GetComponent<engine::RectTransform>()) rect->anchoredPosition = introCopyStart_;
    }
    if (dressUpButton) {
        engine::Object& button = dressUpButton->object();
        button.SetActive(true);
        // Stays raised after the bounce; DisableDressupButtonSortingOverride brings the normal
        // order back.
        SetDressUpSortingOverride(true);
        SpawnStars(ScreenCentre(button));
        // Read before the bounce starts. A rest scale of 1 grows to 1.3 and returns to exactly 1,
        // 0.15 s each way, and only then does the pulse begin.
        glm::vec3 rest = button.transform().localScale();
        engine::Ref<Pulsate> pulse = dressUpPulsate;
        // The nested callbacks capture this Ref and the pulse rather than the controller, so they
        // do not depend on it still being there.
        engine::Ref<engine::Object> grown(&button);
        engine::tween::Scale(button.transform(), rest * INTRO_BOUNCE_SCALE, INTRO_BOUNCE_DURATION)
            .IgnoreTimeScale()
            .OnComplete([grown, rest, pulse] {
                if (!grown) return;
                engine::tween::Scale(grown->transform(), rest, INTRO_BOUNCE_DURATION)
                    .IgnoreTimeScale()
                    .OnComplete([pulse] {
                        if (pulse) pulse->StartPulsate(false);
                    });
            });
    }
    if (dressUpClosePanelButton) {
        engine::Object& close = *dressUpClosePanelButton;
        // The full scale has to be read before the zero below overwrites it, as it is the tween's
        // target.
        glm::vec3 scale = close.transform().localScale();
        close.SetActive(true);
        close.transform().SetLocalScale(glm::vec3(0.0f));
        engine::tween::Scale(close.transform(), scale, INTRO_APPEAR_DURATION)
            .Ease(engine::Ease::OutBack)
            .IgnoreTimeScale();
    }
}

void ButtonsController::SetDressUpSortingOverride(bool _on) {
    if (dressUpButtonCanvas)
        dressUpButtonCanvas->sortingOrder = _on ? dressUpButtonOverrideOrder : dressUpButtonSortingOrder;
}

void ButtonsController::DisableDressupButtonSortingOverride() {
    SetDressUpSortingOverride(false);
}

// Does nothing unless both the stars template and the effects canvas are set. Each burst is a
// fresh instance under that canvas.
void ButtonsController::SpawnStars(glm::vec2 _screenPoint) {
    if (!starsParticles || !effectsCanvas) return;
    effectsCanvas->sortingOrder = STARS_SORTING_ORDER;
    engine::Object& stars = engine::Instantiate(*starsParticles, &effectsCanvas->transform());
    stars.SetActive(true);
    if (auto* rect = stars.GetComponent<engine::RectTransform>()) {
        glm::vec2 at;
        // If the conversion fails, the burst still plays, at the place it has from its template.
        if (effectsCanvas->ScreenToCanvas(_screenPoint, at)) {
            // With both anchors in the parent's (0, 0) corner, anchoredPosition counts from that
            // corner, so the canvas point can be assigned directly.
            rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
            rect->anchoredPosition = at;
        }
    }
    if (auto* system = stars.GetComponent<engine::ParticleSystem>()) system->Play();
    engine::Ref<engine::Object> burst(&stars);
    // Each burst removes itself after 3 s, so repeated bursts do not pile up on the canvas. The
    // Ref is tested because the object may already be gone.
    engine::tween::DelayedCall(stars, kStarsLifetime, [burst] {
        if (burst) engine::Destroy(*burst);
    }).IgnoreTimeScale();
}
