/*
 * Checks how typed text becomes a zero-based level index: "5" gives 4, while "0" and "-3" are
 * raised to 0.
 */
#include "Scripts/MiniGames/Common/level_jump.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LevelJump, TheTypedNumberCountsFromOneAndOtherTextIsRefused) {
    const std::pair<const char*, int> levels[] = {{"5", 4}, {"1", 0}, {"0", 0}, {"-3", 0}, {"12", 11}};
    for (auto [typed, index] : levels)
        EXPECT_EQ(MiniGames::LevelIndexForTyped(typed), index) << typed;
    // "99999999999" is all digits but does not fit a 32-bit int.
    for (const char* text : {"", "abc", "5x", "3a", " 5", "99999999999"})
        EXPECT_FALSE(MiniGames::LevelIndexForTyped(text)) << text;
}

}  // namespace
