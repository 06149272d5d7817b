/*
 * Takes a coin from its throw through landing and bobbing to collection. Physics moves it until
 * the first touch of tagged ground, when Land makes the body kinematic and tweens take over. A tap
 * or the expired timer leads to CollectCoin, which stops those tweens and hands flight and payment
 * to CoinController. The flags landed_ and isCollected are only ever set here, not cleared, so
 * landing and collection each happen once.
 */
#include "economy/coins/coin.hpp"

#include "economy/coins/coin_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/custom_shadow.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <algorithm>

void Coin::Start() {
    glm::vec3 force{engine::random::Range(forceRangeX.x, forceRangeX.y),
                    engine::random::Range(forceRangeY.x, forceRangeY.y),
                    engine::random::Range(forceRangeZ.x, forceRangeZ.y)};
    // Depth pushes in the excluded band go to its far end, so coins do not land in front of, say, a bowl.
    if (shouldExcludeZRange && force.z > excludeRangeZ.x) force.z = std::max(excludeRangeZ.y, force.z);
    // With an excluded band of 0.2 to 0.6, a drawn depth of 0.3 becomes 0.6, while 0.1 and 0.8
    // stay as drawn.
    if (rb) rb->AddForce(force, engine::ForceMode::Impulse);
}

void Coin::Update() {
    // The timer stands still while dress-up is active. It runs from the spawn, not from the
    // landing.
    if (isCollected || DressUp::DressupController::IsActive()) return;
    if (autoCollectTimer <= 0) {
        CollectCoin(true);
        return;
    }
    autoCollectTimer -= engine::Time::delta();
}

void Coin::OnCollisionEnter(const engine::Collision& _collision) {
    if (landed_ || isCollected) return;
    engine::Object* other = _collision.object();
    if (!other || !other->CompareTag(GROUND_TAG)) return;
    Land();
}

void Coin::Land() {
    landed_ = true;
    if (rb) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->SetKinematic(true);
    }
    // The landing height becomes the low end of the bob: landing at 0.5 with the default amplitude
    // gives a swing between 0.5 and 0.6.
    currentY = transform().localPosition().y;
    targetY = currentY + floatAmplitude;
    engine::Ref<Coin> self(this);
    engine::tween::MoveLocalY(*this, targetY, floatDuration).Ease(engine::Ease::OutQuad).OnComplete([self] {
        if (self) self->Bob(false);
    });
    if (customShadow) customShadow->SetFollowParent(false);
    if (trailRenderer) trailRenderer->emitting = false;
}

// Each leg starts the opposite one on completion, so the bobbing goes on until CollectCoin cancels
// the tween.
void Coin::Bob(bool up) {
    engine::Ref<Coin> self(this);
    engine::tween::MoveLocalY(*this, up ? targetY : currentY, floatDuration)
        .Ease(engine::Ease::InOutQuad)
        .OnComplete([self, up] {
            if (self) self->Bob(!up);
        });
}

void Coin::OnPointerClick(engine::PointerEventData&) {
    if (!collectOnClick || isCollected || GameManager::InputShouldBeBlocked()) return;
    if (CameraMovementController::cameraListening) return;
    CollectCoin(false);
}

void Coin::CollectCoin(bool _isAutoCollected) {
    if (isCollected) return;
    isCollected = true;
    // Must come before the controller is called: the flight is also a tween on this coin, so
    // cancelling later would stop it, and an uncancelled bob would fight it over the height.
    engine::tween::Cancel(*this);
    if (rb) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetKinematic(true);
    }
    if (CoinController* controller = CoinController::instance()) controller->OnCoinClick(*this, _isAutoCollected);
    if (customShadow) {
        customShadow->FadeOut(SHADOW_FADE);
        customShadow->SetFollowParent(true);
    }
    if (trailRenderer) {
        trailRenderer->emitting = true;
        trailRenderer->time = FLIGHT_TRAIL_TIME;
        trailRenderer->sortingOrder += 1;
    }
    if (visualSp) visualSp->sortingOrder += 2;
}

// Has to be called before Start, which draws the force from these ranges once.
void Coin::OverrideForceRanges(FloatRange _x, FloatRange _y, FloatRange _z, bool _exclude, FloatRange _excludeZ) {
    forceRangeX = _x;
    forceRangeY = _y;
    forceRangeZ = _z;
    shouldExcludeZRange = _exclude;
    excludeRangeZ = _excludeZ;
}
