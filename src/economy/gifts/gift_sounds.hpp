// The gifts' one-shot sounds go through the scene's sound manager; a scene without one stays silent.
#pragma once

#include <string_view>

void PlayGiftSound(std::string_view clip, float volume = 1.0f);
