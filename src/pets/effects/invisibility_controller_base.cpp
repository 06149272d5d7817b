/*
 * Runs an invisibility from EnableInvisibility to DisableInvisibility, which switch the shimmer
 * track, the duplicate object and the trail together around isInvisible_. Update only counts the
 * time down and keeps the duplicate in step; it does not end anything when the time runs out.
 * Ending is left to whoever calls DisableInvisibilityIfNeeded or DisableInvisibility, so one of
 * them has to be called from outside this class.
 */
#include "pets/effects/invisibility_controller_base.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "shell/animation/animations_controller.hpp"

void InvisibilityControllerBase::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    if (!animControlDuplicate) return;
    // The double walks in step with the bear, whose own steps are the ones heard.
    animControlDuplicate->hearsSoundEvents = false;
    animControlDuplicate->object().SetActive(false);
}

void InvisibilityControllerBase::Update() {
    if (IsBaby()) return;
    if (!patternEnabled && animControl) {
        animControl->SetAnimation(PATTERN_ANIMATION, PATTERN_TRACK).SetLoop(true);
        patternEnabled = true;
    }
    if (!isInvisible_) return;
    // Nothing clamps this at zero, which is why DisableInvisibilityIfNeeded tests for <= 0 rather
    // than for equality.
    invisibilityTimeLeft -= engine::Time::delta();
    SyncInvisibleSkeletonParams();
}

void InvisibilityControllerBase::SyncInvisibleSkeletonParams() {
    if (!animControlDuplicate) return;
    const float petAgeAlpha = GetPetAgeAlpha();
    // ageAlpha starts at -1, so a first call with an alpha of 0.4 sets up the age track; further
    // calls with 0.4 skip it, which keeps the looping animation from restarting each frame.
    if (ageAlpha != petAgeAlpha) {
        animControlDuplicate->StopAnimationOnTrack(AGE_TRACK);
        animControlDuplicate->SetAnimation(AGE_ANIMATION, AGE_TRACK).SetLoop(true);
        trackEntry = animControlDuplicate->currentAnimation;
        if (trackEntry) trackEntry->alpha = petAgeAlpha;
        ageAlpha = petAgeAlpha;
    }
    if (!adultTransitionMade && IsAdult()) {
        adultTransitionMade = true;
        animControlDuplicate->SetAnimation(ACCESSORY_ANIMATION, ACCESSORY_TRACK).SetLoop(true);
    }
}

void InvisibilityControllerBase::EnableInvisibility() {
    isInvisible_ = true;
    invisibilityTimeLeft = engine::random::Range(invisibilityDurationRange.x, invisibilityDurationRange.y);
    // The shimmer fades in from nothing, and keeps shimmering for as long as the bear stays unseen.
    if (animControl) animControl->SetAnimationWithPlaceholder(INVISIBILITY_ANIMATION, INVISIBILITY_TRACK).SetLoop(true);
    if (animControlDuplicate) {
        engine::Object& duplicate = animControlDuplicate->object();
        duplicate.SetActive(true);
        // The old body track and pose are cleared first, so if the bear has no body animation, or
        // an empty one, the duplicate is left in its setup pose and not in a leftover one.
        animControlDuplicate->StopAnimationOnTrack(0);
        animControlDuplicate->SetToSetupPose();
        // The duplicate takes up the bear's body animation where it stands, so that the two never part.
        engine::SkeletonAnimation* own = animControl ? animControl->GetSkeletonAnimation() : nullptr;
        engine::TrackEntry* body = own ? own->state().GetCurrent(0) : nullptr;
        if (body && !body->isEmptyAnimation()) {
            // Starts at the bear's own track time: a bear 1.2 seconds into its walk gets a
            // duplicate that is also 1.2 seconds in.
            animControlDuplicate->SetAnimation(body->animationName(), 0, body->trackTime(), true).SetLoop(body->loop);
            if (engine::SkeletonAnimation* copy = animControlDuplicate->GetSkeletonAnimation()) copy->Advance(0.0f);
        }
        duplicate.SetActive(true);
    }
    // Called here as well as from Update, so the age blend and the accessory do not wait for the
    // next frame.
    SyncInvisibleSkeletonParams();
    if (walkParticles) walkParticles->Play();
}

void InvisibilityControllerBase::DisableInvisibility() {
    isInvisible_ = false;
    if (animControl) animControl->SetEmptyAnimation(INVISIBILITY_TRACK, MIX_DURATION);
    if (animControlDuplicate) animControlDuplicate->object().SetActive(false);
    if (walkParticles) walkParticles->Stop();
}

void InvisibilityControllerBase::DisableInvisibilityIfNeeded() {
    if (isInvisible_ && (invisibilityTimeLeft <= 0 || ShouldExitInvisibilityForState())) DisableInvisibility();
}

void InvisibilityControllerBase::SpawnInvisibilityParticles() {
    if (particles) particles->Play();
}

void InvisibilityControllerBase::SpawnInvisibilityFailedParticles() {
    if (failedParticles) failedParticles->Play();
}
