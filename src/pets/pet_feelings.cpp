// How a pet feels and shows it: a need left waiting turns it sad (and sleepy when the need is sleep); faces and
// short emotions play on the face and emotion tracks over the body's animation. Two pets that met talk here too.
#include "pets/pet_behaviour.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {

namespace {

constexpr int kFaceTrack = 1;
// Kept apart from the face track, so a short emotion can end and be cleared without removing the
// face that loops there.
constexpr int kEmotionTrack = 2;
constexpr float kTalkDuration = 3.0f;
constexpr const char* kLaugh = "adult01emotionLaugh";
constexpr const char* kChildSleepyEyes = "adult01sleepyEyes";

bool SleepIsDue(const PetBehaviour& _pet) {
    const PetNeed* sleep = _pet.GetNeed(State::Sleeping);
    return sleep && sleep->ShouldBeActivated();
}

}  // namespace

// Adds a frame's time to the timers on each call, so it is meant to run once per frame.
void PetBehaviour::SetFeeling() {
    const float dt = engine::Time::delta();
    timeSinceLastSadIdleAnimation += dt;
    timeSinceLastSleepyAnimation += dt;
    const bool busy = IsBusy();
    // A pet is happy while its need is fresh, or while it is busy with something other than being
    // dragged and sleep is not due. A busy pet that fails this test leaves at the next check with
    // its feeling unchanged.
    if (timeSinceLastNeed < TIME_FOR_UNHAPPY_STATE || (busy && currentState != State::Dragged && !SleepIsDue(*this))) {
        currentFeeling = Feeling::Happy;
        return;
    }
    if (!TutorialFinished() || busy) return;
    currentFeeling = Feeling::Sad;
    SetEmotion(false);
    // The timer also runs while the pet is happy or busy, so the first sleepy face may come as
    // soon as it turns sad.
    if (currentState != State::Idling || timeSinceLastSleepyAnimation < SLEEPY_ANIMATION_FREQUENCY) return;
    if (!currentNeed || currentNeed->state != State::Sleeping || !petAnimationsController) return;
    const std::string idlePrefix = std::string(StageWord(currentStage)) + "00idle";
    // Tests that the body's clip name starts with the prefix: for "adult00idle", a clip
    // "adult00idle2" passes and "adult01sleepyEyes" does not. The returns up to here leave the
    // timer alone, so the next call tries again.
    if (petAnimationsController->GetCurrentAnimationName(0).rfind(idlePrefix, 0) != 0) return;
    // An adult yawns once and then keeps its sleepy eyes; the other stages go straight to the
    // looping eyes.
    if (currentStage == Stage::Adult) {
        engine::Ref<PetBehaviour> self(this);
        petAnimationsController->SetAnimation(animNames.sadEmotions.sleepyYawning, kFaceTrack)
            .SetOnComplete([self](auto&) {
                if (self)
                    self->petAnimationsController->SetAnimation(self->animNames.sadEmotions.sleepyEyes, kFaceTrack)
                        .SetLoop(true);
            });
    } else {
        petAnimationsController->SetAnimation(kChildSleepyEyes, kFaceTrack).SetLoop(true);
    }
    timeSinceLastSleepyAnimation = 0;
}

// True lifts the hold that SetReactionEmotion puts on the face; false does not set one, it only
// refreshes the face.
void PetBehaviour::SetEmotion(bool _enableSettingEmotion) {
    if (_enableSettingEmotion) canSetEmotion = true;
    if (!petAnimationsController) return;
    if (currentFeeling != Feeling::Sad) {
        petAnimationsController->SetEmptyAnimation(kFaceTrack, DEFAULT_MIX_DURATION);
        return;
    }
    // When sleep is due the face track is left as it is, so the sleepy eyes from SetFeeling are
    // not replaced by the unhappy face.
    if (canSetEmotion && !SleepIsDue(*this))
        petAnimationsController->SetAnimation(animNames.sadEmotions.unhappyEmotion, kFaceTrack).SetLoop(true);
}

// Pass a std::string: a bare string literal would convert to bool and pick the other overload.
void PetBehaviour::SetEmotion(const std::string& _name) {
    if (!petAnimationsController) return;
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(_name, kEmotionTrack).SetOnComplete([self](auto&) {
        if (self) self->petAnimationsController->SetEmptyAnimation(kEmotionTrack, DEFAULT_MIX_DURATION);
    });
}

