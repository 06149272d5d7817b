/*
 * Plays animations on a canvas skeleton through the same request-then-chain pattern as the world
 * controller: SetAnimation stores the track entry, and the loop, duration and completion calls
 * change it. The first call that needs the skeleton finds it and hooks up its sound events. Work
 * common to both controllers, such as spotting a repeated request, choosing a source and playing a
 * clip, goes through skeleton_controls.
 */
#include "shell/animation/animations_controller_ui.hpp"

#include "engine/core/object.hpp"

#include <algorithm>

bool AnimationsControllerUI::InitializeSkeleton() {
    if (!initialized_) {
        // Set before the lookup, so a missing skeleton isn't searched for again and the sound
        // events are hooked up at most once.
        initialized_ = true;
        skeletonGraphic = object().GetComponent<engine::SkeletonGraphic>();
        if (skeletonGraphic && skeletonGraphic->Initialize(false))
            skeleton_controls::HearSoundEvents(*skeletonGraphic, *this, audioSources, &voice);
    }
    return skeletonGraphic && skeletonGraphic->valid();
}

AnimationsControllerUI& AnimationsControllerUI::SetAnimation(std::string_view name, int track, bool dontBlend) {
    if (!InitializeSkeleton()) return *this;
    animationName = name;
    trackIndex = track;
    // A repeated request leaves the running animation alone and doesn't restart it. The name and
    // track are already stored by then, so PlaySound still finds the right clip and source.
    if (skeleton_controls::AlreadyPlaying(*skeletonGraphic, track, name)) return *this;
    if (dontBlend) {
        // The cleared pose is posed now; the new animation shows from the next regular update.
        skeletonGraphic->state().ClearTrack(track);
        skeletonGraphic->skeleton().SetToSetupPose();
        skeletonGraphic->Advance(0.0f);
    }
    // Each new entry starts without looping; SetLoop has to follow the request.
    currentAnimation = skeletonGraphic->state().SetAnimation(track, name, false);
    return *this;
}

AnimationsControllerUI& AnimationsControllerUI::SetDuration(float duration) {
    // Sets the speed from the length: 1.5 seconds asked to last 3 runs at 0.5. A duration of zero
    // or less changes nothing.
    if (currentAnimation && duration > 0.0f) currentAnimation->timeScale = currentAnimation->animationEnd / duration;
    return *this;
}

AnimationsControllerUI& AnimationsControllerUI::SetOnComplete(EntryCallback callback) {
    if (currentAnimation) currentAnimation->complete.Connect(id(), std::move(callback));
    return *this;
}

AnimationsControllerUI& AnimationsControllerUI::SetLoop() {
    // Can only turn looping on; a new request for another animation is what starts an entry
    // without it.
    if (currentAnimation) currentAnimation->loop = true;
    return *this;
}

AnimationsControllerUI& AnimationsControllerUI::PlaySound(bool loop) {
    return PlaySound(loop, "");
}

AnimationsControllerUI& AnimationsControllerUI::PlaySound(bool loop, std::string_view name) {
    engine::AudioSource* source = skeleton_controls::SourceOfTrack(audioSources, trackIndex);
    // The source is chosen by the latest request's track, so SetAnimation has to come before this;
    // a track without a source stays silent.
    return source ? PlaySound(loop, source, name) : *this;
}

AnimationsControllerUI& AnimationsControllerUI::PlaySound(bool loop, engine::AudioSource* source,
                                                          std::string_view name) {
    // A preview without a sound of its own is simply silent.
    std::string clip = name.empty() ? "QV-" + animationName : std::string(name);
    // The clip starts at its beginning, as this controller has no request with a start time.
    skeleton_controls::PlayOwnSound(clip, loop, source, 0.0f);
    return *this;
}

std::string AnimationsControllerUI::GetCurrentAnimationName() {
    if (!InitializeSkeleton()) return "";
    engine::TrackEntry* current = skeletonGraphic->state().GetCurrent(trackIndex);
    return current ? current->animationName() : "";
}

std::string AnimationsControllerUI::GetCurrentSkinName() {
    if (!InitializeSkeleton()) return "";
    const engine::Skin* skin = skeletonGraphic->skeleton().skin();
    return skin ? skin->name() : "";
}

// False both for an unknown skin and while there is no skeleton, so a caller can't tell the two
// apart.
bool AnimationsControllerUI::HasSkin(std::string_view skinName) {
    return InitializeSkeleton() && skeletonGraphic->data().FindSkin(skinName) != nullptr;
}

// Unlike the world controller, keeps no record of the name; GetCurrentSkinName reads it back from
// the skeleton.
void AnimationsControllerUI::SetSkin(std::string_view skinName) {
    if (InitializeSkeleton()) skeleton_controls::SwitchSkin(skeletonGraphic->skeleton(), skinName);
}

void AnimationsControllerUI::SetToSetupPose() {
    if (InitializeSkeleton()) skeletonGraphic->skeleton().SetToSetupPose();
}

void AnimationsControllerUI::StopAnimationOnTrack(int track) {
    // Before the first request nothing of this controller's plays there.
    if (initialized_ && skeletonGraphic && skeletonGraphic->valid()) skeletonGraphic->state().ClearTrack(track);
}

bool AnimationsControllerUI::IsAnimationPlaying(int track, std::string_view name) {
    return InitializeSkeleton() && skeleton_controls::AlreadyPlaying(*skeletonGraphic, track, name);
}

void AnimationsControllerUI::PauseAnimations() {
    // A first call finds the skeleton and pauses it too: a pause asked for is a pause.
    if (InitializeSkeleton()) skeletonGraphic->state().timeScale = 0.0f;
}

void AnimationsControllerUI::UnpauseAnimations() {
    // Sets the state's clock back to full speed; a slower scale set through SetTimeScale is held
    // separately and still applies.
    if (InitializeSkeleton()) skeletonGraphic->state().timeScale = 1.0f;
}

float AnimationsControllerUI::GetTimeScale() {
    return InitializeSkeleton() ? skeletonGraphic->timeScale : 0.0f;
}

void AnimationsControllerUI::SetTimeScale(float value) {
    // Limited to between 0 and 1, so 2 plays at normal speed.
    if (InitializeSkeleton()) skeletonGraphic->timeScale = std::clamp(value, 0.0f, 1.0f);
}

bool AnimationsControllerUI::IsMixing() const {
    // Looks only at the stored entry and doesn't set up the skeleton, so it is false before the
    // first request.
    return currentAnimation && currentAnimation->mixTime() < currentAnimation->mixDuration;
}

engine::SkeletonGraphic* AnimationsControllerUI::GetSkeletonGraphic() {
    // Makes the lookup happen even when this is the controller's first call; the result is null if
    // the object has no canvas skeleton.
    InitializeSkeleton();
    return skeletonGraphic.get();
}
