/*
 * Produces the level for an index, either drawn from the presets or rebuilt from the progress
 * record. GenerateLevel picks the way: if levelData holds this index as generated, LoadLevel looks
 * the stored names up in the presets, otherwise CreateNewLevel draws a level and SaveLevelData
 * records it. A record that can no longer be resolved is replaced by a new level. OnLevelComplete
 * ends the record's hold on the level, so the next one is drawn afresh.
 */
#include "Scripts/MiniGames/Match2/level_generator.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace MiniGames::Match2 {

void GeneratedLevel::SetUp(Board& board) const {
    board.SetInitialParams(turnsLeft, availableTiles, layout.TileLines(), goals);
}

LevelGenerator::LevelGenerator(const LevelPresets& _presets, SaveRecord _save, Board::Draw _draw)
    : presets(_presets), save(std::move(_save)), draw(std::move(_draw)) {}

// Levels past the end of the list repeat its last PARAM_RESET_COUNT entries. If there were 20
// entries and a reset count of 10, level 20 would need one round back and give 10, level 29 would
// give 19, and level 30 would need two rounds and give 10 again. The clamp covers a list shorter
// than the reset count, where the result would fall below zero.
int LevelGenerator::GetLevelParamIndex(int level) const {
    int count = int(presets.levelParams.size());
    if (level < count) return std::max(level, 0);
    int rounds = int(std::ceil(std::abs(float(level - count + 1)) / float(PARAM_RESET_COUNT)));
    return std::clamp(level - PARAM_RESET_COUNT * rounds, 0, count - 1);
}

// The last match in list order wins, so the presets must be sorted by rising applyFromLevel. A
// level before all of them gets the first preset, and the list must not be empty.
const DifficultyPreset& LevelGenerator::GetDifficultyPreset(int level) const {
    const DifficultyPreset* chosen = &presets.difficultyPresets.front();
    for (const DifficultyPreset& preset : presets.difficultyPresets)
        if (preset.applyFromLevel <= level) chosen = &preset;
    return *chosen;
}

// Finds the layout without any record, by replaying the levels since the preset began and stepping
// once for each with the same parameters. With 3 layouts, the fifth such level goes through 0, 1,
// 2, 0 and lands on 1. If no level matches, as when currentLevel is before applyFromLevel, the -1
// is clamped to 0. layoutCount must be at least 1.
int LevelGenerator::FindLayoutIndex(int applyFromLevel, int currentLevel, int layoutCount) const {
    const LevelParams& wanted = presets.levelParams[GetLevelParamIndex(currentLevel)];
    int index = -1;
    for (int level = applyFromLevel; level <= currentLevel; ++level)
        if (presets.levelParams[GetLevelParamIndex(level)] == wanted) index = index + 1 < layoutCount ? index + 1 : 0;
    return std::clamp(index, 0, layoutCount - 1);
}

GeneratedLevel LevelGenerator::CreateNewLevel(int levelIndex) {
    int paramIndex = GetLevelParamIndex(levelIndex);
    const LevelParams& params = presets.levelParams[paramIndex];
    const DifficultyPreset& preset = GetDifficultyPreset(levelIndex);
    GeneratedLevel level;
    level.levelIndex = levelIndex;
    level.params = params;
    level.name = LevelName(levelIndex, params);
    for (const VariationsByDifficulty& variation : preset.difficultyVariations) {
        if (variation.difficulty != params.difficulty) continue;
        level.turnsLeft = variation.turns;
        // These goals are drawn even if the layout replaces them below. With a seeded draw, moving
        // or skipping this call would shift all later picks.
        std::vector<int> goals = variation.goalVariations[draw(int(variation.goalVariations.size()))].tilesPerGoal;
        for (const LayoutVariations& layouts : variation.layoutVariations) {
            if (layouts.type != params.type) continue;
            int index = FindLayoutIndex(preset.applyFromLevel, levelIndex, int(layouts.levelLayouts.size()));
            const LayoutChoice& entry = layouts.levelLayouts[index];
            int count = layouts.differentTileCount;
            // A layout with its own parameters replaces the tile count, goals and turns together,
            // but the kinds still come from the difficulty's pool.
            if (entry.overrideParams) {
                count = entry.differentTileCount;
                goals = entry.goalVariations[draw(int(entry.goalVariations.size()))].tilesPerGoal;
                level.turnsLeft = entry.turns;
            }
            level.layout = entry.levelLayout;
            level.availableTilesNames = DrawTiles(variation.tilePool, count, draw);
            level.availableTiles.clear();
            // An unknown name falls back to Item1 instead of being skipped, so that names and
            // kinds keep the same positions for the goals.
            for (const std::string& name : level.availableTilesNames)
                level.availableTiles.push_back(ItemKindFromName(name).value_or(TileType::Item1));
        }
        // The record stores the names and the final numbers, after any override, so that loading
        // needs no draw.
        SaveLevelData(levelIndex,
                      {level.turnsLeft, level.availableTilesNames, goals, level.layout.name, paramIndex, params});
        level.goals = CreateGoalsObjects(goals, level.availableTiles);
    }
    return level;
}

// Returns nothing only for an empty record. It does not look at wasLvlGenerated; GenerateLevel
// checks that beforehand.
std::optional<GeneratedLevel> LevelGenerator::LoadLevel(const std::optional<LevelData>& record) {
    if (!record) return std::nullopt;
    const LevelConfiguration& config = record->levelConfig;
    try {
        GeneratedLevel level;
        level.levelIndex = record->currentLevel;
        level.params = config.levelParams;
        level.name = LevelName(record->currentLevel, config.levelParams);
        level.turnsLeft = config.turnsLeft;
        level.layout = GetLayoutTemplateByName(config.layoutName, record->currentLevel);
        level.availableTilesNames = config.availableTilesNames;
        level.availableTiles = GetAvailableTilesByName(config.availableTilesNames, record->currentLevel);
        level.goals = CreateGoalsObjects(config.tilesPerGoal, level.availableTiles);
        return level;
    } catch (const std::exception& error) {
        engine::log::Error("Exception thrown while loading level >\n{}", error.what());
        // A layout or tile that has left the presets ends here. The new level has the same index
        // but may differ in tiles and goals, and it overwrites the stored configuration.
        return CreateNewLevel(record->currentLevel);
    }
}

