// Keeping a move on the board: ice spread after a turn that frees none, the count of possible moves, the reshuffle
// and the continue after a loss on a board without a move.
#include "Scripts/MiniGames/Match2/board.hpp"

#include <algorithm>

namespace MiniGames::Match2 {

// Ices up to `spreadIncrease` tiles and returns their ids; fewer come back when no iced tile has a
// free neighbour left.
std::vector<int> Board::PopulateSpreadTiles() {
    std::vector<int> iced;
    if (!spreadClearTiles.empty() || spreadTiles.empty()) return iced;
    for (int i = 0; i < settings.spreadIncrease; ++i) {
        // Copied anew each round, so a tile iced in one round can pass the ice on in the next.
        std::vector<int> candidates = spreadTiles;
        while (!candidates.empty()) {
            int index = Pick(int(candidates.size()));
            const Tile* candidate = FindTile(candidates[index]);
            std::vector<const Tile*> free;
            if (candidate) free = GetNeighbourTiles(*candidate, true, true);
            if (!free.empty()) {
                int id = free[Pick(int(free.size()))]->id;
                ConvertToSpread(id);
                iced.push_back(id);
                break;
            }
            // An iced tile with no free neighbour is dropped from the draw, which also makes the
            // loop end.
            candidates.erase(candidates.begin() + index);
        }
    }
    return iced;
}

// The counter is added to and the group index is written only when a power-up is found, so callers
// set their starting values, as ChooseHint does with 0 and -1. The search overwrites
// `adjacentTiles`.
std::vector<std::vector<int>> Board::FindGroups(int* powerupCount, int* lastPowerupGroup) {
    std::vector<std::vector<int>> groups;
    ResetTilesMarks();
    for (std::size_t i = 0; i < currentTiles.size(); ++i) {
        Tile& tile = currentTiles[i];
        if (tile.IsPowerup()) {
            if (powerupCount) *powerupCount += 1;
            if (lastPowerupGroup) *lastPowerupGroup = int(groups.size());
            // A group of one counts as a move: a board with one power-up and no matching pair
            // gives 1.
            groups.push_back({tile.id});
            continue;
        }
        if (tile.marked || tile.isEmpty() || tile.isSpread) continue;
        adjacentTiles = {tile.id};
        tile.marked = true;
        FindAdjacentTilesRecursive(tile, false);
        if (adjacentTiles.size() > 1) groups.push_back(adjacentTiles);
    }
    return groups;
}

int Board::CountPossibleTurns() {
    possibleTurns = int(FindGroups().size());
    return possibleTurns;
}

bool Board::ReshuffleBoard(bool reshufleSpread) {
    // Kinds play no part here: two free plain neighbours are enough, since new kinds can make them
    // match. Without such a pair no draw can help. The turns are zeroed before the report so that
    // the callback receives 0.
    if (!NonSpreadAdjacentLeft()) {
        turnsLeft = 0;
        ReportStatus();
        return false;
    }
    bool withIce = reshufleSpread;
    for (int attempt = 1;; ++attempt) {
        for (Tile& tile : currentTiles)
            if (tile.IsOrdinary() && (withIce || !tile.isSpread)) tile.type = GetDifferentTile(tile);
        if (CountPossibleTurns() > 0) return true;
        // Iced tiles change kind in the first pass at most.
        withIce = false;
        // With two kinds, a row A B becomes B A, then A B again. After the 16th pass without a
        // move a pair is forced; one must exist, as the check at the top found it. The recount
        // then refreshes `possibleTurns`.
        if (attempt == RESHUFFLE_RETRIES) {
            ForcePair();
            CountPossibleTurns();
            return true;
        }
    }
}

bool Board::NonSpreadAdjacentLeft() {
    ResetTilesMarks();
    for (std::size_t i = 0; i < currentTiles.size(); ++i) {
        Tile& tile = currentTiles[i];
        if (tile.marked || !tile.IsOrdinary() || tile.isSpread) continue;
        adjacentNonSpreadTiles = {tile.id};
        tile.marked = true;
        FindAdjacentTilesNonSpread(tile);
        if (adjacentNonSpreadTiles.size() > 1) return true;
    }
    return false;
}

void Board::FindAdjacentTilesNonSpread(const Tile& from) {
    for (std::size_t i = 0; i < currentTiles.size(); ++i) {
        Tile& tile = currentTiles[i];
        if (!tile.IsOrdinary() || tile.isSpread || !tile.IsNeighbour(from)) continue;
        // Without this test two neighbours would call each other without end.
        if (Contains(adjacentNonSpreadTiles, tile.id)) continue;
        tile.marked = true;
        adjacentNonSpreadTiles.push_back(tile.id);
        FindAdjacentTilesNonSpread(tile);
    }
}

// The first two neighbouring free plain tiles take one kind.
void Board::ForcePair() {
    for (Tile& tile : currentTiles) {
        if (!tile.IsOrdinary() || tile.isSpread) continue;
        for (const Tile* neighbour : GetNeighbourTiles(tile, true, true)) {
            Find(neighbour->id)->type = tile.type;
            return;
        }
    }
}

// Draws again until the kind differs. A list of one kind returns that kind, and a longer list must
// hold at least two different kinds or the loop would not end.
TileType Board::GetDifferentTile(const Tile& tile) {
    if (availableTiles.empty()) return tile.type;
    TileType drawn = availableTiles[Pick(int(availableTiles.size()))];
    while (drawn == tile.type && availableTiles.size() > 1)
        drawn = availableTiles[Pick(int(availableTiles.size()))];
    return drawn;
}

std::vector<int> Board::MakeMovePossible() {
    std::vector<int> freed;
    if (CountPossibleTurns() > 0) return freed;
    // Keeps the id list and the tile's flag in step; the id must belong to a tile on the board.
    auto unice = [&](int id) {
        std::erase(spreadTiles, id);
        Find(id)->isSpread = false;
        freed.push_back(id);
    };
    // Free the ice beside a free plain tile, else two iced neighbours, until two free plain tiles meet.
    while (!NonSpreadAdjacentLeft() && !spreadTiles.empty()) {
        std::optional<int> first;
        std::optional<int> second;
        for (int id : spreadTiles)
            for (const Tile* neighbour : GetNeighbourTiles(*FindTile(id), true, false))
                if (!first && !neighbour->isSpread) first = id;
        // Reached with `first` unset only if no iced tile touches a free one; then two iced
        // neighbours are freed together to make the pair.
        for (int id : spreadTiles)
            for (const Tile* neighbour : GetNeighbourTiles(*FindTile(id), true, false))
                if (!first && !second && neighbour->isSpread) {
                    first = id;
                    second = neighbour->id;
                }
        // No iced tile has a plain neighbour, so freeing more cannot make a pair and the loop
        // would repeat unchanged.
        if (!first) break;
        // Done after the searches, because it erases from the `spreadTiles` they iterate over.
        unice(*first);
        if (second) unice(*second);
    }
    // Tiles still under ice keep their kind. If no pair could be freed, this call sets the turns
    // to 0 and reports.
    ReshuffleBoard(false);
    return freed;
}

}  // namespace MiniGames::Match2
