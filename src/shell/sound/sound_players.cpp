/*
 * These players decide when a sound is due and leave the choice of clip and the playing to the
 * sound manager, except for the intro player, which drives its source directly. Without a manager
 * they stay silent. The button image setters of the sound interface are here too.
 */
#include "shell/sound/sound_players.hpp"

#include "shell/game/game_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/sound/sounds_ui_controller.hpp"

#include <algorithm>

void SoundsUiController::SetMusicButtonImage(bool muted) {
    for (const auto& image : musicButtons)
        if (image) image->sprite = muted ? disabledMusicImage : enabledMusicImage;
}

void SoundsUiController::SetSoundsButtonImage(bool muted) {
    for (const auto& image : soundsButtons)
        if (image) image->sprite = muted ? disabledSoundsImage : enabledSoundsImage;
}

namespace Sounds {

void SoundsPlayer::Awake() {
    soundsController = engine::Engine::Current().FindFirst<SoundsController>(true);
}

void SoundsPlayer::PlayOnce(const std::string& soundName) {
    if (soundsController) soundsController->PlayOnce(soundName, false, soundsController->GetMainSource(), 0.0f);
}

void SoundsPlayer::PlayOneShot(const std::string& soundName) {
    if (soundsController) soundsController->PlayOneShot(soundName, soundsController->GetMainSource(), 1.0f);
}

}  // namespace Sounds

void RandomSoundsPlayer::Start() {
    currWaitTime = engine::random::Range(frequencyRange.x, frequencyRange.y);
}

void RandomSoundsPlayer::Update() {
    passedTime += engine::Time::delta();
    if (passedTime < currWaitTime) return;
    // PlayRandom turns to the manager's main source when this one is null. The last argument keeps
    // the sound out of the limit on simultaneous ones.
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayRandom(soundName, false, source.get(), 1, false);
    // The wait starts again even if nothing could be played.
    passedTime = 0;
    currWaitTime = engine::random::Range(frequencyRange.x, frequencyRange.y);
}

void CollisionSoundsController::OnCollisionEnter(const engine::Collision&) {
    // Bumps during a pause make no sound and do not count as hits.
    if (GameManager::IsGamePaused()) return;
    auto* sounds = Sounds::SoundsController::instance();
    if (sounds && source) {
        // With a reduction of 0.25 the hits sound at 1, 0.75, 0.5 and 0.25, and from the fifth on
        // at 0, until a tap resets the count.
        float volume = std::clamp(1.0f - hitVolumeReduce * float(consecutiveHits), 0.0f, 1.0f);
        sounds->PlayOneShot(soundName, source.get(), volume);
    }
    ++consecutiveHits;
}

void CollisionSoundsController::OnPointerDown(engine::PointerEventData&) {
    consecutiveHits = 0;
}

void IntroSoundController::Start() {
    if (!audioPlayer || !intro) return;
    audioPlayer->SetClip(intro);
    audioPlayer->Play();
}
