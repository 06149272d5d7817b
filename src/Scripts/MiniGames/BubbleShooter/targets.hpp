// The pieces of a layout that balls meet: the fruit that count toward the level's goals and pop when hit, the
// obstacles that only shake, the bouncy decorations that wobble with a sound, and the basket, which reacts to nothing.
#pragma once

#include "Scripts/MiniGames/BubbleShooter/level.hpp"
#include "engine/core/component.hpp"
#include "engine/physics2d/collider2d.hpp"

#include <string>

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine
class TweenAnimator;

namespace MiniGames::BubbleShooter {

class Target : public engine::Component, public engine::CollisionHandler2D {
public:
    static constexpr const char* POP_SOUND = "QV-match2-tile-pop";
    static constexpr float POP_VOLUME = 0.3f;
    // Balls pass through a popping fruit once its collider is off; the fruit is gone a little later.
    static constexpr float COLLIDER_OFF_DELAY = 0.2f;
    static constexpr float DESTROY_DELAY = 0.5f;

    int goalIndex = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    TargetType targetType = TargetType::Watermelon;
    engine::Ref<TweenAnimator> tweenAnimator;
    engine::Ref<engine::CircleCollider2D> col;
    bool hit = false;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    TargetType GetTargetType() const { return targetType; }
    void SetType(TargetType type) { targetType = type; }
    bool GetHit() const { return hit; }
    // Takes the kind and pictures of the level's goal `goalIndex`.
    void TakeGoal(const Goal& goal);
};

class IndestructibleTarget : public engine::Component, public engine::CollisionHandler2D {
public:
    static constexpr const char* HIT_SOUND = "QV-match2-ice-break";
    static constexpr float HIT_VOLUME = 0.3f;

    engine::Ref<TweenAnimator> tweenAnimator;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class AnimateOnCollision : public engine::Component, public engine::CollisionHandler2D {
public:
    static constexpr float SOUND_VOLUME = 0.5f;

    std::string soundName;
    engine::Ref<TweenAnimator> tweenAnimator;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// Takes part in collisions and answers none.
class Basket : public engine::Component, public engine::CollisionHandler2D {};

}  // namespace MiniGames::BubbleShooter
