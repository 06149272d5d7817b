/*
 * Turns the text of an input field into a stored level and a scene reload through LevelManager;
 * without a field, a usable number or a manager, nothing happens.
 */
#include "Scripts/MiniGames/BubbleShooter/level_spawn_button.hpp"

#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/Common/level_jump.hpp"
#include "engine/ui/input_field.hpp"

namespace MiniGames::BubbleShooter {

void LevelSpawnButton::SpawnLevel() {
    if (!levelInput) return;
    std::optional<int> level = LevelIndexForTyped(levelInput->text());
    if (!level) return;
    if (LevelManager* manager = LevelManager::instance()) manager->PlaySpecificLevel(*level);
}

}  // namespace MiniGames::BubbleShooter
