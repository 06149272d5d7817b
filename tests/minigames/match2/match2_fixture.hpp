// Boards drawn as text for the tile-match tests, and a small player that wins levels on the rules alone.
//
//     a..r  a tile of kind Item1..Item18     A..R  the same kind under ice
//     ^     hole atop a column               _     hole that tiles rest on
//     *     bomb      |  vertical line       -     horizontal line
#pragma once

#include "Scripts/MiniGames/Match2/board.hpp"
#include "Scripts/MiniGames/Match2/level_generator.hpp"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace match2_testing {

using namespace MiniGames::Match2;

TileType Kind(char letter);
// A uniform draw from a seeded generator shared by every copy of the function.
Board::Draw SeededDraw(std::uint32_t seed);

struct DrawnBoard {
    std::vector<std::string> rows;
    int kinds = 3;
    int turns = 10;
    std::vector<Goal> goals;
    BoardSettings settings;
    std::uint32_t seed = 1;
    bool tutorial = false;
    std::vector<CarriedPowerup> carried;
};
// Lays the board out as the game does, then gives every tile the kind drawn for it.
Board MakeBoard(const DrawnBoard& drawn);
// The board's tiles as text, in the drawing's letters ('.' for a cell without a tile); lines above the board left out.
std::vector<std::string> Picture(const Board& board);
// Runs a whole turn: the tap, the fall with its status check, the refill, and the input gate reopening.
TurnResult PlayTurn(Board& board, int line, int column, RefillResult* refill = nullptr);

struct BotGame {
    bool won = false;
    int turnsLeft = 0;
};
// Plays the level with the move that does most for the goals each turn.
BotGame PlayLevel(const GeneratedLevel& level, std::uint32_t seed, bool tutorial = false);

}  // namespace match2_testing
