/*
 * Checks the Jumper rules that can be computed without running the game: level looping, rewards,
 * saucer spacing, generated platform lists, level file loading, background speeds and jump reach.
 * Most cases pass literal numbers to one function and compare the result. Two tests read level
 * files, one the packaged data and the other broken texts it writes itself. The generated list
 * test reseeds the engine's random source for each round, so its draws can be repeated.
 */
#include "Scripts/MiniGames/Jumper/jumper_levels.hpp"
#include "Scripts/MiniGames/Jumper/jump_planner.hpp"
#include "Scripts/MiniGames/Jumper/level_background.hpp"
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {
namespace jp = MiniGames::Jumper;
using jp::PlatformType;

// Expands each pair into that many rows without modifiers, in the order given, so {Basic, 7}
// becomes seven Basic rows.
std::vector<jp::SpawnPlatform> Rows(std::initializer_list<std::pair<PlatformType, int>> counts) {
    std::vector<jp::SpawnPlatform> rows;
    for (auto [type, count] : counts)
        for (int i = 0; i < count; ++i)
            rows.push_back({type, {}});
    return rows;
}

TEST(JumperLevels, PastTheAuthoredListTheLoopRepeatsWithTheLevelNumber) {
    struct Case {
        int level;
        int entry;
    };
    // Each expected entry is the remainder of the level number itself by the loop length: 10 % 3 =
    // 1, 12 % 3 = 0, 100 % 3 = 1.
    for (Case c : {Case{10, 1}, Case{11, 2}, Case{12, 0}, Case{13, 1}, Case{2, 2}, Case{3, 0}, Case{100, 1}})
        EXPECT_EQ(jp::JumperLevels::LoopIndex(c.level, 3), c.entry) << "level " << c.level;
    EXPECT_EQ(jp::JumperLevels::LoopIndex(7, 1), 0);
}

TEST(JumperLevels, TheRewardCountsEachRowsWorthRoundedUpWithinTenAndFifty) {
    // Seven rows giving 12 after rounding up puts a Basic row between 11/7 and 12/7. Three such
    // rows come to about 5 at most, so the 10 below is the lower bound at work.
    EXPECT_EQ(jp::CalculateLevelReward(Rows({{PlatformType::Basic, 7}})), 12);
    EXPECT_EQ(jp::CalculateLevelReward(Rows({{PlatformType::Basic, 3}})), 10);
    EXPECT_EQ(jp::CalculateLevelReward(Rows({{PlatformType::Basic, 31}})), 50);
    EXPECT_EQ(jp::CalculateLevelReward(Rows({{PlatformType::Cracked, 4}, {PlatformType::Spaceship, 2}})), 11);
    // An empty list still pays the lower bound.
    EXPECT_EQ(jp::CalculateLevelReward({}), 10);
}

TEST(JumperLevels, ASaucerRowSharesOutTheScreenAndStaysFiniteInANarrowWindow) {
    // The first argument is half the screen width: 2.8 gives a width of 5.6. One saucer and its
    // gap take 2.5 + 3.0 = 5.5, so one fits and the step is the whole width.
    jp::SaucerRowLayout row = jp::LayOutSaucerRow(2.8f, 2.5f, 3.0f, 2.0f, false);
    EXPECT_EQ(row.count, 1);
    EXPECT_FLOAT_EQ(row.step, 5.6f);
    // Narrower than one saucer and its gap: still one more saucer, one screen width on.
    jp::SaucerRowLayout narrow = jp::LayOutSaucerRow(1.0f, 2.5f, 3.0f, 4.0f, false);
    EXPECT_EQ(narrow.count, 1);
    EXPECT_FLOAT_EQ(narrow.step, 2.0f);
    // A tutorial row keeps the whole gap; a fast level too.
    EXPECT_EQ(jp::LayOutSaucerRow(8.0f, 2.5f, 3.0f, 1.0f, true).count, 2);
    // The width is 16 here. With the whole gap 16 / 5.5 leaves room for 2, so a count of 3 shows
    // that a slow, non-tutorial row gets a smaller gap.
    EXPECT_EQ(jp::LayOutSaucerRow(8.0f, 2.5f, 3.0f, 1.0f, false).count, 3);
}

TEST(JumperLevels, AGeneratedListHoldsItsCountAndNeverTwoMagnets) {
    jp::LevelParams params;
    params.generated = true;
    params.platformCount = 12;
    // With a certain chance, only a limit kept while the list is built can hold the magnets to
    // one.
    params.magnetSpawnChance = 1.0f;
    params.extraPlatformSpawnChance = {{PlatformType::Cracked, 0.5f}, {PlatformType::Spaceship, 0.5f}};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::random::Seed(seed);
        std::vector<jp::SpawnPlatform> list = params.GetPlatforms();
        ASSERT_EQ(list.size(), 12u);
        EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                [](const auto& p) { return p.Has(jp::SpawnModifier::MagnetPowerup); }),
                  1);
        EXPECT_TRUE(
            std::none_of(list.begin(), list.end(), [](const auto& p) { return p.Has(jp::SpawnModifier::Coin); }));
    }
}

