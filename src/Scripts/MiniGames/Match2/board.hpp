// The rules of the tile-match board, with no scene: the grid of tiles, a tap and the group it clears, power-ups and
// their chains, ice, goals, gravity, the refill, earned power-ups, ice spread and the reshuffle. The scene's board
// component calls these steps at the turn's times and mirrors the tiles by id; each step tells it what changed.
#pragma once

#include "Scripts/MiniGames/Match2/tile.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace MiniGames::Match2 {

using TilesLines = std::vector<std::vector<TileTemplate>>;
// The amount still required per goal kind; it may fall below 0.
using GoalsList = std::map<TileType, int>;

struct Goal {
    TileType tileType = TileType::Item1;
    int requiredAmount = 0;
};

// Designer values of the board (read from the board's data file by the scene).
struct BoardSettings {
    glm::vec2 delayRangeAfterDestroy{0.3f, 0.6f};
    float inputBlockDuration = 0.35f;
    float animationDuration = 0.25f;
    int spreadIncrease = 1;
    std::vector<PowerupType> availablePowerups{PowerupType::Bomb, PowerupType::VerticalLine,
                                               PowerupType::HorizontalLine};
};

// A power-up left on a won board, handed to the next level at the same cell.
struct CarriedPowerup {
    PowerupType powerupType = PowerupType::Bomb;
    int lineIndex = 0;
    int columnIndex = 0;
};

// What a tap did. Destroyed and freed tiles are copies taken as they left, for their bursts.
struct TurnResult {
    bool accepted = false;
    Tile tapped;
    std::vector<Tile> destroyed;
    std::vector<Tile> iceFreed;
    // Ice freed by the group itself (not only by power-ups): the ice-break sound follows the tap.
    bool groupFreedIce = false;
    std::vector<PowerupType> powerupsFired;
    float delay = 0;
    // Food for the pet's bowl: how many plain tiles went and their kinds in first-seen order.
    int foodCount = 0;
    std::vector<TileType> foodKinds;
};

struct PowerupPlacement {
    std::optional<Tile> victim;
    Tile powerup;
};

struct RefillResult {
    std::vector<int> spawned;
    std::optional<PowerupPlacement> earnedPowerup;
    std::vector<int> iced;
    bool reshuffled = false;
    // No two neighbouring free tiles are left: the turns were set to 0 and the status reported.
    bool noMoveLeft = false;
};

// A move the hint shows: its tiles pulse, and the tiles of no move are greyed.
struct HintChoice {
    std::vector<int> group;
    std::vector<int> greyed;
};

class Board {
public:
    static constexpr int TILE_COUNT_FOR_POWERUP = 6;
    // Re-kindings tried before one pair is made by hand (two kinds can flip for ever without forming one).
    static constexpr int RESHUFFLE_RETRIES = 16;
    // Uniform in [0, count).
    using Draw = std::function<int(int count)>;
    using StatusCheck = std::function<void(int turnsLeft, const GoalsList& goalsList, int powerupsCreated)>;

    // The engine's own draw, so that a seed and a script replay exactly.
    static Draw EngineDraw();

    explicit Board(BoardSettings settings, Draw draw = EngineDraw());

    void SetInitialParams(int _turnsLeft, std::vector<TileType> _availableTiles, TilesLines _tilesLines,
                          std::vector<Goal> _goals);
    // Lays out the tiles, places carried power-ups and draws every ordinary tile's kind. The status check is told
    // when the board cannot offer a move at all.
    void InitializeLevel(const std::vector<CarriedPowerup>& powerups);
    void EnableTutorial() { isTutorial = true; }
    // Called at the board's own status checks: after each turn's fall, and with 0 turns on a dead board.
    void SetStatusCheck(StatusCheck check) { statusCheck = std::move(check); }

    bool InputAllowed() const { return inputAllowed; }
    // The input gate: taps stay refused for the destroy delay plus `inputBlockDuration`.
    void UpdateInputGate(float deltaTime);
    // A tap on the tile at that cell; refused (and nothing changes) while input is blocked, on an iced tile, a hole,
    // or a lone ordinary tile.
    TurnResult DestroySameAdjacentTiles(int line, int column);
    // After the destroy delay: gravity, combo turns, then the status check. Returns the combo turns.
    int DelayedTileRespawn();
    // `animationDuration` later: new tiles, an earned power-up, ice spread, and the reshuffle if no move is left.
    RefillResult SpawnNewTiles();

