// The level generator: which parameters, preset and layout a level gets, that a new level is stored before it is
// played and comes back the same, and that a stored level the data no longer knows is made anew.
#include "Scripts/MiniGames/Match2/level_generator.hpp"
#include "engine/core/log.hpp"
#include "match2_fixture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {
using namespace match2_testing;

constexpr LevelParams MEDIUM{Difficulty::Medium, LevelType::TypeNormal};

// Builds an entry whose numbers fit together: a level draws three of the four pool kinds, and a
// goal variation asks for two goals (4 and 5) or one (6), so there is a kind for every goal. Both
// level types get the same layouts.
VariationsByDifficulty Variation(Difficulty difficulty, int turns, const std::vector<std::string>& layouts) {
    VariationsByDifficulty variation{difficulty, turns, {{{4, 5}}, {{6}}}, {"Item1", "Item2", "Item3", "Item4"}, {}};
    for (LevelType type : {LevelType::TypeNormal, LevelType::TypeSpreadBlock}) {
        // The reference is valid only until layoutVariations grows again, so the layouts are added
        // before the next pass.
        LayoutVariations& variations = variation.layoutVariations.emplace_back(LayoutVariations{type, 3, {}});
        for (const std::string& name : layouts)
            variations.levelLayouts.push_back({.levelLayout = {name, {"...", "..."}}});
    }
    return variation;
}

// All three difficulties share the turn count, so a level's turns tell which preset it came from,
// whatever its difficulty.
DifficultyPreset Preset(int from, int turns, const std::vector<std::string>& layouts) {
    return {from,
            {Variation(Difficulty::Easy, turns, layouts), Variation(Difficulty::Medium, turns, layouts),
             Variation(Difficulty::Hard, turns, layouts)}};
}

// Thirty levels of medium normal parameters, a preset from level 0 with three layouts and one from level 20.
LevelPresets TwoPresets() {
    LevelPresets presets;
    presets.levelParams.assign(30, MEDIUM);
    presets.difficultyPresets = {Preset(0, 11, {"A", "B", "C"}), Preset(20, 22, {"D", "E"})};
    return presets;
}

TEST(LevelGenerator, TheLastTwelveParametersRepeat) {
    LevelPresets presets = TwoPresets();
    LevelGenerator generator(presets, [](const LevelData&) {});
    // Past the end, the expected index is the count less twelve plus the overshoot modulo twelve.
    // For 30 entries level 41 gives 18 + 11 = 29, and level 54 gives 18 + 24 % 12 = 18. A negative
    // level gives 0.
    const std::pair<int, int> thirty[] = {{-3, 0}, {0, 0}, {29, 29}, {30, 18}, {41, 29}, {42, 18}, {54, 18}};
    for (auto [level, index] : thirty)
        EXPECT_EQ(generator.GetLevelParamIndex(level), index) << level;
    // The generator was built before this resize and must see it, so it has to work on the
    // caller's presets and not on a copy.
    presets.levelParams.resize(5);
    // With five entries the window of twelve starts at 5 - 12 = -7, and an index below zero is
    // raised to 0. Level 12 gives -7 + 7 = 0 and level 100 gives -7 + 95 % 12 = 4.
    const std::pair<int, int> five[] = {{4, 4}, {5, 0}, {12, 0}, {100, 4}};
    for (auto [level, index] : five)
        EXPECT_EQ(generator.GetLevelParamIndex(level), index) << "of five, " << level;
}

TEST(LevelGenerator, PresetsApplyFromTheirLevelAndLayoutsGoInTurnFromThere) {
    LevelPresets presets = TwoPresets();
    LevelGenerator generator(
        presets, [](const LevelData&) {}, SeededDraw(1));
    // The layout follows from the distance to the preset's first level, modulo its layout count:
    // 19 % 3 = 1 gives B, while level 20 is at distance 0 in the second preset and gives D.
    const std::pair<int, const char*> levels[] = {{0, "A"},  {1, "B"},  {2, "C"},  {3, "A"},
                                                  {19, "B"}, {20, "D"}, {21, "E"}, {22, "D"}};
    for (auto [index, layout] : levels) {
        GeneratedLevel level = generator.CreateNewLevel(index);
        EXPECT_EQ(level.layout.name, layout) << index;
        EXPECT_EQ(level.turnsLeft, index < 20 ? 11 : 22) << index;
    }
    EXPECT_EQ(generator.CreateNewLevel(4).name, "Level[4]-Medium (TypeNormal)");
}

