/*
 * Puts the runner scene into a chosen saved state and hands its live controllers to the tests. The
 * saved stats are written before the scene loads, so that it starts from them, and the accessors
 * follow the controllers' instances, so a test calls Enter or Ride before using them. Touch
 * reports a contact straight to the collision handler, so a hit needs no actual ride to the
 * obstacle.
 */
#include "runner_fixture.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"

#include <stdexcept>

namespace runner_testing {
namespace rn = MiniGames::Runner;

void RunnerTest::Enter(int savedLevel, bool tutorialDone) {
    SavedStats::SetStat(rn::LevelGenerator::LEVEL_STAT, savedLevel);
    // Passing false writes nothing here; it does not clear a tutorial already marked as done.
    if (tutorialDone) {
        SavedStats::SetStat("tutorial_jump_completed", 1);
        SavedStats::SetStat("tutorial_crouch_completed", 1);
    }
    std::string name(SceneName(Scenes::Runner));
    engine().RegisterScene(name, int(Scenes::Runner), scenes::runner::BuildRunnerScene);
    engine().LoadScene(name);
    Frames(2);
}

void RunnerTest::Ride(int savedLevel) {
    Enter(savedLevel);
    Run(kCountdown);
}

rn::MovementController& RunnerTest::Movement() const {
    return *rn::MovementController::instance();
}

rn::LevelGenerator& RunnerTest::Generator() const {
    return *rn::LevelGenerator::instance();
}

rn::PlayerStatsController& RunnerTest::Stats() const {
    return *rn::PlayerStatsController::instance();
}

rn::CollisionsHandler& RunnerTest::Hits() const {
    return *rn::CollisionsHandler::instance();
}

engine::Collider2D& RunnerTest::PitAhead() {
    float x = Movement().transform().position().x;
    engine::Collider2D* best = nullptr;
    for (engine::Object* pit : engine().FindAllWithTag("GroundObstacles")) {
        auto* collider = pit->GetComponent<engine::Collider2D>();
        if (!collider || pit->transform().position().x < x) continue;
        // The nearest pit wins whatever order the tag search returns; those without a collider or
        // behind the pet were passed over above.
        if (!best || pit->transform().position().x < best->transform().position().x) best = collider;
    }
    if (!best) throw std::runtime_error("no pit ahead");
    return *best;
}

void RunnerTest::Touch(engine::Collider2D& other) {
    Hits().OnTriggerEnter2D(other);
}

}  // namespace runner_testing
