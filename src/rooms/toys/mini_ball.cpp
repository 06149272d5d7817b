/*
 * Runs a toy ball from its drop to its removal. It is either handed to a given pet or offers
 * itself to the pets in Start, and isInitialized lets only the first of these take effect. A pet
 * that takes it is steered beside it by a routine, while an unclaimed ball expires on a timer.
 * Update rolls the picture and keeps the shadow under the ball. For a grab, PrepareForGrab freezes
 * the body before PerformGrab hides the ball and fades the shadow.
 */
#include "rooms/toys/mini_ball.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/room_geometry.hpp"
#include "rooms/toys/balls_machine_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Below this speed a ball that has moved counts as lying still.
constexpr float kRestSpeed = 0.0001f;

// Zero counts as plus, so the result is never 0 and can be used directly as a direction.
float SignOrPlus(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}
}  // namespace

glm::vec3 MiniBall::FallTarget() const {
    return transform().position() + FALL_OFFSET;
}

float MiniBall::ShadowAlpha(float _alphaModifier, float _height, float _minAlpha, float _maxAlpha) {
    // Straight on its shadow (or through the floor) the ball casts the darkest shadow; a quotient by zero would
    // read as no number at all.
    if (_height <= 0.0f) return _maxAlpha;
    // The shadow pales with height: a modifier of 0.5 gives 0.25 at height 2 and 1 at height 0.5,
    // before clamping. The minimum must not exceed the maximum.
    float alpha = _alphaModifier / _height;
    if (!std::isfinite(alpha)) return _maxAlpha;
    return std::clamp(alpha, _minAlpha, _maxAlpha);
}

void MiniBall::Start() {
    Initialize();
    if (audioSource)
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->AddEffectAudioSource(*audioSource);
    // Gives the first Update a real starting point, so the picture does not roll by a bogus
    // distance.
    prevPos = transform().position();
}

void MiniBall::OnDestroy() {
    if (audioSource)
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->RemoveEffectAudioSource(*audioSource);
    // DisappearAndDestroySelf has already done both removals when the ball leaves that way, so
    // they must accept a ball that is no longer listed. Here they cover destruction by any other
    // route.
    if (BallsMachineController* machine = BallsMachineController::instance())
        machine->RemoveMiniBallFromSpawnedList(*this);
}

void MiniBall::Initialize() {
    if (isInitialized) return;
    const glm::vec3 target = FallTarget();
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        // Pets are asked in list order and the first to accept gets the ball; the rest are not
        // asked.
        if (!pet->TryToPlayWithMiniBall(target, *this)) continue;
        StartFollowingPet(*pet);
        break;
    }
    if (!assignedPet) {
        engine::Ref<MiniBall> self(this);
        // Owned by the ball, so it does nothing once the ball has gone some other way.
        expiryTweenId = engine::tween::DelayedCall(object(), DURATION_BEFORE_DESTROY, [self] {
            if (self) self->DisappearAndDestroySelf();
        });
    }
    isInitialized = true;
}

// Call this before Start has run: afterwards the ball is already initialised and the call does
// nothing. Called in time, it skips both the offer to other pets and the expiry timer.
void MiniBall::InitializeForSpecificPet(Pet::PetBehaviour& _pet) {
    if (isInitialized) return;
    _pet.PlayWithMiniBall(FallTarget(), *this);
    StartFollowingPet(_pet);
    isInitialized = true;
}

void MiniBall::StartFollowingPet(Pet::PetBehaviour& _pet) {
    assignedPet = engine::Ref<Pet::PetBehaviour>(&_pet);
    // Stops any earlier routine first, so two of them never steer at once.
    engine::StopRoutine(petPositionUpdateRoutine);
    petPositionUpdateRoutine = StartRoutine(PetPositionUpdate());
}

engine::Routine MiniBall::PetPositionUpdate() {
    // The reference is tested again after each wait, because the pet may have been destroyed or
    // released meanwhile.
    while (assignedPet) {
        Pet::PetBehaviour& pet = *assignedPet;
        if (pet.GetCurrentState() == Pet::State::PlayingWithMiniBall) {
            glm::vec3 ball = transform().position();
            // The pet is sent to the side it is already on, so it need not cross the ball. With
            // the ball at x 3 and an offset of 1, a pet at x 5 goes to 4 and one at x 0 goes to 2.
            float side = pet.transform().position().x >= ball.x ? 1.0f : -1.0f;
            pet.UpdateAgentDestination(ball +
                                       glm::vec3(side * walkTargetOffset.x, walkTargetOffset.y, walkTargetOffset.z));
        } else {
            // The pet has turned to something else, so both sides of the link are dropped and the
            // loop ends after one more wait.
            pet.ResetMiniBallParams();
            assignedPet = nullptr;
        }
        co_await engine::Seconds(positionUpdateWaitSeconds);
    }
}

void MiniBall::Update() {
    // PrepareForGrab zeroes the speed, so the early return below can skip the shadow update at the
    // end; this call keeps the shadow under a ball that is being moved.
    if (readyForGrab && !performingGrab) AdjustShadow();
    float speed = rb ? glm::length(rb->velocity()) : 0.0f;
    // Only a ball that has moved before may rest; until then the full update runs even at zero
    // speed.
    if (speed < kRestSpeed && startedMoving) return;
    if (speed >= kRestSpeed) startedMoving = true;
    glm::vec3 position = transform().position();
    glm::vec3 moved = prevPos - position;
    if (visualTransform) {
        float z = visualTransform->transform().eulerAngles().z;
        // The travel is old position minus new, so a move to the right has a negative x and turns
        // the picture clockwise. Moving 0.1 right at a rotateSpeed of 100 takes 10 degrees off z.
        // Depth and height count towards the distance, but only x sets the direction.
        float roll = rotateSpeed * glm::length(moved) * SignOrPlus(moved.x);
        visualTransform->transform().SetEulerAngles({room_geometry::BODY_TILT_DEGREES, 0.0f, z + roll});
    }
    prevPos = position;
    AdjustShadow();
}

