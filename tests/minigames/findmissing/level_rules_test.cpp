// The stolen-items game's sums: which definition a saved level plays, difficulty past the list's end, the reward,
// the re-skin offset and its pictures, the juice colour, and the camera fit for a screen shape.
#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"

#include <gtest/gtest.h>

#include <set>

namespace fm = MiniGames::FindMissingObjects;

// The cases past the end fit 3 + (level - count) % (count - 3): level 16 of 10 gives 3 + 6 % 7 =
// 9, and level 17 wraps round to 3 + 7 % 7 = 3. A negative level and an empty list both give 0.
TEST(FindMissingRules, LevelsPastTheEndReplayTheDefinitionsAfterTheTutorial) {
    struct Case {
        int level, count, index;
    } cases[] = {{0, 10, 0},
                 {9, 10, 9},
                 {10, 10, 3},
                 {16, 10, 9},
                 {17, 10, 3},
                 {30, 12, 3},
                 {-2, 10, 0},
                 // Three definitions or fewer: the last one is played again rather than dividing by zero.
                 {3, 3, 2},
                 {7, 3, 2},
                 {4, 2, 1},
                 {5, 4, 3},
                 {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(fm::CalculateActualLevelIndex(c.level, c.count), c.index) << c.level << " of " << c.count;
}

TEST(FindMissingRules, DifficultyPastTheListRepeatsItsLastThree) {
    using D = fm::Difficulty;
    // Past the end the index is size - 3 plus (level - size) % 3: here level 12 reads entry 7 + 2
    // = 9 and level 13 is back at entry 7. The last three entries differ, so the value shows which
    // one was read.
    std::vector<D> ten = {D::Easy, D::Easy, D::Easy, D::Easy, D::Easy, D::Easy, D::Easy, D::Medium, D::Hard, D::Easy};
    EXPECT_EQ(fm::LevelDifficultyOf(ten, 10), D::Medium);
    EXPECT_EQ(fm::LevelDifficultyOf(ten, 12), D::Easy);
    EXPECT_EQ(fm::LevelDifficultyOf(ten, 13), D::Medium);
    std::vector<D> five = {D::Easy, D::Medium, D::Hard, D::Easy, D::Medium};
    EXPECT_EQ(fm::LevelDifficultyOf(five, 7), D::Medium);  // entry 4
    EXPECT_EQ(fm::LevelDifficultyOf(five, 8), D::Hard);    // entry 2
    EXPECT_EQ(fm::LevelDifficultyOf({}, 3), D::Easy);
}

TEST(FindMissingRules, RewardsFollowDifficultyAndHeartsLeft) {
    using D = fm::Difficulty;
    // The last argument runs from 0 to 1 and moves the reward within a small band: 30 to 32 with
    // three hearts, 28 to 29 with one.
    EXPECT_EQ(fm::WinReward(D::Easy, 3, 0.0f), 30);
    EXPECT_EQ(fm::WinReward(D::Easy, 3, 1.0f), 32);
    EXPECT_EQ(fm::WinReward(D::Hard, 3, 0.0f), 47);
    EXPECT_EQ(fm::WinReward(D::Hard, 3, 1.0f), 49);
    EXPECT_EQ(fm::WinReward(D::Easy, 1, 0.0f), 28);
    EXPECT_EQ(fm::WinReward(D::Easy, 1, 1.0f), 29);
    EXPECT_EQ(fm::WinReward(D::Medium, 0, 0.5f), 35);
    // A value outside the three difficulties still earns a reward, and a negative heart count
    // cannot push it under the minimum.
    EXPECT_EQ(fm::WinReward(fm::Difficulty(7), 0, 0.0f), 20);
    EXPECT_GE(fm::WinReward(D::Easy, -40, 0.0f), fm::MIN_WIN_REWARD);
}

TEST(FindMissingRules, ANewOffsetDiffersFromTheOldOneWhenItCan) {
    // Two item sprites and an offset of 1 already: no other candidate, so the offset stays.
    EXPECT_EQ(fm::NextSpriteOffset(1, 2, [](int n) { return n; }), 1);
    // Zero is not a candidate, so with two sprites 1 is the one choice left.
    EXPECT_EQ(fm::NextSpriteOffset(0, 2, [](int) { return 0; }), 1);
    std::set<int> drawn;
    // From 1 to 9 without the current 3 there are eight candidates, and picks 0 to 7 reach each of
    // them once.
    for (int pick = 0; pick < 8; ++pick)
        drawn.insert(fm::NextSpriteOffset(3, 10, [pick](int) { return pick; }));
    EXPECT_EQ(drawn.count(3), 0u);
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST(FindMissingRules, AnOffsetMovesItemsAmongItemsAndFillersAmongFillers) {
    // The -1 stands for the table the sprite is not in; the item moves to (8 + 3) % 10 = 1.
    fm::SpritePick item = fm::OffsetSprite(8, -1, 3, 10, 5);
    EXPECT_TRUE(item.item);
    EXPECT_EQ(item.position, 1);
    // 3 / (10 / 5) = 1.5, to the even neighbour 2: filler 4 becomes filler 1.
    fm::SpritePick filler = fm::OffsetSprite(-1, 4, 3, 10, 5);
    EXPECT_FALSE(filler.item);
    EXPECT_EQ(filler.position, 1);
}

TEST(FindMissingRules, TheJuiceTakesTheColourOfMoreThanTwoInFive) {
    constexpr unsigned A = 1, B = 2, C = 3;
    // Two A of five are exactly 40 percent, not more, so the result falls back to index 0. Three B
    // of five pass, and the index is that of the first B.
    EXPECT_EQ(fm::FinalJuiceColorIndex({A, B, B, C, A}), 0);
    EXPECT_EQ(fm::FinalJuiceColorIndex({A, B, B, B, C}), 1);
    EXPECT_EQ(fm::FinalJuiceColorIndex({C}), 0);
    EXPECT_EQ(fm::FinalJuiceColorIndex({}), 0);
}

TEST(FindMissingRules, OneScreenShapeAlwaysGivesOneFit) {
    fm::CamFit scene{.camSize = 5.6f, .insideBoxCamSize = 4.6f, .exitBoxCamSize = 6.0f, .dropPosY = 3.1f};
    fm::CamFit narrow = fm::FitCamera(4.0f / 3.0f, scene, 3.6f);
    EXPECT_FLOAT_EQ(narrow.camSize, 7.66f);
    EXPECT_FLOAT_EQ(narrow.insideBoxCamSize, 4.85f);
    // The exit size grows by the same ratio as the inside size.
    EXPECT_FLOAT_EQ(narrow.exitBoxCamSize, 6.0f * 4.85f / 4.6f);
    EXPECT_FLOAT_EQ(narrow.dropPosY, 3.6f);
    // The share rises from 0 at 16:9 to 1 at 4:3: (1.7778 - 1.5) / (1.7778 - 1.3333) = 0.625.
    EXPECT_NEAR(fm::NarrowShare(1.5f), 0.625f, 1e-5f);
    for (float aspect : {16.0f / 9.0f, 22.0f / 9.0f, 3.0f}) {
        fm::CamFit wide = fm::FitCamera(aspect, scene, 3.6f);
        EXPECT_FLOAT_EQ(wide.camSize, 5.6f);
        EXPECT_FLOAT_EQ(wide.dropPosY, 3.1f);
    }
}
