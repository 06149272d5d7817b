// The balls machine of the cats and bears rooms: a draggable toy with a button and a cannon. A press on the button
// shoots a mini ball of a random colour that the room's grown pets may run after; a pet may also press it itself and
// get the ball it shoots. At most 23 balls exist: beyond that the oldest ball no pet wants goes away.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"
#include "rooms/toys/horses/flippable_object.hpp"

#include <memory>
#include <string>
#include <vector>

class AnimationsController;
class MiniBall;
class ObjectDragController;
class SkeletonSlotAttachment;
namespace Pet {
class PetBehaviour;
}

class BallsMachineController : public FlippableObject,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::DragHandler {
public:
    static constexpr int MAX_BALL_COUNT = 23;
    static constexpr float SHOOT_DELAY = 0.5f;
    // A new ball scales in, and leaves the cannon, after the shot's power times this many seconds.
    static constexpr float SCALE_IN_SECONDS_PER_POWER = 0.02f;
    static constexpr float BUTTON_DELAY = 0.5f;
    static constexpr const char* CLICK_SOUND = "QV-balls-machine-click";

    float shootPower = 6.0f;
    float flipXPoint = 0;
    // The ball's template: a container holding a `MiniBall` among its children.
    engine::Ref<engine::Object> ballPrefab;
    // The cannon's mouth: the shot goes along its right.
    engine::Ref<engine::Object> ballSpawnPos;
    engine::Ref<engine::Object> buttonColliderGO;
    // The machine's turning part, tipped when it stands turned left.
    engine::Ref<engine::Object> animationObject;
    engine::Ref<ObjectDragController> objectDragController;
    engine::Ref<AnimationsController> animationsController;
    // One entry per ball colour; the first picture of an entry is the ball's.
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> miniBallAttachments;

    bool isDragging = false;
    bool performingSequence = false;
    int shootTweenId = 0;
    std::string shootAnim = "shoot";
    std::string idleAnim = "idle";
    float nextShotAvailableTime = 0;
    float nextButtonAvailableTime = 0;
    std::vector<engine::Ref<MiniBall>> spawnedBalls;

    static BallsMachineController* instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;

    void StartSequence() { performingSequence = true; }
    void FinishSequence() { performingSequence = false; }
    void ShootBallAndAssignToPet(Pet::PetBehaviour& _pet) { ShootBall(true, &_pet); }
    // Keeps the ball from leaving the cannon: it is going away before it did.
    void CancelShootTween(MiniBall& _ball);
    void RemoveMiniBallFromSpawnedList(MiniBall& _ball);
    bool IsInShelf() const;
    void FlipRight() override { Flip(0, 0); }
    void FlipLeft() override { Flip(180, -50); }
    float GetFlipPoint() override { return flipXPoint; }
    void Flip(float _rootTargetYRotation, float _skeletonXRotation);

    void OnShootButtonClicked();
    void ShootBall(bool _assignSpecificPet, Pet::PetBehaviour* _pet);
    MiniBall* SpawnBall(bool _assignSpecificPet, Pet::PetBehaviour* _pet);
    void DestroyOldestBall();

private:
    bool OnButton(const engine::PointerEventData& _event) const;
    static inline engine::Ref<BallsMachineController> instance_;
};
