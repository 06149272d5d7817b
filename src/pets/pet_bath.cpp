// The bath and the dirt: the pet climbs into the tub, the player scrubs it (a touch or the sponge), it is rinsed and
// climbs out; a bath left alone ends by itself. While the bath is the need that is due, the pet looks dirtier as the
// need runs down.
#include "pets/pet_behaviour.hpp"

#include "economy/coins/coin_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/bath_sponge.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace Pet {

namespace {

// Dirt plays on tracks of its own, apart from the body animations on track 0, so the shower
// animations can change without replacing it.
constexpr int kDirtBaseTrack = 3;
constexpr int kDirtLevelTrack = 4;
// Shorter than BATH_SEQUENCE_STEP_DURATION: the sponge goes at 2.5 seconds, half a second before
// the 3 second scrub ends.
constexpr float kSpongeDisableDelay = 2.5f;
constexpr float kBathWaterEmission = 100.0f;
constexpr float kDirtLevel3 = 0.05f;
constexpr float kDirtLevel2 = 0.4f;
constexpr float kDirtLevel1 = 0.8f;
constexpr float kSqueakVolume = 0.3f;

}  // namespace

void PetBehaviour::StartBath() {
    bathSequenceStep = 0;
    if (GetCurrentRotation() == Rotation::Left) SetRotation(Rotation::Right);
    engine::Ref<PetBehaviour> self(this);
    if (bathAnimationsController)
        bathAnimationsController->SetAnimation("bath1", 0, true).SetOnComplete([self](auto&) {
            // Starts the waiting loop only while the step is still 0; once a scrub has begun,
            // bath2 would replace the running bath3.
            if (self && self->bathSequenceStep == 0 && self->bathAnimationsController)
                self->bathAnimationsController->SetAnimation("bath2", 0, true).SetLoop(true);
        });
    if (petAnimationsController)
        petAnimationsController->SetAnimation(animNames.care.shower1, 0).SetOnComplete([self](auto&) {
            if (!self) return;
            if (self->bathSponge) self->bathSponge->SaveSpongeInitialPos();
            // ChangeBathSequenceStep returns early until this flag is up, so a touch while the pet
            // is still climbing in starts no scrub yet.
            self->bathSequenceIsActive = true;
            self->timeSinceLastBathAction = 0;
            self->petAnimationsController->SetAnimation(self->animNames.care.shower2, 0).SetLoop(true);
        });
    if (bathRenderer) {
        EnableBoneFollower(*bathRenderer, "placeholder");
        SetParent(bathRenderer->object());
    }
}

void PetBehaviour::PerformBathSequence() {
    if (bathClickCollider) bathClickCollider->SetEnabled(false);
    timeSinceLastNeed = 0;
    SetEmotion(false);
    ChangeBathSequenceStep();
}

