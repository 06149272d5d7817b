// What happens when the runner's pet touches something on the track: obstacles and platform sides cost a life and
// start a short invincibility, water pits make it fall in, and the pickups give bones, a life, a speed boost or a
// shield. The pet's colliders carry the tag "Dog".
#pragma once

#include "engine/physics2d/collider2d.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace MiniGames::Runner {

class CollisionsHandler : public MonoSingleton<CollisionsHandler>, public engine::TriggerHandler2D {
public:
    static constexpr float HIT_INVINCIBILITY = 3.0f;
    static constexpr float HIT_ANIMATION_HOLD = 1.0f;
    bool playerIsInvincible = false;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void RemoveLife();
    void DisableObstacles(float duration);
    // Seconds of invincibility left (the longest running timer).
    float InvincibleFor() const;

private:
    void DisableObstaclesFor(float duration);
    // The running timers: the one that `DisableObstacles` replaces, and those a lost life adds.
    float replaceable_ = 0;
    std::vector<float> added_;
};

// A platform's side: once anything has gone through, it stops counting.
class Platform : public engine::Component, public engine::TriggerHandler2D {
public:
    engine::Ref<engine::Collider2D> col;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

namespace Collectables {

class CoinsCollectable : public engine::Component, public engine::TriggerHandler2D {
public:
    const engine::Sprite* normalBone = nullptr;
    const engine::Sprite* extraBone = nullptr;
    int normalAmount = 1, extraAmount = 5;
    bool isExtra = false;
    engine::Ref<engine::SpriteRenderer> sr;
    int amount = 0;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class CoinRotation : public engine::Component {
public:
    std::vector<const engine::Sprite*> coins;
    float spriteChangeFrequency = 0.1f;
    engine::Ref<engine::SpriteRenderer> sr;
    float timeSinceSpriteChange = 0;
    int currentIndex = 0;
    void Start() override;
    void Update() override;

private:
    void Advance();
};

class LifeCollectable : public engine::Component, public engine::TriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Collectables

class BoostCollectable : public engine::Component, public engine::TriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class ShieldBoost : public engine::Component, public engine::TriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

struct PowerUp {
    engine::Ref<engine::Object> powerUpTemplate;
    glm::vec3 spawnPos{0.0f};
    float spawnScale = 1.0f;
};

class PowerUpSpawner : public engine::Component {
public:
    float spawnChance = 0;
    std::vector<PowerUp> powerUps;
    void Start() override;
};

}  // namespace MiniGames::Runner
