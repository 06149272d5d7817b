// The room pet's wake and start, its registration in the room and the small queries other parts of the game ask.
#include "pets/pet_behaviour.hpp"

#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/particle_lifetime_events.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace Pet {

namespace {

// Both Start and InitializeStaticLists read the saved step under this key, so they have to share
// one spelling.
constexpr const char* kTutorialProgressStat = "tutorial_progress";
// Upper share of a cooldown that a pet's timers may start with: for a cooldown of 10 the start
// value lies between 0 and 8.
constexpr float kIdleActionStagger = 0.8f;
constexpr int kWalkLimitTutorialStep = 6;
constexpr float kTutorialWalkLimit = 11.0f;
constexpr float kWalkLimit = 14.0f;
// Seconds in which a pet taken out of its bed grows back to the room's size.
constexpr float kRoomScaleSettle = 0.3f;

}  // namespace

// Registering comes first, so the pet is in the room's list before the rest of the set-up. The
// enable call that follows finds the entry and adds no second one.
void PetBehaviour::Awake() {
    RegisterInRoom();
    // hatchTime keeps its previous value when there is no game manager or the settings hold no
    // entry for the breed. GetHatchProgress reads a time of 0 as finished.
    if (GameManager* game = GameManager::instance())
        if (const PurchasableInfoSO* info = game->GetCurrentGameSettings().Find(breed))
            hatchTime = float(info->GetUnlockTime());
    animNames = AnimationsNames{};
    snappingAction = SnappingAction{};
    agent = object().GetComponent<engine::NavMeshAgent>();
    obstacle = object().GetComponent<engine::NavMeshObstacle>();
    if (agent) agent->acceleration = DEFAULT_AGENT_ACCELERATION;
}

