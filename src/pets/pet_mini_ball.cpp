// The pet's half of the play with the balls machine's mini balls: a free grown pet claims a new ball and runs after
// it, grabs it in its mouth, carries it about for a while and drops it; a pick-up, a broken-off action or a ball
// that went away undo the play. The machine's own press is in pet_balls_machine.cpp.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/toys/balls_machine_controller.hpp"
#include "rooms/toys/balls_machine_data.hpp"
#include "rooms/toys/mini_ball.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "wardrobe/dressup_controller.hpp"

namespace Pet {
namespace {
// The carried ball loops on a track of its own, so the body track stays free for idling and
// walking while the pet holds it.
constexpr int kBodyTrack = 0;
constexpr int kBallTrack = 5;
}  // namespace

// True from the moment a ball is claimed, not only once it is in the mouth: PlayWithMiniBall sets
// the flag before the chase begins. A pet without balls machine data has no ball.
bool PetBehaviour::HasMiniBall() const {
    return ballsMachineData && ballsMachineData->hasMiniBall;
}

// Raised by AutoDropMiniBall and read by ChooseIdleAction, so a timed drop waits until the pet is
// idling.
bool PetBehaviour::WantsToDropMiniBall() const {
    return ballsMachineData && ballsMachineData->wantsToDropMiniBall;
}

bool PetBehaviour::ShouldDropMiniballBeforeSequence() const {
    if (IsState({State::Eating, State::Drinking, State::Bathing, State::Sleeping, State::BallsMachine, State::Pinata}))
        return true;
    // Of all species, only a cat has to drop its ball before a close-up.
    return currentState == State::Closeup && GetSpecies() == Species::cat;
}

// Returns true only when the ball was claimed. A pet that already has a claim, is not grown or is
// busy declines silently.
bool PetBehaviour::TryToPlayWithMiniBall(glm::vec3 _ballAproxFallPosition, MiniBall& _miniBall) {
    if (!ballsMachineData || HasMiniBall() || !IsAdult()) return false;
    if (!IsState({State::Idling, State::Walking})) return false;
    if (!HasActiveNeed()) {
        PlayWithMiniBall(_ballAproxFallPosition, _miniBall);
        return true;
    }
    // An active need stops the play. An idle pet shows its refusal, while a walking one just
    // carries on, as the refusal would break into its walk.
    if (currentState == State::Idling) {
        SetEmotion(true);
        PlayRefusal();
    }
    return false;
}

void PetBehaviour::PlayWithMiniBall(glm::vec3 _ballAproxFallPosition, MiniBall& _miniBall) {
    if (!ballsMachineData) return;
    // The claim is made before the state changes, so TryToPlayWithMiniBall turns down a second
    // ball during the chase.
    ballsMachineData->hasMiniBall = true;
    ballsMachineData->assignedMiniBall = engine::Ref<MiniBall>(&_miniBall);
    // Keeps the pet's own collider from knocking the ball away as it arrives;
    // RemoveAssignedMiniBall turns the collision back on.
    if (_miniBall.GetCollider() && ballsMachineData->miniBallInteractionCol)
        engine::Physics::IgnoreCollision(*_miniBall.GetCollider(), *ballsMachineData->miniBallInteractionCol, true);
    // One chase action is kept and reused for later balls, so the list does not grow with each
    // play.
    PetAction* chase = GetAction(State::PlayingWithMiniBall);
    if (!chase) {
        actions.emplace_back();
        chase = &actions.back();
        chase->type = State::PlayingWithMiniBall;
    }
    // The pet runs to the fixed spot where the ball should land. The target object is cleared so
    // that none from elsewhere stays in the action.
    chase->targetObject = nullptr;
    chase->useDynamicPositions = false;
    chase->position = _ballAproxFallPosition;
    SetState(State::PlayingWithMiniBall);
    ExecuteState();
}

// The grab runs in stages: the ball glides to the mouth while the first body animation plays, then
// the real ball is destroyed, a second animation follows, and the pet returns to idling with the
// carrying loop on its own track.
void PetBehaviour::ExecuteMiniBallSequenceImplementation() {
    MiniBall* ball = ballsMachineData ? ballsMachineData->assignedMiniBall.get() : nullptr;
    // The ball may have been destroyed during the run. The claim flag is still set then, so it is
    // cleared before the action is cancelled; otherwise the pet would refuse later balls.
    if (!ball) {
        ResetMiniBallParams();
        CancelActionAndSetToIdle("the mini ball is gone");
        return;
    }
    ShowMiniBallInMouth(ball->GetAttachmentIndex());
    SetRotationToLookAt(ball->transform().position());
    ball->PrepareForGrab();
    ListenToSqueak(true);
    const std::string& grab = animNames.toys.ballsMachine.toy1;
    const float grabLength = petAnimationsController->GetAnimationDuration(grab);
    engine::Ref<MiniBall> held(ball);
    engine::Ref<engine::Object> mouth = ballsMachineData->miniBallGrabTransform;
    const glm::vec3 from = ball->transform().position();
    // The start point is fixed but the mouth's position is read at every step, so the ball follows
    // the moving head: at v = 0.5 it is halfway between the start and where the mouth is now.
    engine::tween::Value(ball->object(), 0.0f, 1.0f, BallsMachineData::MINIBALL_ANIM_DURATION_UNTIL_GRAB,
                         [held, mouth, from](float v) {
                             if (held && mouth)
                                 held->transform().SetPosition(glm::mix(from, mouth->transform().position(), v));
                         })
        .OnComplete([held, grabLength] {
            // PerformGrab gets what is left of the animation after the glide: a 2 second grab with
            // a 0.5 second glide would leave 1.5.
            if (held) held->PerformGrab(grabLength - BallsMachineData::MINIBALL_ANIM_DURATION_UNTIL_GRAB);
        });
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(grab, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        // If the play was broken off during the grab, the later stages must not run and bring the
        // pet back into it.
        if (!self || !self->ballsMachineData || self->currentState != State::PlayingWithMiniBall) return;
        BallsMachineData& data = *self->ballsMachineData;
        if (MiniBall* ball = data.assignedMiniBall.get()) {
            // Taken off the machine's list before its container is destroyed, so the list does not
            // keep a ball that is going away.
            if (BallsMachineController* machine = BallsMachineController::instance())
                machine->RemoveMiniBallFromSpawnedList(*ball);
            if (engine::Object* container = ball->GetContainerGO()) engine::Destroy(*container);
        }
        // From here until the drop, hasMiniBall is true with no assigned ball; the reset methods
        // rely on this difference.
        data.assignedMiniBall = nullptr;
        // The id is kept so that an earlier drop or a reset can cancel the timer.
        data.miniBallAutoDropTweenId =
            engine::tween::DelayedCall(*self, GetRandomRange(data.miniBallAutoDropDurationRange), [self] {
                if (self) self->AutoDropMiniBall();
            });
        self->petAnimationsController->SetAnimation(self->animNames.toys.ballsMachine.toy2, kBodyTrack)
            .SetOnComplete([self](engine::TrackEntry&) {
                // The ball may have been reset during the second animation, so the claim is
                // checked again before the carrying loop starts.
                if (!self || self->currentState != State::PlayingWithMiniBall || !self->HasMiniBall()) return;
                self->petAnimationsController->SetAnimation(self->animNames.toys.ballsMachine.toy, kBallTrack)
                    .SetLoop(true);
                self->SetState(State::Idling);
                self->ExecuteState();
            });
    });
}

