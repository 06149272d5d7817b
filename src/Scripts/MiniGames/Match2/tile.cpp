/*
 * Converts tile kinds and power-ups to and from their text names, and tests whether two cells
 * touch. Item kinds are computed from their number, while the other kinds come from a table.
 */
#include "Scripts/MiniGames/Match2/tile.hpp"

#include <array>
#include <charconv>
#include <cstdlib>

namespace MiniGames::Match2 {

namespace {
constexpr std::string_view ITEM_PREFIX = "Item";
// Indexed by the enum's value, so the order must match TileType from 0 up to the entry before
// Item1.
constexpr std::array<std::string_view, 10> NAMED_KINDS = {"BottomEmpty", "TopEmpty",   "Background", "PinkFish",
                                                          "YellowFish",  "PinkStar",   "GreenStar",  "YellowBone",
                                                          "GreenBone",   "SpreadBlock"};
}  // namespace

std::string TileTypeName(TileType type) {
    int value = int(type);
    if (value >= 0 && value < int(NAMED_KINDS.size())) return std::string(NAMED_KINDS[value]);
    // Item5 has the value 14, and 14 - 10 + 1 gives "Item5".
    return std::string(ITEM_PREFIX) + std::to_string(value - int(TileType::Item1) + 1);
}

std::optional<TileType> ItemKindFromName(std::string_view name) {
    if (!name.starts_with(ITEM_PREFIX)) return std::nullopt;
    std::string_view digits = name.substr(ITEM_PREFIX.size());
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number without a leading zero, so "Item", "Item5x" and "Item05" are
    // refused and each kind has one spelling. A minus sign gets through here and fails the range
    // test below.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0')) return std::nullopt;
    if (number < 1 || number > ITEM_KIND_COUNT) return std::nullopt;
    return TileType(int(TileType::Item1) + number - 1);
}

std::string_view PowerupTypeName(PowerupType type) {
    switch (type) {
        case PowerupType::Bomb:
            return "Bomb";
        case PowerupType::VerticalLine:
            return "VerticalLine";
        case PowerupType::HorizontalLine:
            return "HorizontalLine";
        case PowerupType::None:
            break;
    }
    return "None";
}

bool Tile::IsNeighbour(const Tile& other) const {
    // The same cell gives a distance of 0 and diagonal cells share neither index, so neither
    // counts as a neighbour.
    if (lineIndex == other.lineIndex) return std::abs(columnIndex - other.columnIndex) == 1;
    if (columnIndex == other.columnIndex) return std::abs(lineIndex - other.lineIndex) == 1;
    return false;
}

}  // namespace MiniGames::Match2
