// The bear's life: waking with its record, its skin, the idle actions it offers, the potty, the way back from the
// arcade, the first-action experience and what it undoes when an action is broken off.
#include "pets/bear.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_data.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/scenes.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
constexpr const char* kFlipEvent = "flip";
constexpr const char* kWcBone = "placeholder";
}  // namespace

std::string Bear::FirstActionStat(const std::string& _actionName) {
    return FIRST_ACTION_STAT_PREFIX + _actionName + FIRST_ACTION_STAT_SUFFIX;
}

void Bear::Awake() {
    PetBehaviour::Awake();
    bears.emplace_back(this);
    LoadRecord();
    SetAgentAcceleration(BEARS_ACCELERATION);
}

void Bear::OnDestroy() {
    std::erase_if(bears, [this](const engine::Ref<Bear>& bear) { return !bear || bear.get() == this; });
    PetBehaviour::OnDestroy();
}

void Bear::LoadRecord() {
    if (std::optional<PetData> record = PetData::Load(breed)) {
        ApplySavedData(*record, SecondsSinceRoomSave());
        return;
    }
    float unlockTime = hatchTime;
    if (ShopController* shop = ShopController::instance())
        unlockTime = shop->GetPurchasedPetUnlockTime(breed, hatchTime);
    SetupNewPet(unlockTime);
    MovePetsFromHatchPos();
    if (GameManager* game = GameManager::instance()) game->DraggableObjectsResetOffsetGranted();
    // A bear bought during the visit shows its cradle.
    bool roomRunning =
        std::any_of(bears.begin(), bears.end(), [](const engine::Ref<Bear>& bear) { return bear && bear->started; });
    if (cradleAnimationsController && roomRunning)
        if (CameraMovementController* camera = CameraMovementController::instance())
            camera->UpdateHorizontalPosition(cradleAnimationsController->transform().position().x,
                                             CAMERA_TO_CRADLE_DURATION);
}

void Bear::Start() {
    PetBehaviour::Start();
    started = true;
    if (IsBaby() || !petAnimationsController) return;
    std::string skin = SkinName(currentStage);
    petAnimationsController->SetSkin(skin);
    defaultSkin = skin;
}

int Bear::RoomLevel() {
    GiftBoxProgressHandler* levels = GiftBoxProgressHandler::instance();
    return levels ? levels->GetCurrentLevel() : 0;
}

bool Bear::TutorialFinished() {
    return RoomLevel() >= TUTORIAL_END_LEVEL;
}

bool Bear::SetFullSleepTimer() {
    return RoomLevel() >= TUTORIAL_END_LEVEL;
}

void Bear::SetXpIfFirstAction(const std::string& _actionName) {
    const std::string stat = FirstActionStat(_actionName);
    if (SavedStats::GetStat(stat, 0) != 0) return;
    if (GiftBoxProgressHandler* levels = GiftBoxProgressHandler::instance()) levels->AddXp(1, false);
    SavedStats::SetStat(stat, 1);
}

void Bear::MovePetsFromHatchPos() {
    for (const engine::Ref<Bear>& bear : bears)
        if (bear && bear.get() != this && !bear->IsBaby() && bear->IsState({State::Idling}))
            bear->MakeSpaceForNewCradle();
}

void Bear::PrepareIdleActionsList() {
    idleActions[State::InteractingWithPets] = [this] { return StartInteractingWithPets(); };
    idleActions[State::BallsMachine] = [this] { return StartBallsMachineSequence(); };
    if (breed == Breed::specialBear)
        idleActions[State::InvisibilityTransition] = [this] { return StartInvisibilityTransition(); };
}

