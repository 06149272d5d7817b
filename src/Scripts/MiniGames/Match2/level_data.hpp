// The tile-match game's progress record: the level the player is on and, once it has been generated, all that
// rebuilds it (layout, tile kinds, goals, turns), so that leaving and coming back gives the same level.
#pragma once

#include "engine/io/json.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::Match2 {

enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };
// A spread-block level has ice on its board.
enum class LevelType : std::int32_t { TypeNormal = 0, TypeSpreadBlock = 1 };
constexpr int DIFFICULTY_COUNT = 3;
constexpr int LEVEL_TYPE_COUNT = 2;

std::string_view DifficultyName(Difficulty difficulty);
std::string_view LevelTypeName(LevelType type);

struct LevelParams {
    Difficulty difficulty = Difficulty::Easy;
    LevelType type = LevelType::TypeNormal;

    bool operator==(const LevelParams&) const = default;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("difficulty", &LevelParams::difficulty), Field("type", &LevelParams::type));
    }
};

// A generated level as stored.
struct LevelConfiguration {
    int turnsLeft = 0;
    // The drawn kinds' template names, in draw order: goal i is for kind i.
    std::vector<std::string> availableTilesNames;
    std::vector<int> tilesPerGoal;
    std::string layoutName;
    int currentParamIndex = 0;
    LevelParams levelParams;

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("turnsLeft", &LevelConfiguration::turnsLeft),
                                  Field("availableTilesNames", &LevelConfiguration::availableTilesNames),
                                  Field("tilesPerGoal", &LevelConfiguration::tilesPerGoal),
                                  Field("layoutName", &LevelConfiguration::layoutName),
                                  Field("currentParamIndex", &LevelConfiguration::currentParamIndex),
                                  Field("levelParams", &LevelConfiguration::levelParams));
    }
};

// The layouts already used for one pair of parameters (a no-repeat choice the generator may use).
struct SpawnedLayouts {
    LevelParams levelParams;
    std::vector<std::string> layoutNames;

    bool HasEqualParams(const LevelParams& other) const { return levelParams == other; }
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("levelParams", &SpawnedLayouts::levelParams),
                                  Field("layoutNames", &SpawnedLayouts::layoutNames));
    }
};

struct LevelData {
    int currentLevel = 0;
    // `levelConfig` describes `currentLevel`: true from the level's generation until it is won.
    bool wasLvlGenerated = false;
    LevelConfiguration levelConfig;
    int applyFromLevel = 0;
    std::vector<SpawnedLayouts> spawnedLayouts;

    LevelData() = default;
    LevelData(int _currentLevel, LevelConfiguration _levelConfig, bool _wasLvlGenerated);

    void UpdateToNewLevel(int _currentLevel, LevelConfiguration _levelConfig);
    void OnLevelComplete();
    // The layouts (by name) not used yet for these parameters; once all have been used the list starts again,
    // the most recent one still left out.
    std::vector<std::string> FilterAvailableLayouts(const LevelParams& params,
                                                    const std::vector<std::string>& levelLayouts);
    void AddToSpawnedLayouts(const LevelParams& params, const std::string& layoutTemplateName);

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(
            Field("currentLevel", &LevelData::currentLevel), Field("wasLvlGenerated", &LevelData::wasLvlGenerated),
            Field("levelConfig", &LevelData::levelConfig), Field("applyFromLevel", &LevelData::applyFromLevel),
            Field("spawnedLayouts", &LevelData::spawnedLayouts));
    }
};

}  // namespace MiniGames::Match2
