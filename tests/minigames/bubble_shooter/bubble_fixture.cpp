/*
 * Drives the ball-throw scene for the tests: it loads the scene at a stored level, turns the hand
 * and throws, then plays on until the balls in flight are gone. A scene has to be entered first,
 * because the other helpers look up the live manager, arm or fruit at the moment of the call and
 * keep nothing between calls. Throwing and settling advance play themselves, so counts read before
 * them may be out of date after them.
 */
#include "minigames/bubble_shooter/bubble_fixture.hpp"

#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/power_up_spawner.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "engine/core/engine.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_bot.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_scene.hpp"
#include "shell/game/scenes.hpp"

namespace bubble_testing {
using MiniGames::BubbleShooter::LevelManager;

LevelManager& BubbleTest::Enter(int level) {
    // Stored before the scene loads, so that the level is already in place when the game starts.
    SavedStats::SetStat(LevelManager::LEVEL_STAT, level);
    std::string name(SceneName(Scenes::BubbleShooter));
    engine().RegisterScene(name, int(Scenes::BubbleShooter), scenes::bubble_shooter::BuildBubbleShooterScene);
    engine().LoadScene(name);
    Frames(3);
    return manager();
}

LevelManager& BubbleTest::manager() {
    LevelManager* found = LevelManager::instance();
    if (!found) throw std::runtime_error("no ball-throw manager");
    return *found;
}

AimController& BubbleTest::aim() {
    return *engine().FindFirst<AimController>();
}

bool BubbleTest::ThrowAt(float handAngle) {
    // Gives up after 120 frames, so a level that has ended yields false and no endless wait.
    for (int frame = 0; frame < 120 && !manager().CanThrowNow(); ++frame)
        Frames(1);
    if (!manager().CanThrowNow()) return false;
    scenes::bubble_shooter::SetHandAngle(handAngle);
    Frames(1);
    manager().ThrowHeldBall();
    Run(0.25);
    return true;
}

bool BubbleTest::Settle(double seconds) {
    for (double played = 0; played < seconds; played += 0.25) {
        // Entries whose ball is gone are dropped first, or the list would never count as empty.
        std::erase_if(manager().activeBalls, [](const engine::Ref<MiniGames::BubbleShooter::Ball>& b) { return !b; });
        if (manager().activeBalls.empty() && manager().canThrow) return true;
        Run(0.25);
    }
    // At the time limit an empty list is enough; the early return above also wants the hand ready
    // to throw.
    return manager().activeBalls.empty();
}

int BubbleTest::FruitLeft() {
    int left = 0;
    for (auto* fruit : engine().FindAll<MiniGames::BubbleShooter::Target>())
        if (!fruit->GetHit()) ++left;
    return left;
}

}  // namespace bubble_testing
