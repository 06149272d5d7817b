/*
 * Plays the bed's jump and click animations on JUMP_TRACK and CLICK_TRACK, and empties the track
 * once its animation completes. PlayJumpAnimation is called from outside, while a click comes from
 * a short press.
 */
#include "rooms/bed_anim_controller.hpp"

#include "engine/core/time.hpp"
#include "shell/animation/animations_controller.hpp"

void BedAnimController::OnPointerDown(engine::PointerEventData&) {
    clickTime = float(engine::Time::time());
}

void BedAnimController::OnPointerUp(engine::PointerEventData&) {
    // A release CLICK_TIME or more after the press counts as a hold and plays nothing.
    if (float(engine::Time::time()) < clickTime + CLICK_TIME) OnClick();
}

void BedAnimController::PlayJumpAnimation() {
    if (!animControl) return;
    engine::Ref<BedAnimController> self(this);
    animControl->SetAnimation(JUMP_IN_ANIMATION, JUMP_TRACK).SetOnComplete([self](engine::TrackEntry&) {
        // The completion may come after the component or its animation control is gone, so both
        // are checked.
        if (self && self->animControl) self->animControl->SetEmptyAnimation(JUMP_TRACK, 0.0f);
    });
}

void BedAnimController::ResetJumpAnimation() {
    if (animControl) animControl->SetEmptyAnimation(JUMP_TRACK, 0.0f);
}

void BedAnimController::OnClick() {
    if (!animControl) return;
    animControl->SetEmptyAnimation(CLICK_TRACK, CLICK_MIX_DURATION);
    engine::Ref<BedAnimController> self(this);
    animControl->SetAnimation(CLICK_ANIMATION, CLICK_TRACK).SetOnComplete([self](engine::TrackEntry&) {
        if (self && self->animControl) self->animControl->SetEmptyAnimation(CLICK_TRACK, 0.0f);
    });
}
