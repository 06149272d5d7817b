/*
 * Plays animations by passing each request to the skeleton's animation state and keeping the
 * resulting track entry, which the chained calls for loop, duration, callbacks and sound then act
 * on. A request therefore comes first in a chain, and the calls after it do nothing to the
 * animation while there is no entry. The skeleton is found lazily by the first call that needs it.
 * When a second skeleton is mirrored, requests are repeated on it, but callbacks and sounds stay
 * with the first.
 */
#include "shell/animation/animations_controller.hpp"

#include "engine/core/object.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/skeleton_controls.hpp"

#include <algorithm>

namespace {}

// The lookup runs once, even if it finds nothing; later calls only report whether the skeleton is
// valid. A skeleton component added after that is picked up by ForcedInitializeSkeleton, not here.
bool AnimationsController::InitializeSkeleton() {
    if (!initialized_) {
        initialized_ = true;
        skeletonAnimation = object().GetComponent<engine::SkeletonAnimation>();
        if (skeletonAnimation && skeletonAnimation->Initialize(false)) Subscribe();
        if (syncedSkeleton) syncedSkeleton->Initialize(false);
    }
    return skeletonAnimation && skeletonAnimation->valid();
}

// Looks the component up again and forces a new set-up, then marks the controller initialized so
// that the next ordinary call doesn't repeat the lookup. The second skeleton isn't touched.
void AnimationsController::ForcedInitializeSkeleton() {
    skeletonAnimation = object().GetComponent<engine::SkeletonAnimation>();
    initialized_ = true;
    if (skeletonAnimation && skeletonAnimation->Initialize(true)) Subscribe();
}

void AnimationsController::Subscribe() {
    // Read only at set-up, so the flag has to be cleared before the first call that needs the
    // skeleton.
    if (!hearsSoundEvents) return;
    skeleton_controls::HearSoundEvents(*skeletonAnimation, *this, audioSources, &voice);
}

// Judges by the track of the latest request, not by a track the caller passes elsewhere. A request
// on NO_SYNC_TRACK plays on the main skeleton alone, and mirroring stays off until a request names
// another track.
bool AnimationsController::Mirrors() const {
    return syncedSkeleton && syncedSkeleton->object().activeInHierarchy() && trackIndex != NO_SYNC_TRACK &&
           syncedSkeleton->valid();
}

bool AnimationsController::AlreadyPlaying(int track, std::string_view name) {
    return skeleton_controls::AlreadyPlaying(*skeletonAnimation, track, name);
}

AnimationsController& AnimationsController::SetAnimation(std::string_view name, int track, bool dontBlend) {
    // PlaySound starts the clip at this time, so an offset from an earlier request must not carry
    // over.
    currentStartTime = 0;
    if (!InitializeSkeleton()) return *this;
    animationName = name;
    trackIndex = track;
    if (AlreadyPlaying(track, name)) {
        // The entry that goes on playing is the one later calls (loop, completion) are about.
        currentAnimation = skeletonAnimation->state().GetCurrent(track);
        return *this;
    }
    // Asked only after trackIndex is set, since the answer depends on it.
    bool mirror = Mirrors();
    // With the track empty there is nothing to mix from, and the setup pose removes whatever the
    // old animation left on parts the new one doesn't move.
    if (dontBlend) {
        skeletonAnimation->state().ClearTrack(track);
        skeletonAnimation->skeleton().SetToSetupPose();
        if (mirror) {
            syncedSkeleton->state().ClearTrack(track);
            syncedSkeleton->skeleton().SetToSetupPose();
        }
    }
    currentAnimation = skeletonAnimation->state().SetAnimation(track, name, false);
    if (mirror) syncedSkeleton->state().SetAnimation(track, name, false);
    if (dontBlend) {
        // Applies the new animation's first pose at once, so the bare setup pose isn't left
        // standing until the next update.
        skeletonAnimation->Advance(0.0f);
        if (mirror) syncedSkeleton->Advance(0.0f);
    }
    return *this;
}

AnimationsController& AnimationsController::SetAnimation(std::string_view name, int track, float startTime,
                                                         bool dontBlend) {
    SetAnimation(name, track, dontBlend);
    if (!skeletonAnimation || !skeletonAnimation->valid() || !currentAnimation) return *this;
    // The call above can return without a new entry, leaving an older one here; that one must not
    // be moved.
    if (currentAnimation->animationName() != name) return *this;
    // Clamped to the animation's length: for a 2-second animation, 5 becomes 2 and -1 becomes 0.
    // The value is kept so that PlaySound starts its clip at the same point.
    currentStartTime = std::clamp(startTime, 0.0f, GetAnimationDuration(name));
    currentAnimation->SetTrackTime(currentStartTime);
    if (Mirrors())
        if (engine::TrackEntry* synced = syncedSkeleton->state().GetCurrent(track))
            synced->SetTrackTime(currentStartTime);
    return *this;
}