// Order matters here: timers, names and saved flags are set first, then cradle, hatching and sleep
// settle the pet's state, and the obstacle, the needs and the final position are chosen from that
// state.
void PetBehaviour::Start() {
    if (waterContainerAnimation) waterContainerAnimation->DisableAudioSources();
    if (foodContainerAnimation) foodContainerAnimation->DisableAudioSources();
    animNames.UpdateNames(*this);
    // PlacementRoutine waits this long for the agent to settle the pet, so it has to be set before
    // SetRandomPosition at the end starts that routine.
    waitForSeconds = 0.1f;

    petRotations = {{Rotation::Left, {25, 0, 0}}, {Rotation::Right, {-25, 180, 0}}};
    collidersRotations = {{Rotation::Left, {-25, 0, 0}}, {Rotation::Right, {-25, 180, 0}}};
    // Without a holder a scale of 1 stands in, so both directions still get an entry.
    glm::vec3 scale = collidersHolder ? collidersHolder->transform().localScale() : glm::vec3(1.0f);
    // Facing right mirrors the colliders by negating x alone: a holder scale of (2, 1, 1) gives
    // (-2, 1, 1).
    collidersScales = {{Rotation::Left, scale}, {Rotation::Right, {-scale.x, scale.y, scale.z}}};

    // Each pet draws its own starting values, so pets that start together do not hold the same
    // timers.
    timeSinceLastIdleAction = engine::random::Range(0.0f, kIdleActionStagger) * IDLE_ACTION_COOLDOWN;
    timeSinceLastWalking = engine::random::Range(0.0f, kIdleActionStagger) * WALKING_COOLDOWN;
    timeSinceLastCloseUp = engine::random::Range(0.0f, kIdleActionStagger) * CLOSE_UP_COOLDOWN;

    if (heartParticles) {
        ParticleLifetimeEvents* events = heartParticles->object().GetComponent<ParticleLifetimeEvents>();
        // An existing component is reused, so the particles do not end up with two.
        if (!events) events = &heartParticles->object().AddComponent<ParticleLifetimeEvents>();
        heartParticlesEvents = events;
    }
    PrepareIdleActionsList();
    canSetEmotion = true;
    walkAnimIndex = 1;
    currentIdleAnimationWaitTime = engine::random::Range(0.0f, idleAnimationsFrequencyRange.y);

    // GetStatByBreed gives 0 when nothing is saved, so a missing entry counts as not confirmed.
    hatchConfirmed = GetStatByBreed("hatch_confirmed") == 1;
    adultTransitionConfirmed = GetStatByBreed("adult_transition_confirmed") == 1;
    // The step is shared by all pets, so each pet's start refreshes it for the whole room. It has
    // to be current before the walk limit and the mini game check below read it.
    tutorialProgress = SavedStats::GetStat(kTutorialProgressStat, 0);

    if (petAnimationsController) {
        petAnimationsController->InitializeSkeleton();
        PlayAgeBlend(ageAlpha);
    }
    // When the full sleep timer does not apply, sleep gets the short refill time, the same choice
    // GetSleepProgress makes.
    if (!SetFullSleepTimer())
        if (PetNeed* sleep = GetNeed(State::Sleeping)) sleep->SetTotalRefillTime(SHORT_SLEEP_REFILL_TIME);

    // These three calls settle whether the pet is hatching or asleep. The lines below read
    // currentState and would decide on an outdated state if they ran earlier.
    SitInCradle();
    Hatch();
    SetToSleepIfNeeded();
    if (currentStage != Stage::Baby) SetToObstacle();
    // A pet still hatching after the tutorial does not start its needs yet, while one hatching
    // during the tutorial does. Passing true charges the time since the room was saved to the due
    // need.
    if (!(currentState == State::Hatching && TutorialFinished())) SetNextNeedStats(true);
    // The sparkle loops on track 8, apart from the idle animation on track 0, so the two can play
    // together.
    if (breed == Breed::specialHorse && currentStage != Stage::Baby && petAnimationsController)
        petAnimationsController->SetAnimation("08sparkle", 8).SetLoop(true);
    // The right end of the walk range is 11 below step 6 and 14 from step 6 on. SetRandomPosition
    // draws x from this range, so the limit is set before it.
    xClampsWalk.y = tutorialProgress < kWalkLimitTutorialStep ? kTutorialWalkLimit : kWalkLimit;

    if (CameBackFromMiniGame()) {
        if (tutorialProgress == 4) IncreaseTutorialStep();
        ScenesManagement* scenes = ScenesManagement::instance();
        // Several pets may start on the return from a mini game; the one whose object name was
        // stored for that game goes on to the ad and the arcade ending.
        if (scenes && scenes->miniGamePetName == object().name()) {
            const auto& location = Norvale::AdLocation::KEYWORD_BETWEEN_SCENES;
            // ShowAd stands last in the chain, so an ad is requested once every other condition
            // holds. The flag and the event follow only when it returns true.
            if (Norvale::AdServices::CanShowAd(location) && TutorialFinished() && !adBeingShown &&
                GameManager::showInterstitials && Norvale::AdServices::ShowAd(location, nullptr)) {
                adBeingShown = true;
                GoogleEventsManager::SendCustomEvent("Ads", "Interstitial", "after_mini_games");
            }
            if (!isInBed) {
                if (CameraMovementController* camera = CameraMovementController::instance()) {
                    // Just x changes, so the camera keeps its height and depth.
                    glm::vec3 at = camera->transform().position();
                    camera->transform().SetPosition({arcadeCameraX, at.y, at.z});
                }
                transform().SetPosition(arcadePosition);
                CompleteArcadeAction();
                stateChanged = false;
                // Leaving here keeps SetRandomPosition from moving the pet away from its arcade
                // position.
                return;
            }
        }
    }
    // Babies and sleepers keep the place that the cradle and sleep steps gave them.
    if (currentStage != Stage::Baby && currentState != State::Sleeping) SetRandomPosition();
}

// OnDisable takes the pet off the list, so enabling it again has to put it back.
void PetBehaviour::OnEnable() {
    RegisterInRoom();
}

void PetBehaviour::OnDisable() {
    UnregisterFromRoom();
}

void PetBehaviour::OnDestroy() {
    UnregisterFromRoom();
    // The selection is shared by all pets, so it is cleared only when it points at this one.
    if (selectedMiniGamePet == this) selectedMiniGamePet = nullptr;
}

// A second entry would make Pets() return the pet twice and raise the pet count from which
// SetNextNeedStats lengthens the needs.
void PetBehaviour::RegisterInRoom() {
    for (const engine::Ref<PetBehaviour>& pet : petsInRoom)
        if (pet == this) return;
    petsInRoom.emplace_back(this);
}

// References whose pet is gone are swept out in the same pass.
void PetBehaviour::UnregisterFromRoom() {
    std::erase_if(petsInRoom, [this](const engine::Ref<PetBehaviour>& pet) { return pet == this || !pet; });
}

// Keeps the order of the given names. Without an animations controller nothing counts as available
// and the result is empty.
std::vector<std::string> PetBehaviour::FilterAvailableAnimations(const std::vector<std::string>& _names) const {
    std::vector<std::string> found;
    if (!petAnimationsController) return found;
    for (const std::string& name : _names)
        if (petAnimationsController->AnimationExists(name)) found.push_back(name);
    return found;
}

