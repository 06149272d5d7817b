/*
 * Reacts to collisions in the level. A Target takes its type and pictures from one of the level's
 * goals at its start; its first collision reports to LevelManager and plays the pop, and two
 * delayed calls then switch off its collider and destroy its object. The other two types only
 * answer with sound and animation, leave the goals alone and can react again on later hits.
 */
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"

#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace MiniGames::BubbleShooter {

void Target::Start() {
    // GetGoalInfo clamps the index, so a layout made for more goals than the level has still gets
    // a valid type. When it returns null, the type and pictures already set stay.
    if (LevelManager* manager = LevelManager::instance())
        if (const GoalInfo* goal = manager->GetGoalInfo(goalIndex)) TakeGoal(goal->goal);
    if (!tweenAnimator) tweenAnimator = object().GetComponent<TweenAnimator>();
    col = object().GetComponent<engine::CircleCollider2D>();
}

void Target::TakeGoal(const Goal& goal) {
    targetType = goal.targetType;
    if (sprite) sprite->sprite = engine::Sprites::Find(goal.thumbnail);
    if (!shadowSprite) return;
    shadowSprite->sprite = engine::Sprites::Find(goal.shadow);
    shadowSprite->transform().SetLocalPosition(glm::vec3(goal.shadowPos, 0.0f));
    shadowSprite->transform().SetLocalScale(glm::vec3(goal.shadowScale, 1.0f));
}

void Target::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The collider stays on until COLLIDER_OFF_DELAY passes, so further contacts can arrive;
    // without this flag each would count the same fruit again. Setting it before the calls below
    // also means the power-up spawner already sees this spot as free.
    if (hit) return;
    hit = true;
    if (LevelManager* manager = LevelManager::instance()) manager->UpdateGoals(*this);
    if (tweenAnimator) tweenAnimator->PerformTween(0);
    engine::Ref<Target> self(this);
    engine::tween::DelayedCall(object(), COLLIDER_OFF_DELAY, [self] {
        if (self && self->col) self->col->SetEnabled(false);
    });
    engine::tween::DelayedCall(object(), DESTROY_DELAY, [self] {
        if (self) engine::Engine::Current().Destroy(self->object());
    });
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(POP_SOUND, POP_VOLUME);
    if (engine::Object* other = collision.object())
        if (Ball* ball = other->GetComponent<Ball>()) ball->IncreaseCombo();
}

void IndestructibleTarget::Start() {
    if (!tweenAnimator) tweenAnimator = object().GetComponent<TweenAnimator>();
}

void IndestructibleTarget::OnCollisionEnter2D(const engine::Collision2D&) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(HIT_SOUND, HIT_VOLUME);
    if (tweenAnimator) tweenAnimator->PerformTween(0);
}

void AnimateOnCollision::Start() {
    if (!tweenAnimator) tweenAnimator = object().GetComponent<TweenAnimator>();
}

void AnimateOnCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.object();
    // Objects without the ball's tag are ignored, so other contacts set off neither the animation
    // nor the sound.
    if (!other || !other->CompareTag(Ball::TAG)) return;
    if (tweenAnimator) tweenAnimator->PerformTween(0);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayRandom(soundName, SOUND_VOLUME);
}

}  // namespace MiniGames::BubbleShooter
