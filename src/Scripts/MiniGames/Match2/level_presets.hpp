// The tile-match game's authored levels: named board layouts, the parameters of each level in turn (difficulty and
// type), and the presets that say, from a level on, what each difficulty and type plays with: turns, goal sets,
// the pool of tile kinds, how many kinds a level draws, and its layouts. Read from the game's data and checked
// whole on load; every fault names the file and the field.
#pragma once

#include "Scripts/MiniGames/Match2/layout.hpp"
#include "Scripts/MiniGames/Match2/level_data.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace MiniGames::Match2 {

// One goal per element, asking for that many tiles of one drawn kind.
struct GoalVariation {
    std::vector<int> tilesPerGoal;
};

struct LayoutChoice {
    // When set, the turns, kind count and goal sets below replace those of the variation.
    bool overrideParams = false;
    int turns = 0;
    int differentTileCount = 0;
    std::vector<GoalVariation> goalVariations;
    Layout levelLayout;
};

struct LayoutVariations {
    LevelType type = LevelType::TypeNormal;
    // How many distinct kinds a level draws from the pool.
    int differentTileCount = 0;
    std::vector<LayoutChoice> levelLayouts;
};

struct VariationsByDifficulty {
    Difficulty difficulty = Difficulty::Easy;
    int turns = 0;
    std::vector<GoalVariation> goalVariations;
    // Template names "Item1" ... "Item18".
    std::vector<std::string> tilePool;
    std::vector<LayoutVariations> layoutVariations;
};

struct DifficultyPreset {
    int applyFromLevel = 0;
    std::vector<VariationsByDifficulty> difficultyVariations;
};

struct LevelPresets {
    static constexpr const char* FILE_NAME = "match2/levels.json";

    std::vector<Layout> layouts;
    std::vector<LevelParams> levelParams;
    std::vector<DifficultyPreset> difficultyPresets;

    // Throws, naming the file and each faulty field, when the data is not sound.
    static LevelPresets Load(const std::filesystem::path& file);
    // The game's own levels, read once.
    static const LevelPresets& Packaged();
};

}  // namespace MiniGames::Match2