PetUiModule* PetBehaviour::GetUiModule() const {
    return petUiModule.get();
}

float PetBehaviour::GetRandomRange(glm::vec2 _range) {
    return engine::random::Range(_range.x, _range.y);
}

void PetBehaviour::DisableSortingGroup() {
    if (sortingGroup) sortingGroup->SetEnabled(false);
}

void PetBehaviour::EnableSortingGroup() {
    if (sortingGroup) sortingGroup->SetEnabled(true);
}

void PetBehaviour::DisableBoneFollower() {
    if (boneFollower) boneFollower->SetEnabled(false);
}

int PetBehaviour::GetBedPositionIndex() const {
    // A sleeper the wardrobe or the party took out of bed keeps its slot while its sleep lasts.
    return isInBed || curSleepTime > 0 ? bedPositionIndex : -1;
}

float PetBehaviour::GetSleepTime() const {
    return std::max(0.0f, curSleepTime);
}

// SetNextNeedStats moves the counter on once it has started a need, so the due entry lies one
// behind: a counter of 3 gives 2. A counter of 0 stays 0.
int PetBehaviour::GetCurrentNeedIndex() const {
    return std::max(0, currentNeedIndex - 1);
}

// With a hatch time of 100, 25 left gives 0.75. The result is not clamped: 120 left gives -0.2.
float PetBehaviour::GetHatchProgress(float _timeLeft) const {
    if (!(hatchTime > 0)) return 1.0f;
    return 1.0f - _timeLeft / hatchTime;
}

float PetBehaviour::GetSleepProgress() {
    const PetNeed* sleep = GetNeed(State::Sleeping);
    // SetFullSleepTimer is called before the refill time is read and decides which time applies.
    // With a refill of 200 and 50 seconds left the progress is 0.75.
    float refill = SetFullSleepTimer() && sleep ? sleep->GetTotalRefillTime() : SHORT_SLEEP_REFILL_TIME;
    if (!(refill > 0)) return 1.0f;
    return 1.0f - std::max(0.0f, curSleepTime) / refill;
}

float PetBehaviour::GetAgeAlpha(bool _ignoreAgeChanger) const {
    return ageChangerActive && !_ignoreAgeChanger ? ageChangerAlpha : ageAlpha;
}

// The pointer leads straight into needs and is kept in unlockedNeed, nextNeedInList and
// currentNeed, so the elements must stay where they are while those are in use. If two needs share
// a state, the first wins.
PetNeed* PetBehaviour::GetNeed(State _state) {
    for (PetNeed& need : needs)
        if (need.state == _state) return &need;
    return nullptr;
}

const PetNeed* PetBehaviour::GetNeed(State _state) const {
    for (const PetNeed& need : needs)
        if (need.state == _state) return &need;
    return nullptr;
}

PetAction* PetBehaviour::GetAction(State _state) {
    for (PetAction& action : actions)
        if (action.type == _state) return &action;
    return nullptr;
}

bool PetBehaviour::IsState(std::initializer_list<State> _states) const {
    return std::find(_states.begin(), _states.end(), currentState) != _states.end();
}

bool PetBehaviour::WasState(std::initializer_list<State> _states) const {
    return std::find(_states.begin(), _states.end(), prevState) != _states.end();
}

// Tests the type of the running action, which is a separate field from currentState; without an
// action the answer is false.
bool PetBehaviour::CurrentActionIs(std::initializer_list<State> _states) const {
    return currentAction && std::find(_states.begin(), _states.end(), currentAction->type) != _states.end();
}

// Looks at currentNeed alone, which SetCurrentNeed clears while the pet is busy. HasNeed scans the
// whole list instead and can be true at the same moment.
bool PetBehaviour::HasActiveNeed() const {
    return currentNeed && currentNeed->ShouldBeActivated();
}

bool PetBehaviour::HasNeed() const {
    return std::any_of(needs.begin(), needs.end(),
                       [](const PetNeed& need) { return !need.IsStatic() && need.ShouldBeActivated(); });
}

bool PetBehaviour::UnskippableAnimationPlaying() const {
    if (!petAnimationsController) return false;
    const std::string playing = petAnimationsController->GetCurrentAnimationName(0);
    const auto& list = animNames.unskippable.animations;
    return !playing.empty() && std::find(list.begin(), list.end(), playing) != list.end();
}

void PetBehaviour::SetParent(engine::Object& _parent) {
    transform().SetParent(&_parent.transform());
}