// Mixes to an empty animation over 0.25 seconds and queues the requested one behind it. The stored
// entry is the queued one, so chained calls shape it and not the empty one.
AnimationsController& AnimationsController::SetAnimationWithPlaceholder(std::string_view name, int track) {
    currentStartTime = 0;
    if (!InitializeSkeleton()) return *this;
    animationName = name;
    trackIndex = track;
    if (AlreadyPlaying(track, name)) {
        currentAnimation = skeletonAnimation->state().GetCurrent(track);
        return *this;
    }
    SetEmptyAnimation(track, DEFAULT_MIX_DURATION);
    currentAnimation = skeletonAnimation->state().AddAnimation(track, name, false, 0.0f);
    if (Mirrors()) syncedSkeleton->state().AddAnimation(track, name, false, 0.0f);
    return *this;
}

AnimationsController& AnimationsController::SetLoop(bool loop) {
    if (!currentAnimation) return *this;
    currentAnimation->loop = loop;
    if (Mirrors())
        if (engine::TrackEntry* synced = syncedSkeleton->state().GetCurrent(trackIndex)) synced->loop = loop;
    return *this;
}

// Stretches or squeezes by speed: a 2-second animation asked to last 4 runs at 0.5. Zero and
// negative durations are ignored, which also avoids dividing by zero.
AnimationsController& AnimationsController::SetDuration(float duration) {
    if (currentAnimation && duration > 0.0f) currentAnimation->timeScale = currentAnimation->animationEnd / duration;
    return *this;
}

AnimationsController& AnimationsController::SetStartTime(float time) {
    if (currentAnimation) currentAnimation->SetTrackTime(time);
    return *this;
}

AnimationsController& AnimationsController::SetOnComplete(EntryCallback callback) {
    if (!currentAnimation) return *this;
    // The stored connection belongs to one particular entry, so it is cut only if that entry is
    // still the current one. Setting a callback twice on an entry thus replaces the first.
    if (subscribedEntry_ == currentAnimation) currentAnimation->complete.Disconnect(completeConnection_);
    latestCompleteSubscription = std::move(callback);
    completeConnection_ = currentAnimation->complete.Connect(id(), latestCompleteSubscription);
    subscribedEntry_ = currentAnimation;
    return *this;
}

AnimationsController& AnimationsController::SetOnInterrupt(EntryCallback callback) {
    if (!currentAnimation) return *this;
    if (interruptEntry_ == currentAnimation) currentAnimation->interrupt.Disconnect(interruptConnection_);
    latestInterruptSubscription = std::move(callback);
    interruptConnection_ = currentAnimation->interrupt.Connect(id(), latestInterruptSubscription);
    interruptEntry_ = currentAnimation;
    return *this;
}

// Takes off the completion callback only; an interrupt callback stays connected.
void AnimationsController::Unsubscribe() {
    if (currentAnimation && subscribedEntry_ == currentAnimation && latestCompleteSubscription)
        currentAnimation->complete.Disconnect(completeConnection_);
}

AnimationsController& AnimationsController::PlaySound(bool loop) {
    return PlaySound(loop, "");
}

AnimationsController& AnimationsController::PlaySound(bool loop, std::string_view name) {
    engine::AudioSource* source = skeleton_controls::SourceOfTrack(audioSources, trackIndex);
    // With no source for the latest request's track, nothing plays and nothing is reported.
    return source ? PlaySound(loop, source, name) : *this;
}

AnimationsController& AnimationsController::PlaySound(bool loop, engine::AudioSource* source, std::string_view name) {
    // With the prefix "cat-" and the animation "jump" the clip is "QV-cat-jump"; a given name is
    // used as it is, without the prefix.
    std::string clip = name.empty() ? "QV-" + soundsPrefix + animationName : std::string(name);
    if (skeleton_controls::PlayOwnSound(clip, loop, source, currentStartTime)) return *this;
    Log::MessageFormat(LogArea::Sounds, "Sound with name {0} not found!", clip, CustomColors::red);
    engine::ReportMissing("sound", clip);
    return *this;
}