    void IncreaseTurnsLeft(int value) { turnsLeft += value; }
    // The continue after a loss: frees enough ice and re-kinds the board so that a move exists. The ids of the
    // tiles that lost their ice.
    std::vector<int> MakeMovePossible();
    // False when no move can ever be made again (then the turns are 0 and the status check was told).
    bool ReshuffleBoard(bool reshufleSpread);
    std::vector<int> PopulateSpreadTiles();
    // Forgets the ice this turn freed, so that the next spread may place ice again.
    void ForgetFreedIce() { spreadClearTiles.clear(); }
    int CountPossibleTurns();
    bool SpawnPowerup(int line, int column, PowerupType powerupType, PowerupPlacement* placed = nullptr);
    // The move to show an idle player; nothing on a board without one. On a tutorial level the first power-up on the
    // board is shown once before the usual choice.
    HintChoice ChooseHint();
    // The moves on the board: each group of two or more, in the order the board lists its tiles, and each power-up
    // as a group of its own.
    std::vector<std::vector<int>> FindGroups(int* powerupCount = nullptr, int* lastPowerupGroup = nullptr);
    // The win clearing: the tiles to destroy in turn, column by column, top to bottom, power-ups left standing.
    std::vector<int> ClearingOrder() const;
    int GetTileDestroyCount() const;
    std::vector<CarriedPowerup> GetCurrentPowerups() const;

    // Cell queries. A hole is never returned unless its kind is asked for.
    const Tile* FindTileByIndex(int line, int column, bool excludePowerups = false, bool excludeSpread = false,
                                const std::vector<TileType>& excludeTypes = EMPTY_TYPES) const;
    std::vector<const Tile*> GetNeighbourTiles(const Tile& tile, bool excludePowerups, bool excludeSpread,
                                               const std::vector<TileType>& excludeTypes = EMPTY_TYPES) const;
    const Tile* FindTile(int id) const;
    // Gives the tile another ordinary kind, keeping its power-up and ice.
    void ChangeType(int id, TileType type);
    void ConvertToSpread(int id);

    const std::vector<Tile>& Tiles() const { return currentTiles; }
    int Height() const { return int(tilesLines.size()); }
    int Width() const { return tilesLines.empty() ? 0 : int(tilesLines.front().size()); }
    int TurnsLeft() const { return turnsLeft; }
    int PowerupsCreated() const { return powerupsCreated; }
    int PossibleTurns() const { return possibleTurns; }
    const GoalsList& Goals() const { return goalsList; }
    const std::vector<Goal>& GoalRecords() const { return goals; }
    const std::vector<TileType>& AvailableTiles() const { return availableTiles; }
    const BoardSettings& Settings() const { return settings; }
    bool IsTutorial() const { return isTutorial; }

    static inline const std::vector<TileType> EMPTY_TYPES{TileType::TopEmpty, TileType::BottomEmpty};

private:
    struct InitialTilesCleared {
        // The tapped cell, kept by value: the tapped tile leaves the board at once.
        int lineIndex = 0;
        int columnIndex = 0;
        int count = 0;
    };

    Tile* Find(int id);
    Tile& AddTile(const TileTemplate& from, int line, int column);
    void RemoveTile(int id);
    void ResetTilesMarks();
    bool Contains(const std::vector<int>& ids, int id) const;
    // The group of same-kind free tiles joined to `from`, appended to `adjacentTiles`; a tap's search also collects
    // the ice beside the group.
    void FindAdjacentTilesRecursive(const Tile& from, bool collectIce);
    void FindSpreadTiles(const Tile& tile);
    void LookForPowerups(TurnResult& result);
    void ExecutePowerup(const Tile& powerup);
    void AddTileHitByPowerup(const Tile* tile, PowerupType kind);
    void DestroyAdjacentTiles(TurnResult& result);
    void UpdateGoalList(const std::vector<Tile>& destroyed);
    void SpawnBowlFood(TurnResult& result) const;
    void RearrangeCurrentTiles();
    bool HasSupport(const Tile& tile) const;
    bool IsTopHole(int line, int column) const;
    void CheckForPowerupReward(RefillResult& result);
    const Tile* FindAvailableSpaceFromPos(int startLine, int startColumn, bool excludeSpread,
                                          const std::vector<TileType>& excludeTypes) const;
    bool NonSpreadAdjacentLeft();
    void FindAdjacentTilesNonSpread(const Tile& from);
    void ForcePair();
    TileType GetDifferentTile(const Tile& tile);
    int Pick(int count) { return draw(count); }
    void ReportStatus() const;

    BoardSettings settings;
    Draw draw;
    StatusCheck statusCheck;

    std::vector<TileType> availableTiles;
    TilesLines tilesLines;
    std::vector<Goal> goals;
    int turnsLeft = 0;
    std::vector<Tile> currentTiles;
    // Ids of the iced tiles, of ice freed this turn, of power-ups fired this turn, of tiles hit in the current pass
    // of the chain, and of the tiles this turn destroys (also the scratch of group searches).
    std::vector<int> spreadTiles;
    std::vector<int> spreadClearTiles;
    std::vector<int> powerupsHit;
    std::vector<int> additionalAdjacent;
    std::vector<int> adjacentTiles;
    std::vector<int> adjacentNonSpreadTiles;
    std::map<int, int> tilesToSpawn;
    GoalsList goalsList;
    InitialTilesCleared initialTilesCleared;
    bool inputAllowed = true;
    float passedTimeSinceInputBlock = 0;
    int powerupsCreated = 0;
    int possibleTurns = 0;
    bool isTutorial = false;
    bool firstPowerupShown = false;
    int nextId = 1;
};

}  // namespace MiniGames::Match2