void PetBehaviour::SetReactionEmotion() {
    if (IsBusy() || !petAnimationsController) return;
    // SetFeeling refreshes a sad pet's face on each call and would cut the laugh short on the same
    // track. Once the laugh ends the hold is lifted and the sad face, if still due, returns at
    // once.
    canSetEmotion = false;
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(kLaugh, kFaceTrack).SetOnComplete([self](auto&) {
        if (!self) return;
        self->canSetEmotion = true;
        self->petAnimationsController->SetEmptyAnimation(kFaceTrack, DEFAULT_MIX_DURATION);
        self->SetEmotion(false);
    });
}

void PetBehaviour::SetRandomHappyEmotion(bool _resetTimer) {
    if (petAnimationsController) {
        engine::Ref<PetBehaviour> self(this);
        petAnimationsController->SetAnimationWithPlaceholder(animNames.happyEmotions.GetRandom(), kEmotionTrack)
            .SetOnComplete([self](auto&) {
                if (self) self->petAnimationsController->SetEmptyAnimation(kEmotionTrack, 0);
            });
    }
    // Without the reset an extra emotion leaves the regular schedule untouched. With it a new
    // random wait is drawn, even when there is no controller to play the clip.
    if (!_resetTimer) return;
    timeSinceLastHappyEmotion = 0;
    happyEmotionCurrentWaitTime = GetRandomRange(happyEmotionFrequencyRange);
}

// Works like SetRandomHappyEmotion but keeps its own timer and range, so neither delays the other.
void PetBehaviour::SetRandomSadEmotion(bool _resetTimer) {
    if (petAnimationsController) {
        engine::Ref<PetBehaviour> self(this);
        petAnimationsController->SetAnimationWithPlaceholder(animNames.sadEmotions.GetRandom(), kEmotionTrack)
            .SetOnComplete([self](auto&) {
                if (self) self->petAnimationsController->SetEmptyAnimation(kEmotionTrack, 0);
            });
    }
    if (!_resetTimer) return;
    timeSinceLastSadEmotion = 0;
    sadEmotionCurrentWaitTime = GetRandomRange(sadEmotionFrequencyRange);
}

// Plays this pet's half of a talk. Speaker and listener each play two clips of 3 seconds, so both
// halves last 6 seconds when started together.
void PetBehaviour::Converse() {
    PetBehaviour* partner = petToInteractWith.get();
    if (!petAnimationsController || !partner) return;
    const TalkingAnimations& talk = animNames.talk;
    engine::Ref<PetBehaviour> self(this);
    if (!isSpeaking) {
        if (petUiModule) petUiModule->EnableEmojis();
        petAnimationsController->SetAnimation(talk.talkingHead2, kFaceTrack)
            .SetDuration(kTalkDuration)
            .SetOnComplete([self](auto&) {
                if (self)
                    self->petAnimationsController->SetAnimation(self->animNames.talk.talkingHead4, kFaceTrack)
                        .SetDuration(kTalkDuration);
            });
        // The listener does not end the talk itself; the speaker's last callback does that for
        // both pets.
        return;
    }
    if (petUiModule) petUiModule->EnableConversation();
    auto endTalk = [](PetBehaviour& pet) {
        pet.petToInteractWith = nullptr;
        pet.isSpeaking = false;
        if (pet.petUiModule) pet.petUiModule->DisableConversation();
        if (pet.petAnimationsController) {
            pet.petAnimationsController->SetEmptyAnimation(kFaceTrack, 0);
            pet.petAnimationsController->SetToSetupPose();
        }
        // Comes last, once the partner, the speaking flag and the face have been cleared.
        pet.SetState(State::Idling);
    };
    petAnimationsController->SetAnimation(talk.talkingHead1, kFaceTrack)
        .SetDuration(kTalkDuration)
        .SetOnComplete([self, endTalk](auto&) {
            if (!self) return;
            self->petAnimationsController->SetAnimation(self->animNames.talk.talkingHead3, kFaceTrack)
                .SetDuration(kTalkDuration)
                .SetOnComplete([self, endTalk](auto&) {
                    if (!self) return;
                    // Read before endTalk runs on this pet, which clears petToInteractWith; the
                    // partner would otherwise be lost and left in the talk.
                    engine::Ref<PetBehaviour> partner = self->petToInteractWith;
                    endTalk(*self);
                    if (partner) endTalk(*partner);
                });
        });
}

}  // namespace Pet
