// The tile-match game's store front: reads and writes its level record, and writes the stats with every record.
#pragma once

#include "Scripts/MiniGames/Match2/level_data.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <optional>

namespace MiniGames::Match2 {

class Match2DataHandler {
public:
    static constexpr const char* LEVEL_DATA_KEY = "match2_level_data";

    // Reads the stats record (or starts an empty one) and builds the run's stats from it if nothing has yet.
    Match2DataHandler();

    // Nothing on a first visit.
    std::optional<LevelData> LoadLevelData() const;
    void SaveLevelData(const LevelData& levelData);
    void SaveStats();

    SavedStats savedStats;
};

}  // namespace MiniGames::Match2
