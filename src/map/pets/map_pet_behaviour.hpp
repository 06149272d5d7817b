// A pet figure on the map: a light brain of its own beside the room pet. It reads the pet's saved record once to
// know whether the pet shows at all (owned, hatched, not asleep in its room), how grown it is and what it wears, then
// picks random states on a timer: it idles, roams the map's floor, and as a grown pet walks over to another one for a
// short talk. The special cat teleports, the special horse flies long ways and the special bear turns invisible. It
// never changes the pet's needs or timers and saves nothing.
#pragma once

#include "engine/core/component.hpp"
#include "map/map_walkable.hpp"
#include "map/pets_action_manager.hpp"
#include "pets/breed.hpp"
#include "pets/meetup_interface.hpp"
#include "pets/pet_data.hpp"

#include <glm/glm.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class NavMeshAgent;
class NavMeshObstacle;
class Object;
class TrackEntry;
}  // namespace engine
class AnimationsController;
class PetUiModule;

class MapPetBehaviour : public engine::Component, public IMapPet, public IMeetup {
public:
    enum class MapPetState {
        PerformingAction = 0,
        Idling = 1,
        Roaming = 2,
        Zoomies = 3,
        TransitionToInvisibility = 4,
        WalkingToAction = 5,
    };
    enum class MapPetAction { None = 0, InteractWithPets = 1 };

    static constexpr float FLIP_MIN_TIME = 0.3f;
    static constexpr float FLIP_THRESHOLD = 0.1f;
    static constexpr float STUCK_TIMER = 0.3f;
    static constexpr float AGENT_STOPPING_DISTANCE = 0.1f;
    static constexpr float MIN_ANIMATION_TIME_SCALE = 0.35f;
    static constexpr float DEFAULT_ACCELERATION = 4.0f;
    static constexpr float FLY_MIN_DISTANCE = 3.8f;
    static constexpr float CORGI_TELEPORT_CHANCE_ADULT = 0.5f;
    static constexpr float CORGI_TELEPORT_CHANCE_CHILD = 0.3f;
    static constexpr int AGE_STEPS = 100;
    // Stuck findings (one each STUCK_TIMER without moving) after which a walk ends where the pet stands.
    static constexpr int GIVE_UP_STUCK_FINDINGS = 10;

    // Set by the scene.
    Pet::Breed breed = Pet::Breed::tigerCat;
    Pet::Species species = Pet::Species::cat;
    MapPetState currentState = MapPetState::Idling;
    MapPetState prevState = MapPetState::Idling;
    glm::vec2 stateChangeTimerRange{4.0f, 9.0f};
    float actionCooldown = 20.0f;
    engine::Ref<engine::Object> kidAdultStageContainer;
    engine::Ref<engine::Object> kidAdultStage;
    engine::Ref<engine::Object> kidClickCollider;
    engine::Ref<engine::Object> adultClickCollider;
    engine::Ref<AnimationsController> petAnimationsController;
    engine::Ref<engine::AudioSource> petAudioSource;
    engine::Ref<PetUiModule> petUiModule;
    float wanderingSpeed = 1.2f;
    float walkingSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float minDistanceToRun = 6.0f;
    float speedModifier = 1.6f;
    float accelerationModifier = 2.0f;
    // The room's growth rate of its pets' age blend in play; time away from the room grows it by a share of that.
    float agingSpeed = 0.0008f;

    bool isAdult = false;
    bool initialized = false;
    bool idleAnimFinishedPlaying = true;
    bool performingSpecialAction = false;
    int previousAgeStep = 0;
    float ageAlpha = 0;
    float timerToNextState = 0;
    float currentActionCooldown = 0;
    std::string skinName;
    std::optional<PetData> petData;
    MapPetAction currentAction = MapPetAction::None;
    bool isSpeaking = false;
    engine::Ref<MapPetBehaviour> petToInteractWith;
    PetsActionManager::WalkBounds walkBounds;
    PetsActionManager::WalkBounds spawnBounds;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    glm::vec3 lastPos{0.0f};
    float waitForSeconds = 0.1f;
    engine::Ref<engine::TrackEntry> agingTrackEntry;
    bool isWalking = false;
    bool placedOnMap = false;
    bool isStuck = false;
    int stuckCount = 0;
    float targetMovementSpeed = 0;
    float currentStuckTime = 0;
    float timeSinceLastFlip = 0;
    float currentMovementSpeed = 0;
    std::string walkAnim;
    std::string runAnim;
    // Set while the special horse is in the air.
    bool isFlying = false;

    void Start() override;
    void Update() override;

