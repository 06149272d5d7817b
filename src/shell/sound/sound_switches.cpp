// The music and sounds switches, the sources they act on, and fades.
#include "engine/tween/tween.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/sound/sounds_ui_controller.hpp"

namespace Sounds {

namespace {
constexpr const char* kMusicMutedStat = "music_muted";
constexpr const char* kSoundsMutedStat = "sounds_muted";

// A source's fades belong to the source itself, so a new fade replaces the last one and leaves the tweens and
// delayed calls that the source's object keeps for other reasons (a toy's release, its expiry, a pop) running.
void FadeVolume(engine::AudioSource& source, float to, float time, std::function<void()> done) {
    engine::tween::Cancel(source);
    engine::Ref<engine::AudioSource> held(source);
    auto fade = engine::tween::To(
        source, [held] { return held ? held->volume() : 0.0f; },
        [held](float volume) {
            if (held) held->SetVolume(volume);
        },
        to, time);
    // Fades go on while the game is paused: the switches are used on the paused start screen.
    fade.IgnoreTimeScale();
    if (done) fade.OnComplete(std::move(done));
}
}  // namespace

void SoundsController::MuteMusic() {
    musicMuted = !musicMuted;
    UpdateSoundTracks(false);
    SavedStats::SetStat(kMusicMutedStat, musicMuted ? 1 : 0);
}

void SoundsController::MuteSounds() {
    effectsMuted = !effectsMuted;
    UpdateEffects(false);
    SavedStats::SetStat(kSoundsMutedStat, effectsMuted ? 1 : 0);
}

void SoundsController::UpdateSoundsStates(bool immediate) {
    musicMuted = SavedStats::GetStat(kMusicMutedStat, 0) != 0;
    effectsMuted = SavedStats::GetStat(kSoundsMutedStat, 0) != 0;
    UpdateSoundTracks(immediate);
    UpdateEffects(immediate);
}

void SoundsController::ApplySwitch(engine::AudioSource& source, bool play, bool immediate) {
    if (play) {
        source.mute = false;
        FadeVolume(source, 1.0f, SOUNDS_FADE_TIME, nullptr);
        return;
    }
    if (immediate) {
        engine::tween::Cancel(source);
        source.mute = true;
        return;
    }
    SourceRef held(source);
    FadeVolume(source, 0.0f, SOUNDS_FADE_TIME, [held] {
        if (held) held->mute = true;
    });
}

void SoundsController::UpdateSoundTracks(bool immediate) {
    bool intro = StartScreenShown();
    for (const SourceRef& source : soundtracksSources)
        if (source) ApplySwitch(*source, !musicMuted && !intro, immediate);
    for (const SourceRef& source : introSoundtrackSources)
        if (source) ApplySwitch(*source, !musicMuted && intro, immediate);
    ApplyBuses(immediate);
    if (auto* ui = SoundsUiController::instance()) ui->SetMusicButtonImage(musicMuted);
}

void SoundsController::UpdateEffects(bool immediate) {
    bool intro = StartScreenShown();
    for (const SourceRef& source : effectsSources)
        if (source) ApplySwitch(*source, !effectsMuted && !intro, immediate);
    if (introMainSource) ApplySwitch(*introMainSource, !effectsMuted && intro, immediate);
    ApplyBuses(immediate);
    if (auto* ui = SoundsUiController::instance()) ui->SetSoundsButtonImage(effectsMuted);
}

void SoundsController::AddEffectAudioSource(engine::AudioSource& source) {
    effectsSources.emplace_back(source);
    // Only the newcomer takes the switch: the others keep whatever fade they are in.
    ApplySwitch(source, !effectsMuted && !StartScreenShown(), false);
}

void SoundsController::RemoveEffectAudioSource(engine::AudioSource& source) {
    std::erase_if(effectsSources, [&source](const SourceRef& held) { return held.get() == &source; });
}

void SoundsController::PauseEffectsSources() {
    if (mainSource) mainSource->Pause();
    for (const SourceRef& source : effectsSources)
        if (source) source->Pause();
}

void SoundsController::UnPauseEffectsSources() {
    if (mainSource) mainSource->UnPause();
    for (const SourceRef& source : effectsSources)
        if (source) source->UnPause();
}

void SoundsController::FadeOutSourceIn(float time, engine::AudioSource& source, std::function<void()> onComplete) {
    SourceRef held(source);
    if (!onComplete)
        onComplete = [held] {
            if (held) held->Stop();
        };
    FadeVolume(source, 0.0f, time, std::move(onComplete));
}

void SoundsController::FadeInSourceIn(float time, engine::AudioSource& source, bool autoPlay,
                                      std::function<void()> onComplete) {
    engine::tween::Cancel(source);
    if (autoPlay) source.Play();
    FadeVolume(source, 1.0f, time, std::move(onComplete));
}

void SoundsController::FadeOutAllSourcesIn(float time) {
    fadedOut = true;
    for (const SourceRef& source : allAudioSources)
        if (source) FadeVolume(*source, 0.0f, time, nullptr);
}

}  // namespace Sounds