void MiniBall::AdjustShadow() {
    if (!shadowTransform) return;
    glm::vec3 ball = transform().position();
    glm::vec3 shadow = shadowTransform->transform().position();
    // During a grab the fade tween owns the alpha, and writing it here would undo the fade each
    // frame.
    if (shadowSpriteRenderer && !performingGrab)
        shadowSpriteRenderer->color.a = ShadowAlpha(alphaModifier, ball.y - shadow.y, minAlpha, maxAlpha);
    // The shadow lies at height 0 until the ball's centre drops below its resting height, then
    // sinks by the same amount. With a resting height of 0.5 and the ball at 0.3, it goes to -0.2.
    float sink = ball.y < CENTER_HEIGHT_FROM_GROUND ? CENTER_HEIGHT_FROM_GROUND - ball.y : 0.0f;
    shadowTransform->transform().SetPosition({ball.x, -sink, ball.z});
    shadowTransform->transform().SetEulerAngles({room_geometry::BODY_TILT_DEGREES, 0.0f, 0.0f});
}

void MiniBall::OnPointerDown(engine::PointerEventData&) {
    if (CameraMovementController::cameraListening || GameManager::InputShouldBeBlocked()) return;
    // A ball that is claimed, vanishing or frozen for a grab cannot be flicked.
    if (!rb || assignedPet || isGettingDestroyed || readyForGrab) return;
    if (glm::length(rb->velocity()) >= FLICK_MAX_SPEED) return;
    // The draw is -1 or 0, which SignOrPlus turns into -1 or +1, so both directions are possible
    // on each axis. With s at 4, a at -1 and b at 0 the impulse is (-2, 4, 2).
    int a = engine::random::Range(-1, 1);
    int b = engine::random::Range(-1, 1);
    float s = engine::random::Range(FLICK_POWER_RANGE.x, FLICK_POWER_RANGE.y);
    rb->WakeUp();
    rb->AddForce({s * 0.5f * SignOrPlus(float(a)), s, s * 0.5f * SignOrPlus(float(b))}, engine::ForceMode::Impulse);
}

void MiniBall::OnCollisionEnter(const engine::Collision& collision) {
    // Soft contacts stay silent, so a ball rolling or settling does not keep triggering the sound.
    if (glm::length(collision.relativeVelocity) <= BOUNCE_SOUND_SPEED) return;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(BOUNCE_SOUND, audioSource.get() ? audioSource.get() : sounds->GetMainSource(), 1.0f);
}

void MiniBall::PrepareForGrab() {
    if (rb) {
        // Motion is cleared before the body turns kinematic, so none of it is carried into the
        // grab.
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->SetKinematic(true);
    }
    readyForGrab = true;
}

void MiniBall::PerformGrab(float _duration) {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    ReduceShadowAlphaToZero(_duration);
    // From here AdjustShadow leaves the alpha alone, which lets the fade just started run to zero.
    performingGrab = true;
}

// Cuts the link from the ball's side only; unlike the routine's own exit, it does not reset the
// pet's ball parameters.
void MiniBall::ResetAssignedBall() {
    engine::StopRoutine(petPositionUpdateRoutine);
    assignedPet = nullptr;
}

void MiniBall::DisappearAndDestroySelf() {
    // The expiry timer and other callers may both ask for removal; only the first request counts.
    if (isGettingDestroyed) return;
    if (audioSource)
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->RemoveEffectAudioSource(*audioSource);
    if (BallsMachineController* machine = BallsMachineController::instance())
        machine->RemoveMiniBallFromSpawnedList(*this);
    isGettingDestroyed = true;
    engine::tween::Cancel(expiryTweenId);
    // The container, when set, is destroyed instead of the ball alone. The callback holds it by
    // reference and so does not depend on the ball.
    engine::Ref<engine::Object> container = containerGO ? containerGO : engine::Ref<engine::Object>(&object());
    engine::tween::Scale(object(), 0.0f, DISAPPEAR_DURATION).OnComplete([container] {
        if (container) engine::Destroy(*container);
    });
    if (shadowTransform) engine::tween::Scale(*shadowTransform, 0.0f, DISAPPEAR_DURATION);
}

void MiniBall::SetCorrectSortingOrderForCannon() {
    if (spriteRenderer) spriteRenderer->sortingOrder = CANNON_SORTING_ORDER;
}

void MiniBall::ResetSortingOrder() {
    if (spriteRenderer) spriteRenderer->sortingOrder = 0;
}

void MiniBall::SetBallSprite(const engine::Sprite* _sprite) {
    if (spriteRenderer && _sprite) spriteRenderer->sprite = _sprite;
}

void MiniBall::AnimateScaleIn(float _duration) {
    if (!visualTransform) return;
    engine::Transform& picture = visualTransform->transform();
    // The current scale is taken as full size, so calling this again before the tween ends would
    // settle on a smaller ball.
    glm::vec3 full = picture.localScale();
    picture.SetLocalScale(full * SCALE_IN_START);
    engine::tween::Scale(*visualTransform, full, _duration);
}

void MiniBall::ReduceShadowAlphaToZero(float _duration) {
    if (!shadowSpriteRenderer) return;
    engine::tween::Fade(*shadowSpriteRenderer, 0.0f, _duration);
}
