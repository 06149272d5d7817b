// The runner's numbers apart from the ride: the level list and its checks, the wrap past its end, the track's rolls
// and spacings, the bones turned into coins, and the developer's level field.
#include "Scripts/MiniGames/Runner/runner_data.hpp"
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "runner_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
namespace rn = MiniGames::Runner;
using runner_testing::RunnerTest;

// Difficulty has to rise strictly from level to level, while the speed modifier may stay level but
// never drop. Tests below enter stored level 9 and expect the hard look of the track, so a list
// shorter than ten would send them past its end.
TEST(RunnerData, TheLevelsStartWithBonesOnlyAndGrowHarderAndEveryFinishLiesOnTheTrack) {
    const rn::RunnerData& data = rn::RunnerData::Packaged();
    // A fatal check, because front() on an empty list would be undefined.
    ASSERT_GE(data.levels.size(), 10u);
    EXPECT_EQ(data.levels.front().difficulty, 0.0f) << "the first level has bone waves only";
    constexpr float kPiece = 2.0f;
    constexpr float kView = 25.0f;
    for (std::size_t i = 1; i < data.levels.size(); ++i) {
        EXPECT_GT(data.levels[i].difficulty, data.levels[i - 1].difficulty) << i;
        EXPECT_GE(data.levels[i].speedModifier, data.levels[i - 1].speedModifier) << i;
    }
    for (const rn::LevelRecord& level : data.levels) {
        // The laid track runs from the level's start plus GROUND_OFFSET over levelChunkSize pieces
        // of 2 units each, so 100 pieces would add 200 units. The finish is range[1].
        float trackEnd = level.range[0] + rn::LevelGenerator::GROUND_OFFSET + kPiece * data.tuning.levelChunkSize;
        EXPECT_GE(trackEnd, level.range[1] + kView) << "the water must reach past the finish by a view";
    }
}

TEST(RunnerData, AFileWithABadFieldIsRefusedNamingFileAndField) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "runner_levels_bad.json";
    std::ifstream in(engine::io::AssetsFolder() / "data" / rn::RunnerData::FILE_NAME);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string bad = text;
    // The pattern is 17 characters long and its first match belongs to the first level, which is
    // why the error must name levels[0]. If the data stopped writing the value as 0.0 with one
    // space, find would return npos and replace would throw before any file is written.
    bad.replace(bad.find("\"difficulty\": 0.0"), 17, "\"difficulty\": 1.5");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // Load opens the file.
    std::ofstream(file) << bad;
    try {
        rn::RunnerData::Load(file);
        FAIL() << "a difficulty above 1 was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("runner_levels_bad.json"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("levels[0].difficulty"), std::string::npos);
    }
    std::filesystem::remove(file);
}

TEST(RunnerRewards, BonesBecomeCoinsAtAFifteenthTruncatedWithThreeAtLeast) {
    // The pairs fit 0.15 coins a bone, cut to a whole number and then raised to 3. 19 bones give
    // 2.85, cut to 2 and lifted to 3; 20 are the first to earn 3 by themselves; 100 give 15.
    const std::pair<int, int> table[] = {{0, 3}, {19, 3}, {20, 3}, {40, 6}, {100, 15}};
    for (auto [bones, coins] : table)
        EXPECT_EQ(rn::PlayerStatsController::Reward(bones), coins) << bones;
}

class RunnerTrackTest : public RunnerTest {};

TEST_F(RunnerTrackTest, PastTheEndTheListRepeatsFromTheThirdAndTheDistanceGrowsEachRound) {
    int n = int(rn::RunnerData::Packaged().levels.size());
    struct Case {
        int stored, index, loops;
    };
    // A round after the first skips two levels and so lasts n - 2. With n = 10, stored 9 is index
    // 9 in round 0, 10 is index 2 in round 1, 17 is index 9 in round 1, and 18 is index 2 in round
    // 2.
    const Case cases[] = {{n - 1, n - 1, 0}, {n, 2, 1}, {2 * n - 3, n - 1, 1}, {2 * n - 2, 2, 2}};
    for (const Case& c : cases) {
        Enter(c.stored);
        EXPECT_EQ(Generator().currentLevel, c.index) << c.stored;
        // The stored number is kept unwrapped; only the index into the list folds back.
        EXPECT_EQ(Generator().GetCurrentLevel(), c.stored);
        EXPECT_FLOAT_EQ(Movement().startingDistance, Generator().GetStartingDistance(c.loops)) << c.stored;
    }
}

