// The one way game code plays skeletal animations on world objects: set an animation on a track, then loop it, time
// it and hear when it ends, each call returning the controller. It also empties tracks, switches skins, tints, fades,
// pauses and scales time, mirrors all of it onto an optional second skeleton, and plays an animation's own sound and
// the sounds that animation events name.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/drawing.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "shell/animation/skeleton_controls.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using EntryCallback = std::function<void(engine::TrackEntry&)>;

class AnimationsController : public engine::Component {
public:
    static constexpr float MAX_ONE_SHOT_CLIP_LENGTH = skeleton_controls::MAX_ONE_SHOT_CLIP_LENGTH;
    static constexpr const char* SOUND_EVENT_PREFIX = skeleton_controls::SOUND_EVENT_PREFIX.data();
    static constexpr float DEFAULT_MIX_DURATION = 0.25f;
    static constexpr int NO_SYNC_TRACK = 9;

    // The source at position n plays the sound of an animation on track n; the first plays event sounds.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    // Between "QV-" and the animation name in the animation's own sound.
    std::string soundsPrefix;
    // The species whose own voice replaces the plain pet sounds that animation events name ("cat"); empty for none.
    std::string voice;
    engine::Ref<engine::SkeletonAnimation> syncedSkeleton;
    // Whether the skeleton's events play sounds. A copy drawn over another skeleton fires the same events, which the
    // original already plays, so the copy leaves them alone.
    bool hearsSoundEvents = true;
    EntryCallback latestCompleteSubscription;
    EntryCallback latestInterruptSubscription;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::TrackEntry> currentAnimation;
    std::string animationName;
    std::string currentSkin;
    float currentStartTime = 0;
    int trackIndex = 0;

    AnimationsController& SetAnimation(std::string_view name, int track, bool dontBlend = false);
    AnimationsController& SetAnimation(std::string_view name, int track, float startTime, bool dontBlend);
    AnimationsController& SetAnimationWithPlaceholder(std::string_view name, int track);
    AnimationsController& SetLoop(bool loop);
    AnimationsController& SetDuration(float duration);
    AnimationsController& SetStartTime(float time);
    AnimationsController& SetOnComplete(EntryCallback callback);
    AnimationsController& SetOnInterrupt(EntryCallback callback);
    AnimationsController& PlaySound(bool loop);
    AnimationsController& PlaySound(bool loop, std::string_view name);
    AnimationsController& PlaySound(bool loop, engine::AudioSource* source, std::string_view name);

    void SetEmptyAnimation(int track, float mixDuration);
    void StopAnimationOnTrack(int track);
    void SetToSetupPose();
    void SetSkin(std::string_view skinName);
    void SetColor(engine::Color color);
    void SetColor(engine::Color color, const std::vector<std::string>& slotNames);
    void SetAlpha(float value);
    float GetAlpha();
    void SetTimeScale(float value);
    float GetTimeScale();
    void PauseAnimations();
    void UnpauseAnimations();
    bool IsAnimationPlaying(int track, std::string_view name);
    bool IsMixing() const;
    float GetAnimationDuration(std::string_view name);
    bool AnimationExists(std::string_view name);
    float GetCurrentAnimationDuration() const;
    std::string GetCurrentAnimationName();
    std::string GetCurrentAnimationName(int track);
    void SetMaskInteraction(engine::MaskInteraction mode);
    void StopSounds();
    void DisableAudioSources();
    void EnableAudioSources();
    void Unsubscribe();
    engine::SkeletonAnimation* GetSkeletonAnimation();
    std::shared_ptr<const engine::SkeletonData> GetSkeletonDataAsset();

    // Finds and sets up the skeleton on first use; false while there is none to play.
    bool InitializeSkeleton();
    void ForcedInitializeSkeleton();

private:
    bool Mirrors() const;
    // The track already plays that animation and has not completed: a repeated request changes nothing.
    bool AlreadyPlaying(int track, std::string_view name);
    void Subscribe();

    engine::Connection completeConnection_;
    engine::Connection interruptConnection_;
    engine::Ref<engine::TrackEntry> subscribedEntry_;
    engine::Ref<engine::TrackEntry> interruptEntry_;
    bool initialized_ = false;
};
