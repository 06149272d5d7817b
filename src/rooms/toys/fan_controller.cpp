/*
 * Runs the fan on two tracks: the idle and a play's spin share track 0, where one replaces the
 * other, and a tap's spin-up has track 1 to itself. StartSequence turns taps and dragging off, and
 * FinishSequence turns them back on and restores the idle.
 */
#include "rooms/toys/fan_controller.hpp"

#include "engine/physics3d/collider.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "00idle";
constexpr const char* kClick = "01click";
constexpr int kBodyTrack = 0;
constexpr int kClickTrack = 1;
}  // namespace

void FanController::Start() {
    PlayIdle();
}

void FanController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void FanController::OnPointerUp(engine::PointerEventData&) {
    if (IsInShelf()) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void FanController::PlayIdle() {
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

void FanController::OnClick() {
    engine::Ref<FanController> self(this);
    // The idle on the body track is not stopped for the spin-up, which is faded out over 0.3
    // seconds once it completes.
    animControl->SetAnimation(kClick, kClickTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->animControl->SetEmptyAnimation(kClickTrack, CLICK_MIX_OUT);
        self->PlayIdle();
    });
}

void FanController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

// Play number 2 runs "00fan2" in place of the idle. The click track is emptied over 0.25 seconds
// first, so a spin-up from a tap just before does not stay on top of the play. No completion
// handler is set, so the idle returns only through FinishSequence.
void FanController::PlaySequence(int index) {
    animControl->SetEmptyAnimation(kClickTrack, SEQUENCE_MIX_IN);
    animControl->SetAnimation(fmt::format("00fan{}", index), kBodyTrack);
}

void FanController::FinishSequence() {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    PlayIdle();
}

bool FanController::IsInShelf() const {
    return dragController && dragController->inShelf;
}
