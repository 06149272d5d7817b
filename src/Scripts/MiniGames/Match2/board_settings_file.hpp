// The board's designer values, read from the game's data and checked on load (file and field in every fault).
#pragma once

#include "Scripts/MiniGames/Match2/board.hpp"

#include <filesystem>

namespace MiniGames::Match2 {

constexpr const char* BOARD_SETTINGS_FILE = "match2/board.json";

BoardSettings LoadBoardSettings(const std::filesystem::path& file);
// The game's own values, read once.
const BoardSettings& PackagedBoardSettings();

}  // namespace MiniGames::Match2
