/*
 * Runs one authored step at a time on its own object, turning the properties the step asks for
 * into separate tweens that run side by side. PerformTween cancels what is under way, caches
 * components and starting values on first use, and starts a tween for each property that is not
 * yet at its target. The ids of those tweens are the shared state: cancelling, pausing, resuming
 * and the busy test all go through that list. Disabling the object either pauses the tweens until
 * it is enabled again, or cancels them and leaves the starting values to be restored then.
 */
#include "shell/animation/tween_animator.hpp"

#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/text_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"

#include <cmath>

namespace {
constexpr const char* kNoComponents = "No components found!";

// A tween of one property read and written through the component, safe if the component goes first.
template <class C, class V>
engine::Tween TweenProperty(engine::Component& owner, C* target, V (*get)(C&), void (*set)(C&, V), V to,
                            float duration) {
    // The lambdas outlive this call, so they hold a Ref instead of the raw pointer: once the
    // component is gone, the getter yields a default value and the setter does nothing.
    engine::Ref<C> held(target);
    return engine::tween::To(
        owner, [held, get] { return held ? get(*held) : V{}; },
        [held, set](V value) {
            if (held) set(*held, value);
        },
        to, duration);
}

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

// The flag is set whatever is found, and callers skip this once it is set, so a component added to
// the object later is not picked up.
void TweenAnimator::CollectComponents() {
    componentsCollected = true;
    rectTransform = object().GetComponent<engine::RectTransform>();
    spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    image = object().GetComponent<engine::Image>();
    txt = object().GetComponent<engine::Text>();
    tmpTxt = object().GetComponent<engine::TextRenderer>();
    canvasGroup = object().GetComponent<engine::CanvasGroup>();
}

// Needs the components collected first, or no colour is read. Where an object has several coloured
// components the last one tested wins, in the order image, sprite, UI text, world text; a canvas
// group's alpha then replaces the colour's alpha.
void TweenAnimator::CollectInitialValues() {
    initialValuesCollected = true;
    initialPos = transform().localPosition();
    initialRotation = transform().localEulerAngles();
    initialScale = transform().localScale();
    if (image) initialColor = image->color;
    if (spriteRenderer) initialColor = spriteRenderer->color;
    if (txt) initialColor = txt->color;
    if (tmpTxt) initialColor = tmpTxt->style.color;
    initialAlpha = initialColor.a;
    if (canvasGroup) initialAlpha = canvasGroup->alpha;
}

// Writes the values directly and cancels nothing, so a tween still running would write over them
// at its next step.
void TweenAnimator::ResetToInitialValues() {
    transform().SetLocalPosition(initialPos);
    transform().SetLocalEulerAngles(initialRotation);
    transform().SetLocalScale(initialScale);
    engine::Color color = WithAlpha(initialColor, initialAlpha);
    if (image) image->color = color;
    if (spriteRenderer) spriteRenderer->color = color;
    if (txt) txt->color = color;
    if (tmpTxt) tmpTxt->style.color = color;
    if (canvasGroup) canvasGroup->alpha = initialAlpha;
}

// PerformTween compares this with the step's position, so it has to be in the space the move tween
// writes.
glm::vec3 TweenAnimator::PresentPosition() const {
    if (rectTransform) return glm::vec3(rectTransform->anchoredPosition, 0.0f);
    return transform().localPosition();
}

// Storing the id is what lets CancelTween, OnDisable and OnEnable reach the tween later; one
// started without it would run on unnoticed.
void TweenAnimator::Started(engine::Tween& tween, const TweenData& step) {
    tween.Ease(step.easeType).Delay(step.delay).Loop(step.loopCount);
    tweenIds.push_back(tween.id());
}

void TweenAnimator::PerformTween(int index) {
    if (index < 0 || index >= int(data.size())) return;
    const TweenData& step = data[std::size_t(index)];
    // Without doNotWaitForComplete, a request made while a tween runs is dropped, not queued. With
    // it, the new step takes over and CancelTween below stops the old one wherever it has got to.
    if (IsObjectTweening() && !step.doNotWaitForComplete) return;
    // The index and the tween list change only after this test, so a step asked of an inactive
    // object leaves both as they were.
    if (!object().activeInHierarchy()) return;
    currentTweenIndex = index;
    CancelTween();
    if (!componentsCollected) CollectComponents();
    // Taken once, before the first step changes anything, so that a later reset goes back to the
    // state before the tweens.
    if (!initialValuesCollected) CollectInitialValues();
    // The begin event fires even when no property turns out to need a tween. The event list may be
    // shorter than the steps: with three steps and two events, step 2 fires none.
    if (step.performBeginEvent && std::size_t(index) < customBeginEvents.size())
        customBeginEvents[std::size_t(index)].Emit();

    // Position, rotation, scale and colour are compared exactly; alpha alone has a tolerance.
    if (step.move && PresentPosition() != step.position) {
        engine::Tween move;
        if (rectTransform)
            move = TweenProperty<engine::RectTransform, glm::vec2>(
                *this, rectTransform.get(), [](engine::RectTransform& r) { return r.anchoredPosition; },
                [](engine::RectTransform& r, glm::vec2 v) { r.anchoredPosition = v; }, glm::vec2(step.position),
                step.duration);
        else
            move = engine::tween::MoveLocal(*this, step.position, step.duration);
        Started(move, step);
    }
    if (step.rotate && transform().localEulerAngles() != step.rotation) {
        auto turn = engine::tween::RotateLocal(*this, step.rotation, step.duration);
        Started(turn, step);
    }
    if (step.changeScale && transform().localScale() != step.scale) {
        auto grow = engine::tween::Scale(*this, step.scale, step.duration);
        Started(grow, step);
    }
    if (step.changeColor) StartColor(step);
    if (step.changeAlpha) StartAlpha(step);

    // Completion hangs on the first tween started, in the order move, rotate, scale, colour,
    // alpha; the step's tweens share one duration, delay and loop count. With no tween started
    // there is no complete event. The event is looked up by index when the tween ends, so the list
    // must not have been shortened by then.
    if (!tweenIds.empty() && step.performCompleteEvent && std::size_t(index) < customCompleteEvents.size())
        engine::Tween(tweenIds.front()).OnComplete([this, index] { customCompleteEvents[std::size_t(index)].Emit(); });
}

// Recolours a single component, the UI image before the sprite. If the chosen one already has the
// colour, the other is not tried.
void TweenAnimator::StartColor(const TweenData& step) {
    engine::Tween recolour;
    if (rectTransform && image) {
        if (image->color == step.color) return;
        recolour = TweenProperty<engine::Image, engine::Color>(
            *this, image.get(), [](engine::Image& i) { return i.color; },
            [](engine::Image& i, engine::Color c) { i.color = c; }, step.color, step.duration);
    } else if (spriteRenderer) {
        if (spriteRenderer->color == step.color) return;
        recolour = engine::tween::Tint(*spriteRenderer, step.color, step.duration);
    } else {
        Log::Error(kNoComponents, &object());
        return;
    }
    Started(recolour, step);
}

// A canvas group fades on its own, and then the first of image, sprite, UI text and world text
// fades as well, so one step can start two alpha tweens.
void TweenAnimator::StartAlpha(const TweenData& step) {
    // Alphas within 0.001 count as equal: from 0.9995 to 1 starts nothing, from 0.99 to 1 starts a
    // fade.
    auto differs = [&step](float present) { return std::abs(present - step.alpha) > TOLERANCE; };
    if (canvasGroup && differs(canvasGroup->alpha)) {
        auto fade = TweenProperty<engine::CanvasGroup, float>(
            *this, canvasGroup.get(), [](engine::CanvasGroup& g) { return g.alpha; },
            [](engine::CanvasGroup& g, float a) { g.alpha = a; }, step.alpha, step.duration);
        Started(fade, step);
    }
    engine::Tween fade;
    if (rectTransform && image) {
        if (!differs(image->color.a)) return;
        fade = TweenProperty<engine::Image, float>(
            *this, image.get(), [](engine::Image& i) { return i.color.a; },
            [](engine::Image& i, float a) { i.color.a = a; }, step.alpha, step.duration);
    } else if (spriteRenderer) {
        if (!differs(spriteRenderer->color.a)) return;
        fade = engine::tween::Fade(*spriteRenderer, step.alpha, step.duration);
    } else if (txt) {
        if (!differs(txt->color.a)) return;
        fade = TweenProperty<engine::Text, float>(
            *this, txt.get(), [](engine::Text& t) { return t.color.a; },
            [](engine::Text& t, float a) { t.color.a = a; }, step.alpha, step.duration);
    } else if (tmpTxt) {
        if (!differs(tmpTxt->style.color.a)) return;
        engine::Ref<engine::TextRenderer> held(tmpTxt);
        fade = engine::tween::Value(*this, tmpTxt->style.color.a, step.alpha, step.duration, [held](float a) {
            if (held) held->style.color.a = a;
        });
    } else {
        // A canvas group alone is a complete target, so the error is kept for objects that have
        // nothing to fade.
        if (!canvasGroup) Log::Error(kNoComponents, &object());
        return;
    }
    Started(fade, step);
}

void TweenAnimator::CancelTween() {
    for (engine::TweenId id : tweenIds)
        engine::tween::Cancel(id);
    tweenIds.clear();
}

// Finished tweens keep their ids in the list until CancelTween runs, so each id has to be asked; a
// list that is not empty does not mean the object is busy.
bool TweenAnimator::IsObjectTweening() const {
    for (engine::TweenId id : tweenIds)
        if (engine::tween::IsTweening(id)) return true;
    return false;
}

void TweenAnimator::OnEnable() {
    if (!componentsCollected) CollectComponents();
    // An index of -1 means that no step has run yet, so there is nothing to resume and no starting
    // values have been collected to go back to.
    if (currentTweenIndex >= 0) {
        if (pauseOnDisable)
            for (engine::TweenId id : tweenIds)
                engine::tween::Resume(id);
        else
            ResetToInitialValues();
    }
    // With pauseOnDisable, steps marked performOnEnable are not started here, not even the first
    // time the object is enabled.
    if (pauseOnDisable) return;
    // Steps are offered in list order. If 0 and 1 are both marked, step 1 is dropped while the
    // tweens of step 0 run, unless it has doNotWaitForComplete, in which case it replaces them.
    for (std::size_t i = 0; i < data.size(); ++i)
        if (data[i].performOnEnable) PerformTween(int(i));
}

void TweenAnimator::OnDisable() {
    // Paused tweens keep their ids so that OnEnable can resume them. Before any step has run the
    // list is empty, and the cancel below does nothing.
    if (pauseOnDisable && currentTweenIndex >= 0) {
        for (engine::TweenId id : tweenIds)
            engine::tween::Pause(id);
        return;
    }
    CancelTween();
}
