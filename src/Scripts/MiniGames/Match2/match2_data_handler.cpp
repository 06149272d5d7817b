/*
 * Passes the level record and the stats to and from the data manager, each under its own key;
 * saving a level writes both, level first.
 */
#include "Scripts/MiniGames/Match2/match2_data_handler.hpp"

#include "framework/persistence/data_manager.hpp"

namespace MiniGames::Match2 {

Match2DataHandler::Match2DataHandler() {
    savedStats = DataManager::LoadData<SavedStats>(SavedStats::SAVE_KEY).value_or(SavedStats{});
    savedStats.InitializeStats();
}

std::optional<LevelData> Match2DataHandler::LoadLevelData() const {
    return DataManager::LoadData<LevelData>(LEVEL_DATA_KEY);
}

void Match2DataHandler::SaveLevelData(const LevelData& levelData) {
    DataManager::SaveData(LEVEL_DATA_KEY, levelData);
    SaveStats();
}

void Match2DataHandler::SaveStats() {
    // Runs before the save, so that what it changes in savedStats reaches the record.
    savedStats.ReadDictionaryToKeyValue();
    DataManager::SaveData(SavedStats::SAVE_KEY, savedStats);
}

}  // namespace MiniGames::Match2
