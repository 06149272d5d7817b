// One game on the arcade pop-up: its picture and play button start the game's scene. A game whose scene is not in
// this build yet shows a "coming soon" star instead and cannot be pressed, so nothing looks broken.
#pragma once

#include "engine/core/component.hpp"
#include "shell/game/scenes.hpp"

namespace engine {
class Button;
}

class MiniGameCard : public engine::Component {
public:
    Scenes scene = Scenes::Match2;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Object> comingSoon;

    void Awake() override;
    void OnEnable() override;

    // The game's scene is registered, so the card can start it.
    bool Playable() const;
    void Play();
};