// Only leaves a request; the drop itself starts from the idle frame. Without a ball the request
// would linger for the next one.
void PetBehaviour::AutoDropMiniBall() {
    if (HasMiniBall()) ballsMachineData->wantsToDropMiniBall = true;
}

// With _resetToIdleState false the caller keeps charge of the state: the pet drops the ball and
// loops its idle animation, but no state is set or executed.
void PetBehaviour::ExecuteDropMiniBallSequence(bool _resetToIdleState) {
    if (!HasMiniBall()) {
        if (_resetToIdleState) {
            SetState(State::Idling);
            ExecuteState();
        }
        return;
    }
    // A timer left running could ask for the drop of a later ball.
    engine::tween::Cancel(ballsMachineData->miniBallAutoDropTweenId);
    petAnimationsController->SetEmptyAnimation(kBodyTrack, DEFAULT_MIX_DURATION);
    petAnimationsController->SetEmptyAnimation(kBallTrack, DEFAULT_MIX_DURATION);
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.toys.ballsMachine.toy3, kBodyTrack)
        .SetOnComplete([self, _resetToIdleState](engine::TrackEntry&) {
            if (!self || !self->ballsMachineData) return;
            // The flags fall only when the drop animation completes, so no new ball can be claimed
            // while the old one is still leaving the mouth.
            self->ballsMachineData->hasMiniBall = false;
            self->ballsMachineData->wantsToDropMiniBall = false;
            self->ListenToSqueak(false);
            self->RestoreWornLook();
            if (_resetToIdleState) {
                self->SetState(State::Idling);
                self->ExecuteState();
            } else {
                self->petAnimationsController->SetAnimation(self->animNames.idle.idle1, kBodyTrack).SetLoop(true);
            }
        });
}