TEST(LevelGenerator, DrawsDistinctKindsAndGoalIIsForKindI) {
    LevelPresets presets = TwoPresets();
    LevelGenerator generator(
        presets, [](const LevelData&) {}, SeededDraw(5));
    for (int index = 0; index < 40; ++index) {
        GeneratedLevel level = generator.CreateNewLevel(index);
        // A set drops duplicates, so a size of 3 shows that no kind was drawn twice.
        std::set<TileType> kinds(level.availableTiles.begin(), level.availableTiles.end());
        EXPECT_EQ(kinds.size(), 3u);
        for (std::size_t i = 0; i < level.goals.size(); ++i)
            EXPECT_EQ(level.goals[i].tileType, level.availableTiles[i]);
    }
}

TEST(LevelGenerator, ANewLevelIsStoredAtOnceAndComesBackTheSame) {
    LevelPresets presets = TwoPresets();
    std::optional<LevelData> stored;
    auto save = [&](const LevelData& record) { stored = record; };
    LevelGenerator first(presets, save, SeededDraw(1));
    GeneratedLevel made = first.GenerateLevel(4);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currentLevel, 4);
    EXPECT_TRUE(stored->wasLvlGenerated);

    // Coming back later, with other random draws.
    LevelGenerator again(presets, save, SeededDraw(99));
    // The record is handed over before GenerateLevel, which then rebuilds level 4 from it. Seed 99
    // makes it unlikely that a fresh draw would pass the comparisons.
    again.InitializeGenerator(stored);
    GeneratedLevel back = again.GenerateLevel(4);
    EXPECT_EQ(back.layout.name, made.layout.name);
    EXPECT_EQ(back.availableTiles, made.availableTiles);
    EXPECT_EQ(back.turnsLeft, made.turnsLeft);
    ASSERT_EQ(back.goals.size(), made.goals.size());
    for (std::size_t i = 0; i < made.goals.size(); ++i)
        EXPECT_EQ(back.goals[i].requiredAmount, made.goals[i].requiredAmount);

    // Completing a level moves the record to the next index and clears the generated mark.
    // Otherwise the configuration kept from level 4 could be taken for level 5.
    again.OnLevelComplete();
    EXPECT_EQ(stored->currentLevel, 5);
    EXPECT_FALSE(stored->wasLvlGenerated);
    EXPECT_FALSE(again.HasLevelBeenGenerated(5));
}

TEST(LevelGenerator, AStoredLevelTheDataNoLongerKnowsIsMadeAnew) {
    LevelPresets presets = TwoPresets();
    struct Broken {
        const char* what;
        LevelConfiguration config;
    };
    // The records contradict the data in three ways: a layout that no preset has, a kind outside
    // the pool of Item1 to Item4, and two goals for a single kind.
    const Broken broken[] = {
        {"layout", {6, {"Item1", "Item2", "Item3"}, {4}, "Gone", 0, MEDIUM}},
        {"kinds", {6, {"Item1", "Item9"}, {4}, "A", 0, MEDIUM}},
        {"goals", {6, {"Item1"}, {4, 4}, "A", 0, MEDIUM}},
    };
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.what);
        std::optional<LevelData> stored = LevelData(3, b.config, true);
        std::vector<std::string> errors;
        std::uint64_t listener =
            engine::log::Listen([&](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
        LevelGenerator generator(
            presets, [&](const LevelData& record) { stored = record; }, SeededDraw(2));
        generator.InitializeGenerator(stored);
        GeneratedLevel level = generator.GenerateLevel(3);
        // The listener holds a reference to errors, which is gone after this pass. It is removed
        // before the ASSERT, since a failed ASSERT returns from the test at once.
        engine::log::Unlisten(listener);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("Exception thrown while loading level >\n"));
        EXPECT_EQ(stored->levelConfig.layoutName, level.layout.name) << "the new level is stored";
        EXPECT_EQ(level.layout.name, "A");
    }
}

TEST(LevelRecord, LayoutsAreNotRepeatedUntilAllHaveBeenUsed) {
    LevelData record;
    const std::vector<std::string> all = {"A", "B", "C"};
    EXPECT_EQ(record.FilterAvailableLayouts(MEDIUM, all), all);
    record.AddToSpawnedLayouts(MEDIUM, "A");
    record.AddToSpawnedLayouts(MEDIUM, "C");
    EXPECT_EQ(record.FilterAvailableLayouts(MEDIUM, all), std::vector<std::string>{"B"});
    record.AddToSpawnedLayouts(MEDIUM, "B");
    EXPECT_EQ(record.FilterAvailableLayouts(MEDIUM, all), (std::vector<std::string>{"A", "C"}))
        << "all used: start again without the last";
    // Used layouts are kept per difficulty and type, so Hard still has all three.
    EXPECT_EQ(record.FilterAvailableLayouts({Difficulty::Hard, LevelType::TypeNormal}, all), all);
}

}  // namespace
