// The map's river comes alive at start: its fish, its near bank, its waves and its reeds each loop on a track of
// their own.
#pragma once

#include "engine/core/component.hpp"

class AnimationsController;

class RiverController : public engine::Component {
public:
    static constexpr const char* FISH = "fish";
    static constexpr const char* SHORE = "shore";
    static constexpr const char* WAVES = "waves";
    static constexpr const char* WEEDS = "weeds";

    engine::Ref<AnimationsController> animControl;

    void Start() override;
};
