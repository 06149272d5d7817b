/*
 * Turns the typed text into a level index and has the level manager spawn it; no field, unusable
 * text or no manager means nothing happens.
 */
#include "Scripts/MiniGames/Match2/level_spawn_button.hpp"

#include "Scripts/MiniGames/Common/level_jump.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "engine/ui/input_field.hpp"

namespace MiniGames::Match2 {

void LevelSpawnButton::SpawnLevel() {
    if (!levelInput) return;
    std::optional<int> level = LevelIndexForTyped(levelInput->text());
    if (!level) return;
    if (LevelManager* manager = LevelManager::instance()) manager->SpawnSpecificLevel(*level);
}

}  // namespace MiniGames::Match2
