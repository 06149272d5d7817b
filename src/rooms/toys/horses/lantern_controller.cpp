/*
 * Layers a tap flicker on its own track over a looping body idle, while a horse's play replaces
 * the idle on the body track. Both end in PlayIdle, which clears the upper track and restarts the
 * loop. StartSequence and FinishSequence bracket a play and must be paired, or the lantern stays
 * untappable and fixed in place.
 */
#include "rooms/toys/horses/lantern_controller.hpp"

#include "engine/physics3d/collider.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kClick = "lanternClick";
constexpr int kBodyTrack = 0;
constexpr int kClickTrack = 1;
}  // namespace

void LanternController::Start() {
    PlayIdle();
}

void LanternController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void LanternController::OnPointerUp(engine::PointerEventData&) {
    if (IsInShelf()) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void LanternController::PlayIdle() {
    // Blends the flicker out over a quarter of a second; otherwise its track would keep lying over
    // the idle.
    animControl->SetEmptyAnimation(kClickTrack, MIX_DURATION);
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

void LanternController::OnClick() {
    engine::Ref<LanternController> self(this);
    // Emptying the track first lets a repeated tap start its flicker from a blend rather than from
    // the middle of the last one.
    animControl->SetEmptyAnimation(kClickTrack, MIX_DURATION);
    animControl->SetAnimation(kClick, kClickTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void LanternController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

void LanternController::PlaySequence(int index) {
    engine::Ref<LanternController> self(this);
    // Index 2 plays "lantern2" on the body track, in place of the idle loop.
    animControl->SetAnimation(fmt::format("lantern{}", index), kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void LanternController::FinishSequence() {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    PlayIdle();
}

bool LanternController::IsInShelf() const {
    // Without a drag controller the lantern counts as off the shelf, so taps still work.
    return dragController && dragController->inShelf;
}
