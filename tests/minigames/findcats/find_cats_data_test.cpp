/*
 * Checks the level data of the hidden-cat search from three sides: the packaged list, the loader's
 * refusal of faulty files, and the rules that turn a saved level into a list entry and a
 * difficulty into a reward. The loader cases start from one small valid document and spoil a fresh
 * copy of it each time, so a failure points at a single change.
 */
#include "Scripts/MiniGames/FindCats/find_cats_data.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {
namespace fc = MiniGames::FindCats;
using nlohmann::json;

TEST(FindCatsDataTest, TheTownsLevelsGrowFromAFewCatsInPlainSightToManyTuckedAway) {
    const fc::FindCatsData& data = fc::FindCatsData::Packaged();
    ASSERT_GE(data.levels.size(), 8u);
    for (std::size_t i = 1; i < data.levels.size(); ++i) {
        const fc::LevelRecord& before = data.levels[i - 1];
        const fc::LevelRecord& level = data.levels[i];
        EXPECT_GE(level.cats.size(), before.cats.size()) << "level " << i + 1;
        EXPECT_GE(level.difficulty, before.difficulty) << "level " << i + 1;
        EXPECT_GE(level.maskWidth, before.maskWidth) << "the mask only grows, level " << i + 1;
    }
    EXPECT_EQ(data.levels.front().difficulty, 0);
    EXPECT_EQ(data.levels.back().difficulty, 2);
    // One wide picture of many pieces: every seat of the hat has a cat to hold on the biggest level.
    EXPECT_GE(data.picture.size(), 60u);
    EXPECT_LE(data.levels.back().cats.size(), 8u);
}

// The smallest document these tests load without an error: three levels, each hiding one of the
// three cats, with every cat used exactly once. The spoiling cases rely on this layout, for
// instance on "C" being the cat of the last level.
json Valid() {
    return {{"tuning", {{"bunnyFlyCurve", {0.0, 1.0, 0.0}}}},
            {"picture", {{{"sprite", "fc-house-1"}, {"order", 120}}}},
            {"cats", {{{"name", "A"}, {"x", 0.0}}, {{"name", "B"}, {"x", 1.0}}, {{"name", "C"}, {"x", 2.0}}}},
            {"levels",
             {{{"maskWidth", 10.0}, {"maskHeight", 10.0}, {"cats", {"A"}}},
              {{"maskWidth", 12.0}, {"maskHeight", 10.0}, {"cats", {"B"}}},
              {{"maskWidth", 14.0}, {"maskHeight", 10.0}, {"cats", {"C"}}}}}};
}

TEST(FindCatsDataTest, AFaultyFileNamesItselfAndTheField) {
    // Some changes break a second rule as well, and the message must still name the expected one.
    // Erasing the third level also leaves "C" hidden nowhere, and emptying levels[1].cats does the
    // same to "B". "A" is added to a different level from the one that already hides it, so a cat
    // must be unique across levels, not just within one.
    struct Case {
        const char* fault;
        std::function<void(json&)> spoil;
        const char* message;
    } cases[] = {
        {"too few levels to wrap", [](json& d) { d["levels"].erase(2); }, "levels needs at least 3"},
        {"a cat outside its mask", [](json& d) { d["cats"][2]["x"] = 9.0; }, "levels[2].cats[0] \"C\" lies outside"},
        {"a cat hidden twice", [](json& d) { d["levels"][1]["cats"].push_back("A"); }, "hides \"A\" a second time"},
        {"an unknown cat", [](json& d) { d["levels"][0]["cats"][0] = "Z"; }, "levels[0].cats[0] names no cat"},
        {"a cat in no level",
         [](json& d) {
             d["cats"].push_back({{"name", "D"}});
         },
         "cat \"D\" is hidden in no level"},
        {"a piece over the found cats", [](json& d) { d["picture"][0]["order"] = 500; }, "picture[0].order"},
        {"a level without cats", [](json& d) { d["levels"][1]["cats"] = json::array(); }, "levels[1].cats is empty"},
        {"a wrong difficulty", [](json& d) { d["levels"][0]["difficulty"] = 3; }, "levels[0].difficulty"},
        {"a glide without end", [](json& d) { d["tuning"]["speedDecreaseSpeed"] = 1.0; }, "speedDecreaseSpeed"},
    };
    std::filesystem::path file = std::filesystem::temp_directory_path() / "findcats_levels.json";
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load() opens it.
        std::ofstream(file) << Valid().dump();
        EXPECT_NO_THROW(fc::FindCatsData::Load(file));
    }
    for (const Case& c : cases) {
        json data = Valid();
        c.spoil(data);
        std::ofstream(file) << data.dump();
        try {
            fc::FindCatsData::Load(file);
            // Reached only when Load() accepts the spoiled file. It records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.fault << " was let through";
        } catch (const std::exception& error) {
            std::string what = error.what();
            EXPECT_NE(what.find("findcats_levels.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << c.fault << ": " << what;
        }
    }
    std::filesystem::remove(file);
}

TEST(FindCatsLevelsTest, LevelsPastTheListReplayTheEntriesAfterTheFirstTwo) {
    struct Case {
        int saved;
        int count;
        int entry;
    } cases[] = {{0, 10, 0},
                 {9, 10, 9},
                 {10, 10, 3},
                 {16, 10, 9},
                 {17, 10, 2},
                 {18, 10, 3},
                 {8, 8, 3},
                 // Lists too short to wrap replay their last entry instead of dividing by zero.
                 {5, 2, 1},
                 {2, 2, 1},
                 {3, 1, 0},
                 {4, 3, 2}};
    // The wrapped cases fit 2 + (saved - 1) % (count - 2). For 10 of 10 that is 2 + 9 % 8 = 3, and
    // for 17 of 10 it is 2 + 16 % 8 = 2, so the first replay begins at entry 3 and entry 2 comes
    // up at the end of the round.
    for (const Case& c : cases)
        EXPECT_EQ(fc::LevelManager::LevelEntryFor(c.saved, c.count), c.entry) << c.saved << " of " << c.count;
}

TEST(FindCatsLevelsTest, TheRewardFollowsTheDifficulty) {
    using D = fc::Level::Difficulty;
    EXPECT_EQ(fc::LevelManager::RewardFor(D::Easy), 15);
    EXPECT_EQ(fc::LevelManager::RewardFor(D::Medium), 20);
    EXPECT_EQ(fc::LevelManager::RewardFor(D::Hard), 25);
    // A value outside the named difficulties still gets a reward, the fallback of 5.
    EXPECT_EQ(fc::LevelManager::RewardFor(D(7)), 5);
}

}  // namespace
