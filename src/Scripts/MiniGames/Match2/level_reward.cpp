/*
 * Works out the coins for a won level and the numbers that frame its board. ComputeReward tries
 * the fixed payouts before its formula, and RewardData calls it when built with a result. The
 * camera functions build on each other: the fitted size can be widened for side room, and the size
 * that results then gives the camera's shift.
 */
#include "Scripts/MiniGames/Match2/level_reward.hpp"

#include <algorithm>
#include <cmath>

namespace MiniGames::Match2 {

namespace {
constexpr int MIN_REWARD = 10;
constexpr float TURN_BONUS = 0.35f;
constexpr float REWARD_FACTOR = 2.0f;
constexpr int FIRST_LEVEL_REWARD = 25;
constexpr int MILESTONE_REWARD = 50;
constexpr int HUNDREDTH_REWARD = 100;
constexpr int HUNDREDTH_LEVEL = 99;
constexpr int BASE_OF_EIGHTH_AND_NINTH = 18;
// The aspect the margins are tuned for, and below which a left cut-out widens the view.
constexpr float REFERENCE_ASPECT = 1.7777778f;
constexpr float NARROW_ASPECT = 1.4f;
constexpr float CUTOUT_WIDENING = 1.75f;

// Two level indexes have a base of their own, whatever their difficulty; a value outside the enum
// gets 1.
int BaseReward(int level, Difficulty difficulty) {
    if (level == 7 || level == 8) return BASE_OF_EIGHTH_AND_NINTH;
    switch (difficulty) {
        case Difficulty::Easy:
            return 7;
        case Difficulty::Medium:
            return 12;
        case Difficulty::Hard:
            return 19;
    }
    return 1;
}
}  // namespace

int ComputeReward(int currentLevel, int turnsLeft, Difficulty difficulty) {
    if (currentLevel == HUNDREDTH_LEVEL) return HUNDREDTH_REWARD;
    if (currentLevel == 3 || currentLevel == 9) return MILESTONE_REWARD;
    if (currentLevel == 0) return FIRST_LEVEL_REWARD;
    float base = float(BaseReward(currentLevel, difficulty));
    // Rounds up after doubling: an Easy level with 3 turns left gives (7 + 1.05) * 2 = 16.1, so 17
    // coins.
    float value = std::ceil((base + float(turnsLeft) * TURN_BONUS) * REWARD_FACTOR);
    return std::max(MIN_REWARD, int(value));
}

RewardData::RewardData(int _turnsLeft, int _powerupsCreated, int _currentLevel, LevelParams _levelParams)
    : turnsLeft(_turnsLeft),
      powerupsCreated(_powerupsCreated),
      currentLevel(_currentLevel),
      reward(ComputeReward(_currentLevel, _turnsLeft, _levelParams.difficulty)),
      levelParams(_levelParams) {}

float FitOrthographicSize(const CameraFitInput& input) {
    float p = input.widthOffsetPercent / 100.0f;
    float q = input.heightOffsetPercent / 100.0f;
    // The lower bound keeps the divisions by aspect below finite.
    float aspect = std::max(input.aspect, 0.01f);
    float k = (aspect / REFERENCE_ASPECT) * p;
    float byWidth = (input.cellWidth * float(input.columns) * (1.0f + k)) / aspect * 0.5f;
    float byHeight = (input.cellHeight * float(input.rows) * (1.0f + q)) * 0.5f;
    // Without a width margin there is nothing to scale the cut-out by: the term is left out.
    if (aspect < NARROW_ASPECT && k != 0.0f)
        byWidth += CUTOUT_WIDENING * (2.0f * byWidth * aspect) * input.safeAreaMinX / k;
    // The larger size shows both directions whole; the smaller would cut one off.
    return std::max(byWidth, byHeight);
}

float FitWithSideRoom(float orthographicSize, float aspect, float boardWidth, SideRoom room) {
    // With aspect 2 and rooms of 0.3 and 0.2, 1.5 view heights stay free, so a board 12 wide needs
    // size 12 / 3 = 4. Nothing free leaves the size as it was.
    float free = aspect - room.left - room.right;
    if (free <= 0.0f) return orthographicSize;
    return std::max(orthographicSize, boardWidth / (2.0f * free));
}

// Rooms of 0.3 left and 0.1 right at size 5 give -1: the camera moves left, so the board appears
// further right.
float SideRoomOffset(float orthographicSize, SideRoom room) {
    return -(room.left - room.right) * orthographicSize;
}

}  // namespace MiniGames::Match2