GeneratedLevel LevelGenerator::GenerateLevel(int levelIndex) {
    // The dereference relies on HasLevelBeenGenerated having found a record, as LoadLevel then
    // always returns a level.
    if (HasLevelBeenGenerated(levelIndex)) return *LoadLevel(levelData);
    return CreateNewLevel(levelIndex);
}

bool LevelGenerator::HasLevelBeenGenerated(int levelIndex) const {
    return levelData && levelData->wasLvlGenerated && levelData->currentLevel == levelIndex;
}

std::optional<LevelParams> LevelGenerator::GetCurrentLevelParams() const {
    if (!levelData) return std::nullopt;
    return levelData->levelConfig.levelParams;
}

void LevelGenerator::OnLevelComplete() {
    if (!levelData) return;
    levelData->OnLevelComplete();
    // Saved at once, so that a restart before the next level is generated does not bring back the
    // finished one.
    save(*levelData);
}

// Searches every difficulty and type of the preset that applies to the level, and the first layout
// with the name wins, so names should be unique within a preset. The result refers into the
// presets and is not a copy.
const Layout& LevelGenerator::GetLayoutTemplateByName(const std::string& name, int levelIndex) const {
    for (const VariationsByDifficulty& variation : GetDifficultyPreset(levelIndex).difficultyVariations)
        for (const LayoutVariations& layouts : variation.layoutVariations)
            for (const LayoutChoice& choice : layouts.levelLayouts)
                if (choice.levelLayout.name == name) return choice.levelLayout;
    throw std::runtime_error("Cannot find previously saved layout in project files");
}

std::vector<TileType> LevelGenerator::GetAvailableTilesByName(const std::vector<std::string>& names,
                                                              int levelIndex) const {
    const DifficultyPreset& preset = GetDifficultyPreset(levelIndex);
    std::vector<TileType> tiles;
    for (const std::string& name : names) {
        // A name is accepted from the pool of any difficulty in the preset, not just the level's
        // own.
        bool inPool = std::any_of(preset.difficultyVariations.begin(), preset.difficultyVariations.end(),
                                  [&](const VariationsByDifficulty& variation) {
                                      const std::vector<std::string>& pool = variation.tilePool;
                                      return std::find(pool.begin(), pool.end(), name) != pool.end();
                                  });
        std::optional<TileType> kind = ItemKindFromName(name);
        if (inPool && kind) tiles.push_back(*kind);
    }
    // One lost kind rejects the whole list, because leaving it out would shift the later kinds
    // onto the wrong goals.
    if (tiles.size() < names.size()) throw std::runtime_error("Cannot find previously saved tiles in project files");
    return tiles;
}

// Draws without repeats by removing each pick from its own copy of the pool. From {A, B, C}, picks
// 1 and 1 give B, then C. A count above the pool's size gives the whole pool, in drawn order. The
// draw must return an index below the number it is given.
std::vector<std::string> LevelGenerator::DrawTiles(std::vector<std::string> pool, int count, const Board::Draw& draw) {
    std::vector<std::string> drawn;
    for (int k = 0; k < count && !pool.empty(); ++k) {
        int picked = draw(int(pool.size()));
        drawn.push_back(pool[picked]);
        pool.erase(pool.begin() + picked);
    }
    return drawn;
}

std::vector<Goal> LevelGenerator::CreateGoalsObjects(const std::vector<int>& tilesPerGoal,
                                                     const std::vector<TileType>& tiles) {
    // Goals go to the first kinds in draw order: counts {12, 8} with kinds A, B and C ask for 12
    // of A and 8 of B, and C fills the board without a goal. More goals than kinds cannot be
    // matched and throw.
    if (tilesPerGoal.size() > tiles.size())
        throw std::runtime_error(fmt::format("{} goals for {} tile kinds", tilesPerGoal.size(), tiles.size()));
    std::vector<Goal> goals;
    for (std::size_t i = 0; i < tilesPerGoal.size(); ++i)
        goals.push_back({tiles[i], tilesPerGoal[i]});
    return goals;
}

std::vector<std::string> LevelGenerator::FilterAvailableLayouts(const LevelParams& params, int applyFromLevel,
                                                                const std::vector<std::string>& layouts) {
    if (!levelData) return layouts;
    // The used layouts belong to one preset, known by its starting level, so the lists are dropped
    // when another preset takes over.
    if (levelData->applyFromLevel != applyFromLevel) {
        levelData->applyFromLevel = applyFromLevel;
        levelData->spawnedLayouts.clear();
    }
    return levelData->FilterAvailableLayouts(params, layouts);
}

void LevelGenerator::SaveLevelData(int levelIndex, const LevelConfiguration& config) {
    // An existing record is updated in place, which keeps its lists of used layouts; a new one is
    // made only for the first level saved.
    if (levelData)
        levelData->UpdateToNewLevel(levelIndex, config);
    else
        levelData = LevelData(levelIndex, config, true);
    save(*levelData);
}

std::string LevelGenerator::LevelName(int levelIndex, const LevelParams& params) {
    return fmt::format("Level[{}]-{} ({})", levelIndex, DifficultyName(params.difficulty), LevelTypeName(params.type));
}

}  // namespace MiniGames::Match2
