// Setting the board up, its cell queries and the bookkeeping of its tiles.
#include "Scripts/MiniGames/Match2/board.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <utility>

namespace MiniGames::Match2 {

Board::Draw Board::EngineDraw() {
    return [](int count) { return engine::random::Range(0, count); };
}

Board::Board(BoardSettings _settings, Draw _draw) : settings(std::move(_settings)), draw(std::move(_draw)) {}

// Only stores the level's data. InitializeLevel must follow, since it builds the tiles and the
// goal amounts from it; Height() and Width() also read `tilesLines`.
void Board::SetInitialParams(int _turnsLeft, std::vector<TileType> _availableTiles, TilesLines _tilesLines,
                             std::vector<Goal> _goals) {
    turnsLeft = _turnsLeft;
    availableTiles = std::move(_availableTiles);
    tilesLines = std::move(_tilesLines);
    goals = std::move(_goals);
}

void Board::InitializeLevel(const std::vector<CarriedPowerup>& powerups) {
    currentTiles.clear();
    spreadTiles.clear();
    for (int line = 0; line < Height(); ++line)
        for (int column = 0; column < int(tilesLines[line].size()); ++column) {
            const Tile& tile = AddTile(tilesLines[line][column], line, column);
            if (tile.isSpread) spreadTiles.push_back(tile.id);
        }
    // The amounts are filled before the reshuffle, because a board without a move reports its
    // status, goals included, from inside ReshuffleBoard.
    goalsList.clear();
    for (const Goal& goal : goals)
        goalsList[goal.tileType] = goal.requiredAmount;
    for (const CarriedPowerup& powerup : powerups)
        SpawnPowerup(powerup.lineIndex, powerup.columnIndex, powerup.powerupType);
    ReshuffleBoard(true);
    // The reshuffle's group search leaves ids in `adjacentTiles`, which would otherwise pass for
    // tiles of a turn.
    adjacentTiles.clear();
    UpdateGoalList({});
}

// The gate opens on the call after the time is reached, not on the one that reaches it. With a
// duration of 0.35 and steps of 0.2 from 0, two calls bring the time to 0.4 and the third allows
// input.
void Board::UpdateInputGate(float deltaTime) {
    if (passedTimeSinceInputBlock < settings.inputBlockDuration)
        passedTimeSinceInputBlock += deltaTime;
    else
        inputAllowed = true;
}

// Scans the whole list and skips a tile at the cell that a filter rejects, so null means either no
// tile there or none that passes. The pointer leads into `currentTiles` and holds only until tiles
// are added or removed.
const Tile* Board::FindTileByIndex(int line, int column, bool excludePowerups, bool excludeSpread,
                                   const std::vector<TileType>& excludeTypes) const {
    for (const Tile& tile : currentTiles) {
        if (!tile.At(line, column)) continue;
        if (std::find(excludeTypes.begin(), excludeTypes.end(), tile.type) != excludeTypes.end()) continue;
        if (excludePowerups && tile.IsPowerup()) continue;
        if (excludeSpread && tile.isSpread) continue;
        return &tile;
    }
    return nullptr;
}

std::vector<const Tile*> Board::GetNeighbourTiles(const Tile& tile, bool excludePowerups, bool excludeSpread,
                                                  const std::vector<TileType>& excludeTypes) const {
    std::vector<const Tile*> neighbours;
    // The order is next line, previous line, previous column, next column. It matters: ForcePair
    // takes the first neighbour and the ice spread draws an index into this list, so another order
    // changes what a given run of draws produces.
    const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (const auto& offset : offsets) {
        const Tile* found = FindTileByIndex(tile.lineIndex + offset[0], tile.columnIndex + offset[1], excludePowerups,
                                            excludeSpread, excludeTypes);
        if (found) neighbours.push_back(found);
    }
    return neighbours;
}

const Tile* Board::FindTile(int id) const {
    for (const Tile& tile : currentTiles)
        if (tile.id == id) return &tile;
    return nullptr;
}

// The cast is valid because this method runs on a non-const board, which owns the tiles.
Tile* Board::Find(int id) {
    return const_cast<Tile*>(std::as_const(*this).FindTile(id));
}

// Ids come from a counter and not from the position, so they still fit after the list shifts. The
// returned reference does not: the next add may move the tiles.
Tile& Board::AddTile(const TileTemplate& from, int line, int column) {
    Tile& tile = currentTiles.emplace_back();
    tile.id = nextId++;
    tile.type = from.type;
    tile.powerupType = from.powerupType;
    tile.isSpread = from.isSpread;
    tile.lineIndex = line;
    tile.columnIndex = column;
    return tile;
}

void Board::RemoveTile(int id) {
    std::erase_if(currentTiles, [id](const Tile& tile) { return tile.id == id; });
    // The id must leave both lists. MakeMovePossible looks up each id in `spreadTiles` and
    // dereferences the result without a null test.
    std::erase(spreadTiles, id);
}

void Board::ResetTilesMarks() {
    for (Tile& tile : currentTiles)
        tile.marked = false;
}

bool Board::Contains(const std::vector<int>& ids, int id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Board::ChangeType(int id, TileType type) {
    if (Tile* tile = Find(id)) tile->type = type;
}

void Board::ConvertToSpread(int id) {
    Tile* tile = Find(id);
    // Skipping a tile that is already iced keeps its id in `spreadTiles` once.
    if (!tile || tile->isSpread) return;
    tile->isSpread = true;
    spreadTiles.push_back(id);
}

// Gives ids instead of pointers, so the list outlives the removals it is used for. Iced tiles are
// included. On a 2 by 2 board the cells come as (line, column) 0,0 then 1,0 then 0,1 then 1,1.
std::vector<int> Board::ClearingOrder() const {
    std::vector<int> order;
    for (int column = 0; column < Width(); ++column)
        for (int line = 0; line < Height(); ++line)
            if (const Tile* tile = FindTileByIndex(line, column, true)) order.push_back(tile->id);
    return order;
}

int Board::GetTileDestroyCount() const {
    return int(std::count_if(currentTiles.begin(), currentTiles.end(), [](const Tile& t) { return t.IsOrdinary(); }));
}

std::vector<CarriedPowerup> Board::GetCurrentPowerups() const {
    std::vector<CarriedPowerup> powerups;
    for (const Tile& tile : currentTiles)
        if (tile.IsPowerup()) powerups.push_back({tile.powerupType, tile.lineIndex, tile.columnIndex});
    return powerups;
}

void Board::ReportStatus() const {
    // Calling an empty std::function throws, hence the test. To hear of a dead board at the start,
    // the check must be set before InitializeLevel.
    if (statusCheck) statusCheck(turnsLeft, goalsList, powerupsCreated);
}

}  // namespace MiniGames::Match2
