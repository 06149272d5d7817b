/*
 * Plays brush clips for taps and massages on one track and then empties that track, as there is no
 * idle to return to. Between StartSequence and FinishSequence the collider is off and
 * sequenceStarted is set, so taps are refused.
 */
#include "rooms/toys/horses/massager_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics3d/collider.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kClick = "click";
constexpr int kBodyTrack = 0;
}  // namespace

void MassagerController::OnPointerDown(engine::PointerEventData&) {
    clickTime = toys::Now();
}

void MassagerController::OnPointerUp(engine::PointerEventData&) {
    // Catches the release of a press made before the collider was switched off; a click clip here
    // would replace the massage on the shared track.
    if (sequenceStarted) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void MassagerController::ResetAnimation() {
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
}

void MassagerController::OnClick() {
    engine::Ref<MassagerController> self(this);
    animControl->SetAnimation(kClick, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        // The whir stops with the brushes.
        if (!self->animControl->audioSources.empty())
            if (engine::AudioSource* whir = self->animControl->audioSources.front().get()) whir->Stop();
        self->ResetAnimation();
    });
}

void MassagerController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    sequenceStarted = true;
}

void MassagerController::PlaySequence(int index) {
    engine::Ref<MassagerController> self(this);
    animControl->SetAnimation(fmt::format("massager{}", index), kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->ResetAnimation();
    });
}

void MassagerController::FinishSequence(bool wasCanceled) {
    sequenceStarted = false;
    if (clickCollider) clickCollider->SetEnabled(true);
    // A play that runs to its end is reset by the callback in PlaySequence; only a cancelled one
    // has to be cut off here.
    if (wasCanceled) ResetAnimation();
}

engine::Transform& MassagerController::GetSortingGroupTransform() const {
    return animControl->transform();
}
