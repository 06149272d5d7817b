// Names the scene that a launch opens: the one the player was in last, kept in the stat "last_scene", or the game's
// default when that names nothing the game has.
#pragma once

#include "engine/core/component.hpp"

#include <string>

class Loader;

class SceneSelector : public engine::Component {
public:
    static constexpr const char* LAST_SCENE_STAT = "last_scene";
    static constexpr const char* DEFAULT_SCENE = "MainMap";

    engine::Ref<Loader> loader;

    void Awake() override;

    // The stored scene when the game has it; else the default when the game has that; else "", which the loader
    // takes as the first scene after the intro.
    static std::string SceneToOpen();
};