TEST(JumperLevels, ThePackagedFileHasTenLevelsBeforeThePresetsAndATutorialFirst) {
    const jp::JumperLevels& levels = jp::JumperLevels::Packaged();
    // This must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_GE(levels.levels.size(), 10u);
    const auto& first = levels.levels.front().levelParams.platforms;
    EXPECT_TRUE(
        std::any_of(first.begin(), first.end(), [](const auto& p) { return p.type == PlatformType::Tutorial; }));
    EXPECT_EQ(levels.loopLevelDifficulties.size(), 3u);
    EXPECT_TRUE(levels.hardLevelDynamicPreset.levelParams.generated);
    // Steadily harder: no authored level is slower than the one before.
    for (std::size_t i = 1; i < levels.levels.size(); ++i)
        EXPECT_GE(levels.levels[i].levelParams.platformSpeed, levels.levels[i - 1].levelParams.platformSpeed);
}

TEST(JumperLevels, ABrokenFileNamesTheFileAndTheField) {
    // These two pieces are valid, so each case below fails on the one part it breaks, replaces or
    // leaves out.
    const std::string presets =
        R"("presets":{"easy":{"platformCount":3},"medium":{"platformCount":3},"hard":{"platformCount":3}})";
    const std::string loop = R"("loopLevelDifficulties":["Easy"])";
    struct Case {
        std::string text;
        std::string field;
    };
    const Case cases[] = {
        {"not json", "file"},
        {R"({"levels":[{"platforms":["Basic"]}],)" + loop + "," + presets + "}", "levels[0].platforms"},
        {R"({"levels":[{"platforms":["Tutorial","Hover"]}],)" + loop + "," + presets + "}",
         "levels[0].platforms[1].type"},
        {R"({"levels":[{"platforms":["Tutorial"],"platformSpeed":"fast"}],)" + loop + "," + presets + "}",
         "levels[0].platformSpeed"},
        {R"({"levels":[{"platforms":["Tutorial"]}],)" + loop + "}", "presets.easy"},
        {R"({"levels":[{"platforms":["Tutorial"]}],"loopLevelDifficulties":[],)" + presets + "}",
         "loopLevelDifficulties"},
    };
    std::filesystem::path file = std::filesystem::temp_directory_path() / "broken_jumper_levels.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens it. Opening also truncates, so nothing of the previous case remains.
        std::ofstream(file) << c.text;
        try {
            jp::JumperLevels::Load(file);
            // Reached only when Load returns without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("broken_jumper_levels.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
    std::filesystem::remove(file);
}

TEST(JumperBackground, MultipliersStepUpToTheCapAndAConnectedLayerSharesItsNeighbours) {
    // Full steps of 0.3 would take the third layer to 1.1. The results show a step of (1 - 0.5) /
    // 3 = 0.1667 instead, which keeps the layers below 1.
    std::vector<float> m = jp::ParallaxMultipliers(0.5f, 0.3f, {false, false, false}, false);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_FLOAT_EQ(m[0], 0.5f);
    EXPECT_NEAR(m[1], 0.6667f, 1e-4);
    EXPECT_NEAR(m[2], 0.8333f, 1e-4);
    std::vector<float> connected = jp::ParallaxMultipliers(0.5f, 0.1f, {false, true, false}, false);
    EXPECT_FLOAT_EQ(connected[1], connected[0]);
    // The last argument stops the layers completely, so the comparison with zero is exact.
    for (float still : jp::ParallaxMultipliers(0.5f, 0.1f, {false, false}, true))
        EXPECT_EQ(still, 0.0f);
}

TEST(JumperPlanner, AJumpLandsOnAStillPlatformAboveButNotOnOneOutOfReach) {
    jp::JumpModel model{10.0f, 16.0f, 0.3f};
    jp::PlatformMotion above;
    above.top = 2.4f;
    EXPECT_TRUE(jp::JumpLands(model, {0.0f, 0.0f}, {above}, 1.0f / 60.0f, 0.0f));
    // The height stays at 2.4, which was reachable, so the sideways distance alone causes the
    // miss.
    above.x = 3.0f;
    EXPECT_FALSE(jp::JumpLands(model, {0.0f, 0.0f}, {above}, 1.0f / 60.0f, 0.0f));
    above.x = 0;
    // Derived from the model, so the platform stays just above the peak if the model's numbers
    // change.
    above.top = jp::JumpHeight(model) + 0.2f;
    EXPECT_FALSE(jp::JumpLands(model, {0.0f, 0.0f}, {above}, 1.0f / 60.0f, 0.0f));
}

}  // namespace
