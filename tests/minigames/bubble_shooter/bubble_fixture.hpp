// The mini-games' fixture with the ball-throw game loaded as its scene, at a chosen level, and helpers that throw at
// an angle of the pet's arm and play until the balls in flight have left.
#pragma once

#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "minigames/common/frame_fixture.hpp"

class AimController;

namespace bubble_testing {

// The frame's fixture, with the ball-throw scene in place of the frame check.
class BubbleTest : public minigames_testing::FrameTest {
protected:
    // Loads the scene at the stored level (counted from 0) and plays its first frames.
    MiniGames::BubbleShooter::LevelManager& Enter(int level = 0);
    MiniGames::BubbleShooter::LevelManager& manager();
    AimController& aim();
    // Waits for a ball in the hand, turns the arm and throws; false when no throw could be made.
    bool ThrowAt(float handAngle);
    // Plays until no ball is in flight, at most `seconds`; false when one is still flying then.
    bool Settle(double seconds = 15.0);
    // The level's fruit still standing.
    int FruitLeft();
};

}  // namespace bubble_testing
