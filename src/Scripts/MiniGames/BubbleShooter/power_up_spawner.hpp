// Places the big-ball pick-up where a fruit has already popped, once a ball has hit enough fruit in one throw, and
// re-arms itself a few throws later if the pick-up was taken by then. Its counters are shared by every level.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace MiniGames::BubbleShooter {

class Target;

class PowerUpSpawner : public MonoSingleton<PowerUpSpawner> {
public:
    static constexpr const char* SPAWN_SOUND = "QV-findMissing-click-item-correct";
    static constexpr float SPAWN_VOLUME = 0.3f;
    static constexpr int MAX_TRIES = 1000;
    // Throws after a placement before the spawner may place again.
    static constexpr int THROWS_TO_RE_ARM = 3;
    static constexpr const char* DEVELOPER_KEY = "s";

    engine::Ref<engine::Object> bigBallPowerUp;
    std::vector<engine::Ref<Target>> targets;
    std::vector<glm::vec3> spawnParentsPositions;
    static inline bool powerUpActive = false;
    static inline bool spawned = false;
    static inline int ballsToShootLeft = 0;

    void Start() override;
    void Update() override;

    // Collects the fruit of the scene; the game calls it once the level's layout stands.
    void CollectTargets();
    void SetSpawnPositions();
    void SpawnBigBallPowerUp();
    glm::vec3 GetAvailablePosition() const;

    // The placed pick-up, while it lies there.
    engine::Object* placed() const { return placed_.get(); }

private:
    engine::Ref<engine::Object> placed_;
};

}  // namespace MiniGames::BubbleShooter
