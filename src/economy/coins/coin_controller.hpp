// The room's coins: it throws coins out where a pet finished an action, flies collected coins to the counter, bounces
// the counter, pays the wallet and reports the room's gold milestones. Gift boxes spill a shower of coins that only
// decorate: the box's amount is paid once, after the flight time.
#pragma once

#include "economy/coins/coin.hpp"
#include "engine/tween/curve.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class CoinController : public MonoSingleton<CoinController> {
public:
    // Where coins appear for one of the pets' action states, and how hard they are thrown.
    struct SpawnParams {
        engine::Ref<engine::Object> spawnTransform;
        // The pet's action state, by its number.
        int actionState = 0;
        bool overrideSpawnForce = false;
        FloatRange forceRangeX{0, 0};
        FloatRange forceRangeY{0, 0};
        FloatRange forceRangeZ{0, 0};
        bool excludeZRange = false;
        FloatRange exludeForceRangeZ{0, 0};
    };

    static constexpr int DEFAULT_COIN_AMOUNT = 1;
    static constexpr int COIN_AMOUNT_FOR_NEED = 4;
    static constexpr float DEFAULT_REWARD_TIMER = 12.0f;
    static constexpr float PARTICLES_COOLDOWN = 0.35f;
    static constexpr float BOX_PAYMENT_DELAY = 0.4f;
    static constexpr float ICON_BOUNCE_SCALE = 1.3f;
    static constexpr float ICON_BOUNCE_HALF = 0.275f;
    static constexpr float TAP_COLLECT_VOLUME = 0.65f;
    static constexpr const char* ROOM_GOLD_STAT = "gold_gained_in_room";
    static constexpr int ROOM_MILESTONE_STEP = 10;
    static constexpr int ROOM_MILESTONE_LIMIT = 1000;

    glm::vec3 offset{0.0f};
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Object> coinPrefab;
    engine::Ref<engine::Object> coinsFromBoxPrefab;
    float animDuration = 0.8f;
    engine::AnimationCurve curve;
    engine::Ref<engine::RectTransform> coinUI;
    engine::Ref<engine::ParticleSystem> coinParticles;
    engine::Ref<engine::ParticleSystem> coinSpawnParticles;
    engine::Ref<engine::Animator> coinBarAnimator;
    std::vector<SpawnParams> spawnParams;
    engine::Ref<engine::AudioSource> audioSource;
    // Seconds of game time; the first coin without a need is always given.
    float lastDefaultRewardGiven = -DEFAULT_REWARD_TIMER;
    float particlesSpawnedCooldown = 0;
    // How far in front of the camera the counter's point lies, which the flight aims at.
    float counterDepth = 4;

    void Awake() override;
    void OnDestroy() override;

    void SpawnCoins(bool _hadNeed, int _state);
    void SpawnCoinsFromBox(int _count, int _rewardAmount, glm::vec3 _position);
    const SpawnParams* FindSpawnParams(int _state) const;
    void OnCoinClick(Coin& _coin, bool _isAutoCollected);
    void OnCoinGain(bool _isAutoCollected, int _rewardAmount);
    void ScaleOnceUICoin();
    static void SendGoldGainedEvent(int _goldGained);

private:
    // The counter's point in the world, as the flight's target, relative to the camera.
    void AimAtCounter();
    // The burst at the counter's point in the world.
    void PlayCounterBurst();
};
