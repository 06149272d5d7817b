// What a won tile-match level pays and how the board camera frames a board: plain arithmetic, kept apart from the
// scene so that the payout table and the fit can be checked on their own.
#pragma once

#include "Scripts/MiniGames/Match2/level_data.hpp"

namespace MiniGames::Match2 {

struct RewardData {
    int turnsLeft = 0;
    int powerupsCreated = 0;
    int currentLevel = 0;
    int reward = 0;
    LevelParams levelParams;
    // Written out by the win screen; nothing computes them.
    float movesBonus = 0;
    float powerupsBonus = 0;
    float levelBonus = 0;

    RewardData() = default;
    RewardData(int _turnsLeft, int _powerupsCreated, int _currentLevel, LevelParams _levelParams);
};

// Coins for winning level `currentLevel` (from 0) with `turnsLeft` turns to spare.
int ComputeReward(int currentLevel, int turnsLeft, Difficulty difficulty);

struct CameraFitInput {
    float aspect = 16.0f / 9.0f;
    int rows = 0;
    int columns = 0;
    // The background cell's world size.
    float cellWidth = 1;
    float cellHeight = 1;
    float widthOffsetPercent = 0;
    float heightOffsetPercent = 0;
    // The safe area's lower-left anchor x (a left cut-out widens the view on narrow screens).
    float safeAreaMinX = 0;
};

// The orthographic size that shows the whole board with its margins.
float FitOrthographicSize(const CameraFitInput& input);

// Room beside the board for the pet on the left and the turns on the right, in parts of the view's height.
struct SideRoom {
    float left = 0;
    float right = 0;
};
// Widens the view when the board and the side room do not fit side by side; and the camera's x offset from the
// board's middle that centres the board in the room left between them.
float FitWithSideRoom(float orthographicSize, float aspect, float boardWidth, SideRoom room);
float SideRoomOffset(float orthographicSize, SideRoom room);

}  // namespace MiniGames::Match2
