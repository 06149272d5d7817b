// The room pet: one component per pet standing in a room, of a species class derived from it (cat, horse, bear).
// It holds the pet's data, its state machine, needs, hatching, ageing, sleep, bath and dirt, feelings, time away,
// movement, snapping and the shared registries of the room's pets; the species fill in the abstract operations.
// The bodies live in files by concern (pet_model, pet_states, pet_needs, pet_hatching, pet_ageing, pet_sleep,
// pet_bath, pet_feelings, pet_time_away, pet_idle, pet_walking, pet_pickup, pet_snapping, pet_closeup ...).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/time.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/curve.hpp"
#include "pets/animation_type.hpp"
#include "pets/animations_names.hpp"
#include "pets/breed.hpp"
#include "pets/meetup_interface.hpp"
#include "pets/pet_action.hpp"
#include "pets/pet_need.hpp"
#include "pets/pet_state.hpp"
#include "pets/stage.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class BoneFollower;
class BoxCollider;
class Camera;
class NavMeshAgent;
class NavMeshObstacle;
class Object;
class ParticleSystem;
class SkeletonAnimation;
class SortingGroup;
class TrackEntry;
struct Event;
class Transform;
}  // namespace engine
class AnimationsController;
class BallsMachineData;
class MiniBall;
class BathSponge;
class BirthdaySpot;
class ObjectDragController;
class ParticleLifetimeEvents;
class PetData;
class PetDragController;
class PetUiModule;
struct PetSnapshot;
struct PetNeedData;

