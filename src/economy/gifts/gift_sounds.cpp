/*
 * Looks the sounds controller up anew on each call and keeps no pointer to it.
 */
#include "economy/gifts/gift_sounds.hpp"

#include "shell/sound/sounds_controller.hpp"

void PlayGiftSound(std::string_view clip, float volume) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(clip, volume);
}
