// The map pet's start-up from its saved record, its state timer and random states, and its idles.
#include "map/pets/map_pet_behaviour.hpp"

#include "economy/player_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/drawing.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/core/extension_methods.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/map_manager.hpp"
#include "shell/animation/animations_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Stat names are joined to the object's or the breed's name with an underscore; see
// GetStatByBreed.
constexpr const char* kHatchedStat = "previously_hatched";
constexpr const char* kAdultStat = "adult_transition_confirmed";
constexpr const char* kAgeAnimation = "06age";
// Age and accessories have tracks of their own, so changing the idle on track 0 does not replace
// them.
constexpr int kAgeTrack = 6;
constexpr const char* kAccessoriesAnimation = "07ageDiaperPacifier";
constexpr int kAccessoriesTrack = 7;
constexpr const char* kIdle = "adult00idle";
constexpr const char* kPlainIdle = "adult00idle1";
constexpr const char* kSpecialIdle = "adult00idleSpecial";
constexpr int kChildIdles = 5;
constexpr int kAdultIdles = 6;
// The grown pet's idle that the map leaves out, and how it is moved away from it.
constexpr int kSkippedAdultIdle = 2;
constexpr int kSkipSteps = 4;
// Chance in a hundred that a roaming pet heads for the pond house.
constexpr float kPondHouseChance = 0.03f;
// A child's blend stops here: it grows up in its room.
constexpr float kChildAgeLimit = 0.5f;

// Cats leave the switch by break and share the final return, which also serves a value outside the
// enum.
Scenes RoomOf(Pet::Species species) {
    switch (species) {
        case Pet::Species::horse:
            return Scenes::HorsesRoom;
        case Pet::Species::bear:
            return Scenes::BearsRoom;
        case Pet::Species::cat:
            break;
    }
    return Scenes::CatsRoom;
}
}  // namespace

// The order matters: the record comes first, the age before its blend, and Initialize before
// PutOnClothes, which needs skinName.
void MapPetBehaviour::Start() {
    if (!SetPetData()) return;
    float sleepLeft = petData->sleepTime;
    const double away = PlayerController::GetPassedTimeSinceLastSaveByScene(RoomOf(species));
    // A sleepTime of 600 with 200 seconds away leaves 400, so the pet stays hidden; after 700
    // seconds it appears.
    if (sleepLeft > 0 && sleepLeft - float(away) > 0) {
        // Still asleep in its room.
        object().SetActive(false);
        return;
    }
    // A map pet shows the age its room saved and grows no older here: only the room grows pets.
    ageAlpha = RoomAgeAlpha(*petData);
    previousAgeStep = int(std::floor(ageAlpha * AGE_STEPS));
    PlayAgeBlend();
    Initialize();
    agent = object().GetComponent<engine::NavMeshAgent>();
    obstacle = object().GetComponent<engine::NavMeshObstacle>();
    if (PetsActionManager* places = PetsActionManager::instance()) {
        walkBounds = places->GetWalkBounds();
        spawnBounds = places->GetSpawnBounds();
    }
    // With no cooldown left, the first random state may already be a walk to an action.
    currentActionCooldown = 0;
    idleAnimFinishedPlaying = true;
    if (MapManager* map = MapManager::instance()) map->AssignPet(*this);
    timerToNextState = engine::random::Range(stateChangeTimerRange.x, stateChangeTimerRange.y);
    PlaceAtRandom();
    ExecuteRandomState();
    PutOnClothes();
}

void MapPetBehaviour::PutOnClothes() {
    DressUp::DressupController* wardrobe = DressUp::DressupController::instance();
    engine::SkeletonAnimation* skeleton =
        petAnimationsController ? petAnimationsController->GetSkeletonAnimation() : nullptr;
    if (wardrobe && skeleton) wardrobe->LoadOriginAttachments(*skeleton, skinName, GetOriginAttachments());
}

bool MapPetBehaviour::SetPetData() {
    petData = PetData::Load(breed);
    if (petData) return true;
    // Pets the player does not own yet have no record: they simply stay off the map.
    Log::MessageFormat("Map pet without a record stays hidden: {0}", object().name());
    object().SetActive(false);
    return false;
}

