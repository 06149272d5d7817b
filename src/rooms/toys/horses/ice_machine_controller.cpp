/*
 * Keeps one animation running on the cart's single track, where each finished clip starts another
 * idle. A tap, timed from press to release, plays the click clip unless the cart is shelved. For a
 * horse's play the caller runs StartSequence, PlaySequence and then FinishSequence, which gives
 * back the taps and dragging that the first call took away.
 */
#include "rooms/toys/horses/ice_machine_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/physics3d/collider.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kClick = "click";
constexpr int kBodyTrack = 0;
}  // namespace

void IceMachineController::Start() {
    PlayIdle();
}

void IceMachineController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void IceMachineController::OnPointerUp(engine::PointerEventData&) {
    if (IsInShelf()) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void IceMachineController::PlayIdle() {
    // The callback holds a reference it can test, so a clip that outlives the controller does
    // nothing.
    engine::Ref<IceMachineController> self(this);
    // The upper bound is excluded: with IDLES at 2, Range(1, 3) gives 1 or 2.
    int idle = engine::random::Range(1, IDLES + 1);
    animControl->SetAnimation(fmt::format("idle{}", idle), kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void IceMachineController::OnClick() {
    engine::Ref<IceMachineController> self(this);
    animControl->SetAnimation(kClick, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void IceMachineController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

void IceMachineController::PlaySequence(Pet::Stage petStage) {
    int treat = engine::random::Range(1, TREATS + 1);
    engine::Ref<IceMachineController> self(this);
    // A draw of 3 gives the stage's word followed by "IceMachine3", so a clip must exist for every
    // stage and treat pair.
    animControl->SetAnimation(fmt::format("{}IceMachine{}", Pet::StageWord(petStage), treat), kBodyTrack)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->PlayIdle();
        });
}

void IceMachineController::FinishSequence() {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    // Replaces whatever is on the body track, so a play that is cut short also ends in an idle.
    PlayIdle();
}

bool IceMachineController::IsInShelf() const {
    return dragController && dragController->inShelf;
}

engine::Transform& IceMachineController::GetSortingGroupTransform() const {
    return animControl->transform();
}
