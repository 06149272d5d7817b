/*
 * Holds the name tables for fruit kinds and difficulties, the choice of a level for numbers past
 * the end of the list, and the reward sum. TargetTypeByName searches its table from text to kind,
 * while DifficultyName indexes its own from value to text. Input that matches nothing gives
 * nullopt, an empty view or -1 rather than an exception.
 */
#include "Scripts/MiniGames/BubbleShooter/level.hpp"

#include "framework/logging/log.hpp"

#include <array>
#include <cmath>

namespace MiniGames::BubbleShooter {
namespace {
// The position in the table becomes the enum value, so the order must match TargetType.
constexpr std::array<std::string_view, kTargetTypeCount> kTypeNames = {
    "Watermelon", "Strawberry",  "Kiwi", "PassionFruit", "DragonFruit", "Coconut",
    "Peach",      "Pomegranate", "Plum", "Avocado",      "Mangosteen"};
constexpr std::array<std::string_view, 3> kDifficultyNames = {"Easy", "Medium", "Hard"};
// Passes over the list before the search gives up.
constexpr int kMaxPasses = 1000;
constexpr int kEasyBonus = 15;
constexpr int kMediumBonus = 25;
constexpr int kHardBonus = 30;
}  // namespace

std::optional<TargetType> TargetTypeByName(std::string_view _name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == _name) return TargetType(i);
    return std::nullopt;
}

std::string_view DifficultyName(Level::Difficulty _difficulty) {
    int index = int(_difficulty);
    if (index < 0 || index >= int(kDifficultyNames.size())) return "";
    return kDifficultyNames[std::size_t(index)];
}

int GetLevelIndex(const std::vector<Level>& _levels, int _curLevel) {
    int count = int(_levels.size());
    if (count == 0 || _curLevel < 0) return -1;
    int laps = int(std::floor(float(_curLevel) / float(count)));
    int start = _curLevel % count;
    Level::Difficulty wanted = _levels[std::size_t(start)].difficulty;
    // Each pass restarts at start, whose own match uses up at least one lap. With Easy, Medium,
    // Easy and _curLevel 3, laps is 1 and start is 0: index 0 spends the lap and index 2 is
    // returned.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int index = start; index < count; ++index) {
            if (_levels[std::size_t(index)].difficulty != wanted) continue;
            if (laps == 0) return index;
            --laps;
        }
    }
    Log::Error("Loop count maxed out!");
    Log::Error("Level not found!");
    return -1;
}

int LevelReward(Level::Difficulty _difficulty, int _ballsLeft) {
    switch (_difficulty) {
        case Level::Difficulty::Easy:
            return _ballsLeft + kEasyBonus;
        case Level::Difficulty::Medium:
            return _ballsLeft + kMediumBonus;
        case Level::Difficulty::Hard:
            return _ballsLeft + kHardBonus;
    }
    // Reached by a value outside the enumerators, which earns no bonus.
    return _ballsLeft;
}

}  // namespace MiniGames::BubbleShooter
