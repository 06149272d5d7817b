// A small ball from the balls machine. It rolls and bounces under physics, offers itself once to the room's pets
// when it is set up, and steers the pet that took it to its near side until the pet grabs it. A ball no pet wants
// can be flicked by a tap and goes away after 30 s. Its blob shadow stays on the floor under it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics3d/collider.hpp"

#include <glm/glm.hpp>

namespace engine {
class AudioSource;
class Rigidbody;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
namespace Pet {
class PetBehaviour;
}

class MiniBall : public engine::Component, public engine::PointerDownHandler, public engine::CollisionHandler {
public:
    static constexpr float DURATION_BEFORE_DESTROY = 30.0f;
    static constexpr int CANNON_SORTING_ORDER = 34;
    static constexpr float APROX_THROW_DIST = 4.2f;
    static constexpr float CENTER_HEIGHT_FROM_GROUND = 0.01919f;
    static constexpr glm::vec3 FALL_OFFSET{APROX_THROW_DIST, 0.0f, 0.5f};
    static constexpr float DISAPPEAR_DURATION = 0.3f;
    // Slower than this a ball lies still enough to be flicked, and faster bounces are heard.
    static constexpr float FLICK_MAX_SPEED = 0.3f;
    static constexpr float BOUNCE_SOUND_SPEED = 2.0f;
    static constexpr glm::vec2 FLICK_POWER_RANGE{3.0f, 6.5f};
    static constexpr float SCALE_IN_START = 0.7f;
    static constexpr const char* BOUNCE_SOUND = "JQV-object-toy-machine-ball-bounce";

    engine::Ref<engine::Object> containerGO;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> miniBallCollider;
    engine::Ref<engine::Object> visualTransform;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Where a pet stands beside the ball while it runs after it.
    glm::vec3 walkTargetOffset{0.6f, 0.0f, -0.1f};
    // Degrees of roll per unit moved.
    float rotateSpeed = 180.0f;
    engine::Ref<engine::Object> shadowTransform;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    float alphaModifier = 0.05f;
    float minAlpha = 0.15f;
    float maxAlpha = 0.5f;
    engine::Ref<engine::AudioSource> audioSource;

    float positionUpdateWaitSeconds = 0.1f;
    bool isInitialized = false;
    bool startedMoving = false;
    bool readyForGrab = false;
    bool performingGrab = false;
    bool isGettingDestroyed = false;
    int attachmentIndex = 0;
    glm::vec3 prevPos{0.0f};
    engine::Ref<Pet::PetBehaviour> assignedPet;
    engine::RoutineHandle petPositionUpdateRoutine;
    // This ball's own release from the cannon, and its expiry when no pet took it.
    int releaseTweenId = 0;
    int expiryTweenId = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Initialize();
    void InitializeForSpecificPet(Pet::PetBehaviour& _pet);
    void PrepareForGrab();
    void PerformGrab(float _duration);
    void ResetAssignedBall();
    void DisappearAndDestroySelf();
    bool HasPetAssigned() const { return bool(assignedPet); }
    void SetCorrectSortingOrderForCannon();
    void ResetSortingOrder();
    void SetBallSprite(const engine::Sprite* _sprite);
    void AnimateScaleIn(float _duration);
    void ReduceShadowAlphaToZero(float _duration);
    void AdjustShadow();
    // The shadow's opacity for the ball's height above it; straight on the shadow it is the darkest.
    static float ShadowAlpha(float _alphaModifier, float _height, float _minAlpha, float _maxAlpha);

    void SetAttachmentIndex(int _index) { attachmentIndex = _index; }
    int GetAttachmentIndex() const { return attachmentIndex; }
    engine::Collider* GetCollider() const { return miniBallCollider.get(); }
    engine::Rigidbody* GetRigidbody() const { return rb.get(); }
    engine::Object* GetContainerGO() const { return containerGO.get(); }
    // Where the ball is expected to land, from where it is now.
    glm::vec3 FallTarget() const;

private:
    engine::Routine PetPositionUpdate();
    void StartFollowingPet(Pet::PetBehaviour& _pet);
};
