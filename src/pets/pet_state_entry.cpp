// What a room pet does on entering a state and when it starts the state's action, and how its actions are
// cancelled and reset.
#include "pets/pet_behaviour.hpp"

#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/bath_sponge.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/particle_lifetime_events.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <fmt/format.h>

namespace Pet {

namespace {

constexpr float kHeartPopVolume = 0.5f;
constexpr engine::Color kChaseLogColour = engine::Color::Hex(0x20C040);

// Whether the toy the action walks to has been put on the shelf meanwhile.
bool ToyInShelf(const PetAction* _action) {
    // A null action, an action without a target and a target without an ObjectDragController count
    // as not shelved, so the caller goes on with its sequence.
    if (!_action || !_action->targetObject) return false;
    auto* drag = _action->targetObject->GetComponent<ObjectDragController>();
    return drag && drag->inShelf;
}

}  // namespace

// Does the entry work of currentState. Update calls it on the frame after a request, but
// PlayRefusal, CancelActionAndSetToIdle and ResetActions call it directly so that the pet does not
// wait a frame.
void PetBehaviour::ExecuteState() {
    canSetEmotion = true;
    // Cleared before the switch, so a SetState made by a branch below can raise it again. A pet
    // that finds no partner asks for Idling there, and the next Update then enters Idling.
    stateChanged = false;
    // A need or a toy brings an unseen bear back into sight first.
    DisableInvisibilityIfNeeded();
    engine::Ref<PetBehaviour> self(this);
    switch (currentState) {
        case State::Dragged:
            if (petAnimationsController) {
                petAnimationsController->Unsubscribe();
                petAnimationsController->SetAnimation(animNames.care.userInteraction, 0).SetLoop(true);
            }
            remainingStateTime = 0;
            return;
        case State::Idling:
            if (currentStage == Stage::Baby) {
                if (cradleAnimationsController) cradleAnimationsController->SetAnimation("idle", 0).SetLoop(true);
                return;
            }
            // The state just left picks the closing sequence: coming from Eating or Drinking
            // finishes at the bowl, from Wc at the toilet. CancelActionAndSetToIdle overwrites
            // prevState before it calls here, which is how a cancelled action goes straight to the
            // idle animation.
            if (prevState == State::Drinking || prevState == State::Eating)
                FinishBowlSequence(prevState == State::Eating);
            else if (prevState == State::Wc)
                FinishWcSequence();
            else
                SetToIdleAnimation();
            SetEmotion(false);
            return;
        // Nothing is started here for these states. TeleportRoutine, for one, requests Teleport
        // and then plays the animations itself.
        case State::Walking:
        case State::SnappingToAction:
        case State::AnimatingMovement:
        case State::Teleport:
            return;
        case State::Arcade:
            WalkToTarget(arcadePosition, AGENT_STOPPING_DISTANCE);
            return;
        case State::InteractingWithPets: {
            // A partner chosen beforehand is kept; the search runs only when there is none.
            if (!petToInteractWith) petToInteractWith = FindPetToInteractWith();
            PetBehaviour* partner = petToInteractWith.get();
            if (!partner) {
                SetState(State::Idling);
                return;
            }
            // The pet that enters the state is the first speaker and its partner the listener.
            isSpeaking = true;
            partner->isSpeaking = false;
            timeSinceLastInteractionWithPets = 0;
            partner->timeSinceLastInteractionWithPets = 0;
            timeSinceLastIdleAction = 0;
            currentAction = GetAction(State::InteractingWithPets);
            partner->currentAction = partner->GetAction(State::InteractingWithPets);
            partner->petToInteractWith = this;
            // The partner is put into the state by hand instead of through SetState. With its
            // stateChanged left true, its own next Update would run this same branch and make it
            // the speaker, taking the turn from this pet. Clearing the flag also drops an entry
            // the partner still had waiting.
            partner->prevState = partner->currentState;
            partner->currentState = State::InteractingWithPets;
            partner->stateChanged = false;
            if (MeetupController* meetups = MeetupController::instance()) {
                meetups->AssignPetToMeetup(*this);
                meetups->AssignPetToMeetup(*partner);
            }
            return;
        }
        case State::Closeup:
            timeSinceLastNeed = 0;
            if (heartParticlesEvents) {
                // Earlier handlers are removed before the new one is added; otherwise repeated
                // close-ups would stack them and one heart would pop with several sounds.
                heartParticlesEvents->RemoveDieEvents();
                heartParticlesEvents->SubscribeToDieEvent([self] {
                    if (!self) return;
                    if (auto* sounds = Sounds::SoundsController::instance())
                        sounds->PlayRandom("QV-heart-pop", false, self->petAudioSource.get(), kHeartPopVolume, true);
                });
            }
            // Update holds this rate at 0 while the pet is in another state, so the stored
            // starting rate has to be put back on each entry.
            if (heartParticles) heartParticles->rateOverTime = initialHeartParticlesEmission;
            WalkToTarget(GetCloseUpPosition(), AGENT_STOPPING_DISTANCE);
            return;
        case State::MouseChasing:
        case State::MouseJump:
            Log::Message(fmt::format("[{}] execute {} state!", object().name(), StateName(currentState)),
                         kChaseLogColour);
            return;
        case State::DropMiniBall:
            ExecuteDropMiniBallSequence(true);
            return;
        case State::InvisibilityTransition:
            ExecuteInvisibilityTransition();
            return;
        default: {
            // The usual entry: find the action, set the pet down to height 0 and walk to the
            // action's spot. A pet at (2, 0.5, -1) sets off from (2, 0, -1). When GetAction finds
            // nothing, the target is the place where the pet already stands.
            currentAction = GetAction(currentState);
            glm::vec3 at = transform().position();
            transform().SetPosition({at.x, 0.0f, at.z});
            glm::vec3 target = currentAction ? currentAction->GetPosition(*this) : at;
            WalkToTarget(target, AGENT_STOPPING_DISTANCE);
            PrepareAgentForAction();
            return;
        }
    }
}

// Starts the action that belongs to currentState. The action is looked up afresh because the toy
// may have been shelved during the walk; in that case the pet is sent back to idle instead of
// playing at an empty spot.
void PetBehaviour::HandleAction() {
    timeSinceLastAction = 0;
    const PetAction* action = GetAction(currentState);
    switch (currentState) {
        case State::Idling:
            SetToIdleAnimation();
            return;
        case State::Walking:
            SetState(State::Idling);
            return;
        case State::Drinking:
        case State::Eating:
            PerformBowlSequence(currentState == State::Eating);
            return;
        case State::Wc:
            PerformWcSequence();
            return;
        case State::Bathing:
            StartBath();
            return;
        case State::Sleeping:
            ExecuteSleepSequence();
            return;
        case State::Arcade:
            HandleArcadeAnimations();
            if (PanelsController* panels = PanelsController::instance()) panels->SetMiniGamesPanel(true);
            // From here Update watches the games panel on behalf of this pet and takes it away
            // from the arcade once the panel closes. GetMiniGamePetNameAndSkin also returns this
            // pet rather than a random one.
            selectedMiniGamePet = this;
            return;
        case State::InteractingWithPets:
            Converse();
            return;
        case State::Closeup:
            if (!petAnimationsController) return;
            petAnimationsController->SetAnimation(animNames.closeUp.stand, 0)
                .SetOnComplete([self = engine::Ref(this)](auto&) {
                    if (!self) return;
                    // Set only once the pet has stood up. From then on Update runs PerformCloseUp
                    // and returns, so needs, state timer and walking stand still until the
                    // close-up ends.
                    self->closeUpIsActive = true;
                    self->DisableUiModule();
                    self->ActivatePettingTutorialHand();
                    self->petAnimationsController->SetAnimation(self->animNames.closeUp.idle1, 0).SetLoop(true);
                });
            return;
        case State::DressUp:
            SetToIdleAnimation();
            // Put down on the wardrobe: this pet is dressed first. A pet the wardrobe already holds is left be.
            if (!dressUpEnabled)
                if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance()) {
                    wardrobe->SelectPetManually(*this);
                    wardrobe->PrepareDressUp();
                }
            return;
        case State::BalloonMachine:
        case State::AskingBalloonMachine:
            // A wrong species and a shelved toy share one exit, so the logged reason is the same
            // for both.
            if (GetSpecies() != Species::horse || ToyInShelf(action)) {
                CancelActionAndSetToIdle("BallonMachine item is in shelf");
                return;
            }
            if (currentState == State::BalloonMachine)
                ExecuteBalloonMachineSequence();
            else
                ExecuteAskingBalloonMachineSequence();
            return;
        case State::HidingBush:
        case State::Fan:
        case State::Chimes: {
            if (GetSpecies() != Species::cat || ToyInShelf(action)) {
                CancelActionAndSetToIdle(std::string(StateName(currentState)) + " item is in shelf");
                return;
            }
            if (currentState == State::HidingBush) ExecuteHidingBushSequence();
            if (currentState == State::Fan) ExecuteFanSequence();
            if (currentState == State::Chimes) ExecuteChimesSequence();
            return;
        }
        case State::Lantern:
        case State::IceMachine:
        case State::Trumpet:
            if (GetSpecies() != Species::horse || ToyInShelf(action)) {
                CancelActionAndSetToIdle(std::string(StateName(currentState)) + " item is in shelf");
                return;
            }
            if (currentState == State::Lantern) ExecuteLanternSequence();
            if (currentState == State::IceMachine) ExecuteIceMachineSequence();
            if (currentState == State::Trumpet) ExecuteTrumpetSequence();
            return;
        case State::BallsMachine:
            if (ToyInShelf(action)) {
                CancelActionAndSetToIdle("Balls Machine item is in shelf");
                return;
            }
            ExecuteBallsMachineSequence();
            return;
        case State::MouseHouse:
            ExecuteMouseHouseSequence();
            return;
        case State::PlayingWithMiniBall:
            ExecuteMiniBallSequence();
            return;
        case State::Pinata:
            ExecutePinataSequence();
            return;
        case State::Massager:
            ExecuteMassagerSequence();
            return;
        case State::Kicker:
            ExecuteKickerSequence();
            return;
        // States such as Teleport, MouseChasing and DropMiniBall have nothing to start here.
        default:
            return;
    }
}

