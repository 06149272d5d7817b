// The room pet's needs: which one is due in the sequence and how fast it runs down, the need bubble, serving a need
// (the need routine and its refill) and what a served need pays and moves on.
#include "pets/pet_behaviour.hpp"

#include "economy/coins/coin_controller.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_data.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/pickup_object.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/hud/buttons_controller.hpp"

namespace Pet {

// A negative count is taken as 0, so time away never lengthens a need.
double PetBehaviour::SecondsSinceRoomSave() {
    PlayerController* player = PlayerController::instance();
    return player ? std::max(0, player->secondsSinceLastSave) : 0.0;
}

// Starts the need at the counter and prepares the one after it. With three entries and a counter
// of 2, entry 2 becomes due, entry 0 is next and the counter ends at 3, which the following call
// resets to 0.
void PetBehaviour::SetNextNeedStats(bool _initial) {
    std::vector<NeedsData>& sequence = GetNeedsSequence();
    if (sequence.empty()) {
        unlockedNeed = nextNeedInList = nullptr;
        return;
    }
    const int pets = std::max<int>(1, int(Pets().size()));
    const int length = int(sequence.size());
    // A stored or switched sequence can leave the counter anywhere: outside the sequence it starts again.
    for (int pass = 0; pass <= length; ++pass) {
        if (currentNeedIndex < 0 || currentNeedIndex >= length) currentNeedIndex = 0;
        NeedsData& next = sequence[std::size_t((currentNeedIndex + 1) % length)];
        nextNeedInList = GetNeed(next.need);
        // The upcoming need is charged no time away. Its rate is set although it stays locked,
        // because FinishNeedIncrease reads it. It is written before the due one, so when both
        // entries name the same need the due entry's rate stands.
        if (nextNeedInList) nextNeedInList->SetDecreaseRate(next.GetDecreaseRate(*nextNeedInList, 0, _initial, pets));
        NeedsData& due = sequence[std::size_t(currentNeedIndex)];
        unlockedNeed = GetNeed(due.need);
        if (unlockedNeed)
            unlockedNeed->SetDecreaseRate(due.GetDecreaseRate(*unlockedNeed, SecondsSinceRoomSave(), _initial, pets));
        // Everything is locked before the due need is unlocked, which leaves one need running
        // down.
        SetAllStatsLock(true);
        if (unlockedNeed) unlockedNeed->SetLock(false);
        ++currentNeedIndex;
        // FinishNeedIncrease sets this flag when the upcoming need was served early. The next pass
        // then steps over that entry.
        if (!skipNextNeed) return;
        skipNextNeed = false;
        if (!TutorialFinished()) IncreaseTutorialStep();
        // Time away was already charged in the first pass and must not count again.
        _initial = false;
    }
}

void PetBehaviour::DecreaseNeedsValues() {
    for (PetNeed& need : needs)
        need.Decrease();
}

// A busy pet has no current need. Otherwise the first due need in list order wins, and static ones
// are passed over.
void PetBehaviour::SetCurrentNeed() {
    currentNeed = nullptr;
    if (IsBusy()) return;
    for (PetNeed& need : needs)
        if (need.ShouldBeActivated() && !need.IsStatic()) {
            currentNeed = &need;
            return;
        }
}

void PetBehaviour::UpdateNeedTag() {
    if (!petUiModule || !currentNeed) return;
    // The bubble may call back after the pet is gone, so the callback holds a reference it can
    // test.
    engine::Ref<PetBehaviour> self(this);
    petUiModule->UpdateNeedTag(*currentNeed, [self] {
        if (self) self->PerformNeedTagAction();
    });
}

void PetBehaviour::PerformNeedTagAction() {
    if (engine::Input::touches().size() > 1 || !currentNeed) return;
    if (currentNeed->state != State::Sleeping && petAnimationsController)
        petAnimationsController->SetEmptyAnimation(1, DEFAULT_MIX_DURATION);
    SetTappingLearned();
    if (petDragController) PickupObject::lastPickedObject = petDragController.get();
    // Checked before SetState, which would replace the state this test reads.
    if (currentState == State::InteractingWithPets) CancelPetInteraction();
    SetState(currentNeed->state);
    CancelPositionAdjustment();
    CancelSnappingTween();
    ResetSnappingAction();
}

// The running routine is stopped first, so a pet serves one need at a time. Babies are not served.
void PetBehaviour::IncreaseNeed() {
    if (currentStage == Stage::Baby) return;
    StopRoutine(needCoroutine);
    needCoroutine = StartRoutine(NeedRoutine());
}

engine::Routine PetBehaviour::NeedRoutine() {
    SetEmotion(false);
    if (HasMiniBall() && ShouldDropMiniballBeforeSequence()) {
        ExecuteDropMiniBallSequence(false);
        co_await engine::Seconds(MINI_BALL_DROP_DURATION);
    }
    DisableInvisibilityIfNeeded();
    HandleAction();
    // HandleAction runs before this test, so the action and state are judged as it leaves them.
    if (!currentAction || IsState({State::Idling, State::Bathing})) co_return;
    timeSinceLastNeed = 0;
    if (!TutorialFinished()) DisableTutorialHands();
    PetNeed* need = GetNeed(currentState);
    if (!need) co_return;
    remainingStateTime = need->GetTotalRefillTime();
    const bool sleeping = currentState == State::Sleeping;
    // A refill counts when it serves the due need while its level is low enough, or when the pet
    // sleeps.
    const bool counts = (need == unlockedNeed && need->GetValue() < MIN_VALUE_TO_SKIP_NEED) || sleeping;
    if (sleeping) {
        SetupSleepState();
        RepositionSleepingUI();
        DisableObstacle();
    }
    Rotation rotation = currentAction->GetRotation(*this);
    if (rotation != Rotation::None) SetRotation(rotation);
    engine::Ref<PetBehaviour> self(this);
    // refillingNeed_ is cleared first, so a later CancelNeedsTween does not put the old level back
    // over the finished one. While dressing up, nothing is paid or moved on.
    auto finish = [self, need, counts] {
        if (self) self->refillingNeed_ = nullptr;
        if (self && !need->IsStatic() && !self->dressUpEnabled) self->FinishNeedIncrease(counts);
    };
    if (remainingStateTime > 0) {
        CancelNeedsTween();
        const float from = sleeping ? need->GetValue() : 0.0f;
        // A refill that does not count climbs from 0 back to the level the need had: 0.8 runs from
        // 0 to 0.8 and ends unchanged. One that counts ends at 1.
        const float to = counts ? 1.0f : need->GetValue();
        if (!sleeping) {
            refillingNeed_ = need;
            valueBeforeRefill_ = need->GetValue();
        }
        needsTweenId = engine::tween::Value(*this, from, to, remainingStateTime, [need](float v) {
                           need->SetValue(v);
                       }).OnComplete(finish);
    } else {
        finish();
    }
}

// The old level is put back only while the tween still runs; after it has ended the level stays as
// it is.
void PetBehaviour::CancelNeedsTween() {
    // A refill starts from empty, so one stopped half-way would leave the need neither due nor met. Sleep fills on
    // from where it stands and keeps what it gained.
    if (needsTweenId && refillingNeed_ && engine::tween::IsTweening(needsTweenId))
        refillingNeed_->SetValue(valueBeforeRefill_);
    refillingNeed_ = nullptr;
    if (needsTweenId) engine::tween::Cancel(needsTweenId);
    needsTweenId = 0;
}

// The flag tells whether the refill counted; without it the sequence does not move on here.
void PetBehaviour::FinishNeedIncrease(bool _skip) {
    if (petDragController) petDragController->canDrag = true;
    if (currentState != State::Sleeping)
        ResetParent(true);
    else if (petUiModule)
        petUiModule->ResetPosition();
    if (bedPositionIndex != -1) {
        FreeBedSlot();
        if (petUiModule) petUiModule->ResetPosition();
        RepositionSleepingUI();
    }
    const State actionState = currentAction ? currentAction->type : currentState;
    // Taken before SetNextNeedStats, which points unlockedNeed at another need.
    const bool hadNeed = unlockedNeed && unlockedNeed->state == actionState;
    // The need that ends the tutorial sends the cat on to its cuddle, which must not be replaced by idling.
    bool closeUpStarted = false;
    if (CoinController* coins = CoinController::instance()) coins->SpawnCoins(hadNeed, int(actionState));
    if (hadNeed && _skip) {
        if (!TutorialFinished()) {
            IncreaseTutorialStep();
            closeUpStarted = currentState == State::Closeup;
        }
        // The player is present, so no time away is charged.
        SetNextNeedStats(false);
    } else if (nextNeedInList && nextNeedInList->state == actionState &&
               nextNeedInList->GetDecreaseRate() > SKIP_NEXT_NEED_MIN_RATE) {
        // Serving the upcoming need early leaves the due one in place; the flag makes the next
        // SetNextNeedStats pass over the entry already met.
        skipNextNeed = true;
    }
    if (actionState == State::Eating || actionState == State::Drinking || actionState == State::Sleeping) {
        engine::Ref<PetBehaviour> self(this);
        // The name is copied now because the state changes below, before the delayed call runs.
        std::string name(StateName(actionState));
        engine::tween::DelayedCall(*this, FIRST_ACTION_XP_DELAY, [self, name] {
            if (self) self->SetXpIfFirstAction(name);
        });
    }
    if (AllPetsDoNotNeedAnything())
        if (ButtonsController* buttons = ButtonsController::instance()) buttons->EnableArcadeHint();
    if (actionState == State::Sleeping) {
        // Sleep ends through WakeUp, so the switch to idling below is skipped.
        WakeUp();
        return;
    }
    if (!closeUpStarted) SetState(State::Idling);
    ExecuteState();
}

// Saved entries without a matching need are ignored, and needs without a saved entry keep their
// level.
void PetBehaviour::SetNeeds(const std::vector<PetNeedData>& _needData) {
    for (const PetNeedData& saved : _needData)
        if (PetNeed* need = GetNeed(State(saved.typeIndex))) need->SetValue(saved.value);
}

void PetBehaviour::SetAllStatsLock(bool _lock) {
    for (PetNeed& need : needs)
        need.SetLock(_lock);
}

}  // namespace Pet