// Handles both halves of the play. During the chase the loose ball is removed from the room; after
// the grab no ball is assigned, and only the look, the carrying track, the timer and the flags
// need undoing.
void PetBehaviour::ResetMiniBallParams() {
    ListenToSqueak(false);
    if (!ballsMachineData) return;
    BallsMachineData& data = *ballsMachineData;
    if (MiniBall* ball = data.assignedMiniBall.get()) {
        BallsMachineController* machine = BallsMachineController::instance();
        if (machine) {
            // The machine lets go of the ball and its shoot tween before the ball is told to
            // destroy itself.
            machine->RemoveMiniBallFromSpawnedList(*ball);
            machine->CancelShootTween(*ball);
        }
        ball->ResetAssignedBall();
        ball->DisappearAndDestroySelf();
    }
    data.assignedMiniBall = nullptr;
    if (!data.hasMiniBall) return;
    RestoreWornLook();
    if (petAnimationsController) petAnimationsController->StopAnimationOnTrack(kBallTrack);
    engine::tween::Cancel(data.miniBallAutoDropTweenId);
    data.hasMiniBall = false;
    data.wantsToDropMiniBall = false;
}

// Gives the loose ball back to the room instead of destroying it, as ResetMiniBallParams does.
// After the grab no ball is assigned and this does nothing. The pet's state is left to the caller.
void PetBehaviour::RemoveAssignedMiniBall() {
    if (!ballsMachineData) return;
    BallsMachineData& data = *ballsMachineData;
    MiniBall* ball = data.assignedMiniBall.get();
    if (!ball) return;
    if (ball->GetCollider() && data.miniBallInteractionCol)
        engine::Physics::IgnoreCollision(*ball->GetCollider(), *data.miniBallInteractionCol, false);
    ball->ResetAssignedBall();
    // Hands the ball back to physics, so it can fall and roll again.
    if (ball->GetRigidbody()) ball->GetRigidbody()->SetKinematic(false);
    ball->readyForGrab = false;
    data.assignedMiniBall = nullptr;
    data.hasMiniBall = false;
    data.wantsToDropMiniBall = false;
    RestoreWornLook();
}

void PetBehaviour::ShowMiniBallInMouth(int _attachmentIndex) {
    if (!ballsMachineData || !petAnimationsController) return;
    const auto& looks = ballsMachineData->miniBallAttachments;
    // An index outside the list, or an empty entry, leaves the look as it is: with 4 looks, 0 to 3
    // may pass, while -1 and 4 return.
    if (_attachmentIndex < 0 || std::size_t(_attachmentIndex) >= looks.size() || !looks[_attachmentIndex]) return;
    const SkeletonSlotAttachment& look = *looks[std::size_t(_attachmentIndex)];
    // The wardrobe goes first; the skin is combined by hand only when there is no wardrobe or it
    // declines.
    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance())
        if (wardrobe->PreviewOnPet(*this, look)) return;
    engine::SkeletonAnimation* skeleton = petAnimationsController->GetSkeletonAnimation();
    if (!skeleton || !skeleton->Initialize(false)) return;
    // A new skin is built from the worn one plus the ball, so the worn skin itself is not changed.
    auto combined = std::make_shared<engine::Skin>(defaultSkin + "MiniBall");
    if (const engine::Skin* own = skeleton->skeleton().skin()) combined->AddSkin(*own);
    if (std::shared_ptr<engine::Skin> ball = look.GetAttachedSkin(skeleton->data())) combined->AddSkin(*ball);
    skeleton->skeleton().SetSkin(combined);
}

// Undoes ShowMiniBallInMouth by the same two routes: the wardrobe's clothes if it can restore
// them, else the plain default skin, provided its name is set.
void PetBehaviour::RestoreWornLook() {
    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance())
        if (wardrobe->RestoreClothes(*this)) return;
    if (petAnimationsController && !defaultSkin.empty()) petAnimationsController->SetSkin(defaultSkin);
}

void PetBehaviour::ListenToSqueak(bool _listen) {
    engine::SkeletonAnimation* skeleton =
        petAnimationsController ? petAnimationsController->GetSkeletonAnimation() : nullptr;
    if (!skeleton) return;
    // Dropping the old connection first makes repeated calls harmless: listening twice still gives
    // one handler.
    skeleton->state().event.Disconnect(squeakConnection_);
    squeakConnection_ = {};
    if (!_listen) return;
    engine::Ref<PetBehaviour> self(this);
    squeakConnection_ =
        skeleton->state().event.Connect(id(), [self](engine::TrackEntry& entry, const engine::Event& event) {
            if (self) self->HandleSqueakEvent(entry, event);
        });
}

}  // namespace Pet
