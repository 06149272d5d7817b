// The ball-throw game's content and its arithmetic: the packaged levels, the checks on load, the replay order past
// the last level, the reward and the level jump's reading of a typed number.
#include "Scripts/MiniGames/BubbleShooter/level.hpp"
#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace MiniGames::BubbleShooter;

namespace {
// Builds one level for each letter, E for easy, M for medium and anything else for hard. The other
// fields keep their defaults, so the result suits only code that looks at the difficulty.
std::vector<Level> Entries(const std::string& difficulties) {
    std::vector<Level> levels;
    for (char d : difficulties) {
        Level level;
        level.difficulty = d == 'E'   ? Level::Difficulty::Easy
                           : d == 'M' ? Level::Difficulty::Medium
                                      : Level::Difficulty::Hard;
        levels.push_back(level);
    }
    return levels;
}

// Gives each test its own writable copy of the packaged data in a temporary folder, so that it can
// spoil a file without touching the real ones.
class BubbleContent : public testing_support::EngineTest {
protected:
    std::filesystem::path folder;
    void SetUp() override {
        EngineTest::SetUp();
        Fresh();
    }
    // The packaged files, copied anew.
    void Fresh() {
        // The process id in the name keeps test programs that run side by side out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("bubble-content-" + std::to_string(::getpid()));
        // Whatever an earlier round left is removed first, because copy_file fails when its target
        // already exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::path packaged = engine::io::AssetsFolder() / "data" / "bubble_shooter";
        for (const char* file : {"fruits.json", "layouts.json", "levels.json"})
            std::filesystem::copy_file(packaged / file, folder / file);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    // Changes the first match only, which is why the messages expected for levels.json speak of
    // levels[0]. A text that is not found fails the test here, but the assertion returns from this
    // helper alone and the caller carries on.
    void Replace(const char* file, const std::string& from, const std::string& to) {
        std::string text = engine::io::ReadFile(folder / file);
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the new text is on disk
        // before anything loads it.
        std::ofstream(folder / file) << text;
    }
};
}  // namespace

TEST(BubbleLevels, PastTheEndAnEntryOfTheSameDifficultyAtOrAfterTheStartIsReplayed) {
    std::vector<Level> levels = Entries("EEEMMMMHHH");
    // The list holds easy entries at 0 to 2, medium at 3 to 6 and hard at 7 to 9. Saved level 13
    // falls on entry 3 after one round of ten, a medium one, and replays 4, also medium; 17 falls
    // on 7 and replays 8, both hard. Saved level 3 is within the list and stays itself.
    const std::pair<int, int> cases[] = {{10, 1}, {11, 2}, {12, 2}, {13, 4}, {17, 8}, {20, 2}, {3, 3}};
    for (auto [saved, index] : cases)
        EXPECT_EQ(GetLevelIndex(levels, saved), index) << "saved level " << saved;
}

TEST(BubbleLevels, TheRewardIsTheBallsLeftAndTheDifficultysBonus) {
    // Three balls left and a hard level's 30 make 33; the medium case below is 2 and 25.
    EXPECT_EQ(LevelReward(Level::Difficulty::Hard, 3), 33);
    EXPECT_EQ(LevelReward(Level::Difficulty::Easy, 0), 15);
    EXPECT_EQ(LevelReward(Level::Difficulty::Medium, 2), 27);
}

TEST_F(BubbleContent, ThePackagedLevelsRiseFromEasyToHardWithDistinctGoals) {
    const MiniGames::BubbleShooter::Content& content = PackagedContent();
    ASSERT_GE(content.levels.size(), 15u);
    EXPECT_EQ(content.fruits.size(), std::size_t(kTargetTypeCount));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(content.levels[std::size_t(i)].difficulty, Level::Difficulty::Easy);
    EXPECT_EQ(content.levels.back().difficulty, Level::Difficulty::Hard);
    std::set<std::string> layouts;
    for (std::size_t i = 0; i < content.levels.size(); ++i) {
        const Level& level = content.levels[i];
        if (i > 0) {
            // Neighbours may share a difficulty but it may not fall; the comparison relies on the
            // enum running from easy to hard.
            EXPECT_GE(int(level.difficulty), int(content.levels[i - 1].difficulty)) << "level " << i + 1;
        }
        std::set<TargetType> kinds;
        // The insertion reports false when the kind is already in the set, which catches a fruit
        // asked for twice in one level.
        for (const GoalInfo& goal : level.goals)
            EXPECT_TRUE(kinds.insert(goal.goal.targetType).second);
        layouts.insert(level.layout.name);
    }
    // Levels may share a layout, so the set counts different names and not levels.
    EXPECT_GE(layouts.size(), 10u);
}

TEST_F(BubbleContent, FaultyDataIsRefusedNamingTheFileAndField) {
    // One fault: the file, the text to find, its replacement, and the part of the error message
    // that must name the place.
    struct Case {
        const char* file;
        std::string from;
        std::string to;
        std::string message;
    };
    // A repeated name is reported at the later entry: once Kiwi is renamed Strawberry, the message
    // points at fruits[2], not at the first Strawberry.
    const Case cases[] = {
        {"levels.json", "\"fruit\": \"Strawberry\"", "\"fruit\": \"Banana\"", "levels.json: levels[0].goals[0].fruit"},
        {"levels.json", "\"amount\": 3", "\"amount\": 30", "levels.json: levels[0].goals[0] asks for 30"},
        {"levels.json", "\"layout\": \"orchard_rows\"", "\"layout\": \"nowhere\"", "levels[0].layout nowhere"},
        {"levels.json", "\"difficulty\": \"Easy\"", "\"difficulty\": \"Tricky\"", "levels[0].difficulty"},
        {"levels.json", "\"background\": \"meadow\"", "\"background\": \"moon\"", "levels[0].background moon"},
        {"levels.json", "\"scoreCountDuration\": 1.6", "\"scoreCountDuration\": 0.3", "tuning.scoreCountDuration"},
        {"levels.json", "\"balls\": 8", "\"balls\": 0", "levels[0].balls"},
        {"fruits.json", "\"type\": \"Kiwi\"", "\"type\": \"Strawberry\"", "fruits.json: fruits[2].type Strawberry"},
        {"layouts.json", "\"name\": \"pyramid\"", "\"name\": \"orchard_rows\"", "layouts.json: layouts[1].name"},
    };
    for (const Case& c : cases) {
        // Starts from unspoilt files each time, so a case meets only its own fault.
        Fresh();
        Replace(c.file, c.from, c.to);
        try {
            // Loading has to throw; reaching the next statement means that the faulty data was
            // accepted.
            LoadContent(folder);
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
    }
}

TEST(BubbleLevels, WithNoEntryToReplayTheSearchGivesMinusOne) {
    // With an empty list there is no entry to return, and -1 cannot be used as an index, so a
    // caller has to check for it.
    EXPECT_EQ(GetLevelIndex({}, 5), -1);
}

TEST_F(BubbleContent, AGoalSetTwiceInOneLevelIsRefused) {
    // Only the refusal is checked here, not the wording of the message.
    Replace("levels.json", "\"fruit\": \"Kiwi\"", "\"fruit\": \"Peach\"");
    EXPECT_THROW(LoadContent(folder), std::exception);
}
