// The levels as authored: they load, every one of them can be won, generated levels always start with a move, and
// the game starts easy and grows steadily harder.
#include "Scripts/MiniGames/Match2/level_presets.hpp"
#include "match2_fixture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {
using namespace match2_testing;

// Tries of the player on one authored level; it must win at least one to show the level can be won.
constexpr int TRIES = 12;
constexpr int GENERATED_LEVELS = 200;

// A level made from one layout and one goal set of a preset, its kinds drawn as the generator draws them.
GeneratedLevel Compose(const VariationsByDifficulty& variation, const LayoutVariations& layouts,
                       const LayoutChoice& choice, const GoalVariation& goalSet, std::uint32_t seed) {
    GeneratedLevel level;
    level.turnsLeft = choice.overrideParams ? choice.turns : variation.turns;
    level.layout = choice.levelLayout;
    int count = choice.overrideParams ? choice.differentTileCount : layouts.differentTileCount;
    for (const std::string& name : LevelGenerator::DrawTiles(variation.tilePool, count, SeededDraw(seed)))
        level.availableTiles.push_back(*ItemKindFromName(name));
    level.goals = LevelGenerator::CreateGoalsObjects(goalSet.tilesPerGoal, level.availableTiles);
    return level;
}

double WinRate(const GeneratedLevel& level, int tries, bool tutorial = false) {
    int won = 0;
    for (int seed = 1; seed <= tries; ++seed)
        won += PlayLevel(level, std::uint32_t(seed), tutorial).won ? 1 : 0;
    return double(won) / tries;
}

TEST(AuthoredLevels, LoadWithEnoughLevelsAndLayouts) {
    const LevelPresets& presets = LevelPresets::Packaged();
    EXPECT_GE(presets.levelParams.size(), 24u);
    EXPECT_GE(presets.layouts.size(), 13u);
    std::set<std::string> used;
    for (const DifficultyPreset& preset : presets.difficultyPresets)
        for (const VariationsByDifficulty& variation : preset.difficultyVariations)
            for (const LayoutVariations& layouts : variation.layoutVariations)
                for (const LayoutChoice& choice : layouts.levelLayouts)
                    used.insert(choice.levelLayout.name);
    EXPECT_EQ(used.size(), presets.layouts.size()) << "every layout is played somewhere";
}

TEST(AuthoredLevels, EveryLayoutWithEveryGoalSetCanBeWon) {
    for (const DifficultyPreset& preset : LevelPresets::Packaged().difficultyPresets)
        for (const VariationsByDifficulty& variation : preset.difficultyVariations)
            for (const LayoutVariations& layouts : variation.layoutVariations)
                for (const LayoutChoice& choice : layouts.levelLayouts) {
                    const auto& sets = choice.overrideParams ? choice.goalVariations : variation.goalVariations;
                    for (std::size_t g = 0; g < sets.size(); ++g) {
                        SCOPED_TRACE(::testing::Message() << "from level " << preset.applyFromLevel << ", "
                                                          << DifficultyName(variation.difficulty) << ", "
                                                          << choice.levelLayout.name << ", goal set " << g);
                        bool won = false;
                        for (int seed = 1; seed <= TRIES && !won; ++seed) {
                            GeneratedLevel level = Compose(variation, layouts, choice, sets[g], std::uint32_t(seed));
                            won = PlayLevel(level, std::uint32_t(seed)).won;
                        }
                        EXPECT_TRUE(won);
                    }
                }
}

TEST(AuthoredLevels, TheFirstGeneratedLevelsStartWithAMove) {
    LevelGenerator generator(
        LevelPresets::Packaged(), [](const LevelData&) {}, SeededDraw(7));
    for (int index = 0; index < GENERATED_LEVELS; ++index) {
        GeneratedLevel level = generator.CreateNewLevel(index);
        Board board(BoardSettings{}, SeededDraw(std::uint32_t(index)));
        level.SetUp(board);
        bool told = false;
        board.SetStatusCheck([&](int, const GoalsList&, int) { told = true; });
        board.InitializeLevel({});
        EXPECT_FALSE(told) << level.name;
        EXPECT_GT(board.CountPossibleTurns(), 0) << level.name;
        EXPECT_GT(board.TurnsLeft(), 0) << level.name;
    }
}

// The player's share of wins over the level sequence: the first levels are all but sure, later ones are won less
// often, and none is out of reach.
TEST(AuthoredLevels, StartEasyThenGrowHarder) {
    constexpr int SEEDS = 16;
    constexpr int EARLY = 10;
    constexpr int LATE_FROM = 20;
    constexpr int LATE_TO = 36;
    LevelGenerator generator(
        LevelPresets::Packaged(), [](const LevelData&) {}, SeededDraw(11));
    std::vector<double> rates;
    for (int index = 0; index < LATE_TO; ++index) {
        GeneratedLevel level = generator.CreateNewLevel(index);
        rates.push_back(WinRate(level, SEEDS, index < 2));
        EXPECT_GE(rates.back(), 0.25) << level.name;
        if (index < 5) {
            EXPECT_GE(rates.back(), 0.9) << level.name;
        }
    }
    auto mean = [&](int from, int to) {
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += rates[i];
        return sum / (to - from);
    };
    EXPECT_GT(mean(0, EARLY), mean(LATE_FROM, LATE_TO) + 0.1);
}

}  // namespace