    // The record exists and the egg has hatched / is still waiting in its cradle.
    bool IsHatchedStage() override;
    bool IsCradleStage() override;
    float GetAgeAlpha() override;
    std::string GetSkin() override;
    // The integer stat of this figure ("<object>_<stat>") when it is set, else the breed's ("tigerCat_<stat>").
    int GetStatByBreed(const std::string& _statName) const;
    std::string GetBreedString() override { return BreedName(); }
    std::string BreedName() const;
    Pet::Breed GetBreed() const { return breed; }
    MapPetAction GetCurrentAction() const { return currentAction; }
    bool IsAdult() override { return isAdult; }
    // Talking, walking to a talk, turning invisible or in the middle of a teleport or a flight.
    bool IsBusy() override;
    bool IsState(std::initializer_list<MapPetState> _states) const;
    void SetToRoaming();
    void SetToZoomies();
    void SetToSpecificIdle(const std::string& _animationName);
    // The worn clothes, read afresh from the record; empty without one.
    std::vector<std::string> GetOriginAttachments() const;
    void SetActiveClickColliders(bool _value);
    void SetCorrectFlipDirection(glm::vec3 _position) { SetRotationToLookAt(_position); }

    // Walkers fade when the camera dives into a house.
    void SetPetAlpha(float _value) override;
    float GetPetAlpha() override;

    // Meetups.
    void StartMeetup() override;
    void SetRotationToLookAt(glm::vec3 _position) override;
    void MovePetToMeetupPos(glm::vec3 _position) override;
    void CancelPetInteraction() override;
    engine::Transform& GetTransform() override { return transform(); }
    // A partner chose this pet: it drops what it was walking to and waits for its walk to the meeting point.
    void PrepareToInteract(MapPetBehaviour& _initiator);

    // The developer's testers: a walk to a random point between two corners (x and z between theirs, at the pet's own
    // height); and an end to the pet's meetup that sets it roaming (the target is not used).
    void StartWalk(glm::vec3 _from, glm::vec3 _to);
    void StartWalk(glm::vec3 _target);

    // The age blend the pet has now in its room: the saved one grown by the time since the room was saved, as the
    // room grows it when it opens; a child waits at the birthday's mark. The age track follows each step of 0.01.

private:
    friend class MapPetBehaviourTest;

    bool SetPetData();
    void Initialize();
    void ExecuteRandomState();
    void SetState(MapPetState _state);
    void ExecuteState(bool _randomizeAction);
    void SetToRandomIdle();
    void SetToIdle(bool _resetState);
    // Loops an idle on the body's track without touching the state.
    void SetToSpecificIdleLoop(const std::string& _animationName);
    void StartRoaming();
    void StartZoomies();
    glm::vec3 GenerateRandomWalkTarget() const;
    void PlaceAtRandom();
    // Of a few random spots in the spawn box, the one farthest from the pets already placed on the map, so that the
    // pets start spread over the meadow rather than heaped where chance put them.
    glm::vec3 SpreadSpawnPoint() const;
    // The wardrobe rebuilds the figure's look from its skin and the clothes its record lists.
    void PutOnClothes();
    engine::Routine PlacePetToAvailableSpot();

    // Walking (map_pet_walking.cpp).
    void MoveToTarget(glm::vec3 _target);
    void StartWalkRoutine(glm::vec3 _target);
    engine::Routine WalkRoutine(glm::vec3 _target);
    void WalkStep();
    void TurnByVelocity();
    void CheckIfStuck();
    void UpdateMovingAnimation();
    void OnTargetReached();
    void StopWalking(bool _setToObstacle);
    void ResetAgent();
    void Flip(float _yaw);
    float Yaw() const;

    // The special breeds (map_pet_tricks.cpp).
    void Teleport();
    void FlyTo(glm::vec3 _target);
    void LandFlight();
    void StopFlyingEffects();
    void TransitionToInvisibility();
    void ListenToInvisibilityEvents();
    void AskToEndInvisibility();

    // Meetups (map_pet_meetup.cpp).
    void StartNewAction(bool _randomizeAction);
    void InteractWithPets();
    void FinishTalk();
    void CancelMeetup(bool _setToIdle);

    // The age blend the room saved in the record (a child held below its birthday mark).
    float RoomAgeAlpha(const PetData& _record) const;
    void PlayAgeBlend();

    engine::RoutineHandle walkRoutine_;
    // Seconds since the pet's room was saved, when the map started, and seconds on the map since.
    engine::RoutineHandle placeRoutine_;
    glm::vec3 walkTarget_{0.0f};
    // Yaw of the figure's container: 0 faces lower x, 180 higher x.
    float containerYaw_ = 0;
};
