// A board layout as authored: rows of cell codes, top row first. The layout fixes the board's shape, holes, ice and
// power-ups; the kinds of ordinary tiles are drawn when the level starts.
//
//     .  ordinary tile      #  iced tile        ^  hole atop a column (tiles enter through it)
//     _  hole that tiles rest on                B  bomb    V  vertical line    H  horizontal line
#pragma once

#include "Scripts/MiniGames/Match2/tile.hpp"

#include <string>
#include <vector>

namespace MiniGames::Match2 {

using TilesLines = std::vector<std::vector<TileTemplate>>;

struct Layout {
    std::string name;
    std::vector<std::string> rows;

    bool HasIce() const;
    // The board rows; ordinary cells carry `ordinaryKind` until the board draws their kinds (the default is no kind
    // that a level draws, so that every drawn kind is as likely).
    TilesLines TileLines(TileType ordinaryKind = TileType::Background) const;
    // What is wrong with the rows, one sentence each; empty for a sound layout: rows of one width and known codes,
    // holes atop a column only in an unbroken run from the top, nothing playable beneath a resting hole, and at
    // least two neighbouring ordinary cells without ice, so that the board can always offer a move.
    std::vector<std::string> Problems() const;
};

}  // namespace MiniGames::Match2
