// The animation controller's twin for a skeleton drawn on a canvas (shop previews, lock grids, mini-game overlays):
// the same chained calls on a smaller set of operations, with no mirrored skeleton and no sound prefix. Animation
// events that name sounds play on its own sources, as in the world.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "shell/animation/animations_controller.hpp"

#include <string>
#include <string_view>
#include <vector>

class AnimationsControllerUI : public engine::Component {
public:
    // The source at position n plays the sound of an animation on track n; the first plays event sounds.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    // The species whose own voice replaces the plain pet sounds that animation events name; empty for none.
    std::string voice;
    engine::Ref<engine::TrackEntry> currentAnimation;
    std::string animationName;
    int trackIndex = 0;

    AnimationsControllerUI& SetAnimation(std::string_view name, int track, bool dontBlend = false);
    AnimationsControllerUI& SetDuration(float duration);
    // Adds the callback; callbacks added earlier to the same entry stay.
    AnimationsControllerUI& SetOnComplete(EntryCallback callback);
    AnimationsControllerUI& SetLoop();
    AnimationsControllerUI& PlaySound(bool loop);
    AnimationsControllerUI& PlaySound(bool loop, std::string_view name);
    AnimationsControllerUI& PlaySound(bool loop, engine::AudioSource* source, std::string_view name);

    // The animation on the track of the latest request, "" when that track is empty.
    std::string GetCurrentAnimationName();
    std::string GetCurrentSkinName();
    bool HasSkin(std::string_view skinName);
    void SetSkin(std::string_view skinName);
    void SetToSetupPose();
    void StopAnimationOnTrack(int track);
    bool IsAnimationPlaying(int track, std::string_view name);
    void PauseAnimations();
    void UnpauseAnimations();
    float GetTimeScale();
    void SetTimeScale(float value);
    bool IsMixing() const;
    engine::SkeletonGraphic* GetSkeletonGraphic();

    // Finds and sets up the UI skeleton on first use; false while there is none to play.
    bool InitializeSkeleton();

private:
    bool initialized_ = false;
};