// Runs once, from Start or from an earlier GetSkin. The adult stat is read here and kept in
// isAdult, so the skin name and the click colliders agree with each other.
void MapPetBehaviour::Initialize() {
    if (initialized) return;
    initialized = true;
    isAdult = GetStatByBreed(kAdultStat) == 1;
    std::string breedName = GetBreedString();
    skinName = breedName + (isAdult ? "Adult" : "Child");
    if (adultClickCollider) adultClickCollider->SetActive(isAdult);
    if (kidClickCollider) kidClickCollider->SetActive(!isAdult);
    if (!isAdult && petAnimationsController) petAnimationsController->SetSkin(skinName);
    // A grown pet has put its diaper and pacifier away.
    if (isAdult && petAnimationsController)
        petAnimationsController->SetAnimation(kAccessoriesAnimation, kAccessoriesTrack).SetLoop(true);
    if (breed == Pet::Breed::specialBear) ListenToInvisibilityEvents();
}

void MapPetBehaviour::Update() {
    if (!petData) return;
    if (timerToNextState <= 0) {
        timerToNextState = engine::random::Range(stateChangeTimerRange.x, stateChangeTimerRange.y);
        ExecuteRandomState();
    } else if (idleAnimFinishedPlaying) {
        timerToNextState -= engine::Time::delta();
    }
    // The cooldown is set on entering PerformingAction and begins to run down once the pet has
    // left that state.
    if (currentActionCooldown > 0 && currentState != MapPetState::PerformingAction)
        currentActionCooldown -= engine::Time::delta();
    WalkStep();
    if (petAudioSource && kidAdultStage) {
        // The pet is heard only while its figure is being drawn.
        auto* figure = kidAdultStage->GetComponentInChildren<engine::Renderer>();
        petAudioSource->SetVolume(figure && figure->isVisible() ? 1.0f : 0.0f);
    }
}

bool MapPetBehaviour::IsHatchedStage() {
    return PetData::Load(breed) && GetStatByBreed(kHatchedStat) == 1;
}

bool MapPetBehaviour::IsCradleStage() {
    return PetData::Load(breed) && GetStatByBreed(kHatchedStat) == 0;
}

// Before the record is loaded, as when another component asks ahead of Start, the age is worked
// out from a fresh read of the record.
float MapPetBehaviour::GetAgeAlpha() {
    if (petData) return ageAlpha;
    std::optional<PetData> record = PetData::Load(breed);
    if (!record) return 0.0f;
    return RoomAgeAlpha(*record);
}

float MapPetBehaviour::RoomAgeAlpha(const PetData& _record) const {
    float alpha = _record.RestoredAgeAlpha(agingSpeed, 0.0);
    // Only the birthday party in the room grows a child past its mark.
    bool adult = initialized ? isAdult : GetStatByBreed(kAdultStat) == 1;
    // A child saved at 0.8 is shown at 0.5, while an adult keeps 0.8.
    if (!adult) alpha = std::min(alpha, kChildAgeLimit);
    return alpha;
}

std::string MapPetBehaviour::GetSkin() {
    Initialize();
    return skinName;
}

// The value under the object's name wins unless it is 0; a missing value also reads as 0, and then
// the one under the breed's name is used.
int MapPetBehaviour::GetStatByBreed(const std::string& _statName) const {
    int own = SavedStats::GetStat(object().name() + "_" + _statName, 0);
    if (own != 0) return own;
    return SavedStats::GetStat(BreedName() + "_" + _statName, 0);
}

std::string MapPetBehaviour::BreedName() const {
    return std::string(Pet::BreedName(breed));
}

// Walking to an action, performing one and turning invisible all count as busy, as does a special
// action during an idle.
bool MapPetBehaviour::IsBusy() {
    if (performingSpecialAction) return true;
    return !IsState({MapPetState::Idling, MapPetState::Roaming, MapPetState::Zoomies});
}