// The scale is fitted to the room even when there is no container to return to.
void PetBehaviour::ResetParent(bool _resetSorting) {
    if (petsContainer) transform().SetParent(&petsContainer->transform());
    // Back from the bed's size to the room's.
    FitToRoomScale(kRoomScaleSettle);
    if (_resetSorting) {
        EnableSortingGroup();
        ResetSleepSortingOrder();
    }
}

void PetBehaviour::EnableBoneFollower(engine::SkeletonAnimation& _renderer, const std::string& _boneName) {
    if (!boneFollower) return;
    // The old name is cleared before the renderer changes, so it is never paired with the new
    // skeleton. Initialize follows once both are set, and enabling comes last.
    boneFollower->boneName.clear();
    boneFollower->skeletonRenderer = &_renderer;
    boneFollower->boneName = _boneName;
    boneFollower->Initialize();
    boneFollower->SetEnabled(true);
}

void PetBehaviour::EnableUiModule() {
    if (birthdayEnabled || dressUpEnabled || !petUiModule) return;
    petUiModule->object().SetActive(true);
}

void PetBehaviour::DisableUiModule() {
    if (petUiModule) petUiModule->object().SetActive(false);
}

void PetBehaviour::SetToIdleAnimation() {
    if (petAnimationsController) petAnimationsController->SetAnimation(animNames.idle.idle1, 0).SetLoop(true);
}

// The entry under the object's own name wins unless it is 0, which also means not saved. With 0
// there and 1 under the breed the result is 1.
int PetBehaviour::GetStatByBreed(const std::string& _statName) const {
    int own = SavedStats::GetStat(object().name() + "_" + _statName, 0);
    if (own != 0) return own;
    return SavedStats::GetStat(std::string(BreedName(breed)) + "_" + _statName, 0);
}

// Writes under the breed's name, so pets of one breed share the value.
void PetBehaviour::SetStatByBreed(const std::string& _statName, int _value) const {
    SavedStats::SetStat(std::string(BreedName(breed)) + "_" + _statName, _value);
}

// Every stage other than Adult, Baby included, gets the child skin.
std::string PetBehaviour::SkinName(Stage _stage) const {
    return std::string(BreedName(breed)) + (_stage == Stage::Adult ? "Adult" : "Child");
}

PetBehaviour* PetBehaviour::GetPetWithNeed(State _state) {
    // CanPerform may unwrap a gift and pan the camera, so it is asked last, after the state
    // matched. The search stops at the first pet that passes, leaving later pets' gifts wrapped.
    for (PetBehaviour* pet : Pets())
        if (pet->currentNeed && pet->currentNeed->state == _state && pet->currentNeed->CanPerform()) return pet;
    return nullptr;
}

// currentNeed is also null after SetCurrentNeed has run on a busy pet, so such a pet counts as
// needing nothing. An empty room gives true.
bool PetBehaviour::AllPetsDoNotNeedAnything() {
    for (PetBehaviour* pet : Pets())
        if (pet->currentNeed) return false;
    return true;
}

bool PetBehaviour::AllPetsAreSleeping() {
    for (PetBehaviour* pet : Pets())
        if (!pet->CurrentActionIs({State::Sleeping})) return false;
    return true;
}

bool PetBehaviour::IsTutorialPet(Breed _breed) {
    return IsTutorialBreed(_breed);
}

// Empties the shared lists, so pets registered earlier drop out until they register again.
void PetBehaviour::InitializeStaticLists() {
    takenCloseUpPositions = {};
    occupiedStates = {};
    petsInRoom = {};
    selectedMiniGamePet = nullptr;
    tutorialProgress = SavedStats::GetStat(kTutorialProgressStat, 0);
    listsExist = true;
}

void PetBehaviour::ClearStaticLists() {
    InitializeStaticLists();
    // Has to follow the call above, which sets the flag to true.
    listsExist = false;
}

// Returns a separate list, so a loop over it stays valid when a pet registers or leaves midway.
std::vector<PetBehaviour*> PetBehaviour::Pets() {
    std::vector<PetBehaviour*> pets;
    pets.reserve(petsInRoom.size());
    for (const engine::Ref<PetBehaviour>& pet : petsInRoom)
        if (PetBehaviour* alive = pet.get()) pets.push_back(alive);
    return pets;
}

}  // namespace Pet

namespace Pet {

engine::AnimationCurve PetBehaviour::DefaultSnapHeightCurve() {
    // Up steeply from the release, highest halfway, down steeply onto the object.
    return engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 10.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -10.0f, 0.0f}};
}

}  // namespace Pet
