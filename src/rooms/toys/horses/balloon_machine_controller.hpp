// The horses room's balloon machine. Its button makes it shoot balloons that fill up, float off and pop; when a
// horse is free to play, the button also sends the nearest horse (or the one already asking) to the machine, which
// keeps shooting until the horse arrives and then aims one special balloon for the horse's play and pops it on cue.
// The machine can be carried about by its body, or by its button once a drag starts there.
#pragma once

#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/toys/horses/flippable_object.hpp"

#include <vector>

class AnimationsController;
class Balloon;
class ObjectDragController;
namespace engine {
class AudioSource;
class TrackEntry;
class Transform;
struct Event;
}  // namespace engine
namespace Pet {
class Horse;
}

class BalloonMachineController : public FlippableObject,
                                 public engine::PointerDownHandler,
                                 public engine::PointerUpHandler,
                                 public engine::DragHandler {
public:
    static constexpr const char* CLICK_SOUND = "QV-balls-machine-click";
    static constexpr float SHOOT_MIX_OUT = 0.25f;
    static constexpr int IDLE_TRACK = 0;
    static constexpr int SHOOT_TRACK = 1;
    static constexpr int BUTTON_TRACK = 3;

    float flipXPoint = 0;
    engine::Ref<engine::Object> balloonPrefab;
    engine::Ref<engine::Object> flySequenceParent;
    engine::Ref<engine::Object> spawnTransform;
    engine::Ref<engine::Object> buttonColliderGO;
    engine::Ref<ObjectDragController> objectDragController;
    engine::Ref<AnimationsController> animationsController;
    engine::Ref<engine::AudioSource> audioSource;

    bool isDragging = false;
    bool isSpawningBalloons = false;
    bool hasPetAssigned = false;
    bool performingSequence = false;
    engine::TweenId shootingTweenId = 0;
    int sequenceIndex = 0;
    std::vector<engine::Ref<Balloon>> balloonsSpawned;
    engine::Ref<Balloon> sequenceBalloon;

    // The room's machine, or null once it is destroyed.
    static BalloonMachineController* instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;

    // The horse's side of a play (and of its cancelling).
    void StartSequence();
    void ShootSequenceBalloon(int animationIndex);
    void StopSpawningBalloons();
    void FinishSequence(bool fullReset);
    void TryToFinishSequence();
    bool IsInShelf() const;

    void FlipRight() override;
    void FlipLeft() override;
    float GetFlipPoint() override { return flipXPoint; }
    void Flip(float rootTargetYRotation, float skeletonXRotation);

    void RemoveSpawnedBalloon(Balloon& balloon);

    void OnShootButtonClicked();
    // The horse nearest to the machine; the first of equally near ones.
    Pet::Horse* FindNearestCat(const std::vector<Pet::Horse*>& horses) const;
    void StartSpawningBalloons(bool setLoop);
    void ShootingLoop();
    void AfterShootBalloonAnimation();
    void SetToIdle();
    void SpawnBalloon(bool sequence);
    void HandleBalloonEvents(engine::TrackEntry& entry, const engine::Event& event);

private:
    bool IsButton(const engine::Ref<engine::Object>& object) const;
    static inline engine::Ref<BalloonMachineController> instance_;
};
