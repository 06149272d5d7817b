/*
 * Plays idle, tap tunes and a horse's tunes on a single track, with the idle following each tune.
 * A horse's play also changes the drawing order and, for an adult, the shadow, and FinishSequence
 * puts these back. The caller brackets PlaySequence with StartSequence and FinishSequence, since
 * the first turns off taps and dragging. On the shelf the trumpet ignores taps.
 */
#include "rooms/toys/horses/trumpet_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/drawing.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/custom_shadow.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "idle";
constexpr int kBodyTrack = 0;
}  // namespace

void TrumpetController::Start() {
    PlayIdle();
}

void TrumpetController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void TrumpetController::OnPointerUp(engine::PointerEventData&) {
    if (IsInShelf()) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void TrumpetController::PlayIdle() {
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

void TrumpetController::OnClick() {
    engine::Ref<TrumpetController> self(this);
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
    // With CLICK_TUNES at 4 this gives 1 to 4, as the upper bound is excluded.
    int tune = engine::random::Range(1, CLICK_TUNES + 1);
    animControl->SetAnimation(fmt::format("click{}", tune), kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void TrumpetController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

void TrumpetController::PlaySequence(int index, Pet::Stage petStage) {
    std::string name = fmt::format("{}Trumpet{}", Pet::StageWord(petStage), index);
    engine::Ref<TrumpetController> self(this);
    animControl->SetAnimation(name, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
    // Every stage but Adult takes this branch: the trumpet is drawn in front and keeps its shadow.
    if (petStage != Pet::Stage::Adult) {
        if (rend) rend->sortingOrder = OVER_FOAL_ORDER;
        return;
    }
    // Clears the raised order an earlier foal's play may have left.
    if (rend) rend->sortingOrder = 0;
    if (!customShadow) return;
    customShadow->FadeOut(SHADOW_FADE);
    // The delayed call holds the shadow itself, not the controller, and tests it before use
    // because the wait may outlast it.
    engine::Ref<CustomShadow> shadow = customShadow;
    // Bound to no object: a cancelled play still brings the shadow back once more, which does no harm.
    engine::tween::DelayedCall(SHADOW_RETURN_SHARE * animControl->GetAnimationDuration(name), [shadow] {
        if (shadow) shadow->FadeIn(SHADOW_FADE);
    });
}

void TrumpetController::FinishSequence(bool wasCanceled) {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    PlayIdle();
    // A cancelled play may stop while the shadow is faded out, so it is restored at once. After a
    // full play the delayed call has that job.
    if (wasCanceled && customShadow) customShadow->FadeIn(0.0f);
    if (rend) rend->sortingOrder = 0;
}

bool TrumpetController::IsInShelf() const {
    return dragController && dragController->inShelf;
}

engine::Transform& TrumpetController::GetSortingGroupTransform() const {
    // Needs sortingGroupTransform to be assigned; there is no fallback here.
    return sortingGroupTransform->transform();
}
