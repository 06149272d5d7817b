/*
 * Turns the events of a playing skeleton into sounds, and gives animation controllers small checks
 * that keep a repeated request from restarting a track or resetting a pose. A heard event passes
 * the prefix test, then the voice substitution, then a choice by clip length between PlayOneShot
 * and PlayOnce. The sounds controller is looked up at each use and may be absent, in which case
 * nothing is played.
 */
#include "shell/animation/skeleton_controls.hpp"

#include "engine/core/object.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "shell/sound/sound_placement.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace skeleton_controls {

namespace {

void HandleSoundEvent(const engine::Component& owner, const AudioSources& sources, const engine::Event& event,
                      const std::string* voice) {
    if (!event.name.starts_with(SOUND_EVENT_PREFIX)) return;
    // Only the front source is used, so a null first entry ends here even when later entries are
    // set.
    if (sources.empty() || !sources.front()) {
        Log::ErrorFormat(&owner.object(), "AudioSource not found for event: {0}", event.name, CustomColors::yellow);
        return;
    }
    auto* sounds = Sounds::SoundsController::instance();
    if (!sounds) return;
    engine::Clip clip = sounds->GetEligibleSoundByName(voice ? VoicedSoundName(event.name, *voice) : event.name);
    if (!clip) return;
    engine::AudioSource& source = *sources.front();
    // Steps and voices of a pet off the screen or far off are quieter.
    const Sounds::ScreenPlace place = Sounds::PlaceOnScreen(source);
    // The comparison is strict: a clip of 1.5 seconds goes out as a one-shot with the gain of its
    // place on the screen, while one of exactly 2 seconds goes to PlayOnce, which is given no
    // gain.
    if (clip->length() < MAX_ONE_SHOT_CLIP_LENGTH) {
        Log::MessageFormat(LogArea::Sounds, "▶ Playing OneShot: {0}!", clip->name(), CustomColors::yellow);
        sounds->PlayOneShot(clip->name(), &source, place.gain);
        return;
    }
    Log::MessageFormat(LogArea::Sounds, "▶ Playing Once: {0}!", clip->name(), CustomColors::yellow);
    sounds->PlayOnce(clip->name(), false, &source, 0.0f);
}

}  // namespace

bool AlreadyPlaying(engine::SkeletonPlayer& player, int track, std::string_view name) {
    engine::TrackEntry* current = player.state().GetCurrent(track);
    // A completed entry gives false even when its name matches, so a finished animation can be
    // asked for again.
    return current && !current->IsComplete() && current->animationName() == name;
}

void SwitchSkin(engine::Skeleton& skeleton, std::string_view name) {
    // An unchanged skin must return before the setup pose is set, or a repeated call would throw
    // away the pose that the running animation has built up.
    if (skeleton.skin() && skeleton.skin()->name() == name) return;
    skeleton.SetSkin(name);
    skeleton.SetToSetupPose();
}

engine::AudioSource* SourceOfTrack(const AudioSources& sources, int track) {
    if (track < 0 || std::size_t(track) >= sources.size()) return nullptr;
    return sources[std::size_t(track)].get();
}

bool PlayOwnSound(std::string_view clip, bool loop, engine::AudioSource* source, float startTime) {
    auto* sounds = Sounds::SoundsController::instance();
    if (sounds && sounds->SoundExists(clip)) {
        sounds->PlayOnce(clip, loop, source, startTime);
        return true;
    }
    // Also reached when there is no sounds controller. The stop keeps an earlier sound from
    // running on under an animation that has no clip of its own.
    if (source) source->Stop();
    return false;
}

void HearSoundEvents(engine::SkeletonPlayer& player, const engine::Component& owner, const AudioSources& sources,
                     const std::string* voice) {
    // The lambda holds references to the owner and the list and the bare voice pointer, so all
    // three must outlive the connection. The voice is read at each event, so a changed word takes
    // effect without connecting again.
    player.state().event.Connect(owner.id(),
                                 [&owner, &sources, voice](engine::TrackEntry&, const engine::Event& event) {
                                     HandleSoundEvent(owner, sources, event, voice);
                                 });
}

std::string VoicedSoundName(std::string_view event, std::string_view voice) {
    std::string name(event);
    if (voice.empty() || !event.starts_with(PET_SOUND_EVENT_PREFIX)) return name;
    std::string own = std::string(SOUND_EVENT_PREFIX) + std::string(voice) + "-" +
                      std::string(event.substr(PET_SOUND_EVENT_PREFIX.size()));
    auto* sounds = Sounds::SoundsController::instance();
    // An absent controller and an empty list of eligible sounds both fall back to the event's own
    // name.
    if (sounds && !sounds->GetEligibleRandomSounds(own).empty()) return own;
    return name;
}

}  // namespace skeleton_controls
