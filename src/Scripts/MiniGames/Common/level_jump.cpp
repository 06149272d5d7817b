/*
 * Reads the whole text as a decimal number and turns it into a level index, refusing empty text,
 * stray characters and numbers too large for an int.
 */
#include "Scripts/MiniGames/Common/level_jump.hpp"

#include <algorithm>
#include <charconv>

namespace MiniGames {

std::optional<int> LevelIndexForTyped(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    // "7" gives 6, while "0" and "-3" both give 0.
    return std::max(0, number - 1);
}

}  // namespace MiniGames
