// The reveal of an earned award: its picture fills in from the bottom while a row of sparkles sweeps up across it.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class AwardRevealEffect : public engine::Component {
public:
    static constexpr const char* REVEAL_SOUND = "JQV-findCats-cat-collect";
    // The effect stays this many times its reveal before it goes, so that the last sparkles fade out.
    static constexpr float LIFETIME_FACTOR = 4.0f;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> imgRect;
    engine::Ref<engine::RectTransform> leftSpawn;
    engine::Ref<engine::RectTransform> rightSpawn;
    engine::Ref<engine::RectTransform> particlesMovementTarget;
    engine::Ref<engine::Object> customParticlePrefab;
    // Sparkles a second; above 0.
    float particleSpawnRate = 12.0f;
    float cd = 0;
    float currentCdTime = 0;
    float duration = 0.5f;
    bool shouldSpawn = false;

    void Awake() override;
    void Update() override;

    void Initialize(const engine::Sprite* _sprite, engine::RectTransform& _rect, float _duration);
    void StartAnimation();
    // Developer: plays the reveal again.
    void Test() { StartAnimation(); }

private:
    void SpawnSparkle();
};