bool MapPetBehaviour::IsState(std::initializer_list<MapPetState> _states) const {
    return std::find(_states.begin(), _states.end(), currentState) != _states.end();
}

std::vector<std::string> MapPetBehaviour::GetOriginAttachments() const {
    std::optional<PetData> record = PetData::Load(breed);
    return record ? record->attachments : std::vector<std::string>{};
}

void MapPetBehaviour::SetActiveClickColliders(bool _value) {
    if (adultClickCollider) adultClickCollider->SetActive(_value);
    if (kidClickCollider) kidClickCollider->SetActive(_value);
}

void MapPetBehaviour::SetPetAlpha(float _value) {
    if (petAnimationsController) petAnimationsController->SetAlpha(std::clamp(_value, 0.0f, 1.0f));
}

// Without an animations controller the pet reports full alpha, so the map's fade-in leaves it as
// it is.
float MapPetBehaviour::GetPetAlpha() {
    return petAnimationsController ? petAnimationsController->GetAlpha() : 1.0f;
}

// A busy pet keeps its state, and Update, having already drawn a new time, tries again later.
// Idling and roaming are equally likely, joined by walking to an action when the cooldown is over.
// The special bear's draw is replaced by the turn to invisibility.
void MapPetBehaviour::ExecuteRandomState() {
    if (IsBusy()) return;
    std::vector<MapPetState> candidates{MapPetState::Idling, MapPetState::Roaming};
    if (currentActionCooldown <= 0) candidates.push_back(MapPetState::WalkingToAction);
    MapPetState next = candidates[std::size_t(engine::random::Range(0, int(candidates.size())))];
    if (breed == Pet::Breed::specialBear) next = MapPetState::TransitionToInvisibility;
    SetState(next);
    ExecuteState(true);
}

void MapPetBehaviour::SetState(MapPetState _state) {
    MapPetState old = currentState;
    prevState = old;
    currentState = _state;
    // Leaving the idle releases the state timer, and also tells a pending idle callback that its
    // animation no longer counts.
    if (_state != MapPetState::Idling) idleAnimFinishedPlaying = true;
    if (_state == MapPetState::PerformingAction) {
        // Returning here skips the cancelling below, so a meetup the pet walked to is kept when
        // its action begins.
        currentActionCooldown = actionCooldown;
        return;
    }
    if (old == MapPetState::WalkingToAction && currentAction == MapPetAction::InteractWithPets) CancelMeetup(false);
}

void MapPetBehaviour::ExecuteState(bool _randomizeAction) {
    switch (currentState) {
        case MapPetState::PerformingAction:
            break;
        case MapPetState::Idling:
            SetToRandomIdle();
            break;
        case MapPetState::Roaming:
            StartRoaming();
            break;
        case MapPetState::Zoomies:
            StartZoomies();
            break;
        case MapPetState::TransitionToInvisibility:
            TransitionToInvisibility();
            break;
        case MapPetState::WalkingToAction:
            StartNewAction(_randomizeAction);
            break;
    }
    if (breed == Pet::Breed::specialBear) AskToEndInvisibility();
}

void MapPetBehaviour::SetToRoaming() {
    SetState(MapPetState::Roaming);
    ExecuteState(false);
}

void MapPetBehaviour::SetToZoomies() {
    SetState(MapPetState::Zoomies);
    ExecuteState(false);
}

void MapPetBehaviour::SetToRandomIdle() {
    int n = 1;
    if (!isAdult) {
        n = engine::random::Range(1, kChildIdles + 1);
    } else if (engine::random::Range(0, 3) == 0) {
        SetToSpecificIdleLoop(kSpecialIdle + ExtensionMethods::ToUpperFirst(GetBreedString()));
        return;
    } else {
        n = engine::random::Range(1, kAdultIdles + 1);
        if (n == kSkippedAdultIdle) {
            int sign = engine::random::Range(0, 2) == 0 ? -1 : 1;
            // From 2, a step down of 1 to 4 is clamped to 1, and a step up gives 3 to 6, so the
            // result is never 2.
            n = std::clamp(engine::random::Range(1, kSkipSteps + 1) * sign + kSkippedAdultIdle, 1, kAdultIdles);
        }
    }
    SetToSpecificIdleLoop(kIdle + std::to_string(n));
}

