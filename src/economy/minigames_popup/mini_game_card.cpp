/*
 * Connects the play button once in Awake, chooses between button and star each time the card is
 * enabled, and loads the card's scene on a press.
 */
#include "economy/minigames_popup/mini_game_card.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "shell/scenes/scenes_management.hpp"

void MiniGameCard::Awake() {
    if (playButton) playButton->onClick.Connect(engine::Ref<MiniGameCard>(this), [this] { Play(); });
}

void MiniGameCard::OnEnable() {
    bool playable = Playable();
    if (playButton) playButton->object().SetActive(playable);
    if (comingSoon) comingSoon->SetActive(!playable);
}

bool MiniGameCard::Playable() const {
    return engine::Engine::Current().HasScene(SceneName(scene));
}

void MiniGameCard::Play() {
    // Play is public and can be called without the button, so it asks again; a scene that is not
    // registered is ignored.
    if (!Playable()) return;
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(scene, true);
}
