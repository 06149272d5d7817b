// The mute buttons' pictures: each button shows whether its switch is on or off.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/mono_singleton.hpp"

#include <vector>

class SoundsUiController : public MonoSingleton<SoundsUiController> {
public:
    std::vector<engine::Ref<engine::Image>> musicButtons;
    std::vector<engine::Ref<engine::Image>> soundsButtons;
    const engine::Sprite* enabledMusicImage = nullptr;
    const engine::Sprite* disabledMusicImage = nullptr;
    const engine::Sprite* enabledSoundsImage = nullptr;
    const engine::Sprite* disabledSoundsImage = nullptr;

    void SetMusicButtonImage(bool muted);
    void SetSoundsButtonImage(bool muted);
};
