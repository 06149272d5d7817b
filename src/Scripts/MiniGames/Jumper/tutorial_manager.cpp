/*
 * Switches the scene's hint objects on and off and opens or shuts the level's input through
 * LevelManager. PrepareForTutorialLevel comes first, EnableHints then opens input in a completion
 * step, and DisableHints undoes the visuals but leaves input as it is. The particle copy is held
 * in `spawnedParticles` between the last two.
 */
#include "Scripts/MiniGames/Jumper/tutorial_manager.hpp"

#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace MiniGames::Jumper {
namespace tween = engine::tween;

void TutorialManager::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    if (hintHand) hintHand->SetActive(false);
    if (fadeSr) fadeSr->object().SetActive(false);
}

void TutorialManager::PrepareForTutorialLevel() {
    if (LevelManager* manager = LevelManager::instance()) manager->SetInputAllowed(false);
}

void TutorialManager::EnableHints() {
    if (hintParticleTemplate && bunnyTransform) {
        engine::Object& made = engine::Instantiate(*hintParticleTemplate, &bunnyTransform->transform());
        made.SetActive(true);
        spawnedParticles = engine::Ref<engine::Object>(&made);
    }
    // Runs at once without a veil, otherwise when the fade ends. Both managers are looked up at
    // that moment, and a null one is skipped.
    auto open = [] {
        if (LevelManager* manager = LevelManager::instance()) manager->SetInputAllowed(true);
        if (TutorialManager* self = TutorialManager::instance())
            if (self->hintHand) self->hintHand->SetActive(true);
    };
    if (!fadeSr) {
        open();
        return;
    }
    fadeSr->object().SetActive(true);
    engine::Color clear = fadeSr->color;
    clear.a = 0;
    fadeSr->color = clear;
    tween::Fade(*fadeSr, fadeAlpha, FADE_SECONDS).OnComplete(open);
}

void TutorialManager::DisableHints() {
    if (hintHand) hintHand->SetActive(false);
    if (fadeSr) {
        // A fade still running would show the hand again when it completes.
        tween::Cancel(*fadeSr);
        fadeSr->object().SetActive(false);
    }
    if (spawnedParticles) engine::Destroy(*spawnedParticles);
    spawnedParticles = nullptr;
}

}  // namespace MiniGames::Jumper
