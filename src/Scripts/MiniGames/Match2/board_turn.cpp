// A tap: the group it clears, the power-ups it fires and their chain, the ice it frees and the goals it counts.
#include "Scripts/MiniGames/Match2/board.hpp"

#include <algorithm>

namespace MiniGames::Match2 {

namespace {
// Each tile of the group lengthens the turn's destroy delay by this much, within the board's range.
constexpr float DELAY_PER_TILE = 0.03f;
}  // namespace

// Resolves the whole turn in the records at once; the view plays the result afterwards. A refused
// tap returns with `accepted` false and costs no turn.
TurnResult Board::DestroySameAdjacentTiles(int line, int column) {
    TurnResult result;
    const Tile* tapped = FindTileByIndex(line, column);
    if (!inputAllowed || !tapped || tapped->isSpread) return result;
    Tile tappedTile = *tapped;
    tilesToSpawn.clear();
    spreadClearTiles.clear();
    adjacentTiles = {tappedTile.id};
    powerupsHit.clear();
    ResetTilesMarks();
    FindAdjacentTilesRecursive(tappedTile, true);
    // Counted before any power-up fires, as this number decides the reward. A tapped power-up
    // gathers no group, so it counts as 1 however many tiles its blast takes.
    initialTilesCleared = {tappedTile.lineIndex, tappedTile.columnIndex, int(adjacentTiles.size())};
    if (adjacentTiles.size() <= 1 && !tappedTile.IsPowerup()) return result;

    result.accepted = true;
    result.tapped = tappedTile;
    // The recursion looked for ice around the tiles it added, but not around the tapped one. The
    // flag below must be read before LookForPowerups, which puts the ice hit by blasts into the
    // same list.
    FindSpreadTiles(tappedTile);
    result.groupFreedIce = !spreadClearTiles.empty();
    LookForPowerups(result);
    // Runs after the power-ups, so tiles caught in a blast become food too, and before the
    // destruction, while the ids still find their records.
    SpawnBowlFood(result);
    // A turn with power-ups takes the longest delay. Otherwise five tiles ask for 0.15 s, which is
    // then held within the range.
    if (!powerupsHit.empty())
        result.delay = settings.delayRangeAfterDestroy.y;
    else
        result.delay = std::clamp(float(adjacentTiles.size()) * DELAY_PER_TILE, settings.delayRangeAfterDestroy.x,
                                  settings.delayRangeAfterDestroy.y);
    passedTimeSinceInputBlock = -result.delay;
    inputAllowed = false;
    DestroyAdjacentTiles(result);
    UpdateGoalList(result.destroyed);
    turnsLeft -= 1;
    return result;
}

void Board::FindAdjacentTilesRecursive(const Tile& from, bool collectIce) {
    if (from.IsPowerup()) return;
    // Indices, as the recursion appends nothing to the board itself.
    for (std::size_t i = 0; i < currentTiles.size(); ++i) {
        Tile& tile = currentTiles[i];
        // An iced tile of the same kind neither joins the group nor passes it on to tiles behind
        // it.
        if (tile.type != from.type || tile.IsPowerup() || tile.isSpread || !tile.IsNeighbour(from)) continue;
        if (Contains(adjacentTiles, tile.id)) continue;
        tile.marked = true;
        // Listed before the recursion goes on; otherwise two neighbours would keep finding each
        // other without end.
        adjacentTiles.push_back(tile.id);
        if (collectIce) FindSpreadTiles(tile);
        FindAdjacentTilesRecursive(tile, collectIce);
    }
}

void Board::FindSpreadTiles(const Tile& tile) {
    if (tile.IsPowerup()) return;
    for (int id : spreadTiles) {
        const Tile* iced = FindTile(id);
        if (iced && iced->IsNeighbour(tile) && !Contains(spreadClearTiles, id)) spreadClearTiles.push_back(id);
    }
}

// Fires in rounds. A bomb that reaches a line power-up adds it to the list, and the next round
// fires the line. Each round scans the whole list again, and powerupsHit keeps a power-up from
// firing twice, which also ends the chain.
void Board::LookForPowerups(TurnResult& result) {
    additionalAdjacent.clear();
    for (std::size_t i = 0; i < adjacentTiles.size(); ++i) {
        Tile* tile = Find(adjacentTiles[i]);
        if (!tile || !tile->IsPowerup() || Contains(powerupsHit, tile->id)) continue;
        tile->destroyedByPowerup = tile->powerupType;
        powerupsHit.push_back(tile->id);
        result.powerupsFired.push_back(tile->powerupType);
        ExecutePowerup(*tile);
    }
    // Hits are gathered apart and joined here, so the list does not grow while the loop above
    // walks it.
    adjacentTiles.insert(adjacentTiles.end(), additionalAdjacent.begin(), additionalAdjacent.end());
    bool chain = std::any_of(additionalAdjacent.begin(), additionalAdjacent.end(), [this](int id) {
        const Tile* tile = FindTile(id);
        return tile && tile->IsPowerup();
    });
    if (chain) LookForPowerups(result);
}

void Board::ExecutePowerup(const Tile& powerup) {
    PowerupType kind = powerup.powerupType;
    int line = powerup.lineIndex;
    int column = powerup.columnIndex;
    if (kind == PowerupType::HorizontalLine) {
        for (int c = 0; c < Width(); ++c)
            AddTileHitByPowerup(FindTileByIndex(line, c), kind);
    } else if (kind == PowerupType::VerticalLine) {
        for (int l = 0; l < Height(); ++l)
            AddTileHitByPowerup(FindTileByIndex(l, column), kind);
    } else if (kind == PowerupType::Bomb) {
        // A bomb at (0, 0) also asks for line -1 and column -1; cells where no tile is found are
        // passed over in AddTileHitByPowerup.
        for (int l = line - 1; l <= line + 1; ++l)
            for (int c = column - 1; c <= column + 1; ++c)
                AddTileHitByPowerup(FindTileByIndex(l, c), kind);
    }
}

void Board::AddTileHitByPowerup(const Tile* found, PowerupType kind) {
    if (!found) return;
    int id = found->id;
    // The first hit decides: a tile already listed keeps the cause it was given.
    if (Contains(adjacentTiles, id) || Contains(additionalAdjacent, id) || Contains(spreadClearTiles, id)) return;
    Tile* tile = Find(id);
    tile->destroyedByPowerup = kind;
    // A blast takes just the ice off an iced tile. The tile stays, so an iced power-up does not
    // join the chain.
    if (tile->isSpread)
        spreadClearTiles.push_back(id);
    else
        additionalAdjacent.push_back(id);
}

void Board::SpawnBowlFood(TurnResult& result) const {
    for (int id : adjacentTiles) {
        const Tile* tile = FindTile(id);
        if (!tile || tile->isSpread || tile->IsPowerup()) continue;
        // Every plain tile counts, but its kind is listed once: five of one kind and two of
        // another give a count of 7 and two kinds.
        result.foodCount += 1;
        if (std::find(result.foodKinds.begin(), result.foodKinds.end(), tile->type) == result.foodKinds.end())
            result.foodKinds.push_back(tile->type);
    }
}

void Board::DestroyAdjacentTiles(TurnResult& result) {
    for (int id : adjacentTiles) {
        const Tile* tile = FindTile(id);
        if (!tile) continue;
        // SpawnNewTiles later adds this many tiles to the column.
        tilesToSpawn[tile->columnIndex] += 1;
        result.destroyed.push_back(*tile);
    }
    for (int id : spreadClearTiles) {
        Tile* tile = Find(id);
        if (!tile) continue;
        std::erase(spreadTiles, id);
        tile->isSpread = false;
        result.iceFreed.push_back(*tile);
    }
    // Removal comes last and works from the copies, which the view and the goals still need.
    for (const Tile& gone : result.destroyed)
        RemoveTile(gone.id);
}

// Only destroyed tiles count: freed ice counts for nothing.
void Board::UpdateGoalList(const std::vector<Tile>& destroyed) {
    // An amount may drop below zero when more tiles go than the goal asked for; the view shows
    // that as 0.
    for (auto& [type, amount] : goalsList)
        amount -=
            int(std::count_if(destroyed.begin(), destroyed.end(), [type](const Tile& t) { return t.type == type; }));
}

}  // namespace MiniGames::Match2