namespace Pet {

class PetBehaviour : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public IMeetup,
                     public AnimatedPet {
public:
    using State = Pet::State;
    using Breed = Pet::Breed;
    using Species = Pet::Species;
    using Stage = Pet::Stage;
    using Feeling = Pet::Feeling;
    using Rotation = Pet::Rotation;

    // A room object near a dragged pet that offers one of the pet's states, with the object's drag controller.
    struct SnappingState {
        State state = State::Idling;
        engine::Ref<ObjectDragController> dragController;
    };

    // The offers a dragged pet has collected; the last one wins.
    class SnappingAction {
    public:
        std::vector<SnappingState> currentStates;

        // Removes the first offer of that state, then appends the new one.
        void AddSnappingState(State _state, engine::Ref<ObjectDragController> _dragController);
        void RemovePlacementState(State _state);
        void ResetSnappingState() { currentStates.clear(); }
        bool ShouldExecute() const { return !currentStates.empty(); }
        // The last offer's state and controller; asked only after ShouldExecute.
        State GetPlacementState() const { return currentStates.back().state; }
        engine::Ref<ObjectDragController> GetObjectDragController() const {
            return currentStates.back().dragController;
        }
    };

    // ---- Constants ----
    static constexpr int MAX_TUTORIAL_STEP = 7;
    static constexpr int MAX_CLOSE_UP_ACTIONS = 5;
    static constexpr int AGE_STEPS = 100;
    static constexpr float SLEEPY_ANIMATION_FREQUENCY = 15.0f;
    static constexpr float MIN_DISTANCE_TO_CANCEL_CLOSE_UP = 130.0f;
    static constexpr float BATH_SEQUENCE_STEP_DURATION = 3.0f;
    static constexpr float TIME_FOR_UNHAPPY_STATE = 15.0f;
    static constexpr float TIME_TO_EXIT_BATH = 10.0f;
    static constexpr float INTERACTION_WITH_PETS_COOLDOWN = 45.0f;
    static constexpr float IDLE_ACTION_COOLDOWN = 20.0f;
    static constexpr float WALKING_COOLDOWN = 10.0f;
    static constexpr float CLOSE_UP_COOLDOWN = 45.0f;
    static constexpr float MIN_VALUE_TO_SKIP_NEED = 0.5f;
    static constexpr float STOP_GROWING_WITH_NO_ACTION_IN = 120.0f;
    static constexpr float FLIP_MIN_TIME = 0.3f;
    static constexpr float FLIP_THRESHOLD = 0.25f;
    static constexpr float STUCK_TIMER = 0.3f;
    static constexpr float AGENT_STOPPING_DISTANCE = 0.1f;
    static constexpr float AGENT_RANDOMIZED_WALK_STOPPING_DISTANCE = 1.2f;
    static constexpr float DEFAULT_AGENT_ACCELERATION = 4.0f;
    static constexpr float MIN_ANIMATION_TIME_SCALE = 0.35f;
    static constexpr float CORGI_TELEPORT_CHANCE_ADULT = 0.85f;
    static constexpr float CORGI_TELEPORT_CHANCE_CHILD = 0.5f;
    static constexpr float GALAXY_CAT_FLY_MIN_DISTANCE = 4.5f;
    static constexpr float SNAP_REF_MAX_DISTANCE = 2.5f;
    static constexpr float SNAP_DURATION = 0.1f;
    static constexpr float SNAP_ARC_HEIGHT = 0.12f;
    // The sleep need's refill time while the species gives only a short nap.
    static constexpr float SHORT_SLEEP_REFILL_TIME = 10.0f;
    // The sleep need's refill time of a full sleep.
    static constexpr float FULL_SLEEP_REFILL_TIME = 1800.0f;
    static constexpr float DEFAULT_AGING_SPEED = 0.0008f;
    // Time away adds this share of the play-time growth, at most AWAY_AGE_LIMIT.
    static constexpr float AWAY_AGE_SHARE = 0.05f;
    static constexpr float AWAY_AGE_LIMIT = 0.1f;
    static constexpr float CHILD_TO_ADULT_AGE = 0.5f;
    static constexpr float FULL_ADULT_AGE = 0.99f;
    // Seconds after a completed meal, drink or sleep before the species may give its first-time experience.
    static constexpr float FIRST_ACTION_XP_DELAY = 0.5f;
    // A next need that runs down faster than this is passed over once when it was served early.
    static constexpr float SKIP_NEXT_NEED_MIN_RATE = 0.05f;
    static constexpr float DEFAULT_MIX_DURATION = 0.25f;
    static constexpr float RECENT_PICK_UP_TIME = 0.7f;
    static constexpr float MINI_BALL_DROP_DURATION = 0.668f;
    static constexpr float SNAP_GIFT_RETRY_DELAY = 0.3f;
    // How far below its cradle an egg's pet waits, so that its canvas stands just over the egg.
    static constexpr float EGG_CANVAS_DROP = 0.15f;
    // And this far in front of it, so that the canvas shows over the shelf.
    static constexpr float EGG_CANVAS_FORWARD = 1.0f;
    // But never higher than this, so that the canvas of an egg on a top shelf stays in the window.
    static constexpr float EGG_CANVAS_HIGHEST = 3.7f;

    // ---- Scene data ----
    Breed breed = Breed::tigerCat;
    Stage currentStage = Stage::Baby;
    State currentState = State::Hatching;
    std::vector<PetNeed> needs;
    std::vector<NeedsData> needsSequence;
    std::vector<PetAction> actions;
    float wanderingSpeed = 1.2f;
    float walkingSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float minDistanceToRun = 6.0f;
    // Total egg time in seconds.
    float hatchTime = 0;
    float agingSpeed = DEFAULT_AGING_SPEED;
    glm::vec2 xClampsWalk{-18.0f, 14.0f};
    glm::vec2 zClampsWalk{0.0f, 3.0f};
    glm::vec2 zClampsSpawn{0.5f, 2.5f};
    engine::Ref<AnimationsController> petAnimationsController;
    engine::Ref<AnimationsController> cradleAnimationsController;
    engine::Ref<AnimationsController> bathAnimationsController;
    engine::Ref<PetDragController> petDragController;
    engine::Ref<engine::ParticleSystem> heartParticles;
    engine::Ref<engine::Object> collidersHolder;
    engine::Ref<engine::Object> closeUpCol;
    engine::Ref<engine::Object> adultCol;
    engine::Ref<engine::Object> adultActionCol;
    engine::Ref<engine::Object> childCol;
    engine::Ref<engine::Object> childActionCol;
    // What the pet's eyes follow.
    engine::Ref<engine::Object> eyeConstraint;
    engine::Ref<engine::BoneFollower> boneFollower;
    engine::Ref<engine::AudioSource> petAudioSource;
    std::vector<engine::Ref<engine::BoneFollower>> collidersBoneFollowers;
    engine::Ref<PetUiModule> petUiModule;
    engine::Ref<engine::Object> babyStage;
    engine::Ref<engine::Object> kidAdultStage;
    engine::Ref<engine::Object> petsContainer;
    engine::Ref<engine::SortingGroup> sortingGroup;
    glm::vec3 arcadePosition{1.5f, 0.0f, 1.5f};
    float arcadeCameraX = 0;
    engine::Ref<engine::Camera> mainCam;
    float initialHeartParticlesEmission = 2;
    float actionHeartParticlesEmission = 8;
    float finalHeartParticlesEmission = 16;
    engine::Ref<engine::Object> cameraEyesTarget;
    engine::Ref<engine::Object> eyesTargetInFront;
    engine::Ref<AnimationsController> waterContainerAnimation;
    engine::Ref<AnimationsController> foodContainerAnimation;
    engine::Ref<engine::BoxCollider> bathClickCollider;
    engine::Ref<engine::BoxCollider> waterClickCollider;
    engine::Ref<engine::BoxCollider> foodClickCollider;
    engine::Ref<BathSponge> bathSponge;
    engine::Ref<engine::AudioSource> bathAudioSource;
    engine::Ref<engine::ParticleSystem> bathWaterParticles;
    engine::Ref<engine::ParticleSystem> bubblesParticleSystem;
    // Templates spawned at the pet when it hatches and when it becomes an adult.
    engine::Ref<engine::Object> hatchParticlesPrefab;
    engine::Ref<engine::Object> transitionParticlesPrefab;
    engine::Ref<engine::SkeletonAnimation> bathRenderer;
    engine::Ref<engine::SkeletonAnimation> podiumRenderer;
    engine::Ref<AnimationsController> podiumAnimationsController;

    // ---- Run-time data ----
    std::map<Rotation, glm::vec3> petRotations;
    std::map<Rotation, glm::vec3> collidersRotations;
    std::map<Rotation, glm::vec3> collidersScales;
    // Idle actions the idle choice may offer, each with its own start (true when it started); filled by the species.
    std::map<State, std::function<bool()>> idleActions;
    glm::vec2 idleAnimationsFrequencyRange{4.0f, 9.0f};
    glm::vec2 happyEmotionFrequencyRange{5.0f, 10.0f};
    glm::vec2 sadEmotionFrequencyRange{10.0f, 15.0f};
    glm::vec2 sadIdleAnimationFrequencyRange{15.0f, 20.0f};
    engine::AnimationCurve snapHeightCurve = DefaultSnapHeightCurve();
    engine::Ref<BirthdaySpot> assignedBirthdaySpot;
    bool ignoreGamePause = false;
    std::vector<std::string> originAttachments;
    std::vector<std::string> previewAttachments;
    AnimationsNames animNames;
    // Needs are held in `needs`, which keeps its size once the pet wakes; these point into it.
    PetNeed* currentNeed = nullptr;
    PetNeed* unlockedNeed = nullptr;
    engine::Ref<BallsMachineData> ballsMachineData;
    float curHatchTime = 0;
    float timeSinceLastIdleAction = 0;
    float dragFinishTime = 0;
    int currentNeedIndex = 0;
    float remainingStateTime = 0;
    float currentIdleAnimationWaitTime = 0;
    float currentMovementSpeed = 0;
    float timeSinceLastIdleAnimation = 15;
    float timeSinceLastHappyEmotion = 5;
    float timeSinceLastSadEmotion = 5;
    float timeSinceLastSadIdleAnimation = 30;
    float timeSinceLastSleepyAnimation = 30;
    float timeSinceLastCloseUp = 0;
    float timeSinceLastWalking = 0;
    float timerSkipValue = 0;
    float timePassedSinceDragging = 0;
    float timeSinceLastNeed = 0;
    float timeSinceLastBathAction = 0;
    float timeSinceLastInteractionWithPets = 15;
    float happyEmotionCurrentWaitTime = 0;
    float sadEmotionCurrentWaitTime = 0;
    float sadIdleAnimationCurrentWaitTime = 0;
    float curSleepTime = 0;
    float ageAlpha = 0;
    float timeSinceLastAction = 0;
    int closeUpInteractionsCount = 0;
    int bathSequenceStep = 0;
    int needsTweenId = 0;
    int bedPositionIndex = -1;
    int previousAgeStep = 0;
    int snappingTweenId = 0;
    bool hatchConfirmed = false;
    bool adultTransitionConfirmed = false;
    bool closeUpIsActive = false;
    bool bathSequenceIsActive = false;
    bool ignoreActionObjects = false;
    bool skipNextNeed = false;
    bool petIsTouchedInBath = false;
    bool isSpeaking = false;
    bool stateChanged = false;
    bool isInBed = false;
    bool dressUpEnabled = false;
    bool birthdayEnabled = false;
    bool canSetEmotion = true;
    bool dirt1Set = false;
    bool dirt2Set = false;
    bool dirt3Set = false;
    engine::Ref<ParticleLifetimeEvents> heartParticlesEvents;
    PetAction* currentAction = nullptr;
    PetNeed* nextNeedInList = nullptr;
    engine::Ref<PetBehaviour> petToInteractWith;
    engine::WallClock::TimePoint dressUpEnterTime{};
    engine::Ref<engine::TrackEntry> agingTrackEntry;
    State prevState = State::Hatching;
    SnappingAction snappingAction;
    Feeling currentFeeling = Feeling::Happy;
    std::string defaultSkin;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    glm::vec3 lastPos{0.0f};
    glm::vec3 posBeforeDressUp{0.0f};
    // The movement routines' short wait, in seconds.
    float waitForSeconds = 0.1f;
    engine::RoutineHandle walkAdjustmentCoroutine;
    engine::RoutineHandle walkCoroutine;
    engine::RoutineHandle placementCoroutine;
    engine::RoutineHandle needCoroutine;
    bool isWalking = false;
    bool isFlying = false;
    bool isStuck = false;
    bool wasRecentlyPickedUp = false;
    int stuckCount = 0;
    int walkAnimIndex = 1;
    float lastPickUpTime = 0;
    float targetMovementSpeed = 0;
    float currentStuckTime = 0;
    float timeSinceLastFlip = 0;
    float agentAcceleration = DEFAULT_AGENT_ACCELERATION;
    bool ageChangerActive = false;
    float ageChangerAlpha = 0;

    // ---- Shared registries of the room's pets ----
    static inline engine::Ref<PetBehaviour> selectedMiniGamePet;
    static inline std::map<std::string, float> takenCloseUpPositions;
    static inline std::vector<engine::Ref<PetBehaviour>> petsInRoom;
    static inline std::vector<State> occupiedStates;
    static inline bool adBeingShown = false;
    static inline int tutorialProgress = 0;
    // False until a room made its fresh lists (a scene without pets has none).
    static inline bool listsExist = false;

    // ---- Engine lifecycle (pet_model.cpp); the update's body is in pet_states.cpp ----
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- Virtual operations, in slot order ----
    // Touch handlers (pet_pickup.cpp).
    void OnPointerDown(engine::PointerEventData& _event) override;
    void OnPointerUp(engine::PointerEventData& _event) override;
    // The meetup interface (pet_idle.cpp).
    void StartMeetup() override;
    void SetRotationToLookAt(glm::vec3 _position) override;
    void MovePetToMeetupPos(glm::vec3 _position) override;
    void CancelPetInteraction() override;
    engine::Transform& GetTransform() override;
    // The wake and the start (pet_model.cpp); a species extends them and calls these first.
    void Awake() override;
    void Start() override;
    // What every species implements.
    virtual void UpdateTutorial() = 0;
    virtual bool TutorialFinished() = 0;
    // True when the pet sleeps the full timer, false for a short nap.
    virtual bool SetFullSleepTimer() = 0;
    virtual void CancelPetSpecificActions() = 0;
    virtual void CancelPetSpecificActionsOnDragging() = 0;
    virtual void CancelActionsOnObjectDrag(State _state) = 0;
    virtual bool StartPinataSequence() = 0;
    virtual bool StartMassagerSequence() = 0;
    virtual bool StartKickerSequence() = 0;
    virtual bool StartLanternSequence() = 0;
    virtual bool StartIceMachineSequence() = 0;
    virtual bool StartTrumpetSequence() = 0;
    virtual bool StartMouseHouseSequence() = 0;
    virtual bool StartHidingBushSequence() = 0;
    virtual bool StartFanSequence() = 0;
    virtual bool StartChimesSequence() = 0;
    virtual bool StartAskingBalloonMachineSequence() = 0;
    virtual bool StartBallsMachineSequence() = 0;
    virtual bool StartBalloonMachineSequence() = 0;
    virtual void CompleteArcadeAction() = 0;
    virtual bool CameBackFromMiniGame() = 0;
    virtual void SetTappingLearned() = 0;
    virtual void ActivatePettingTutorialHand() = 0;
    virtual void DisableTutorialHands() = 0;
    virtual void IncreaseTutorialStep() = 0;
    virtual void SetDraggingLearned() = 0;
    virtual void PrepareIdleActionsList() = 0;
    virtual void ExecutePinataSequence() = 0;
    virtual void ExecuteMassagerSequence() = 0;
    virtual void ExecuteKickerSequence() = 0;
    virtual void ExecuteLanternSequence() = 0;
    virtual void ExecuteIceMachineSequence() = 0;
    virtual void ExecuteTrumpetSequence() = 0;
    virtual void ExecuteMouseHouseSequence() = 0;
    virtual void ExecuteHidingBushSequence() = 0;
    virtual void ExecuteFanSequence() = 0;
    virtual void ExecuteChimesSequence() = 0;
    virtual void ExecuteAskingBalloonMachineSequence() = 0;
    virtual void ExecuteBallsMachineSequence() = 0;
    virtual void ExecuteBalloonMachineSequence() = 0;
    virtual void ExecuteMiniBallSequence() = 0;
    virtual bool CanSleepDuringTutorial() = 0;
    virtual void FinishWcSequence() = 0;
    virtual void PerformWcSequence() = 0;
    virtual void HandleArcadeAnimations() = 0;
    virtual std::vector<NeedsData>& GetNeedsSequence() = 0;
    virtual Species GetSpecies() const = 0;
    virtual void SetXpIfFirstAction(const std::string& _actionName) = 0;
    // Goes to sleep in bed (pet_sleep.cpp); a species may replace it.
    virtual void ExecuteSleepSequence();

    // ---- What the animation-name catalogue reads (pet_model.cpp) ----
    Breed GetBreed() const override { return breed; }
    Stage GetStage() const override { return currentStage; }
    std::vector<std::string> FilterAvailableAnimations(const std::vector<std::string>& _names) const override;

    // ---- Model: accessors and queries (pet_model.cpp) ----
    const std::string& GetDefaultSkin() const { return defaultSkin; }
    PetUiModule* GetUiModule() const;
    std::vector<PetNeed>& GetNeeds() { return needs; }
    const std::vector<PetNeed>& GetNeeds() const { return needs; }
    State GetCurrentState() const { return currentState; }
    State GetPrevState() const { return prevState; }
    // Seconds left in the egg.
    float GetHatchTime() const { return curHatchTime; }
    float GetTotalHatchTime() const { return hatchTime; }
    void SetCurrentNeedIndex(int _index) { currentNeedIndex = _index; }
    bool IsInBed() const { return isInBed; }
    void SetBirthdayEnabled(bool _enabled) { birthdayEnabled = _enabled; }
    static float GetRandomRange(glm::vec2 _range);
    void DisableSortingGroup();
    void EnableSortingGroup();
    void DisableBoneFollower();
    // The bed slot held while the pet lies in bed or still has sleep left; -1 for none.
    int GetBedPositionIndex() const;
    // Seconds of sleep left, never below 0.
    float GetSleepTime() const;
    // The index of the sequence entry that is due now: the counter less one, never below 0.
    int GetCurrentNeedIndex() const;
    // 1 - timeLeft / total egg time; 1 when the total is not positive.
    float GetHatchProgress(float _timeLeft) const;
    float GetSleepProgress();
    float GetAgeAlpha(bool _ignoreAgeChanger) const;
    PetNeed* GetNeed(State _state);
    const PetNeed* GetNeed(State _state) const;
    PetAction* GetAction(State _state);
    bool IsState(std::initializer_list<State> _states) const;
    bool WasState(std::initializer_list<State> _states) const;
    bool CurrentActionIs(std::initializer_list<State> _states) const;
    bool HasActiveNeed() const;
    bool HasNeed() const;
    bool ShouldResetParentAfterNeed() const { return currentState != State::Sleeping; }
    bool UnskippableAnimationPlaying() const;
    bool IsBaby() const { return currentStage == Stage::Baby; }
    bool IsAdult() const { return currentStage == Stage::Adult; }
    void SetParent(engine::Object& _parent);
    void ResetParent(bool _resetSorting);
    // In its bed a pet is drawn in the bed's own rig units, so that six sleepers fit the bed's six places; anywhere
    // else at the room's scale. Either over `_seconds`, or at once for 0; its bubbles and timers keep their size.
    void FitToBedScale(float _seconds);
    void FitToRoomScale(float _seconds);
    void EnableBoneFollower(engine::SkeletonAnimation& _renderer, const std::string& _boneName);
    void EnableUiModule();
    void DisableUiModule();
    void SetToIdleAnimation();
    // The stat under the pet object's name when it is non-zero, else under the breed's name.
    int GetStatByBreed(const std::string& _statName) const;
    void SetStatByBreed(const std::string& _statName, int _value) const;
    // What the saved record takes of the pet.
    PetSnapshot Snapshot() const;
    // Applies a loaded record, `_secondsAway` after the room's last save, in the record's order.
    void ApplySavedData(const PetData& _data, double _secondsAway);
    // A pet without a record: its egg and total egg time both become the shop's unlock time.
    void SetupNewPet(float _unlockTime);
    // At wake: the pet's saved record, applied with the time away; without one it is a new egg with the shop's egg
    // time for its breed, every placed room item forgets that it was properly placed, and the answer is false.
    bool LoadOwnRecord();
    void SetAttachments(const std::vector<std::string>& _attachments);
    // The skin name for a stage: breed name followed by "Child" or "Adult".
    std::string SkinName(Stage _stage) const;

    // Static queries over the room's pets, in registration order.
    static PetBehaviour* GetPetWithNeed(State _state);
    static bool AllPetsDoNotNeedAnything();
    static bool AllPetsAreSleeping();
    static bool IsTutorialPet(Breed _breed);
    static void InitializeStaticLists();
    // Forgets the lists (the room is gone).
    static void ClearStaticLists();
    static std::vector<PetBehaviour*> Pets();
    // Saves every room pet's record.
    static void SaveAllPets();

    // ---- State machine (pet_states.cpp) ----
    void SetState(State _state);
    void ExecuteState();
    void HandleAction();
    bool CanPerformAction(State _state);
    bool IsBusy() const;
    static bool IsNeverOccupied(State _state);
    void CancelActionAndSetToIdle(const std::string& _reason);
    void ResetState(bool _setToObstacle);
    void CancelAllActions();
    void ResetActions(bool _resetState, bool _allowToSetSleep);
    static void ResetRoomPetActions();
    // The frame's steps after the hatch check (pet_states.cpp).
    void UpdateStateTimer();
    // Adds or removes one entry of a state in the shared occupied list.
    static void AddOccupied(State _state);
    static void RemoveOccupied(State _state);
    static bool IsOccupied(State _state);

    // ---- Needs (pet_needs.cpp) ----
    void SetNextNeedStats(bool _initial);
    void DecreaseNeedsValues();
    void SetCurrentNeed();
    void UpdateNeedTag();
    // The need bubble's tap.
    void PerformNeedTagAction();
    // Starts serving the current state's action (the need routine).
    void IncreaseNeed();
    void FinishNeedIncrease(bool _skip);
    void SetNeeds(const std::vector<PetNeedData>& _needData);
    void SetAllStatsLock(bool _lock);
    // Cancels the need-refill tween.
    void CancelNeedsTween();
    // The drink or eat chain at a bowl.
    void PerformBowlSequence(bool _food);
    // Back from a bowl: its tap area and idle, then a free spot near it.
    void FinishBowlSequence(bool _food);
    // Seconds since the room's last save (0 outside a room).
    static double SecondsSinceRoomSave();

    // ---- Hatching (pet_hatching.cpp) ----
    void Hatch();
    void SetHatchConfirmed();
    void ReduceHatchTimeForAd(float _reduceBy);
    void ReduceHatchTime(bool _completed);
    // The skip of a watched ad: the time off the egg, and the rewarded ad reported.
    void ApplyHatchSkip();
    void SetHatchTime(float _hatchTime, double _timeSinceSave);
    // While an egg the pet waits at its cradle; hatched, it comes down to the floor below.
    void SitInCradle();
    void LeaveCradle();
    // Plays a copy of a one-shot effect of the pet (hatching, growing up) there.
    static void PlayBurst(const engine::Ref<engine::Object>& _burst, glm::vec3 _at);

    // ---- Ageing (pet_ageing.cpp) ----
    void UpdateAgeAlpha(bool _skipAgeCheck);
    void SetAgeAlpha(float _ageAlpha, int _age);
    void StartBirthday();
    void SetAdultTransitionConfirmed();
    // Restarts "06age" on its track with the given blend.
    void PlayAgeBlend(float _alpha);

    // ---- Sleep (pet_sleep.cpp) ----
    void SetupSleepState();
    bool SetToSleepIfNeeded();
    void SetSleepTime(float _sleepTime, double _timeSinceSave);
    void SetBedPositionIndex(int _index);
    void FreeBedSlot();
    void JumpOutOfBedAndFinishSleeping();
    void EnableBedBoneFollower();
    void SetSleepSortingOrder();
    void ResetSleepSortingOrder();
    void RepositionSleepingUI();
    void ReduceSleepTimeForAd(float _reduceBy);
    void ReduceSleepTime(bool _completed);
    void ReduceSleepTimeBy(float _seconds);
    // The wake-up after a full sleep need: a wake-up animation, then out of bed.
    void WakeUp();

    // ---- Bath and dirt (pet_bath.cpp) ----
    void StartBath();
    void PerformBathSequence();
    void ChangeBathSequenceStep();
    void FinishBath();
    void UpdateDirt();
    void HandleDirtActiveStateEvents(engine::TrackEntry& _entry, const engine::Event& _event);
    void HandleSqueakEvent(engine::TrackEntry& _entry, const engine::Event& _event);
    void ResetDirt();

    // ---- Feelings (pet_feelings.cpp) ----
    void SetFeeling();
    void SetEmotion(bool _enableSettingEmotion);
    void SetEmotion(const std::string& _name);
    void SetReactionEmotion();
    void SetRandomHappyEmotion(bool _resetTimer);
    void SetRandomSadEmotion(bool _resetTimer);

    // ---- Time away, mini-game pet and developer hooks (pet_time_away.cpp) ----
    // Every room pet's timers after a stretch in which none ran (time away, an ad).
    static void UpdateTimersBy(double _seconds);
    // This pet's timers alone, after a stretch in which only its own stood still (a wardrobe visit).
    void CatchUpTimersBy(double _seconds);
    static std::pair<std::string, std::string> GetMiniGamePetNameAndSkin();
    std::string GetMiniGameSkinName() const;
    static void TestForceHatch();
    static void TestEndSleep();
    static void TestRandomizeWalk();
    static void TestAskNeed();
    static void TestRemoveNeeds();
    static void TestIncreaseAge();
    static void TestSetToChild();
    static void TestSetToAdult();
    static void TestSetAgeAlpha(float _ageAlpha);
    void TestWakeupFromSleep();
    void TestIgnoreAgeUpdate() { ageChangerActive = true; }
    void TestSetAge(float _ageAlpha);
    void SetToChild();
    void SetToAdult();
    // Installs the room's answers to the shell's pet seams, and takes them back.
    static void InstallRoomHooks();
    static void RemoveRoomHooks();

    // ---- Idle life and close-up (pet_idle*.cpp, pet_closeup.cpp) ----
    void ChooseIdleAction();
    bool StartWalkingSequence();
    void RandomizeWalkTarget(glm::vec2 _overrideClampX = glm::vec2(0.0f), glm::vec2 _overrideClampZ = glm::vec2(0.0f));
    bool StartCloseUpSequence(bool _ignoreRequirements);
    glm::vec3 GetCloseUpPosition();
    void PerformCloseUp();
    void CancelCloseUp();
    PetBehaviour* FindPetToInteractWith();
    bool StartInteractingWithPets();
    void MovePetToTarget(glm::vec3 _position, bool _changeState, bool _changeAccelerate);
    void PlayIdleAnimation();
    void ExecuteIdleSpecialAnimation();
    void UpdateEyesTarget();

    // ---- Walking and navigation (pet_walking*.cpp) ----
    void WalkToTarget(glm::vec3 _target, float _stoppingDistance);
    void UpdateAgentDestination(glm::vec3 _target);
    void StopWalking(bool _setToObstacle);
    bool IsPetWalking() const { return isWalking || isFlying; }
    void ResetAgent();
    void SetToObstacle();
    void DisableObstacle();
    void DisableAgent();
    void SetAgentAcceleration(float _value);
    void PrepareAgentForAction();
    void Walk();
    void WalkTargetReached();
    bool EnsureTargetReachedIsCorrect(float _targetMagnitude);
    float CalculateDistanceFromTarget();
    float CalculateDistanceFromTarget(glm::vec3 _position);
    void CancelActionAfterWalk(float _magnitude, float _targetMagnitude);
    Rotation GetCurrentRotation() const;
    void SetRotation(Rotation _rotation);
    void SetRotationByVelocity();
    // currentMovementSpeed from the agent's velocity this frame.
    void SetCurrentSpeed();
    void SetEyesTarget();
    void AnimateMovementToPosition(glm::vec3 _target, bool _startWalkAnimation, std::function<void()> _onFinish);
    void CancelPositionAdjustment();
    void SimulateMovementInFixedDuration(float _duration, glm::vec3 _targetPosition);
    void SimulateMovementInFixedDuration(float _duration, engine::Object& _targetTransform);
    void SimulateJumpAnimation(float _durationVertical, float _durationHorizontal, engine::Object& _boneTransform,
                               glm::vec3 _targetPosition);
    void JumpIntoBedAfterWalking();
    void FindAvailablePositionAfterSequence(bool _changeStateToAnimating, std::function<void()> _onFinish);
    void FindAvailablePositionAfterSequence(float _xRandomOffsetFrom, float _xRandomOffsetTo,
                                            bool _changeStateToAnimating, std::function<void()> _onFinish);
    void FindAvailablePositionAfterSequence(float _xRandomOffsetFrom, float _xRandomOffsetTo, float _zOffset,
                                            bool _changeStateToAnimating, std::function<void()> _onFinish);
    void AnimateWalkToAvailablePosition(bool _resetToIdle, std::function<void()> _onFinish);
    void MovePetsThatAreTooClose();
    void SetPosition(glm::vec3 _position);
    void StopWalkCoroutine();
    void SetWalkingClampsX(glm::vec2 _clamps) { xClampsWalk = _clamps; }

    // ---- Pick-up, placement and snapping (pet_pickup*.cpp, pet_snapping.cpp) ----
    void OnPetPickUp(bool _isAgentStopped);
    void PerformDragging();
    void PlacePetToAvailableSpot(bool _waitForOtherCollisions);
    void CancelPlacement();
    void MakeSpaceForNewCradle();
    void SetRandomPosition();
    void EnableActiveColliders(bool _enable);
    void AddSnappingState(State _state, engine::Ref<ObjectDragController> _objectDragController);
    void RemoveSnappingState(State _state);
    void ResetSnappingState();
    void SnapToAction();
    void ExecuteMidSnapActions(PetAction* _petAction);
    void FinishSnapping(State _actionState);
    void AfterSnappingActions(State _actionState);
    void CancelSnappingTween();
    void ResetSnappingAction();
    bool CanMultiplePetsPerformAction(State _state) const;
    void SetIgnoreActionObjects(float _duration);
    bool GetIgnoreActionObjects() const { return ignoreActionObjects; }
    static void StopDragging();
    static void RemovePetFromArcade();

    // ---- Toy plays (pet_toy_play.cpp) ----
    // Lets the player drag the pet, or not, while a play runs.
    void SetDragAllowed(bool _allowed);
    // The pet's own animation on the body track, then `_then` once, when it ends or something else takes the track,
    // and only while the pet is still in the play it started: a cancel has already freed it.
    void PlayThen(const std::string& _animation, std::function<void()> _then);
    // The toilet: the pet sits on its bone "placeholder", drawn with it, facing right until the event "flip" of its
    // own animation turns it round; getting off it steps forwards and walks to a free spot, idling there.
    void SitOnToilet(AnimationsController* _toilet, engine::SkeletonAnimation* _toiletSkeleton,
                     engine::Object* _toiletGroup);
    // On the event "flip" the pet turns left and stops listening.
    void HandleFlipEvent(const engine::Event& _event);
    void LeaveToilet(float _stepForward);
    // Released by the mini-games panel: the pet turns right and strolls to a free spot a sideways step of
    // `_xOffsetFrom` to `_xOffsetTo` from the arcade, held and without its canvas until it is there, then idles.
    void ReturnFromArcade(float _xOffsetFrom, float _xOffsetTo);

    // ---- Mini ball (pet_mini_ball.cpp): the balls machine's press and the balls a grown cat or bear chases ----
    bool StartBallsMachineImplementation();
    void ExecuteBallsMachineImplementation();
    // Asked by a new ball that no pet was given: a free grown pet claims it and runs after it.
    bool TryToPlayWithMiniBall(glm::vec3 _ballAproxFallPosition, MiniBall& _miniBall);
    void PlayWithMiniBall(glm::vec3 _ballAproxFallPosition, MiniBall& _miniBall);
    void ExecuteMiniBallSequenceImplementation();
    void ExecuteDropMiniBallSequence(bool _resetToIdleState);
    // The carrying time is over: the idle choice drops the ball next.
    void AutoDropMiniBall();
    bool WantsToDropMiniBall() const;
    bool HasMiniBall() const;
    static float GetMiniBallDropDuration() { return MINI_BALL_DROP_DURATION; }
    bool ShouldDropMiniballBeforeSequence() const;
    void ResetMiniBallParams();
    void RemoveAssignedMiniBall();
    // The machine's press broken off: the machine is free and draggable again, the pet's canvas shows, no ball.
    void CancelBallsMachinePlay();

    // ---- Wardrobe (pet_dressup.cpp): the pet's side of a visit ----
    // The wardrobe takes the pet out of room life: it stands still, shows no UI and cannot be dragged.
    void PrepareForDressUp();
    void RemoveFromAction(bool _allowToSetSleep);
    // Runs from `_initPos` onto the podium at `_pos` and hops on; `_side` is "left" or "right".
    void SelectForDressUp(glm::vec3 _initPos, glm::vec3 _pos, const std::string& _side);
    // Hops off the podium and runs to `_pos`, then waits at `_returnPos`.
    void DeselectFromDressUp(glm::vec3 _pos, glm::vec3 _returnPos, const std::string& _side);
    // Back where it stood before the visit, and into room life again.
    void ReturnFromDressUp();
    void ReturnToAction(bool _randomizePos);
    // Drops what it only tried on: the preview list becomes a copy of the worn list.
    void ResetPreviewAttachments();
    const std::vector<std::string>& GetOriginAttachments() const { return originAttachments; }
    std::vector<std::string>& GetOriginAttachments() { return originAttachments; }
    std::vector<std::string>& GetPreviewAttachments() { return previewAttachments; }
    // Puts the worn clothes on over the pet's present skin, when the room has a wardrobe to dress it.
    void PutOnClothes();
    // The skin of the pet's stage becomes its default, with its worn clothes put on over it (a hatched pet's start).
    void WearStageSkin();

    // ---- Special breeds (pet_invisibility.cpp, pet_teleport.cpp, pet_flight.cpp) ----
    // The special bear's idle trick: refused while it is invisible or needs something.
    bool StartInvisibilityTransition();
    // The trick itself; any other pet that enters the state goes back to idling.
    void ExecuteInvisibilityTransition();
    void ExecuteInvisibilitySpecialIdle();
    void HandleInvisibilityEvents(engine::TrackEntry& _entry, const engine::Event& _event);
    // The special bear becomes visible when its time is up or its state asks for it; other pets do nothing.
    void DisableInvisibilityIfNeeded();
    // The special bear becomes visible at once; other pets do nothing.
    void DisableInvisibility();
    // The special cat's teleport to the given depth.
    void PerformTeleportCoroutine(float _targetZ);
    // The special horse's flight: a grown horse flies any far walk, a foal only when it needs nothing.
    bool CanFly(glm::vec3 _target) const;
    // Takes off towards the target: answers the seconds the take-off lasts; the walk starts after them.
    float TakeOff(glm::vec3 _target);
    // Comes down where the flight ended, then arrives as a walk does.
    void Land();
    // The special horse's flight particles stop; other pets do nothing.
    void StopFlyingEffects();

private:
    static engine::AnimationCurve DefaultSnapHeightCurve();
    engine::Routine NeedRoutine();
    engine::Routine WalkRoutine(glm::vec3 _target);
    engine::Routine PlacementRoutine(bool _waitForOtherCollisions);
    engine::Routine PositionAdjustmentRoutine(glm::vec3 _target, bool _startWalkAnimation,
                                              std::function<void()> _onFinish);
    engine::Routine TeleportRoutine(float _targetZ);
    void ListenToInvisibilityEvents(bool _listen);
    engine::Connection invisibilityEvents_;
    void RegisterInRoom();
    void UnregisterFromRoom();
    void PlayRefusal();
    // The talk of two pets that met: the speaker leads, the partner answers.
    void Converse();
    // A restored sleep's seconds left, kept until the pet lies down again.
    float restoredSleep_ = 0;
    int rootScaleTweenId_ = 0;
    float uiWorldScale_ = 0;
    void ScaleRootTo(glm::vec3 _localScale, float _seconds);
    void KeepUiScale();
    bool ApplyPausedTweens(bool _paused);
    bool tweensPaused_ = false;
    // The need a meal, drink or wash is filling, and its value before; a refill cut short gives that value back.
    PetNeed* refillingNeed_ = nullptr;
    float valueBeforeRefill_ = 0;
    bool registered_ = false;
    bool firstActionXpPending_ = false;
    // The pet's look with the ball of that colour in its mouth, and its own look again.
    void ShowMiniBallInMouth(int _attachmentIndex);
    void RestoreWornLook();
    void ListenToSqueak(bool _listen);
    engine::Connection squeakConnection_;
    engine::Connection toiletFlipConnection_;
};

}  // namespace Pet
