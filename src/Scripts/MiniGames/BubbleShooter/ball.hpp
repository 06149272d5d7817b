// The thrown ball: held still in the pet's hand until the throw, then a body of its own that bounces through the
// fruit, counts the fruit it hits, may grow big for a while when it takes the power-up, and leaves play only when it
// has fallen far below the picture.
#pragma once

#include "engine/core/component.hpp"
#include "engine/physics2d/collider2d.hpp"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Rigidbody2D;
}  // namespace engine
class TweenAnimator;

namespace MiniGames::BubbleShooter {

class Ball : public engine::Component, public engine::CollisionHandler2D {
public:
    static constexpr const char* TAG = "Ball";
    static constexpr const char* HIT_SOUND = "BallHit";
    static constexpr const char* POWER_UP_SOUND = "QV-powerup-shield";
    static constexpr float POWER_UP_VOLUME = 0.3f;
    static constexpr const char* POWER_UP_TAG = "BubbleShooterBigBallPowerUp";
    // A ball leaves play only below this height.
    static constexpr float LEAVE_BELOW_Y = -20.0f;
    // Fruit hit in one throw that earn the power-up.
    static constexpr int POWER_UP_COMBO = 5;
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr float PICK_UP_DESTROY_DELAY = 0.4f;
    static constexpr float BIG_GRAVITY_SCALE = 1.0f;

    engine::Ref<TweenAnimator> visualAnimator;
    float bigBallScaleModifier = 1.8f;
    float bigBallDuration = 6.0f;
    std::shared_ptr<engine::PhysicsMaterial2D> ballMaterial;
    std::shared_ptr<engine::PhysicsMaterial2D> bigBallMaterial;
    float maxVelocity = 18.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Collider2D> coll;
    glm::vec3 initialScale{1.0f};
    glm::vec2 throwForce{0.0f};
    glm::vec2 prevVelocity{0.0f};
    float prevAngularVelocity = 0;
    float initialGravityScale = 1;
    bool thrown = false;
    int combo = 0;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void SetForce(glm::vec2 force) { throwForce = force; }
    void Throw();
    void Pause();
    void Unpause();
    bool GetThrown() const { return thrown; }
    void IncreaseCombo() { ++combo; }
    bool IsBig() const { return big_; }

private:
    void Cache();
    void TakePowerUp(engine::Object& pickUp);
    void ScaleTo(glm::vec3 scale);

    bool cached_ = false;
    bool big_ = false;
    bool left_ = false;
};

}  // namespace MiniGames::BubbleShooter