// Brings the pet and the props it uses back to rest. The general teardown comes first, then the
// cleanup chosen by currentState, so call this while currentState still names the action being
// stopped. Except for a pet that was snapping to an action, the checks below pick no new state;
// that is left to the caller.
void PetBehaviour::CancelAllActions() {
    // The whole list is emptied, so later code need not release the interrupted state one by one.
    occupiedStates = {};
    StopWalking(true);
    CancelPositionAdjustment();
    CancelSnappingTween();
    ResetSnappingAction();
    CancelPlacement();
    CancelNeedsTween();
    if (petAnimationsController) petAnimationsController->Unsubscribe();
    if (foodContainerAnimation) foodContainerAnimation->SetAnimation("idle", 0).SetLoop(true);
    if (waterContainerAnimation) waterContainerAnimation->SetAnimation("idle", 0).SetLoop(true);
    canSetEmotion = true;
    CancelPetSpecificActions();
    ResetParent(true);
    DisableBoneFollower();
    if (petDragController) petDragController->canDrag = true;

    // This case changes the state itself, so the checks below it see Idling and are passed over.
    // SetState also leaves stateChanged raised, and the idle entry follows in the next Update
    // unless the caller runs ExecuteState first.
    if (currentState == State::SnappingToAction) {
        ResetParent(true);
        EnableUiModule();
        SetToIdleAnimation();
        SetState(State::Idling);
        SetToObstacle();
    }
    if (currentState == State::Bathing) {
        timeSinceLastBathAction = 0;
        if (bubblesParticleSystem) bubblesParticleSystem->Stop();
        if (bathWaterParticles) bathWaterParticles->rateOverTime = 0;
        if (bathSponge) bathSponge->Disable();
        if (bathAudioSource) bathAudioSource->Stop();
        // While this flag is set, Update handles the bath and returns before it reaches
        // stateChanged. Left on, it would keep the pet from entering its next state.
        bathSequenceIsActive = false;
        DisableBoneFollower();
        if (bathClickCollider) bathClickCollider->SetEnabled(true);
        if (bathAnimationsController) bathAnimationsController->SetAnimation("bathIdle", 0).SetLoop(true);
    }
    if (currentState == State::Wc) DisableBoneFollower();
    if (currentState == State::Closeup) CancelCloseUp();
    if (currentState == State::InteractingWithPets) CancelPetInteraction();
    // During the trick the dirt follows events of the animation. A trick cut short may never send
    // the remaining ones, so the dirt is put back here.
    if (currentState == State::Teleport) ResetDirt();
    // A cancelled trick stops listening to its events, and a bear that vanished is seen again.
    ListenToInvisibilityEvents(false);
    DisableInvisibility();
}

