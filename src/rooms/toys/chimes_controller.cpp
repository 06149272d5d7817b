/*
 * Layers the chimes' animation on three tracks: the looping idle on track 0, a tap's ring or a
 * play's ringing on track 1, and the placeholder on track 2. A press only notes the time; the
 * release decides whether it was a tap, and neither counts on the shelf. StartSequence shuts off
 * taps and dragging, and they stay off until FinishSequence.
 */
#include "rooms/toys/chimes_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/physics3d/collider.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "00idle";
constexpr const char* kClick = "01click";
constexpr int kBodyTrack = 0;
constexpr int kRingTrack = 1;
constexpr int kPlaceholderTrack = 2;
}  // namespace

void ChimesController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void ChimesController::OnPointerUp(engine::PointerEventData&) {
    if (IsInShelf()) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void ChimesController::PlayIdle() {
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

void ChimesController::OnClick() {
    engine::Ref<ChimesController> self(this);
    // The ring runs beside the idle on its own track, so on completion that track is emptied at
    // once, with a mix of 0, before the idle is set again. The callback tests self because the
    // chimes may be gone by then.
    animControl->SetAnimation(kClick, kRingTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->animControl->SetEmptyAnimation(kRingTrack, 0.0f);
        self->PlayIdle();
    });
}

void ChimesController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

// Play number 2 runs "01chimes2" on the ring track and "02chimes2placeholder" on the placeholder
// track. Only the ringing has a completion handler, so its end is what brings the idle back.
void ChimesController::PlaySequence(int index) {
    engine::Ref<ChimesController> self(this);
    animControl->SetEmptyAnimation(kRingTrack, MIX_DURATION);
    animControl->SetAnimation(fmt::format("01chimes{}", index), kRingTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->animControl->SetEmptyAnimation(kRingTrack, MIX_DURATION);
        self->animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
        self->PlayIdle();
    });
    animControl->SetEmptyAnimation(kPlaceholderTrack, MIX_DURATION);
    animControl->SetAnimation(fmt::format("02chimes{}placeholder", index), kPlaceholderTrack, true);
}

void ChimesController::FinishSequence(bool wasCanceled) {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    // A cancelled play may not have reached the completion handler set in PlaySequence, so its
    // ring track is emptied here.
    if (!wasCanceled) return;
    animControl->SetEmptyAnimation(kRingTrack, MIX_DURATION);
    PlayIdle();
}

bool ChimesController::IsInShelf() const {
    return dragController && dragController->inShelf;
}

engine::SkeletonAnimation* ChimesController::GetSkeletonRenderer() const {
    return skeletonRend.get();
}

engine::Transform& ChimesController::GetSortingGroupTransform() const {
    return animControl->transform();
}
