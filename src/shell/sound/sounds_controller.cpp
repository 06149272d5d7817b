/*
 * Finds clips by name and plays them on a source. UpdateDictionary builds two tables from
 * allClips: one by full name for PlayOnce and PlayOneShot, one by base name for the random calls.
 * An unknown name is passed over in silence, and once fadedOut is set no play call starts
 * anything. Awake fills the tables before it applies the saved switches and connects the button
 * clicks.
 */
#include "shell/sound/sounds_controller.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/logging/log.hpp"
#include "shell/sound/sound_placement.hpp"
#include "shell/startup/start_screen_controller.hpp"
#include "shell/ui/button_on_click.hpp"

#include <algorithm>

namespace Sounds {

namespace {
constexpr const char* kClickSound = "Click";

}  // namespace

// Names that fail to load are dropped, so the result may be shorter than the list and its indexes
// need not match.
std::vector<Clip> SoundsController::LoadClips(const std::vector<std::string>& names) {
    std::vector<Clip> clips;
    for (const std::string& name : names)
        if (Clip clip = engine::Audio::Current().Load(name)) clips.push_back(std::move(clip));
    return clips;
}

bool SoundsController::StartScreenShown() {
    return StartScreenController::StartScreenShown();
}

void SoundsController::Awake() {
    MonoSingleton::Awake();
    // An instance that did not register sets up no tables, sources or click handler.
    if (!registered()) return;
    UpdateDictionary();
    // Passing true mutes switched-off sources at once instead of fading them out.
    UpdateSoundsStates(true);
    // FadeOutAllSourcesIn works on this list, which holds the sources present in the scene at this
    // moment.
    allAudioSources.clear();
    for (auto& held : object().scene().objects())
        for (engine::AudioSource* source : held->GetComponents<engine::AudioSource>())
            allAudioSources.emplace_back(source);
    ConnectButtonClicks();
}

void SoundsController::ConnectButtonClicks() {
    // Every button of the scene clicks; those with their own press reaction click on press instead.
    engine::Button::clicked().Connect(id(), [this](engine::Button& button) {
        if (button.object().GetComponent<ButtonOnClick>()) return;
        // The source is asked for at each click, since it changes with the start screen.
        PlayOneShot(kClickSound, GetMainSource(), 1.0f);
    });
}

void SoundsController::Update() {
    // Timers run on below zero; TimerAvailable takes anything at or under zero as free.
    for (float& timer : timersList)
        timer -= engine::Time::delta();
}

void SoundsController::PlayOnce(std::string_view name, bool loop, engine::AudioSource* source, float startTime) {
    if (fadedOut || !source) return;
    auto found = allSounds.find(name);
    if (found == allSounds.end()) return;
    // Asking again for the clip that is already playing lets it run on, so repeated calls do not
    // restart it.
    if (source->isPlaying() && source->clip() == found->second) return;
    source->loop = loop;
    source->SetClip(found->second);
    source->SetTime(startTime);
    Place(*source);
    source->Play();
}

void SoundsController::Place(engine::AudioSource& source) const {
    // The main source and anything off the effects bus, such as music, keep the pan they have.
    if (&source == mainSource.get() || source.bus != EffectsBus) return;
    source.pan = PlaceOnScreen(source).pan;
}

void SoundsController::PlayOneShot(std::string_view name, engine::AudioSource* source, float volume) {
    if (fadedOut || !source) return;
    auto found = allSounds.find(name);
    if (found == allSounds.end()) return;
    // The volume is set on the source and stays there, so a later PlayOnce, which sets none, plays
    // at this level.
    source->SetVolume(volume);
    Place(*source);
    source->PlayOneShot(found->second);
}

void SoundsController::PlayOneShot(std::string_view name, engine::AudioSource* source, float volume, float pitch) {
    // The pitch also stays on the source; the overload without a pitch does not reset it.
    if (source) source->SetPitch(pitch);
    PlayOneShot(name, source, volume);
}

void SoundsController::StopPlaying(std::string_view name, engine::AudioSource* source) {
    if (!source) return;
    auto found = allSounds.find(name);
    if (found == allSounds.end()) return;
    // A source that has moved on to another clip is left playing.
    if (source->isPlaying() && source->clip() == found->second) source->Stop();
}

bool SoundsController::TimerAvailable() {
    // Stays at -1 when every timer is still running.
    availableTimerIndex = -1;
    for (std::size_t i = 0; i < timersList.size(); ++i)
        if (timersList[i] <= 0.0f) {
            availableTimerIndex = int(i);
            return true;
        }
    return false;
}

void SoundsController::PlayRandom(std::string_view name, bool loop, engine::AudioSource* source, float volume,
                                  bool limited) {
    if (fadedOut) return;
    if (!source) source = GetMainSource();
    if (!source) return;
    source->SetVolume(volume);
    if (limited) {
        if (!TimerAvailable()) return;
        // Each limited sound holds one timer for timerThreshold seconds, so a list of three timers
        // lets at most three start within that time.
        timersList[std::size_t(availableTimerIndex)] = timerThreshold;
    }
    Clip clip = GetEligibleSoundByName(name);
    if (!clip) return;
    source->loop = loop;
    Place(*source);
    // Only a looping sound becomes the source's clip, which is what StopPlaying compares with.
    if (!loop) {
        source->PlayOneShot(clip);
        return;
    }
    source->SetClip(clip);
    source->Play();
}

// Unlike PlayRandom, this leaves the source's volume and loop flag alone and uses no timer.
void SoundsController::PlayRandomOneShot(std::string_view name, engine::AudioSource* source) {
    if (fadedOut) return;
    Clip clip = GetEligibleSoundByName(name);
    if (!clip) return;
    if (!source) source = GetMainSource();
    if (!source) return;
    Place(*source);
    source->PlayOneShot(clip);
}

std::vector<Clip> SoundsController::GetEligibleRandomSounds(std::string_view name) const {
    auto found = groupedSounds.find(name);
    return found == groupedSounds.end() ? std::vector<Clip>{} : found->second;
}

Clip SoundsController::GetEligibleSoundByName(std::string_view name) const {
    auto found = groupedSounds.find(name);
    // An unknown or empty group gives null, on which the callers return without playing.
    if (found == groupedSounds.end() || found->second.empty()) return nullptr;
    const auto& group = found->second;
    return group[std::size_t(engine::random::Range(0, int(group.size())))];
}

bool SoundsController::SoundExists(std::string_view name) const {
    return allSounds.contains(name);
}

engine::AudioSource* SoundsController::GetMainSource() const {
    // A scene without a start-screen source keeps using its main one.
    if (StartScreenShown() && introMainSource) return introMainSource.get();
    return mainSource.get();
}

// Cuts the variant number off a name so that variants share one group. If randomIndexesChars holds
// just the digits, "Jump-01" gives "Jump", while "Jump-12" and "Jump1" stay whole, because the
// number must follow a dash and begin with 0.
std::string SoundsController::GetBaseSoundName(std::string_view _fullSoundName) {
    std::size_t i = _fullSoundName.size();
    while (i > 0 && std::find(randomIndexesChars.begin(), randomIndexesChars.end(), _fullSoundName[i - 1]) !=
                        randomIndexesChars.end())
        --i;
    // A name made up entirely of index characters stays whole; going on would step below position
    // 0.
    if (i == 0) return std::string(_fullSoundName);
    std::size_t dash = i - 1;
    bool variant = _fullSoundName[dash] == '-' && dash + 1 < _fullSoundName.size() && _fullSoundName[dash + 1] == '0';
    return std::string(variant ? _fullSoundName.substr(0, dash) : _fullSoundName);
}

void SoundsController::AddNewAudioClip(Clip clip) {
    // The clip cannot be found by name until UpdateDictionary runs again.
    allClips.push_back(std::move(clip));
}

void SoundsController::UpdateDictionary() {
    allSounds.clear();
    groupedSounds.clear();
    // With two clips of the same name, emplace keeps the first here, while the groups below take
    // both.
    for (const Clip& clip : allClips)
        if (clip) allSounds.emplace(clip->name(), clip);
    for (const Clip& clip : allClips)
        if (clip) groupedSounds[GetBaseSoundName(clip->name())].push_back(clip);
}

bool SoundsController::ContainsBaseSoundName(std::string_view base) const {
    return groupedSounds.contains(base);
}

void SoundsController::RemoveClipsWhichStartWith(std::string_view prefix) {
    // This trims allClips alone; the tables still give out the removed clips until
    // UpdateDictionary rebuilds them.
    std::erase_if(allClips, [prefix](const Clip& clip) {
        if (!clip || !clip->name().starts_with(prefix)) return false;
        Log::Error("Removed clip named " + clip->name() + "!");
        return true;
    });
}

}  // namespace Sounds
