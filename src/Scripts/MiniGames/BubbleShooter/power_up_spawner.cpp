/*
 * Remembers where the level's targets stand and puts a pick-up at the spot of one already hit or
 * gone. CollectTargets needs the layout to exist; it fills the target list and, through
 * SetSpawnPositions, a position list with the same indexes, and GetAvailablePosition draws from
 * the pair. The spawned flag then blocks another placement until it is cleared.
 */
#include "Scripts/MiniGames/BubbleShooter/power_up_spawner.hpp"

#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace MiniGames::BubbleShooter {

void PowerUpSpawner::Start() {
    if (!registered()) return;
    // These counters are static and outlive a scene reload, so a new scene's spawner has to clear
    // them.
    ballsToShootLeft = 0;
    spawned = false;
    CollectTargets();
}

void PowerUpSpawner::CollectTargets() {
    targets.clear();
    for (Target* target : engine::Engine::Current().FindAll<Target>())
        targets.emplace_back(target);
    SetSpawnPositions();
}

void PowerUpSpawner::SetSpawnPositions() {
    spawnParentsPositions.clear();
    // A target that is gone still gets an entry, because GetAvailablePosition uses one index for
    // both lists.
    for (const engine::Ref<Target>& target : targets)
        spawnParentsPositions.push_back(target ? target->transform().position() : glm::vec3(0.0f));
}

void PowerUpSpawner::Update() {
    // A developer's shortcut, answered only while cheats are on.
    if (SavedStats::GetStat("cheats_enabled", 0) != 1) return;
    if (engine::Input::GetKeyDown(DEVELOPER_KEY) && !spawned) SpawnBigBallPowerUp();
}

void PowerUpSpawner::SpawnBigBallPowerUp() {
    LevelManager* manager = LevelManager::instance();
    if (spawned || !manager || !manager->CanSpawnPowerUps() || !bigBallPowerUp) return;
    engine::Object& made = engine::Engine::Current().Instantiate(*bigBallPowerUp);
    made.transform().SetPosition(GetAvailablePosition());
    made.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made.SetActive(true);
    placed_ = engine::Ref<engine::Object>(&made);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(SPAWN_SOUND, SPAWN_VOLUME);
    spawned = true;
    powerUpActive = true;
    ballsToShootLeft = THROWS_TO_RE_ARM;
}

// Draws at random and accepts the first spot whose target is hit or gone. MAX_TRIES bounds the
// search when no such spot turns up; then, or with no targets at all, it logs an error and returns
// the origin.
glm::vec3 PowerUpSpawner::GetAvailablePosition() const {
    if (!spawnParentsPositions.empty())
        for (int attempt = 0; attempt < MAX_TRIES; ++attempt) {
            int index = engine::random::Range(0, int(spawnParentsPositions.size()));
            const engine::Ref<Target>& target = targets[std::size_t(index)];
            if (!target || target->GetHit()) return spawnParentsPositions[std::size_t(index)];
        }
    Log::Error("DID NOT MANAGE TO FIND AVAILABLE POSITION IN 1000 tries!");
    return glm::vec3(0.0f);
}

}  // namespace MiniGames::BubbleShooter
