// The sound of a press on the ad and privacy panels. Until the game's sound manager takes over (by replacing
// `play_ui_sound`), the clip is played once on an audio source of the pressed object.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Object;
}

namespace Norvale {

inline constexpr std::string_view UI_CLICK_SOUND = "Click";

// Plays a clip for a press on `_pressed`.
extern std::function<void(engine::Object& _pressed, std::string_view _clip)> play_ui_sound;

void PlayUiSound(engine::Object& _pressed, std::string_view _clip = UI_CLICK_SOUND);

}  // namespace Norvale
