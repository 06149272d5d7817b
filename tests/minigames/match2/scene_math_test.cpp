// The tile game's payout, its camera fit and the scenery's shake and backdrop, without the game's scene.
#include "Scripts/MiniGames/Match2/level_reward.hpp"
#include "Scripts/MiniGames/Match2/scene_tuning.hpp"
#include "Scripts/MiniGames/Match2/scenery.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using namespace MiniGames::Match2;

// Levels 0, 3, 9 and 99 carry fixed prizes: level 0 pays 25 even with 20 turns left on Hard.
// Elsewhere turns add to the sum, with fractions dropping out: level 5 on Medium pays 28 with 5
// turns and 31 with 10. The two rows with Difficulty(7) use a value outside the named ones, which
// still pays something.
TEST(Match2Reward, LevelsPayByDifficultyAndTurnsLeftWithTheirFixedPrizes) {
    struct Case {
        int level;
        int turns;
        Difficulty difficulty;
        int reward;
    } cases[] = {
        {0, 20, Difficulty::Hard, 25},  {3, 0, Difficulty::Easy, 50},    {9, 10, Difficulty::Hard, 50},
        {99, 0, Difficulty::Easy, 100}, {7, 0, Difficulty::Easy, 36},    {8, 20, Difficulty::Hard, 50},
        {1, 0, Difficulty::Easy, 14},   {1, 1, Difficulty::Easy, 15},    {2, 3, Difficulty::Easy, 17},
        {5, 5, Difficulty::Medium, 28}, {5, 10, Difficulty::Medium, 31}, {12, 20, Difficulty::Hard, 52},
        {12, 0, Difficulty(7), 10},     {12, 20, Difficulty(7), 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeReward(c.level, c.turns, c.difficulty), c.reward) << "level " << c.level << ", " << c.turns;
    // The constructor takes the turns first and the level third, while ComputeReward takes the
    // level first; the 4 and the 5 differ so that a mix-up would show.
    RewardData data(4, 2, 5, LevelParams{.difficulty = Difficulty::Medium});
    EXPECT_EQ(data.reward, ComputeReward(5, 4, Difficulty::Medium));
    EXPECT_EQ(data.movesBonus + data.powerupsBonus + data.levelBonus, 0.0f);
}

// The orthographic size is half the view's height. Height and width each ask for a size and the
// larger one wins: 8 rows with half as much again give 6, and 9 columns on a screen half as wide
// as it is high give 9, more than 4 rows need.
TEST(Match2CameraFit, TheTallerOrWiderNeedWinsAndANarrowScreenWithoutWidthMarginStaysFinite) {
    CameraFitInput wide{.aspect = 16.0f / 9.0f, .rows = 8, .columns = 7, .heightOffsetPercent = 50};
    EXPECT_FLOAT_EQ(FitOrthographicSize(wide), 8 * 1.5f * 0.5f) << "a wide screen is fitted by the board's height";
    CameraFitInput narrow{.aspect = 0.5f, .rows = 4, .columns = 9, .widthOffsetPercent = 0, .safeAreaMinX = 0.05f};
    float size = FitOrthographicSize(narrow);
    EXPECT_TRUE(std::isfinite(size)) << "no width margin: the cut-out term is left out instead of dividing by 0";
    EXPECT_FLOAT_EQ(size, 9 / 0.5f * 0.5f);
    narrow.widthOffsetPercent = 10;
    float withMargin = FitOrthographicSize(narrow);
    // Clearing the cut-out and keeping the margin leaves one difference between the two sizes, so
    // the comparison shows the cut-out's effect alone.
    narrow.safeAreaMinX = 0;
    EXPECT_GT(withMargin, FitOrthographicSize(narrow)) << "a left cut-out widens a narrow view";
    // Beside the board: a 4:3 screen widens so the pet and the turns both fit; 22:9 has room to spare.
    SideRoom room{0.44f, 0.24f};
    // The two shares make 0.68. At 4:3 the side room asks for 8 / 1.307, about 6.12, which beats
    // the 4 passed in. At 22:9 it asks for about 2.27, so the 4 stays.
    EXPECT_FLOAT_EQ(FitWithSideRoom(4.0f, 4.0f / 3.0f, 8.0f, room), 8.0f / (2.0f * (4.0f / 3.0f - 0.68f)));
    EXPECT_FLOAT_EQ(FitWithSideRoom(4.0f, 22.0f / 9.0f, 8.0f, room), 4.0f);
    EXPECT_LT(SideRoomOffset(4.0f, room), 0.0f) << "the camera looks left of the board, so the board moves right";
}

// Adds nothing to the engine fixture; it gives the tests that need a scene their own suite name,
// apart from the plain calculations.
class Match2SceneryTest : public testing_support::EngineTest {};

// The second shake starts while the first has the eye out of place. Taking that spot as the origin
// would leave the eye shifted for good, so the first origin has to be kept until both are over.
TEST_F(Match2SceneryTest, OverlappingShakesComeBackToTheFirstRestPosition) {
    engine::Object& eye = scene().Create("eye");
    eye.transform().SetLocalPosition({2.0f, 3.0f, -10.0f});
    auto& shake = eye.AddComponent<CameraShake>();
    shake.shakeIntensity = 0.05f;
    // The component must be awake before Shake is called on it directly.
    engine().FlushWakes();
    shake.Shake(0.5f, 0.4f);
    Run(0.1);
    EXPECT_NE(eye.transform().localPosition(), glm::vec3(2.0f, 3.0f, -10.0f)) << "the first shake has moved it";
    shake.Shake(0.5f, 0.4f);
    EXPECT_EQ(shake.RestPosition(), glm::vec3(2.0f, 3.0f, -10.0f)) << "the second shake keeps the first origin";
    Run(3.0);
    EXPECT_FALSE(shake.Shaking());
    EXPECT_EQ(eye.transform().localPosition(), glm::vec3(2.0f, 3.0f, -10.0f));
    shake.Shake(0.0f, 0.4f);
    Run(0.2);
    EXPECT_EQ(eye.transform().localPosition(), glm::vec3(2.0f, 3.0f, -10.0f)) << "a shake of no time moves nothing";
}

// A half height of 5 gives a view 10 high. At an aspect of 2 it is 20 wide, just the picture's 20
// by 10, so the scale is 1; at 1.5 it is 15 wide, and 15 / 20 gives 0.75 across.
TEST(Match2Background, TheBackdropIsStretchedOverTheWholeView) {
    EXPECT_EQ(Background::FitScale(5, 2.0f, 20, 10), glm::vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Background::FitScale(5, 1.5f, 20, 10), glm::vec3(0.75f, 1.0f, 1.0f));
}

TEST(Match2SceneTuning, ThePackagedValuesLoadAndAFaultNamesFileAndField) {
    EXPECT_NO_THROW(PackagedSceneTuning());
    std::filesystem::path broken = std::filesystem::temp_directory_path() / "match2_scene_broken.json";
    // The broken file is the packaged one with a single value changed, so the error can come from
    // no other field.
    std::ifstream packaged(engine::io::AssetsFolder() / "data" / SCENE_TUNING_FILE);
    std::string text((std::istreambuf_iterator<char>(packaged)), std::istreambuf_iterator<char>());
    // If the packaged text no longer holds this exact entry, find gives npos and replace throws,
    // so the test fails here instead of loading an unchanged file. The 18 is the length of the
    // entry replaced.
    text.replace(text.find("\"timeForHint\": 4.0"), 18, "\"timeForHint\": 0");
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // loaded.
    std::ofstream(broken) << text;
    try {
        LoadSceneTuning(broken);
        FAIL() << "a hint time of 0 was accepted";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("match2_scene_broken.json: timeForHint"), std::string::npos)
            << error.what();
    }
    std::filesystem::remove(broken);
}

}  // namespace
