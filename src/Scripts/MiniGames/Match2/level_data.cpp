/*
 * Tracks the player's current level and the layouts already used for each pair of parameters.
 * UpdateToNewLevel stores a level and marks it as generated; OnLevelComplete removes the mark and
 * steps to the next index, while the old configuration stays until the next update.
 * FilterAvailableLayouts only reads or restarts the lists of used layouts, so a chosen layout must
 * be recorded with AddToSpawnedLayouts.
 */
#include "Scripts/MiniGames/Match2/level_data.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace MiniGames::Match2 {

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
    }
    return "Unknown";
}

std::string_view LevelTypeName(LevelType type) {
    return type == LevelType::TypeSpreadBlock ? "TypeSpreadBlock" : "TypeNormal";
}

LevelData::LevelData(int _currentLevel, LevelConfiguration _levelConfig, bool _wasLvlGenerated)
    : currentLevel(_currentLevel), wasLvlGenerated(_wasLvlGenerated), levelConfig(std::move(_levelConfig)) {}

void LevelData::UpdateToNewLevel(int _currentLevel, LevelConfiguration _levelConfig) {
    currentLevel = _currentLevel;
    levelConfig = std::move(_levelConfig);
    wasLvlGenerated = true;
}

void LevelData::OnLevelComplete() {
    wasLvlGenerated = false;
    currentLevel += 1;
}

std::vector<std::string> LevelData::FilterAvailableLayouts(const LevelParams& params,
                                                           const std::vector<std::string>& levelLayouts) {
    auto entry = std::find_if(spawnedLayouts.begin(), spawnedLayouts.end(),
                              [&](const SpawnedLayouts& spawned) { return spawned.HasEqualParams(params); });
    if (entry == spawnedLayouts.end()) return levelLayouts;
    std::vector<std::string> used = entry->layoutNames;
    // The list restarts once it is as long as the choice. With A, B and C used in that order, it
    // is emptied and A and B are offered, so C does not come twice in a row.
    if (entry->layoutNames.size() >= levelLayouts.size()) {
        std::string last = entry->layoutNames.empty() ? std::string() : entry->layoutNames.back();
        entry->layoutNames.clear();
        used.clear();
        // A sole layout is not held back, as nothing would be left to offer.
        if (levelLayouts.size() > 1) used.push_back(last);
    }
    std::vector<std::string> left;
    for (const std::string& name : levelLayouts)
        if (std::find(used.begin(), used.end(), name) == used.end()) left.push_back(name);
    // Reached when levelLayouts repeats a name: {A, A} with A used once is not yet exhausted by
    // count, but has nothing left.
    if (left.empty()) {
        engine::log::Error("Safety check!");
        return levelLayouts;
    }
    return left;
}

void LevelData::AddToSpawnedLayouts(const LevelParams& params, const std::string& layoutTemplateName) {
    bool found = false;
    for (SpawnedLayouts& spawned : spawnedLayouts)
        if (spawned.HasEqualParams(params)) {
            spawned.layoutNames.push_back(layoutTemplateName);
            found = true;
        }
    if (!found) spawnedLayouts.push_back({params, {layoutTemplateName}});
}

}  // namespace MiniGames::Match2
