// The controller's track, skin, colour, time and sound-source operations.
#include "engine/core/object.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>

// Leaves animationName, trackIndex and currentAnimation as they were, so it doesn't count as a
// request; SetAnimationWithPlaceholder relies on having set the track itself beforehand.
void AnimationsController::SetEmptyAnimation(int track, float mixDuration) {
    if (!InitializeSkeleton()) return;
    skeletonAnimation->state().SetEmptyAnimation(track, mixDuration);
    if (Mirrors()) syncedSkeleton->state().SetEmptyAnimation(track, mixDuration);
}

// Only empties the track. Returning the skeleton to its setup pose is a separate call,
// SetToSetupPose.
void AnimationsController::StopAnimationOnTrack(int track) {
    if (!InitializeSkeleton()) return;
    skeletonAnimation->state().ClearTrack(track);
    if (Mirrors()) syncedSkeleton->state().ClearTrack(track);
}

void AnimationsController::SetToSetupPose() {
    if (!InitializeSkeleton()) return;
    skeletonAnimation->skeleton().SetToSetupPose();
    if (Mirrors()) syncedSkeleton->skeleton().SetToSetupPose();
}

void AnimationsController::SetSkin(std::string_view skinName) {
    // Recorded even when there is no skeleton to put it on.
    currentSkin = skinName;
    if (!InitializeSkeleton()) return;
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    // The setup pose brings in the new skin's attachments. Doing it only on a real change keeps a
    // repeated call from resetting the pose in the middle of an animation.
    if (!skeleton.skin() || skeleton.skin()->name() != skinName) {
        skeleton.SetSkin(skinName);
        skeleton.SetToSetupPose();
    }
    // Doesn't ask Mirrors, so the second skeleton changes skin even while inactive or left out of
    // the current track. It has its own check because its skin may differ from the first one's.
    if (syncedSkeleton && syncedSkeleton->Initialize(false)) {
        engine::Skeleton& synced = syncedSkeleton->skeleton();
        if (!synced.skin() || synced.skin()->name() != skinName) {
            synced.SetSkin(skinName);
            synced.SetToSetupPose();
        }
    }
}

// Replaces the whole colour including alpha, so a fade set earlier through SetAlpha is
// overwritten.
void AnimationsController::SetColor(engine::Color color) {
    if (InitializeSkeleton()) skeletonAnimation->skeleton().color = color;
}

void AnimationsController::SetColor(engine::Color color, const std::vector<std::string>& slotNames) {
    if (!InitializeSkeleton()) return;
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    for (const std::string& name : slotNames)
        if (skeleton.HasSlot(name)) skeleton.FindSlot(name)->color = color;
}

void AnimationsController::SetAlpha(float value) {
    // Changes alpha alone and keeps the tint; 1.5 becomes 1.
    if (InitializeSkeleton()) skeletonAnimation->skeleton().color.a = std::clamp(value, 0.0f, 1.0f);
}

// Without a skeleton the answer is 0, the same as for a fully transparent one.
float AnimationsController::GetAlpha() {
    return InitializeSkeleton() ? skeletonAnimation->skeleton().color.a : 0.0f;
}

void AnimationsController::SetTimeScale(float value) {
    // Set up first: this may be the first call the controller gets.
    if (!InitializeSkeleton()) return;
    // Can slow or stop but not speed up: 2 becomes 1.
    float scale = std::clamp(value, 0.0f, 1.0f);
    skeletonAnimation->timeScale = scale;
    if (syncedSkeleton) syncedSkeleton->timeScale = scale;
}

float AnimationsController::GetTimeScale() {
    return InitializeSkeleton() ? skeletonAnimation->timeScale : 0.0f;
}

void AnimationsController::PauseAnimations() {
    // Stops the animation state's clock, not the component's time scale that SetTimeScale sets. A
    // skeleton slowed to 0.5 still reports 0.5 while paused and goes on at that speed once
    // unpaused.
    if (InitializeSkeleton()) skeletonAnimation->state().timeScale = 0.0f;
}

void AnimationsController::UnpauseAnimations() {
    if (InitializeSkeleton()) skeletonAnimation->state().timeScale = 1.0f;
}

bool AnimationsController::IsAnimationPlaying(int track, std::string_view name) {
    return InitializeSkeleton() && AlreadyPlaying(track, name);
}

bool AnimationsController::IsMixing() const {
    // True at 0.1 seconds into a 0.25-second mix, false from 0.25 on, and false for an entry with
    // no mix at all.
    return currentAnimation && currentAnimation->mixTime() < currentAnimation->mixDuration;
}

float AnimationsController::GetAnimationDuration(std::string_view name) {
    if (!InitializeSkeleton()) return 0.0f;
    const engine::Animation* animation = skeletonAnimation->data().FindAnimation(name);
    // An unknown name counts as length 0, so a start time clamped to it also becomes 0.
    return animation ? animation->duration : 0.0f;
}

bool AnimationsController::AnimationExists(std::string_view name) {
    return InitializeSkeleton() && skeletonAnimation->data().FindAnimation(name) != nullptr;
}

float AnimationsController::GetCurrentAnimationDuration() const {
    // The animation's own length, unaffected by SetDuration: 2 seconds stretched to 4 still gives
    // 2.
    return currentAnimation ? currentAnimation->animationEnd : 0.0f;
}

std::string AnimationsController::GetCurrentAnimationName() {
    // Asks about track 0, whatever track the latest request used.
    return GetCurrentAnimationName(0);
}

std::string AnimationsController::GetCurrentAnimationName(int track) {
    if (!InitializeSkeleton()) return "";
    engine::TrackEntry* current = skeletonAnimation->state().GetCurrent(track);
    return current ? current->animationName() : "";
}

void AnimationsController::SetMaskInteraction(engine::MaskInteraction mode) {
    if (InitializeSkeleton()) skeletonAnimation->maskInteraction = mode;
}

// Goes through every track's source and skips empty references, since a track may have none.
void AnimationsController::StopSounds() {
    for (const auto& source : audioSources)
        if (source) source->Stop();
}

void AnimationsController::DisableAudioSources() {
    for (const auto& source : audioSources)
        if (source) source->SetEnabled(false);
}

void AnimationsController::EnableAudioSources() {
    for (const auto& source : audioSources)
        if (source) source->SetEnabled(true);
}

engine::SkeletonAnimation* AnimationsController::GetSkeletonAnimation() {
    InitializeSkeleton();
    return skeletonAnimation.get();
}

std::shared_ptr<const engine::SkeletonData> AnimationsController::GetSkeletonDataAsset() {
    // Hands out shared ownership, so the data stays alive for as long as the caller holds it; null
    // without a usable skeleton.
    return InitializeSkeleton() ? skeletonAnimation->skeleton().shareData() : nullptr;
}
