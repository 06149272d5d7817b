// The raccoon of the map. Once the player has been in the cats room, each map visit it either stays away or plays
// one of four short scenes (behind a tree, up a tree top, along a house wall, across the front), each ending with a
// jump into the trashcan. It walks the map's floor like a map pet, sends idle pets out of its way, stops with the
// game's pause and fades with the walkers when the camera dives into a house.
#pragma once

#include "engine/core/component.hpp"
#include "map/map_walkable.hpp"
#include "map/pets_action_manager.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class BoneFollower;
class NavMeshAgent;
class NavMeshObstacle;
class Object;
class SkeletonAnimation;
}  // namespace engine
class AnimationsController;
class TrashcanController;

class RacoonBehaviour : public engine::Component, public IMapWalkable {
public:
    enum class WalkTypeEnum { Crawl = 0, Walk = 1, Run = 2 };
    enum class WalkDirection { none = 0, side = 1, back = 2, front = 3 };

    static constexpr const char* REACTION_SOUND_PREFIX = "QV-racoon-";
    static constexpr float FLIP_MIN_TIME = 0.3f;
    static constexpr float FLIP_THRESHOLD = 0.1f;
    static constexpr float STUCK_TIMER = 0.3f;
    static constexpr float AGENT_STOPPING_DISTANCE = 0.1f;
    static constexpr float DEFAULT_ACCELERATION = 7.0f;
    // Stuck findings (one each STUCK_TIMER without moving) after which a walk ends where the raccoon stands.
    static constexpr int GIVE_UP_STUCK_FINDINGS = 10;
    // Idle map pets closer than this are sent roaming.
    static constexpr float PUSH_ASIDE_DISTANCE = 1.7f;
    // How high the raccoon climbs into the tree top and pops up in front.
    static constexpr float TREE_TOP_RISE = 10.0f;
    static constexpr float FRONT_RISE = 3.0f;
    static constexpr float BODY_TILT = 25.0f;

    // Set by the scene.
    engine::Ref<engine::Object> behindTreePos;
    engine::Ref<engine::Object> treeTopPos;
    engine::Ref<engine::Object> rightHouseWallPos;
    engine::Ref<engine::Object> rightFrontPos;
    engine::Ref<engine::Object> middleFrontPos;
    engine::Ref<engine::Object> leftFrontPos;
    engine::Ref<TrashcanController> trashcanController;
    engine::Ref<engine::Object> visualContainerTransform;
    engine::Ref<engine::Object> visualTransform;
    engine::Ref<engine::Object> racoonContainer;
    engine::Ref<engine::BoneFollower> boneFollower;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::AudioSource> petAudioSource;
    float crawlSpeed = 1.2f;
    float walkingSpeed = 2.2f;
    float runningSpeed = 4.0f;
    const std::vector<std::string> REACTION_ANIM_NAMES{"tongue1", "tongue2", "laugh1"};

    bool isPaused = false;
    bool isInTrashcan = false;
    PetsActionManager::WalkBounds walkBounds;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    glm::vec3 lastPos{0.0f};
    float waitForSeconds = 0.1f;
    WalkDirection currentWalkSide = WalkDirection::none;
    WalkTypeEnum currentWalkType = WalkTypeEnum::Walk;
    std::function<void()> onWalkFinishAction;
    bool setToIdleAfterWalk = false;
    bool isWalking = false;
    bool isStuck = false;
    int stuckCount = 0;
    float targetMovementSpeed = 0;
    float currentStuckTime = 0;
    float timeSinceLastFlip = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The four scenes and the visit without the raccoon.
    void StartTrashcanJumpSequence1();
    void StartTrashcanJumpSequence2();
    void StartTrashcanJumpSequence3();
    void StartTrashcanJumpSequence4();
    void EmptySequence();

    void SetPetAlpha(float _value) override;
    float GetPetAlpha() override;
    engine::Transform& GetTransform() override { return transform(); }
    bool IsInTrashcan() const { return isInTrashcan; }

    void WalkToTarget(glm::vec3 _target, WalkTypeEnum _walkType, bool _setToIdleAfterWalk,
                      std::function<void()> _onFinishAction);
    void GoToTrashcanAndJumpIn(WalkTypeEnum _walkType);
    void GoToHouse(WalkTypeEnum _walkType, std::function<void()> _onFinish);
    void GoToRightFront(WalkTypeEnum _walkType, std::function<void()> _onFinish);
    void GoToMiddleFront(WalkTypeEnum _walkType, std::function<void()> _onFinish);
    void GoToLeftFront(WalkTypeEnum _walkType, std::function<void()> _onFinish);
    void ExecuteTrashcanJumpSequence();
    void SetToIdle();
    void SetToObstacle();
    void StopWalking();
    void ResetAgent();
    float GetSpeedByType(WalkTypeEnum _walkType) const;
    WalkTypeEnum GetRandomWalkType() const;
    const std::string& GetRandomReactionAnimName() const;
    void EnableBoneFollower(engine::SkeletonAnimation& _renderer);
    void DisableBoneFollower();
    void SetParent(engine::Transform& _parent);
    void ResetParent();
    void Pause();
    void Resume();
    void ResetBehaviour();
    void PlaceToRandomPosition();
    void WalkToRandomTarget();

    // The walk animation of a heading and gait: "sideWalk", "backRun", "frontCrawl".
    static std::string WalkAnimationName(WalkDirection _side, WalkTypeEnum _walkType);
    // The heading a velocity shows: mostly sideways is `side`, else away from the camera `back`, else `front`.
    static WalkDirection HeadingOf(glm::vec3 _velocity);

private:
    engine::Routine WalkRoutine(glm::vec3 _target);
    engine::Routine PlacementRoutine();
    void WalkStep();
    void TurnByVelocity();
    void CheckIfStuck();
    void UpdateWalkAnimation();
    void PushIdlePetsAside();
    void PlaceAt(const engine::Ref<engine::Object>& _spot);
    // The figure rises (or sinks, for a negative height) from where it is now.
    void Rise(float _height, float _duration, std::function<void()> _onDone);
    // A reaction with its sound, then `_onDone`.
    void React(std::function<void()> _onDone);

    engine::RoutineHandle walkRoutine_;
    float containerYaw_ = 0;
};