void MapPetBehaviour::SetToSpecificIdleLoop(const std::string& _animationName) {
    if (petAnimationsController) petAnimationsController->SetAnimation(_animationName, 0).SetLoop(true);
}

// Plays an animation once and then returns to the plain idle. The flag is cleared after SetState,
// because StopWalking and the state change come first and the wait must begin with the new
// animation.
void MapPetBehaviour::SetToSpecificIdle(const std::string& _animationName) {
    StopWalking(true);
    if (currentState != MapPetState::Idling) SetState(MapPetState::Idling);
    idleAnimFinishedPlaying = false;
    if (!petAnimationsController) return;
    engine::Ref<MapPetBehaviour> self(this);
    petAnimationsController->SetAnimation(_animationName, 0).SetOnComplete([self](engine::TrackEntry&) {
        // The pet may be gone by now, or another state may have taken over and set the flag;
        // either way this ending must not force it back to idle.
        if (!self || self->idleAnimFinishedPlaying) return;
        if (self->performingSpecialAction) {
            self->performingSpecialAction = false;
            self->StopFlyingEffects();
        }
        self->idleAnimFinishedPlaying = true;
        // The state is already Idling here, so only the walking and the animation are reset.
        self->SetToIdle(false);
    });
}

void MapPetBehaviour::SetToIdle(bool _resetState) {
    StopWalking(true);
    if (_resetState) SetState(MapPetState::Idling);
    if (petAnimationsController) petAnimationsController->SetAnimation(kPlainIdle, 0).SetLoop(true);
}

void MapPetBehaviour::StartRoaming() {
    if (breed == Pet::Breed::specialCat) {
        float chance = isAdult ? CORGI_TELEPORT_CHANCE_ADULT : CORGI_TELEPORT_CHANCE_CHILD;
        // A special cat may teleport instead of walking, with a chance that depends on whether it
        // is grown; its state remains Roaming.
        if (engine::random::Value() <= chance) {
            Teleport();
            return;
        }
    }
    MoveToTarget(GenerateRandomWalkTarget());
}

glm::vec3 MapPetBehaviour::GenerateRandomWalkTarget() const {
    PetsActionManager* places = PetsActionManager::instance();
    glm::vec3 target{0.0f};
    if (places)
        target = engine::random::Value() <= kPondHouseChance ? places->GetPondHousePosition()
                                                             : places->GetRandomWalkPosition();
    // The target takes the pet's own height, so distances to it are measured on the level.
    target.y = transform().position().y;
    return target;
}

// Lengthens a short run to at least minDistanceToRun. From (0, 0) to (3, 4) is 5; with a minimum
// of 8 the push is 3 on both axes, giving (6, 7), about 9.2 away.
void MapPetBehaviour::StartZoomies() {
    glm::vec3 position = transform().position();
    glm::vec3 target = GenerateRandomWalkTarget();
    float distance = glm::distance(position, target);
    if (distance < minDistanceToRun) {
        float push = minDistanceToRun - distance;
        // Pushing away from the pet on each axis means the shift cannot shorten the run; equal
        // coordinates count as the positive side.
        target.x += target.x >= position.x ? push : -push;
        target.z += target.z >= position.z ? push : -push;
    }
    MoveToTarget(target);
}

void MapPetBehaviour::PlayAgeBlend() {
    if (!petAnimationsController) return;
    petAnimationsController->StopAnimationOnTrack(kAgeTrack);
    petAnimationsController->SetAnimation(kAgeAnimation, kAgeTrack).SetLoop(true);
    agingTrackEntry = petAnimationsController->currentAnimation;
    // The entry's alpha carries the age: at 0.5 the age animation is mixed in at half strength.
    if (agingTrackEntry) agingTrackEntry->alpha = ageAlpha;
}
