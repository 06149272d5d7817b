// The frame's fixture with the surf runner loaded as its scene at a chosen saved level, and the helpers its tests
// share: the scene's singletons, and a ride past the countdown.
#pragma once

#include "../common/frame_fixture.hpp"
#include "Scripts/MiniGames/Runner/collisions_handler.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "Scripts/MiniGames/Runner/player_stats_controller.hpp"

namespace runner_testing {

class RunnerTest : public minigames_testing::FrameTest {
protected:
    // The countdown's four steps and the frame after them.
    static constexpr double kCountdown = 3.4;

    // Loads the scene with the saved level (and the tutorial done unless asked) and plays its first frames.
    void Enter(int savedLevel, bool tutorialDone = true);
    // Enters and plays past the countdown.
    void Ride(int savedLevel);
    MiniGames::Runner::MovementController& Movement() const;
    MiniGames::Runner::LevelGenerator& Generator() const;
    MiniGames::Runner::PlayerStatsController& Stats() const;
    MiniGames::Runner::CollisionsHandler& Hits() const;
    // The first water pit of the track that lies ahead of the pet; throws when there is none.
    engine::Collider2D& PitAhead();
    // The pet's touch of another collider, as the physics reports it.
    void Touch(engine::Collider2D& other);
};

}  // namespace runner_testing