void Bear::PerformWcSequence() {
    if (wcSortingGroupTransform) SetParent(*wcSortingGroupTransform);
    if (wcSkeletonRenderer) EnableBoneFollower(*wcSkeletonRenderer, kWcBone);
    SetRotation(Rotation::Right);
    if (petAnimationsController && petAnimationsController->skeletonAnimation) {
        engine::Ref<Bear> self(this);
        petAnimationsController->skeletonAnimation->state().event.Disconnect(flipConnection_);
        flipConnection_ = petAnimationsController->skeletonAnimation->state().event.Connect(
            id(), [self](engine::TrackEntry& entry, const engine::Event& event) {
                if (self) self->HandleFlipEvent(entry, event);
            });
    }
    if (wcAnimationsController) {
        wcAnimationsController->SetEmptyAnimation(kBodyTrack, DEFAULT_MIX_DURATION);
        wcAnimationsController->SetAnimation("wc1", kBodyTrack, true);
    }
    petAnimationsController->SetAnimation(animNames.care.wc1, kBodyTrack);
}

void Bear::HandleFlipEvent(engine::TrackEntry&, const engine::Event& _event) {
    if (_event.name != kFlipEvent) return;
    SetRotation(Rotation::Left);
    if (petAnimationsController && petAnimationsController->skeletonAnimation)
        petAnimationsController->skeletonAnimation->state().event.Disconnect(flipConnection_);
    flipConnection_ = {};
}

void Bear::FinishWcSequence() {
    DisableBoneFollower();
    ResetParent(true);
    glm::vec3 at = transform().position();
    transform().SetPosition({at.x, at.y, at.z - WC_STEP_FORWARD});
    engine::Ref<Bear> self(this);
    FindAvailablePositionAfterSequence(0.0f, 0.0f, true, [self] {
        if (self) self->petAnimationsController->SetAnimation(self->animNames.idle.idle1, kBodyTrack).SetLoop(true);
    });
}

void Bear::HandleArcadeAnimations() {
    SetRotation(Rotation::Left);
    petAnimationsController->SetAnimation(animNames.idle.idle1, kBodyTrack).SetLoop(true);
}

bool Bear::CameBackFromMiniGame() {
    ScenesManagement* scenes = ScenesManagement::instance();
    return scenes && scenes->WasLastScene({Scenes::Jumper, Scenes::Match2});
}

void Bear::CompleteArcadeAction() {
    DisableUiModule();
    DisableObstacle();
    SetDragAllowed(false);
    if (GetCurrentRotation() == Rotation::Left) SetRotation(Rotation::Right);
    petAnimationsController->SetAnimation(animNames.idle.idle3, kBodyTrack, true).SetLoop(true);
    engine::Ref<Bear> self(this);
    FindAvailablePositionAfterSequence(ARCADE_EXIT_OFFSET, ARCADE_EXIT_OFFSET, true, [self] {
        if (!self) return;
        self->EnableUiModule();
        self->SetDragAllowed(true);
        self->SetState(State::Idling);
        self->ExecuteState();
    });
}

void Bear::CancelPetSpecificActionsOnDragging() {
    // Bears never enter the balloon machine's play, so only a claimed ball is let go.
    RemoveAssignedMiniBall();
}

void Bear::CancelActionsOnObjectDrag(State _state) {
    if (currentState != _state) return;
    ResetState(true);
    CancelPetSpecificActions();
    SetState(State::Idling);
    ExecuteState();
}

void Bear::CancelPetSpecificActions() {
    switch (currentState) {
        case State::Wc:
            ResetParent(true);
            if (wcAnimationsController) {
                wcAnimationsController->StopAnimationOnTrack(kBodyTrack);
                wcAnimationsController->SetToSetupPose();
            }
            break;
        case State::Arcade:
            SetDragAllowed(true);
            break;
        case State::BallsMachine:
            CancelBallsMachinePlay();
            return;
        default:
            ResetMiniBallParams();
            return;
    }
    DisableBoneFollower();
    ResetParent(true);
    EnableUiModule();
    SetToIdleAnimation();
    SetState(State::Idling);
    SetToObstacle();
    ResetMiniBallParams();
}

}  // namespace Pet