// The steps are 0 waiting, 1 scrubbing, 2 scrubbed and 3 rinsing. A call moves on only at 0, after
// a touch or a sponge click, and at 2; at 1 and 3 it changes nothing, so repeated calls do not
// restart the animations.
void PetBehaviour::ChangeBathSequenceStep() {
    if (currentState != State::Bathing || !bathSequenceIsActive) return;
    engine::Ref<PetBehaviour> self(this);
    if (bathSequenceStep == 0) {
        const bool scrubbed = petIsTouchedInBath || (bathSponge && bathSponge->IsClicked());
        if (!scrubbed) return;
        ResetDirt();
        if (bubblesParticleSystem) bubblesParticleSystem->Play();
        timeSinceLastBathAction = 0;
        engine::tween::DelayedCall(*this, kSpongeDisableDelay, [self] {
            if (self && self->bathSponge) self->bathSponge->Disable();
        });
        if (bathAnimationsController)
            bathAnimationsController->SetAnimation("bath3", 0, true)
                .SetDuration(BATH_SEQUENCE_STEP_DURATION)
                .SetOnComplete([self](auto&) {
                    // Takes the step from 1 to 2. The rinse then starts with the next call of
                    // ChangeBathSequenceStep, not from this callback.
                    if (self) ++self->bathSequenceStep;
                });
        if (petAnimationsController)
            petAnimationsController->SetAnimation(animNames.care.shower3, 0).SetDuration(BATH_SEQUENCE_STEP_DURATION);
        bathSequenceStep = 1;
        return;
    }
    if (bathSequenceStep != 2) return;
    timeSinceLastBathAction = 0;
    if (bathAnimationsController)
        bathAnimationsController->SetAnimation("bath5", 0, true).SetOnComplete([self](auto&) {
            if (self && self->bathAnimationsController)
                self->bathAnimationsController->SetAnimation("bath6", 0).SetDuration(BATH_SEQUENCE_STEP_DURATION);
        });
    if (petAnimationsController)
        petAnimationsController->SetAnimation(animNames.care.shower5, 0).SetOnComplete([self](auto&) {
            // If the flag was cleared during shower5, the chain stops here before the water is
            // turned on; the same test after shower6 keeps FinishBath from running.
            if (!self || !self->bathSequenceIsActive) return;
            if (self->bathWaterParticles) self->bathWaterParticles->rateOverTime = kBathWaterEmission;
            self->petAnimationsController->SetAnimation(self->animNames.care.shower6, 0)
                .SetDuration(BATH_SEQUENCE_STEP_DURATION)
                .SetOnComplete([self](auto&) {
                    if (self && self->bathSequenceIsActive) self->FinishBath();
                });
        });
    bathSequenceStep = 3;
}

void PetBehaviour::FinishBath() {
    ResetDirt();
    timeSinceLastBathAction = 0;
    if (bubblesParticleSystem) bubblesParticleSystem->Stop();
    if (bathSponge) bathSponge->Disable();
    PetNeed* bath = GetNeed(State::Bathing);
    // Fills the need only when it is below MIN_VALUE_TO_SKIP_NEED: a value of 0.3 becomes 1, while
    // 0.6 stays as it is.
    if (bath && bath->GetValue() < MIN_VALUE_TO_SKIP_NEED) bath->SetValue(1);
    if (GetCurrentRotation() == Rotation::Right) SetRotation(Rotation::Left);
    if (bathWaterParticles) bathWaterParticles->rateOverTime = 0;
    petIsTouchedInBath = false;
    engine::Ref<PetBehaviour> self(this);
    if (petAnimationsController)
        petAnimationsController->SetAnimation(animNames.care.shower7, 0).SetOnComplete([self](auto&) {
            if (!self) return;
            // Taken once, before SetNextNeedStats is called, so that the coins and the need
            // handling below judge by the same answer.
            const bool hadNeed = self->unlockedNeed && self->unlockedNeed->state == State::Bathing;
            if (CoinController* coins = CoinController::instance()) coins->SpawnCoins(hadNeed, int(State::Bathing));
            if (self->bathAudioSource) self->bathAudioSource->Stop();
            self->bathSequenceIsActive = false;
            self->DisableBoneFollower();
            self->FindAvailablePositionAfterSequence(0.0f, 0.0f, true, [self] {
                if (self) self->SetState(State::Idling);
            });
            if (hadNeed) {
                if (!self->TutorialFinished()) self->IncreaseTutorialStep();
                self->SetNextNeedStats(false);
            } else if (self->nextNeedInList && self->nextNeedInList->state == State::Bathing &&
                       self->nextNeedInList->GetDecreaseRate() > SKIP_NEXT_NEED_MIN_RATE) {
                // The bath was not the need due but is the next in the list, so that coming need
                // is marked to be skipped. The rate test is strict: 0.06 sets the flag, a rate
                // equal to the limit does not.
                self->skipNextNeed = true;
            }
            self->ResetParent(true);
        });
    if (bathAnimationsController)
        bathAnimationsController->SetAnimation("bath7", 0).SetOnComplete([self](auto&) {
            if (!self || !self->bathAnimationsController) return;
            self->bathAnimationsController->SetAnimation("bathIdle", 0).SetLoop(true);
            // Undoes the switch-off in PerformBathSequence. It waits for bath7 to end, so the
            // tub's collider takes no new click while that animation plays.
            if (self->bathClickCollider) self->bathClickCollider->SetEnabled(true);
        });
}