TEST_F(RunnerTrackTest, OnlyTheLowestRollAmongReachedKindsIsPlacedAndOnlyWithinItsChance) {
    Enter(5);
    rn::LevelGenerator& generator = Generator();
    // Ground at 100 lies between the distances used below: kinds starting at 0 are reached, those
    // at 150 and 200 are not.
    generator.currentGroundX = 100.0f;
    std::vector<rn::ChanceInfo> list{{0.3f, 0.5f, 0.0f}, {0.2f, 0.1f, 0.0f}};
    EXPECT_FALSE(generator.CanSpawn(0.0f, list[0], &list)) << "a lower roll elsewhere wins";
    // The loser of the roll gets no second chance: 0.3 lost to 0.2, and 0.2 is above its own
    // chance of 0.1, so this pair places nothing.
    EXPECT_FALSE(generator.CanSpawn(0.0f, list[1], &list)) << "the lowest roll is beyond its chance";
    std::vector<rn::ChanceInfo> equal{{0.2f, 0.5f, 0.0f}, {0.2f, 0.3f, 0.0f}};
    EXPECT_TRUE(generator.CanSpawn(0.0f, equal[0], &equal));
    EXPECT_TRUE(generator.CanSpawn(0.0f, equal[1], &equal)) << "equal lowest rolls are both placed";
    std::vector<rn::ChanceInfo> far{{0.3f, 0.5f, 0.0f}, {0.1f, 0.5f, 200.0f}};
    EXPECT_TRUE(generator.CanSpawn(0.0f, far[0], &far)) << "a kind not reached yet does not count";
    // The roll of 0.3 is within the chance of 0.5, so it is the distance of 150 that refuses here.
    EXPECT_FALSE(generator.CanSpawn(150.0f, far[0], nullptr)) << "nor is a kind placed before its distance";
}

TEST_F(RunnerTrackTest, TheFirstLevelHasBoneWavesAndNoObstaclesWhileHardLevelsHaveObstaclesAndNoWaves) {
    // Counts by name over every scene, leaving out inactive objects and those already being
    // destroyed, which a scene can still list.
    auto count = [this](const char* name) {
        int found = 0;
        for (engine::Scene* scene : engine().scenes())
            for (auto& owned : scene->objects())
                if (owned->name() == name && owned->activeInHierarchy() && !owned->destroying()) ++found;
        return found;
    };
    Enter(0);
    EXPECT_GT(count("BoneWave"), 3);
    EXPECT_EQ(engine().FindAllWithTag("Obstacles").size() + engine().FindAllWithTag("Platform").size(), 0u);
    Enter(9);
    EXPECT_EQ(count("BoneWave"), 0);
    auto active = [this](const char* tag) {
        std::size_t found = 0;
        for (engine::Object* hazard : engine().FindAllWithTag(tag))
            if (hazard->activeInHierarchy()) ++found;
        return found;
    };
    // Docks are counted by their component, not by a tag, and then join the tagged hazards in the
    // total.
    std::size_t docks = 0;
    for (rn::Platform* side : engine().FindAll<rn::Platform>())
        if (side->object().activeInHierarchy()) ++docks;
    EXPECT_GT(active("Obstacles"), 0u) << "rocks and balloons";
    EXPECT_GT(active("GroundObstacles"), 0u) << "whirlpools";
    EXPECT_GT(active("Obstacles") + active("GroundObstacles") + docks, 15u) << "the hardest level has much to pass";
    // Nothing stands in the first stretch or the last before the finish.
    glm::vec2 range = Generator().GetCurrentLevelInfo().range;
    for (const char* tag : {"Obstacles", "GroundObstacles", "Platform"})
        for (engine::Object* hazard : engine().FindAllWithTag(tag)) {
            if (!hazard->activeInHierarchy()) continue;
            float x = hazard->transform().position().x;
            // Two units of slack are allowed at the start; the finish allows none.
            EXPECT_GT(x, range.x + rn::LevelGenerator::START_CLEAR - 2.0f) << tag;
            EXPECT_LT(x, range.y) << tag;
        }
}

// The first ride ever counts the play and reports the first visit before the ride's "play_times".
TEST_F(RunnerTrackTest, TheFirstVisitIsReportedBeforeThePlay) {
    Enter(0);
    auto first = std::find(events.begin(), events.end(), "first_enter_time");
    auto play = std::find(events.begin(), events.end(), "play_times");
    // Both finds must succeed before the order is compared: a missing "play_times" would yield
    // end(), and any found event sorts before that.
    ASSERT_NE(first, events.end());
    ASSERT_NE(play, events.end());
    EXPECT_LT(first, play);
    EXPECT_EQ(Sent("play_times"), 1);
    EXPECT_EQ(SavedStats::GetStat("runner_play_times", 0), 1);
}

TEST_F(RunnerTrackTest, WinningSavesTheNextLevelAndReportsOnlyTheCountedOnes) {
    // Stored levels count from 0, so 24 is the 25th level, and both the saved number and the
    // event's name say 25.
    Enter(24);
    Generator().SaveCurrentLevel();
    EXPECT_EQ(SavedStats::GetStat(rn::LevelGenerator::LEVEL_STAT, 0), 25);
    EXPECT_EQ(Sent("25_level_completed"), 1);
    Generator().SaveCurrentLevel();
    EXPECT_EQ(Sent("26_level_completed"), 0);
}

}  // namespace
