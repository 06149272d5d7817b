// The cat and the toy mouse: asking the house to open, chasing the mouse it lets out, pouncing on it (and holding
// it a moment when the pounce catches it), and giving up when the mouse gets home first.
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "pets/cat.hpp"
#include "rooms/toys/mouse.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
}  // namespace

bool Cat::StartMouseHouseSequence() {
    MouseHouseController* house = MouseHouseController::instance();
    // The house has to exist, be active and agree to a sequence before the cat's own state is
    // looked at; a refusal at any point leaves the cat unchanged.
    if (!house || !house->object().activeInHierarchy() || !house->CanStartSequence()) return false;
    if (IsOccupied(State::MouseHouse) || HasActiveNeed()) return false;
    SetState(State::MouseHouse);
    timeSinceLastIdleAction = 0;
    return true;
}

void Cat::ExecuteMouseHouseSequence() {
    MouseHouseController* house = MouseHouseController::instance();
    if (!house) return;
    engine::Ref<Cat> self(this);
    // One pass of idle4, then idle1 in a loop while the cat waits for the house. The callback
    // holds a reference and checks it, because the cat may be gone by the time the clip ends.
    petAnimationsController->SetAnimation(animNames.idle.idle4, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->petAnimationsController->SetAnimation(self->animNames.idle.idle1, kBodyTrack).SetLoop(true);
    });
    SetRotationToLookAt(house->transform().position());
    house->StartSequence(*this);
}

bool Cat::CanPlayWithMouse() const {
    if (IsBusy() || HasActiveNeed() || !IsState({State::Idling, State::Walking})) return false;
    // Put down at 10.0, a cat asked at 10.2 has waited 0.2 and is refused; at 10.4 it may play.
    return float(engine::Time::time()) - dragFinishTime >= MOUSE_DRAG_COOLDOWN;
}

void Cat::StartMouseChaseSequence() {
    SetState(State::MouseChasing);
    ExecuteState();
}

void Cat::ExecuteMouseCatchSequence() {
    // Walking, obstacle and agent are all switched off before the pounce, since the leap moves the
    // cat itself and navigation would pull against it.
    StopWalking(false);
    DisableObstacle();
    DisableAgent();
    StopWalkCoroutine();
    SetState(State::MouseJump);
    ExecuteState();
    // A mouse too near its house is not leapt at: the cat plays one clip on the spot and goes
    // straight to the common end.
    if (!mouse || !mouse->ShouldCatch()) {
        Log::Message("[" + name() + "] cannot execute MouseCatch as mouse is about to enter the house!");
        engine::Ref<Cat> self(this);
        PlayThen(animNames.toys.cats.mouse.mouseJumpFourth, [self] { self->FinishMouseCatchSequence(); });
        return;
    }
    LeapAtMouse();
}

void Cat::LeapAtMouse() {
    const MouseAnimations& names = animNames.toys.cats.mouse;
    float duration = petAnimationsController->GetAnimationDuration(names.mouseJumpFirst);
    // The flight lasts exactly as long as the first jump clip and aims at where the mouse is at
    // take-off; the target is read once.
    SimulateMovementInFixedDuration(duration, mouse->transform().position());
    // Success is settled at take-off and carried into the callback by value, so the landing clip
    // agrees with the parenting done here even if the mouse's answer changes in flight.
    bool caught = mouse->CanBeCatched();
    if (caught) {
        // On a catch the cat gives up its own sorting group and moves under the mouse's, so the
        // two are drawn as one. A failed leap keeps the cat's own.
        DisableSortingGroup();
        SetParent(mouse->GetSortingGroupTransform().object());
    }
    engine::Ref<Cat> self(this);
    PlayThen(names.mouseJumpFirst, [self, caught] {
        const MouseAnimations& names = self->animNames.toys.cats.mouse;
        // The mouse is checked again because it may have vanished during the flight; the cat then
        // plays the failed landing.
        if (!caught || !self->mouse) {
            self->PlayThen(names.mouseJumpSecondFailed, [self] { self->FinishMouseCatchSequence(); });
            return;
        }
        self->mouse->StopMovement(true);
        self->mouse->PlayCoughtAnim();
        self->PlayThen(names.mouseJumpSecond, [self] { self->ReleaseCaughtMouse(); });
    });
}

void Cat::ReleaseCaughtMouse() {
    // The cat leaves the mouse's parent before the mouse runs on, otherwise it would be dragged
    // along.
    ResetParent(false);
    if (mouse) mouse->ContinueMoveSequence();
    engine::Ref<Cat> self(this);
    engine::tween::DelayedCall(object(), MOUSE_RELEASE_SORT_DELAY, [self] {
        if (self) self->EnableSortingGroup();
    });
    PlayThen(animNames.toys.cats.mouse.mouseJumpThird, [self] {
        // A roll of 0.25 is below 0.4 and adds the fourth clip; 0.7 goes directly to the end.
        if (engine::random::Value() < MOUSE_JOY_CHANCE)
            self->PlayThen(self->animNames.toys.cats.mouse.mouseJumpFourth,
                           [self] { self->FinishMouseCatchSequence(); });
        else
            self->FinishMouseCatchSequence();
    });
}

void Cat::FinishMouseCatchSequence() {
    StrollAfterMouse();
}

void Cat::ExecuteMouseEscapedSequence() {
    StopWalking(true);
    // Idling is set before the clip plays, unlike in the pounce, which stays in MouseJump while
    // its clips run.
    SetState(State::Idling);
    engine::Ref<Cat> self(this);
    PlayThen(animNames.toys.cats.mouse.mouseJumpFourth, [self] { self->StrollAfterMouse(); });
}

void Cat::StrollAfterMouse() {
    petAnimationsController->SetAnimation(animNames.idle.idle1, kBodyTrack).SetLoop(true);
    RandomizeWalkTarget();
}

}  // namespace Pet