// Leaves dirt1Set, dirt2Set and dirt3Set as they are. While the need is still low, UpdateDirt
// therefore finds the level's flag up and does not put the dirt back on a pet that has just been
// scrubbed.
void PetBehaviour::ResetDirt() {
    if (petAnimationsController) {
        petAnimationsController->StopAnimationOnTrack(kDirtBaseTrack);
        petAnimationsController->SetToSetupPose();
        petAnimationsController->SetAnimation(animNames.dirt.dirt0, kDirtLevelTrack);
    }
}

// Tests the bands from the dirtiest up, so the first match wins: 0.3 is not below 0.05 but is
// below 0.4, which gives dirt2. The flag of each level keeps its animation from being restarted on
// every call.
void PetBehaviour::UpdateDirt() {
    if (!unlockedNeed || unlockedNeed->state != State::Bathing || currentState == State::Sleeping) return;
    if (!petAnimationsController) return;
    const float v = unlockedNeed->GetValue();
    if (v < kDirtLevel3) {
        if (dirt3Set) return;
        petAnimationsController->SetAnimation(animNames.dirt.dirty, kDirtBaseTrack).SetLoop(true);
        petAnimationsController->SetAnimation(animNames.dirt.dirt3, kDirtLevelTrack);
        dirt3Set = true;
    } else if (v < kDirtLevel2) {
        if (dirt2Set) return;
        petAnimationsController->SetAnimation(animNames.dirt.dirt2, kDirtLevelTrack);
        dirt2Set = true;
    } else if (v < kDirtLevel1) {
        if (dirt1Set) return;
        petAnimationsController->SetAnimation(animNames.dirt.dirt1, kDirtLevelTrack);
        dirt1Set = true;
    } else if (dirt1Set || dirt2Set || dirt3Set) {
        petAnimationsController->StopAnimationOnTrack(kDirtLevelTrack);
        petAnimationsController->StopAnimationOnTrack(kDirtBaseTrack);
        petAnimationsController->SetToSetupPose();
        // The flags are lowered together, once the value is back at 0.8 or more, which readies
        // every level for the next decline.
        dirt1Set = dirt2Set = dirt3Set = false;
    }
}

void PetBehaviour::HandleDirtActiveStateEvents(engine::TrackEntry&, const engine::Event& _event) {
    if (_event.name == "disableDirt") {
        if (!petAnimationsController) return;
        // Fades both tracks out but leaves the flags up, so UpdateDirt does not set an already
        // shown level again.
        petAnimationsController->SetEmptyAnimation(kDirtLevelTrack, DEFAULT_MIX_DURATION);
        petAnimationsController->SetEmptyAnimation(kDirtBaseTrack, DEFAULT_MIX_DURATION);
    } else if (_event.name == "enableDirt") {
        // With the flags up UpdateDirt would return early; lowering them makes it set the level
        // for the present value afresh, provided the bath is the need due and the pet is not
        // sleeping.
        dirt1Set = dirt2Set = dirt3Set = false;
        UpdateDirt();
    }
}

void PetBehaviour::HandleSqueakEvent(engine::TrackEntry&, const engine::Event& _event) {
    if (_event.name != "squeak" || !petAnimationsController) return;
    // The squeak needs the second audio source, index 1, so the size is tested before indexing;
    // with that source missing or empty nothing plays.
    if (petAnimationsController->audioSources.size() < 2 || !petAnimationsController->audioSources[1]) return;
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayRandom("QV-bath-toy-click", false, petAnimationsController->audioSources[1].get(), kSqueakVolume,
                           false);
}

}  // namespace Pet
