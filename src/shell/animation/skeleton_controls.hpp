// What the world and the UI animation controllers share: the test that a track already plays a request, the skin
// switch that keeps an unchanged skin as it is, an animation's own sound and the sounds that animation events name.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/skeleton/skeleton_player.hpp"

#include <string_view>
#include <vector>

namespace skeleton_controls {

inline constexpr float MAX_ONE_SHOT_CLIP_LENGTH = 2.0f;
inline constexpr std::string_view SOUND_EVENT_PREFIX = "JQV-";
// Events of the shared pet motions name the plain form of a sound; a species' own voice replaces "pet".
inline constexpr std::string_view PET_SOUND_EVENT_PREFIX = "JQV-pet-";

using AudioSources = std::vector<engine::Ref<engine::AudioSource>>;

// The track has an entry that has not completed and plays that animation: a repeated request changes nothing.
bool AlreadyPlaying(engine::SkeletonPlayer& player, int track, std::string_view name);
// Sets the skin by name and the setup pose, unless the skeleton already wears a skin of that name.
void SwitchSkin(engine::Skeleton& skeleton, std::string_view name);
// The source of the animation on `track`, or null when the list has none there.
engine::AudioSource* SourceOfTrack(const AudioSources& sources, int track);
// Plays the clip once on the source, from `startTime`; false, with the source stopped, when there is no such clip.
bool PlayOwnSound(std::string_view clip, bool loop, engine::AudioSource* source, float startTime);
// Hears the skeleton's events and plays the clips that "JQV-" events name on the first of `sources`, which the
// owner keeps for as long as it lives. With a `voice` (a species word the owner keeps, such as "cat"), an event
// "JQV-pet-yawn" plays "JQV-cat-yawn" when that sound exists, and the plain form otherwise.
void HearSoundEvents(engine::SkeletonPlayer& player, const engine::Component& owner, const AudioSources& sources,
                     const std::string* voice = nullptr);
// The clip group an event names for a voice: the voice's own form when it exists, else the event's name.
std::string VoicedSoundName(std::string_view event, std::string_view voice);

}  // namespace skeleton_controls
