// Makes every level of the tile-match game from the authored presets, without an end: the level's parameters
// (the last twelve repeat past the authored list), the preset that applies from a level on, its layouts in turn, a
// goal set and distinct tile kinds drawn at random. A new level is stored at once, so that it comes back the same
// until it is won, even after the app was closed.
#pragma once

#include "Scripts/MiniGames/Match2/board.hpp"
#include "Scripts/MiniGames/Match2/level_presets.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MiniGames::Match2 {

// What the board of a level is given.
struct GeneratedLevel {
    int levelIndex = 0;
    // "Level[4]-Medium (TypeNormal)".
    std::string name;
    LevelParams params;
    int turnsLeft = 0;
    std::vector<std::string> availableTilesNames;
    std::vector<TileType> availableTiles;
    Layout layout;
    std::vector<Goal> goals;

    // Hands the level to a board, as the scene does before it lays the board out.
    void SetUp(Board& board) const;
};

class LevelGenerator {
public:
    static constexpr int PARAM_RESET_COUNT = 12;
    using SaveRecord = std::function<void(const LevelData&)>;

    LevelGenerator(const LevelPresets& presets, SaveRecord save, Board::Draw draw = Board::EngineDraw());

    void InitializeGenerator(std::optional<LevelData> record) { levelData = std::move(record); }
    // The stored level when the record holds it, else a new one.
    GeneratedLevel GenerateLevel(int levelIndex);
    GeneratedLevel CreateNewLevel(int levelIndex);
    GeneratedLevel ForceLevelSpawn(int levelIndex) { return CreateNewLevel(levelIndex); }
    // The stored level rebuilt; a level that no longer fits the presets is logged and made anew.
    std::optional<GeneratedLevel> LoadLevel(const std::optional<LevelData>& record);
    // The record moves on to the next level, not generated yet.
    void OnLevelComplete();
    bool HasLevelBeenGenerated(int levelIndex) const;
    const std::vector<DifficultyPreset>& GetPresets() const { return presets.difficultyPresets; }
    std::optional<LevelParams> GetCurrentLevelParams() const;
    const std::optional<LevelData>& Record() const { return levelData; }

    int GetLevelParamIndex(int level) const;
    const DifficultyPreset& GetDifficultyPreset(int level) const;
    int FindLayoutIndex(int applyFromLevel, int currentLevel, int layoutCount) const;
    // These throw when the stored names are no longer among the presets.
    const Layout& GetLayoutTemplateByName(const std::string& name, int levelIndex) const;
    std::vector<TileType> GetAvailableTilesByName(const std::vector<std::string>& names, int levelIndex) const;
    // `count` distinct kinds of the pool, in draw order.
    static std::vector<std::string> DrawTiles(std::vector<std::string> pool, int count, const Board::Draw& draw);
    // Goal i asks for tilesPerGoal[i] of kind i; throws when there are more goals than kinds.
    static std::vector<Goal> CreateGoalsObjects(const std::vector<int>& tilesPerGoal,
                                                const std::vector<TileType>& tiles);
    // The no-repeat choice kept in the record, started again when the preset changes; unused by generation.
    std::vector<std::string> FilterAvailableLayouts(const LevelParams& params, int applyFromLevel,
                                                    const std::vector<std::string>& layouts);

private:
    void SaveLevelData(int levelIndex, const LevelConfiguration& config);
    static std::string LevelName(int levelIndex, const LevelParams& params);

    const LevelPresets& presets;
    SaveRecord save;
    Board::Draw draw;
    std::optional<LevelData> levelData;
};

}  // namespace MiniGames::Match2
