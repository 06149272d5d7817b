// The switches on the mixer's buses: whatever source plays an effect or the music follows its switch, whether or not
// it was ever listed with the manager.
#include "engine/audio/audio.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace Sounds {

void SoundsController::ApplyBuses(bool immediate) {
    for (const SourceRef& source : soundtracksSources)
        if (source) source->bus = MusicBus;
    for (const SourceRef& source : introSoundtrackSources)
        if (source) source->bus = StartScreenMusicBus;
    if (introMainSource) introMainSource->bus = StartScreenEffectsBus;
    const bool intro = StartScreenShown();
    const float fade = immediate ? 0.0f : SOUNDS_FADE_TIME;
    auto set = [fade](SoundBus bus, bool heard) {
        engine::Audio::Current().SetBusGain(bus, heard ? 1.0f : 0.0f, fade);
    };
    set(EffectsBus, !effectsMuted && !intro);
    set(StartScreenEffectsBus, !effectsMuted && intro);
    set(MusicBus, !musicMuted && !intro);
    set(StartScreenMusicBus, !musicMuted && intro);
}

}  // namespace Sounds
