/*
 * Plays the pinata's body clips on track 0 and the particles on track 1; a finished tap or swing
 * goes back to idle through its callback. A play runs StartSequence, PlaySequence for the swings,
 * then FinishSequence. Taps are refused by sequenceStarted during the play and by clickBlockTime
 * until a set moment, which may lie past the play's end.
 */
#include "rooms/toys/pinata_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/physics3d/collider.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kClick = "click";
constexpr const char* kParticles = "01particles";
constexpr int kBodyTrack = 0;
constexpr int kParticlesTrack = 1;
}  // namespace

void PinataController::OnPointerDown(engine::PointerEventData&) {
    clickTime = toys::Now();
}

void PinataController::OnPointerUp(engine::PointerEventData&) {
    // Catches the release of a press that began before StartSequence switched the collider off.
    if (sequenceStarted) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void PinataController::PlayIdle() {
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

void PinataController::OnClick() {
    if (toys::Now() < clickBlockTime) return;
    engine::Ref<PinataController> self(this);
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
    animControl->SetAnimation(kClick, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
    animControl->SetAnimation(kParticles, kParticlesTrack);
}

void PinataController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    sequenceStarted = true;
}

void PinataController::PlaySequence(int index, bool childSequence) {
    std::string name = fmt::format("{}{}", childSequence ? "childPinata" : "pinata", index);
    // The block also covers the child swing of this number. With a clip of 4 s, taps are ignored
    // for 2.2 s from its start.
    if (index == BIG_SWING_INDEX)
        clickBlockTime = toys::Now() + BIG_SWING_BLOCK_SHARE * animControl->GetAnimationDuration(name);
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
    animControl->SetEmptyAnimation(kParticlesTrack, MIX_DURATION);
    engine::Ref<PinataController> self(this);
    animControl->SetAnimation(name, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void PinataController::FinishSequence(bool wasCanceled) {
    sequenceStarted = false;
    if (clickCollider) clickCollider->SetEnabled(true);
    // After a normal finish the last swing plays out and its own callback returns to idle; only a
    // cancel cuts it short.
    if (!wasCanceled) return;
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
    animControl->SetEmptyAnimation(kParticlesTrack, MIX_DURATION);
    PlayIdle();
}

engine::SkeletonAnimation* PinataController::GetSkeletonRenderer() const {
    return skeletonRenderer.get();
}

engine::Transform& PinataController::GetSortingGroupTransform() const {
    return sortingGroupTransform ? sortingGroupTransform->transform() : animControl->transform();
}
