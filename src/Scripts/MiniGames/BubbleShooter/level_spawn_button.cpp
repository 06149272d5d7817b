#include "Scripts/MiniGames/BubbleShooter/level_spawn_button.hpp"

#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "engine/ui/input_field.hpp"

#include <algorithm>
#include <charconv>

namespace MiniGames::BubbleShooter {

std::optional<int> LevelSpawnButton::LevelForText(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return std::max(0, number - 1);
}

void LevelSpawnButton::SpawnLevel() {
    if (!levelInput) return;
    std::optional<int> level = LevelForText(levelInput->text());
    if (!level) return;
    if (LevelManager* manager = LevelManager::instance()) manager->PlaySpecificLevel(*level);
}

}  // namespace MiniGames::BubbleShooter
