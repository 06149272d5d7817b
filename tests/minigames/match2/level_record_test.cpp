// The level record on disk: nothing on a first visit, the level written as generated, and the stats written with it
// in the pairs that the stats loader reads first.
#include "Scripts/MiniGames/Match2/match2_data_handler.hpp"
#include "engine/io/files.hpp"
#include "framework/persistence/data_manager.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {
using namespace MiniGames::Match2;

// Gives the test a data folder of its own and clears the shared stats before and after, so that
// neither files nor counters pass from one test to another.
class LevelRecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("norvale-match2-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run has to go, or the first visit
        // could find a record.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::io::SetDataFolder(folder_);
        SavedStats::ResetForNewRun();
    }
    void TearDown() override {
        SavedStats::ResetForNewRun();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(LevelRecordFile, IsWrittenWithTheStatsAndReadBackWhole) {
    Match2DataHandler handler;
    EXPECT_FALSE(handler.LoadLevelData()) << "a first visit";

    // The kinds are out of number order, so the comparison below also shows that their order is
    // kept.
    LevelConfiguration config{
        18, {"Item4", "Item2", "Item9"}, {12, 8}, "Fishbowl", 7, {Difficulty::Hard, LevelType::TypeSpreadBlock}};
    LevelData record(7, config, true);
    record.AddToSpawnedLayouts(config.levelParams, "Fishbowl");
    // The stat is set before the save because SaveLevelData writes the stats along with the
    // record; no other call here saves them.
    SavedStats::SetStat("match2_level_lose_counter", 2);
    handler.SaveLevelData(record);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "Data" / "LevelData" / "match2_level_data.data"));

    // A second handler does the reading, so nothing held in the first can stand in for the file.
    std::optional<LevelData> read = Match2DataHandler().LoadLevelData();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->currentLevel, 7);
    EXPECT_TRUE(read->wasLvlGenerated);
    EXPECT_EQ(read->levelConfig.availableTilesNames, config.availableTilesNames);
    EXPECT_EQ(read->levelConfig.tilesPerGoal, config.tilesPerGoal);
    EXPECT_EQ(read->levelConfig.layoutName, "Fishbowl");
    EXPECT_EQ(read->levelConfig.currentParamIndex, 7);
    EXPECT_EQ(read->levelConfig.levelParams, config.levelParams);
    ASSERT_EQ(read->spawnedLayouts.size(), 1u);
    EXPECT_EQ(read->spawnedLayouts[0].layoutNames, std::vector<std::string>{"Fishbowl"});

    // Loads the saved stats directly and not through the live counters, which would hold 2 even if
    // nothing had been written.
    std::optional<SavedStats> stats = DataManager::LoadData<SavedStats>(SavedStats::SAVE_KEY);
    ASSERT_TRUE(stats);
    bool found = false;
    for (const SavedStats::IntStatsPairs& pair : stats->intData)
        found = found || (pair.k == "match2_level_lose_counter" && pair.v == 2);
    EXPECT_TRUE(found);
}

}  // namespace
