/*
 * Plays the can's animations on two tracks: the jump-in and the closing lid on track 0, the rattle
 * of a tap on track 1, so a rattle can lie over what track 0 shows. jumpSequenceIsPlaying links
 * the two, as taps are ignored from the start of the jump until the lid has closed. Callbacks hold
 * a reference to the can and test it before use.
 */
#include "map/raccoon/trashcan_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "map/raccoon/racoon_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"

namespace {
constexpr const char* kJumpIn = "racoonJumpIn";
constexpr const char* kClose = "close";
constexpr const char* kClick = "click";
constexpr int kRattleTrack = 1;
constexpr float kRattleFade = 0.25f;
// One rattle in this many makes the raccoon inside laugh.
constexpr int kLaughOdds = 3;
}  // namespace

glm::vec3 TrashcanController::GetWalkPosition() const {
    // Without a marker the raccoon is sent to the can's own position.
    return walkPosition ? walkPosition->transform().position() : transform().position();
}

void TrashcanController::PauseAnimations() {
    if (animControl) animControl->PauseAnimations();
}

void TrashcanController::ResumeAnimations() {
    if (animControl) animControl->UnpauseAnimations();
}

// The finish action runs when the jump ends, while the lid is still closing, so the caller must
// not take it as a sign that taps work again. Without an animation control it runs at once.
void TrashcanController::PlayJumpInAnim(std::function<void()> _onFinish) {
    jumpSequenceIsPlaying = true;
    if (!animControl) {
        jumpSequenceIsPlaying = false;
        if (_onFinish) _onFinish();
        return;
    }
    engine::Ref<TrashcanController> self(this);
    animControl->SetAnimation(kJumpIn, 0, true).SetOnComplete([self, _onFinish](engine::TrackEntry&) {
        if (!self) return;
        self->animControl->SetAnimation(kClose, 0).SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->jumpSequenceIsPlaying = false;
        });
        if (_onFinish) _onFinish();
    });
}

void TrashcanController::PlayClickAnim() {
    if (!animControl) return;
    // A source that is not there stays null, and just its own sound is left out.
    engine::AudioSource* rattle = animControl->audioSources.size() > 0 ? animControl->audioSources[0].get() : nullptr;
    engine::AudioSource* laugh = animControl->audioSources.size() > 1 ? animControl->audioSources[1].get() : nullptr;
    // A tap during a rattle restarts the animation but lets the sounds play on; the first tap
    // after it has ended cuts off what is left of them.
    if (!animControl->IsAnimationPlaying(kRattleTrack, kClick)) {
        if (rattle) rattle->Stop();
        if (laugh) laugh->Stop();
    }
    // The draw gives 0, 1 or 2 and is made only with the raccoon inside, so about one tap in three
    // brings the laugh.
    if (racoon && racoon->IsInTrashcan() && engine::random::Range(0, kLaughOdds) == 0 && laugh)
        animControl->PlaySound(false, laugh, LAUGH_SOUND);
    if (rattle && !rattle->isPlaying()) animControl->PlaySound(false, rattle, CLICK_SOUND);
    engine::Ref<TrashcanController> self(this);
    animControl->SetAnimation(kClick, kRattleTrack).SetOnComplete([self](engine::TrackEntry&) {
        // The rattle track is emptied with a fade, so the pose of track 0 comes back smoothly.
        if (self) self->animControl->SetEmptyAnimation(kRattleTrack, kRattleFade);
    });
}

void TrashcanController::OnPointerClick(engine::PointerEventData&) {
    if (CameraMovementController::cameraListening || GameManager::InputShouldBeBlocked() || jumpSequenceIsPlaying)
        return;
    PlayClickAnim();
}
