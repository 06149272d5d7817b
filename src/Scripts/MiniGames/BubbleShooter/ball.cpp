/*
 * Runs one ball through its throw. Throw spends a ball from the spawner's count, registers with
 * the level manager and hands the body to physics; from then on FixedUpdate caps the speed and
 * Update watches for the fall that ends play. Collisions play the hit tween and sound and may lead
 * to TakePowerUp, which enlarges the ball and undoes that by a timer. Cache must have run before
 * the resting scale and gravity are used, and the thrown flag guards against a second throw.
 */
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"

#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/BubbleShooter/power_up_spawner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/tween/tween.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/gtx/norm.hpp>

namespace MiniGames::BubbleShooter {

// Start and Throw both call this, and whichever comes first does the work. The flag keeps the
// resting scale and gravity from being read again later, when the ball may be big.
void Ball::Cache() {
    if (cached_) return;
    cached_ = true;
    rb = object().GetComponent<engine::Rigidbody2D>();
    coll = object().GetComponent<engine::Collider2D>();
    initialScale = transform().localScale();
    if (rb) initialGravityScale = rb->gravityScale();
}

void Ball::Start() {
    Cache();
}

void Ball::FixedUpdate() {
    if (!rb || !thrown) return;
    glm::vec2 velocity = rb->velocity();
    // Squared lengths spare a root while below the cap; at a cap of 18, a velocity of (18, 24),
    // length 30, becomes (10.8, 14.4).
    if (glm::length2(velocity) > maxVelocity * maxVelocity) rb->SetVelocity(glm::normalize(velocity) * maxVelocity);
}

void Ball::Update() {
    if (!thrown || left_ || transform().position().y >= LEAVE_BELOW_Y) return;
    // Set first, so a further Update before the object is gone neither spawns nor removes twice.
    left_ = true;
    if (combo >= POWER_UP_COMBO)
        if (PowerUpSpawner* spawner = PowerUpSpawner::instance()) spawner->SpawnBigBallPowerUp();
    if (LevelManager* manager = LevelManager::instance()) manager->RemoveBallFromList(*this);
    engine::Engine::Current().Destroy(object());
}

void Ball::OnDestroy() {
    engine::tween::Cancel(object());
}

void Ball::Throw() {
    if (thrown || !object().activeInHierarchy()) return;
    Cache();
    --PowerUpSpawner::ballsToShootLeft;
    // Using up the last ball of the count clears the spawned flag, unless a power-up is still
    // active.
    if (PowerUpSpawner::ballsToShootLeft == 0 && !PowerUpSpawner::powerUpActive) PowerUpSpawner::spawned = false;
    LevelManager* manager = LevelManager::instance();
    if (manager) manager->AddBallToList(*this);
    thrown = true;
    if (manager && manager->ballsParent) transform().SetParent(&manager->ballsParent->transform(), true);
    if (!rb) return;
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rb->AddForce(throwForce, engine::ForceMode2D::Impulse);
}

void Ball::Pause() {
    if (!rb) return;
    // Saved before being zeroed, because Unpause gives both velocities back.
    prevVelocity = rb->velocity();
    prevAngularVelocity = rb->angularVelocity();
    rb->SetVelocity(glm::vec2(0.0f));
    rb->SetAngularVelocity(0);
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void Ball::Unpause() {
    if (!rb) return;
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rb->SetVelocity(prevVelocity);
    rb->SetAngularVelocity(prevAngularVelocity);
}

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (visualAnimator) visualAnimator->PerformTween(0);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(HIT_SOUND);
    engine::Object* other = collision.object();
    if (other && other->CompareTag(POWER_UP_TAG)) TakePowerUp(*other);
}

void Ball::TakePowerUp(engine::Object& pickUp) {
    PowerUpSpawner::powerUpActive = false;
    // The pick-up takes no second ball while it pops.
    if (auto* pickUpCollider = pickUp.GetComponent<engine::Collider2D>()) pickUpCollider->SetEnabled(false);
    if (auto* animator = pickUp.GetComponent<TweenAnimator>()) animator->PerformTween(1);
    engine::Ref<engine::Object> gone(&pickUp);
    // The pick-up stays a moment for its tween; the Ref is tested because the object may be gone
    // when the call fires.
    engine::tween::DelayedCall(pickUp, PICK_UP_DESTROY_DELAY, [gone] {
        if (gone) engine::Engine::Current().Destroy(*gone);
    });
    big_ = true;
    // Scaled from the resting size, not the present one, so a second pick-up does not compound: 1
    // becomes 1.8, not 3.24.
    ScaleTo(initialScale * bigBallScaleModifier);
    if (rb) rb->SetGravityScale(BIG_GRAVITY_SCALE);
    if (rb) rb->sharedMaterial = bigBallMaterial;
    if (coll) coll->sharedMaterial = bigBallMaterial;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(POWER_UP_SOUND, POWER_UP_VOLUME);
    engine::Ref<Ball> self(this);
    engine::tween::DelayedCall(object(), bigBallDuration, [self] {
        if (!self) return;
        self->big_ = false;
        if (self->rb) self->rb->SetGravityScale(self->initialGravityScale);
        if (self->rb) self->rb->sharedMaterial = self->ballMaterial;
        if (self->coll) self->coll->sharedMaterial = self->ballMaterial;
        self->ScaleTo(self->initialScale);
    });
}

void Ball::ScaleTo(glm::vec3 scale) {
    engine::tween::Scale(transform(), scale, GROW_DURATION).Ease(engine::Ease::InBounce);
}

}  // namespace MiniGames::BubbleShooter
