// One cell of the tile-match board as the rules see it: its kind, power-up, ice and place. The scene's tile objects
// mirror these records by id; nothing here draws or plays anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MiniGames::Match2 {

// Kinds below Background are holes that keep their place. Stored as whole numbers in saved levels.
enum class TileType : std::int32_t {
    BottomEmpty = 0,
    TopEmpty = 1,
    Background = 2,
    PinkFish = 3,
    YellowFish = 4,
    PinkStar = 5,
    GreenStar = 6,
    YellowBone = 7,
    GreenBone = 8,
    SpreadBlock = 9,
    Item1 = 10,
    Item2 = 11,
    Item3 = 12,
    Item4 = 13,
    Item5 = 14,
    Item6 = 15,
    Item7 = 16,
    Item8 = 17,
    Item9 = 18,
    Item10 = 19,
    Item11 = 20,
    Item12 = 21,
    Item13 = 22,
    Item14 = 23,
    Item15 = 24,
    Item16 = 25,
    Item17 = 26,
    Item18 = 27,
};

enum class PowerupType : std::int32_t { None = 0, Bomb = 1, VerticalLine = 2, HorizontalLine = 3 };

// The kinds a level may draw are named "Item1" to "Item18" after their templates.
constexpr int ITEM_KIND_COUNT = 18;

// "Item5" for Item5, "PinkFish" for PinkFish.
std::string TileTypeName(TileType type);
// The kind of a template name "Item1" ... "Item18"; nothing for any other text.
std::optional<TileType> ItemKindFromName(std::string_view name);
std::string_view PowerupTypeName(PowerupType type);

// What a layout cell or a refill places: the kind, power-up and ice a new tile starts with.
struct TileTemplate {
    TileType type = TileType::Item1;
    PowerupType powerupType = PowerupType::None;
    bool isSpread = false;
};

struct Tile {
    int id = 0;
    TileType type = TileType::Item1;
    PowerupType powerupType = PowerupType::None;
    bool isSpread = false;
    // The first power-up to hit the tile; it picks the tile's secondary burst.
    PowerupType destroyedByPowerup = PowerupType::None;
    int columnIndex = 0;
    int lineIndex = 0;
    bool marked = false;

    bool isEmpty() const { return type < TileType::Background; }
    bool IsPowerup() const { return powerupType != PowerupType::None; }
    bool IsOrdinary() const { return !isEmpty() && !IsPowerup(); }
    // Same line and columns one apart, or same column and lines one apart.
    bool IsNeighbour(const Tile& other) const;
    bool At(int line, int column) const { return lineIndex == line && columnIndex == column; }
};

}  // namespace MiniGames::Match2
