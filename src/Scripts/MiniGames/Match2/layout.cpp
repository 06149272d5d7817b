/*
 * Turns rows of cell codes into tile templates and checks whether such rows make a playable board.
 * CellTemplate alone gives the codes their meaning: TileLines builds the board rows from it, and
 * Problems takes its empty result as an unknown code. TileLines reports nothing about bad rows, so
 * a layout has to go through Problems for its faults to be seen.
 */
#include "Scripts/MiniGames/Match2/layout.hpp"

#include <fmt/format.h>

#include <optional>

namespace MiniGames::Match2 {

namespace {
constexpr char ORDINARY = '.';
constexpr char ICED = '#';
constexpr char TOP_EMPTY = '^';
constexpr char BOTTOM_EMPTY = '_';

std::optional<TileTemplate> CellTemplate(char code, TileType ordinaryKind) {
    switch (code) {
        case ORDINARY:
            return TileTemplate{ordinaryKind};
        case ICED:
            return TileTemplate{ordinaryKind, PowerupType::None, true};
        case TOP_EMPTY:
            return TileTemplate{TileType::TopEmpty};
        case BOTTOM_EMPTY:
            return TileTemplate{TileType::BottomEmpty};
        // A power-up stands on its cell like the background does: its kind is never a goal's.
        case 'B':
            return TileTemplate{TileType::Background, PowerupType::Bomb};
        case 'V':
            return TileTemplate{TileType::Background, PowerupType::VerticalLine};
        case 'H':
            return TileTemplate{TileType::Background, PowerupType::HorizontalLine};
        default:
            return std::nullopt;
    }
}

// Iced tiles and power-ups are not free, so they do not count towards the neighbouring pair that
// Problems asks for.
bool IsFreeCode(char code) {
    return code == ORDINARY;
}
}  // namespace

bool Layout::HasIce() const {
    for (const std::string& row : rows)
        if (row.find(ICED) != std::string::npos) return true;
    return false;
}

TilesLines Layout::TileLines(TileType ordinaryKind) const {
    TilesLines lines;
    for (const std::string& row : rows) {
        std::vector<TileTemplate>& line = lines.emplace_back();
        // An unknown code becomes a default template instead of being dropped, which keeps the
        // later cells of the row in their columns.
        for (char code : row)
            line.push_back(CellTemplate(code, ordinaryKind).value_or(TileTemplate{}));
    }
    return lines;
}

std::vector<std::string> Layout::Problems() const {
    std::vector<std::string> problems;
    if (rows.empty() || rows.front().empty()) return {"has no cells"};
    std::size_t width = rows.front().size();
    for (std::size_t line = 0; line < rows.size(); ++line) {
        if (rows[line].size() != width)
            problems.push_back(fmt::format("row {} is {} cells wide, not {}", line, rows[line].size(), width));
        // The kind passed here is arbitrary, as only the presence of a template matters.
        for (char code : rows[line])
            if (!CellTemplate(code, TileType::Item1))
                problems.push_back(fmt::format("row {} has the unknown cell '{}'", line, code));
    }
    // The column scan indexes each row up to the first row's width, so it must not run on rows of
    // unequal length.
    if (!problems.empty()) return problems;
    bool pair = false;
    for (std::size_t column = 0; column < width; ++column) {
        // Both flags start afresh for each column and are set on the way down. Reading down, '^',
        // '.', '^' is reported at row 2, and '_', '.' at row 1. A '^' beneath a '_' breaks both
        // rules and gives two problems.
        bool belowTop = false;
        bool belowFloor = false;
        for (std::size_t line = 0; line < rows.size(); ++line) {
            char code = rows[line][column];
            if (code == TOP_EMPTY && belowTop)
                problems.push_back(
                    fmt::format("column {} has a hole atop the column at row {}, below tiles", column, line));
            if (code != TOP_EMPTY) belowTop = true;
            if (code != BOTTOM_EMPTY && belowFloor)
                problems.push_back(
                    fmt::format("column {} has something at row {} beneath a resting hole", column, line));
            if (code == BOTTOM_EMPTY) belowFloor = true;
            // Looking right and down is enough, since a pair is met from its left or upper cell.
            bool right = column + 1 < width && IsFreeCode(rows[line][column + 1]);
            bool down = line + 1 < rows.size() && IsFreeCode(rows[line + 1][column]);
            if (IsFreeCode(code) && (right || down)) pair = true;
        }
    }
    if (!pair) problems.push_back("has no two neighbouring ordinary cells without ice");
    return problems;
}

}  // namespace MiniGames::Match2
