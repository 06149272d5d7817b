// The developer's level jump that every mini-game carries: the level number typed in its field, counted from 1 as the
// player counts, becomes the level index to play.
#pragma once

#include <optional>
#include <string_view>

namespace MiniGames {

// The index max(0, n - 1) for a typed whole number n; nothing for a text that is not one.
std::optional<int> LevelIndexForTyped(std::string_view text);

}  // namespace MiniGames
