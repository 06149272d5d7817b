// One room coin: thrown out with a random push, it lands on the floor, bobs there, and is collected by a tap or on
// its own after a while; a collected coin flies to the counter and pays once.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics3d/collider.hpp"

#include <glm/vec2.hpp>

namespace engine {
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine
class CustomShadow;

// A closed range of floats, min then max.
using FloatRange = glm::vec2;

class Coin : public engine::Component, public engine::CollisionHandler, public engine::PointerClickHandler {
public:
    static constexpr const char* GROUND_TAG = "Ground";
    static constexpr float SHADOW_FADE = 0.4f;
    static constexpr float FLIGHT_TRAIL_TIME = 0.2f;

    float autoCollectTimer = 6;
    FloatRange forceRangeX{-1, 1};
    FloatRange forceRangeY{3, 4};
    FloatRange forceRangeZ{-1, 1};
    float floatAmplitude = 0.1f;
    float floatDuration = 0.8f;
    bool collectOnClick = true;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::SpriteRenderer> visualSp;
    engine::Ref<CustomShadow> customShadow;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    bool isCollected = false;
    float currentY = 0;
    float targetY = 0;
    int rewardAmount = 1;
    bool shouldExcludeZRange = false;
    FloatRange excludeRangeZ{0, 0};

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& _collision) override;
    void OnPointerClick(engine::PointerEventData& _event) override;

    // Collects the coin once: later calls (a tap on a flying coin) do nothing.
    void CollectCoin(bool _isAutoCollected);
    void IncreaseAutoCollectTimer(float _increaseBy) { autoCollectTimer += _increaseBy; }
    void SetRewardAmount(int _reward) { rewardAmount = _reward; }
    int GetRewardAmount() const { return rewardAmount; }
    void OverrideForceRanges(FloatRange _x, FloatRange _y, FloatRange _z, bool _exclude, FloatRange _excludeZ);
    bool landed() const { return landed_; }

private:
    void Land();
    void Bob(bool up);

    bool landed_ = false;
};
