// The settling after a tap: gravity, combo turns, new tiles from the top of each column and the power-up that a
// large group earns.
#include "Scripts/MiniGames/Match2/board.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace MiniGames::Match2 {

namespace {
// Every second power-up fired in one turn gives a turn back.
constexpr int POWERUPS_PER_COMBO_TURN = 2;
}  // namespace

int Board::DelayedTileRespawn() {
    RearrangeCurrentTiles();
    int combo = int(powerupsHit.size()) / POWERUPS_PER_COMBO_TURN;
    turnsLeft += combo;
    ReportStatus();
    return combo;
}

bool Board::IsTopHole(int line, int column) const {
    return std::any_of(currentTiles.begin(), currentTiles.end(),
                       [&](const Tile& t) { return t.At(line, column) && t.type == TileType::TopEmpty; });
}

bool Board::HasSupport(const Tile& tile) const {
    return FindTileByIndex(tile.lineIndex + 1, tile.columnIndex, false, false, {TileType::TopEmpty}) != nullptr;
}

// Bottom up, lines above the board included (new tiles wait there), so every tile lands on settled ones.
void Board::RearrangeCurrentTiles() {
    for (int line = Height() - 2; line >= -Height(); --line)
        for (Tile& tile : currentTiles) {
            if (tile.isEmpty() || tile.lineIndex != line) continue;
            while (!HasSupport(tile) && tile.lineIndex < Height() - 1)
                tile.lineIndex += 1;
        }
}

RefillResult Board::SpawnNewTiles() {
    RefillResult result;
    for (auto [column, count] : tilesToSpawn) {
        // New tiles stand stacked just above the column's first real cell.
        int topHoles = 0;
        while (IsTopHole(topHoles, column))
            topHoles += 1;
        for (int k = 1; k <= count && !availableTiles.empty(); ++k) {
            TileType kind = availableTiles[Pick(int(availableTiles.size()))];
            result.spawned.push_back(AddTile(TileTemplate{kind}, topHoles - k, column).id);
        }
    }
    tilesToSpawn.clear();
    RearrangeCurrentTiles();
    CheckForPowerupReward(result);
    result.iced = PopulateSpreadTiles();
    if (CountPossibleTurns() == 0) {
        result.reshuffled = true;
        result.noMoveLeft = !ReshuffleBoard(false);
    }
    return result;
}

// A group of at least six earns a power-up at the tapped cell, except on the tutorial levels.
void Board::CheckForPowerupReward(RefillResult& result) {
    int count = initialTilesCleared.count;
    initialTilesCleared.count = 0;
    if (count < TILE_COUNT_FOR_POWERUP || isTutorial) return;
    PowerupPlacement placed;
    if (!SpawnPowerup(initialTilesCleared.lineIndex, initialTilesCleared.columnIndex, PowerupType::None, &placed))
        return;
    powerupsCreated += 1;
    result.earnedPowerup = placed;
}

// The power-up replaces the plain tile at the cell, else a plain neighbour of it, else the first plain tile found
// from there. With no plain tile, or no template of that kind, it is left out and the board is unchanged.
bool Board::SpawnPowerup(int line, int column, PowerupType powerupType, PowerupPlacement* placed) {
    const Tile* victim = FindTileByIndex(line, column);
    if (!victim || victim->isSpread || victim->IsPowerup()) {
        std::vector<const Tile*> candidates;
        if (victim) candidates = GetNeighbourTiles(*victim, true, true);
        if (!candidates.empty()) {
            const Tile* picked = candidates[Pick(int(candidates.size()))];
            victim = FindTileByIndex(picked->lineIndex, picked->columnIndex);
        } else {
            victim = FindAvailableSpaceFromPos(std::clamp(line, 0, std::max(0, Height() - 1)),
                                               std::clamp(column, 0, std::max(0, Width() - 1)), true, EMPTY_TYPES);
        }
    }
    const std::vector<PowerupType>& templates = settings.availablePowerups;
    PowerupType kind = powerupType;
    if (kind == PowerupType::None && !templates.empty()) kind = templates[Pick(int(templates.size()))];
    bool hasTemplate = std::find(templates.begin(), templates.end(), kind) != templates.end();
    if (!victim || !hasTemplate) return false;
    Tile gone = *victim;
    RemoveTile(gone.id);
    const Tile& powerup = AddTile(TileTemplate{TileType::Background, kind}, gone.lineIndex, gone.columnIndex);
    if (placed) *placed = {gone, powerup};
    return true;
}

const Tile* Board::FindAvailableSpaceFromPos(int startLine, int startColumn, bool excludeSpread,
                                             const std::vector<TileType>& excludeTypes) const {
    for (int line = startLine; line < Height(); ++line)
        for (int column = line == startLine ? startColumn : 0; column < Width(); ++column)
            if (const Tile* tile = FindTileByIndex(line, column, true, excludeSpread, excludeTypes)) return tile;
    for (int line = startLine; line >= 0; --line)
        for (int column = line == startLine ? startColumn : Width() - 1; column >= 0; --column)
            if (const Tile* tile = FindTileByIndex(line, column, true, excludeSpread, excludeTypes)) {
                engine::log::Info("New tile found [iteration above]: {}  ({}:{})", TileTypeName(tile->type),
                                  tile->lineIndex, tile->columnIndex);
                return tile;
            }
    return nullptr;
}

}  // namespace MiniGames::Match2