// Cancels everything, then settles the pet in one of three ways: back to sleep if that is allowed
// and needed, left in its present state if _resetState is false, or placed on a free spot and
// idling. Going to sleep wins over _resetState.
void PetBehaviour::ResetActions(bool _resetState, bool _allowToSetSleep) {
    CancelAllActions();
    if (petAnimationsController) {
        // The tracks are stopped before the setup pose is applied, as a track still playing would
        // pose the skeleton again on its next update.
        petAnimationsController->StopAnimationOnTrack(0);
        petAnimationsController->StopAnimationOnTrack(1);
        petAnimationsController->SetToSetupPose();
    }
    // Read first, because the attempt to sleep may change isInBed. If _allowToSetSleep is false,
    // SetToSleepIfNeeded is not called at all, and a pet that lay in bed leaves it and gets its UI
    // back.
    const bool wasInBed = isInBed;
    const bool wentToBed = _allowToSetSleep && SetToSleepIfNeeded();
    if (!wentToBed && wasInBed) {
        isInBed = false;
        EnableUiModule();
    }
    if (wentToBed || !_resetState) return;
    // Written directly, since SetState would record the interrupted state in prevState and
    // ExecuteState would then play its finishing sequence.
    if (IsState({State::Eating, State::Drinking, State::Wc})) currentState = State::Idling;
    PlacePetToAvailableSpot(false);
    // SetState does nothing for a pet that is already Idling, so ExecuteState is called as well to
    // play the idle entry in both cases. It also clears stateChanged, which keeps the next Update
    // from entering a second time.
    SetState(State::Idling);
    ExecuteState();
}

}  // namespace Pet
