// The scene's sound manager: every clip the scene can play, by name; play once, as an overlapping one-shot or as a
// random variant of a base name; the player's music and sounds switches; fades, and the silence of a scene change.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "framework/core/mono_singleton.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Sounds {

using engine::Clip;
using SourceRef = engine::Ref<engine::AudioSource>;

// The mixer's buses that the two switches act on. A source plays effects unless it is marked as music, so every
// effect follows the sounds switch from the frame its source is made; the start screen's own sources have buses of
// their own, heard only while it is up.
enum SoundBus : int { EffectsBus = 0, MusicBus, StartScreenEffectsBus, StartScreenMusicBus };

class SoundsController : public MonoSingleton<SoundsController> {
public:
    static constexpr float SOUNDS_FADE_TIME = 0.7f;
    static constexpr int RATE_LIMIT_TIMERS = 3;

    SourceRef mainSource;
    SourceRef introMainSource;
    // Every clip of the scene; names are unique.
    std::vector<Clip> allClips;
    std::vector<SourceRef> soundtracksSources;
    std::vector<SourceRef> introSoundtrackSources;
    // Sources that follow the sounds switch.
    std::vector<SourceRef> effectsSources;
    std::vector<std::string> notUsedSoundsEvents;
    std::vector<SourceRef> allAudioSources;
    static inline const std::vector<char> randomIndexesChars = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::vector<float> timersList = std::vector<float>(RATE_LIMIT_TIMERS, 0.0f);
    int availableTimerIndex = -1;
    float timerThreshold = 0.4f;
    bool musicMuted = false;
    bool effectsMuted = false;
    bool fadedOut = false;
    bool clipsValidated = false;
    std::map<std::string, Clip, std::less<>> allSounds;
    std::map<std::string, std::vector<Clip>, std::less<>> groupedSounds;

    // Loads the named clips from the baked sounds (a missing one is reported).
    static std::vector<Clip> LoadClips(const std::vector<std::string>& names);

    void Awake() override;
    void Update() override;

    void PlayOnce(std::string_view name, bool loop, engine::AudioSource* source, float startTime);
    void PlayOnce(std::string_view name) { PlayOnce(name, false, GetMainSource(), 0.0f); }
    void PlayOnce(std::string_view name, float startTime) { PlayOnce(name, false, GetMainSource(), startTime); }
    void PlayOnce(std::string_view name, bool loop) { PlayOnce(name, loop, GetMainSource(), 0.0f); }
    void PlayOneShot(std::string_view name, engine::AudioSource* source, float volume);
    void PlayOneShot(std::string_view name, engine::AudioSource* source, float volume, float pitch);
    void PlayOneShot(std::string_view name) { PlayOneShot(name, GetMainSource(), 1.0f); }
    void PlayOneShot(std::string_view name, float volume) { PlayOneShot(name, GetMainSource(), volume); }
    void StopPlaying(std::string_view name, engine::AudioSource* source);
    void StopPlaying(std::string_view name) { StopPlaying(name, GetMainSource()); }
    void PlayRandom(std::string_view name, bool loop, engine::AudioSource* source, float volume, bool limited);
    void PlayRandom(std::string_view name) { PlayRandom(name, false, nullptr, 1.0f, false); }
    void PlayRandom(std::string_view name, float volume) { PlayRandom(name, false, nullptr, volume, false); }
    void PlayRandomOneShot(std::string_view name, engine::AudioSource* source = nullptr);

    std::vector<Clip> GetEligibleRandomSounds(std::string_view name) const;
    Clip GetEligibleSoundByName(std::string_view name) const;
    bool SoundExists(std::string_view name) const;
    engine::AudioSource* GetMainSource() const;
    static std::string GetBaseSoundName(std::string_view _fullSoundName);

    void MuteMusic();
    void MuteSounds();
    bool GetMusicMuted() const { return musicMuted; }
    bool GetSoundsMuted() const { return effectsMuted; }
    void UpdateSoundsStates(bool immediate);
    void UpdateSoundTracks(bool immediate);
    void UpdateEffects(bool immediate);
    void AddEffectAudioSource(engine::AudioSource& source);
    void RemoveEffectAudioSource(engine::AudioSource& source);
    void PauseEffectsSources();
    void UnPauseEffectsSources();

    void FadeOutSourceIn(float time, engine::AudioSource& source, std::function<void()> onComplete = nullptr);
    void FadeInSourceIn(float time, engine::AudioSource& source, bool autoPlay,
                        std::function<void()> onComplete = nullptr);
    void FadeOutAllSourcesIn(float time);

    // Editor upkeep.
    void AddNewAudioClip(Clip clip);
    bool DictionaryIsUpdated() const { return allSounds.size() == allClips.size(); }
    void UpdateDictionary();
    bool ContainsBaseSoundName(std::string_view base) const;
    const std::vector<std::string>& GetNotUsedSoundsEvents() const { return notUsedSoundsEvents; }
    void RemoveClipsWhichStartWith(std::string_view prefix);

    bool TimerAvailable();

private:
    // Whether the scene's start screen is up.
    static bool StartScreenShown();
    // A source of the scene's things (not the manager's own, nor music) is heard from where its object is on screen.
    void Place(engine::AudioSource& source) const;
    // Marks the switched sources with their buses and sets each bus's gain from the switches and the start screen.
    void ApplyBuses(bool immediate);
    // Plays (unmutes and fades in) or silences one switched source.
    void ApplySwitch(engine::AudioSource& source, bool play, bool immediate);
    void ConnectButtonClicks();
};

}  // namespace Sounds
