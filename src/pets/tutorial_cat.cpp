/*
 * Drives the first cat's tutorial from one saved step number, where steps 0 to 6 teach and 7 means
 * finished. IncreaseTutorialStep raises and saves the number, and UpdateTutorial notices the rise
 * and runs EnterStep, which brings out the hands, arrows, gifts and coins of that step. The hands
 * share a single delayed call, so a newly scheduled hand replaces one still waiting.
 */
#include "pets/tutorial_cat.hpp"

#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/hint_hand.hpp"
#include "shell/camera/camera_position_hints.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/scenes.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Room::Pet {
namespace {
// Must agree with TutorialFinished, which tests for a step above 6.
constexpr int kFinishedStep = 7;
// The developer's skip puts the room at this level and adds this much experience, which raises it once more.
constexpr int kSkipLevel = 3;
constexpr int kSkipXp = 5000;

// A hand with a HintHand component is shown through it; a plain object is just switched on. A hand
// that was not set is skipped.
void ShowHand(const engine::Ref<engine::Object>& _hand) {
    if (!_hand) return;
    if (auto* hand = _hand->GetComponent<HintHand>())
        hand->Activate();
    else
        _hand->SetActive(true);
}

void HideHand(const engine::Ref<engine::Object>& _hand) {
    if (!_hand) return;
    if (auto* hand = _hand->GetComponent<HintHand>()) hand->Deactivate();
}

// A gift that was not set counts as not wrapped, so callers may use the gift after a true answer
// without a null test of their own.
bool Wrapped(const engine::Ref<GiftItem>& _gift) {
    return _gift && !_gift->GetUnboxed();
}
}  // namespace

void TutorialCat::Awake() {
    tutorialProgress = SavedStats::GetStat(PROGRESS_STAT, 0);
    Cat::Awake();
}

// The switch comes with step 7, and the need index has to restart at that moment because it
// counted places in the other list.
std::vector<NeedsData>& TutorialCat::GetNeedsSequence() {
    return TutorialFinished() ? needsSequence : tutorialNeedsSequence;
}

// Cancelling first keeps at most one hand pending, and a repeated call starts the wait over: asked
// at second 0 and again at second 5 with a delay of 8, the hand appears at second 13.
void TutorialCat::ShowHandLater(engine::Ref<engine::Object> _hand, float _delay) {
    engine::tween::Cancel(tutorialHandCallId);
    tutorialHandCallId = engine::tween::DelayedCall(object(), _delay, [_hand] { ShowHand(_hand); });
}

// One lesson at a time: hatching at step 0, then dragging, then tapping. Once both flags are set,
// later steps schedule nothing here.
void TutorialCat::ShowTutorialHandIfNeeded() {
    if (tutorialProgress == 0)
        ShowHandLater(cradleTapTutorialHand, CRADLE_HAND_DELAY);
    else if (!draggingLearned)
        ShowHandLater(dragTutorialHand, HAND_DELAY);
    else if (!tappingLearned)
        ShowHandLater(tapTutorialHand, HAND_DELAY);
}

// A step is entered again on a new room visit, so a saved mark for each step, such as
// "tutorial_1_xp_given", keeps the point from being given twice.
void TutorialCat::GiveStepXpOnce(int _step) {
    std::string stat = fmt::format("tutorial_{}_xp_given", _step);
    if (SavedStats::GetStat(stat, 0) != 0) return;
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) progress->AddXp(1, false);
    SavedStats::SetStat(stat, 1);
}

// The previous index starts at -1, so a visit that resumes at saved step 4 enters step 4 straight
// away, without replaying 0 to 3. Further calls do nothing until the number rises.
void TutorialCat::UpdateTutorial() {
    int step = tutorialProgress;
    if (step <= prevTutorialIndex) return;
    EnterStep(step);
    prevTutorialIndex = step;
}

void TutorialCat::EnterStep(int _step) {
    CameraPositionHints* hints = CameraPositionHints::instance();
    switch (_step) {
        case 0:
        case 2:
            ShowTutorialHandIfNeeded();
            break;
        case 1:
            GiveStepXpOnce(FIRST_XP_STEP);
            ShowTutorialHandIfNeeded();
            break;
        case 3: {
            if (hints) hints->ShowArrowHint(BED_HINT_POSITION, Wrapped(bedGiftBox));
            // The sleep need is looked up first and its gift tested next; the order keeps a
            // missing need from being dereferenced.
            if (::Pet::PetNeed* sleep = GetNeed(State::Sleeping); sleep && Wrapped(sleep->correspondingGiftBox))
                sleep->correspondingGiftBox->EnableHintHand(GIFT_HINT_SECONDS);
            // A cat already asleep is left alone. Otherwise it heads for the bed side of the room,
            // at a random depth between 3 and 5.
            if (!IsState({State::Sleeping})) {
                SetState(State::Walking);
                WalkToTarget({BED_WALK_X, 0.0f, engine::random::Range(BED_WALK_Z.x, BED_WALK_Z.y)},
                             AGENT_STOPPING_DISTANCE);
            }
            break;
        }
        case 4:
            SetAllStatsLock(true);
            GiveStepXpOnce(SECOND_XP_STEP);
            if (hints) hints->ShowArrowHint(ARCADE_HINT_POSITION, Wrapped(arcadeGiftBox));
            if (arcadeGiftBox) arcadeGiftBox->EnableHintHand(GIFT_HINT_SECONDS, true);
            break;
        case 5:
            if (hints) hints->DisableHints();
            // Tops the purse up to 50 instead of adding a fixed sum: 20 coins get 30 more, and 50
            // or above get none, so entering the step again does not pile up money.
            if (PlayerController* wallet = PlayerController::instance())
                wallet->PerformMoneyAddition(std::max(0, TOP_UP_COINS - PlayerController::player.GetMoney()));
            // Back from the mini-games (a new visit), the hands show the child again how to meet the last needs.
            ShowTutorialHandIfNeeded();
            break;
        case 6:
            ShowTutorialHandIfNeeded();
            break;
        default:
            break;
    }
}

// The learned flags are not saved here; they last as long as this object.
void TutorialCat::SetTappingLearned() {
    if (TutorialFinished()) return;
    tappingLearned = true;
    DisableTutorialHands();
}

void TutorialCat::SetDraggingLearned() {
    draggingLearned = true;
    DisableTutorialHands();
}

void TutorialCat::ActivatePettingTutorialHand() {
    if (TutorialFinished()) return;
    ShowHandLater(petTutorialHand, PETTING_HAND_DELAY);
}

void TutorialCat::DisableTutorialHands() {
    engine::tween::Cancel(tutorialHandCallId);
    tutorialHandCallId = 0;
    HideHand(dragTutorialHand);
    HideHand(tapTutorialHand);
    HideHand(petTutorialHand);
}

void TutorialCat::IncreaseTutorialStep() {
    tutorialProgress += 1;
    // Equality makes this run once, on the move from 6 to 7. The number is already raised, so
    // GetNeedsSequence returns the regular list when the next need is set up from index 0.
    if (tutorialProgress == kFinishedStep) {
        currentNeedIndex = 0;
        SetNextNeedStats(false);
        // The saved mark limits the finish event to one sending, even if the tutorial is played
        // through again with the mark kept.
        if (SavedStats::GetStat(FINISHED_EVENT_STAT, 0) != 1) {
            GoogleEventsManager::SendCustomEvent("Progress", "Tutorial", "tutorial_finished",
                                                 int(Norvale::SavedData::total_play_time));
            SavedStats::SetStat(FINISHED_EVENT_STAT, 1);
        }
        SetAllStatsLock(true);
        SetState(State::Closeup);
    }
    SavedStats::SetStat(PROGRESS_STAT, tutorialProgress);
    // The shop's and the arcade's buttons follow the tutorial at once.
    if (ButtonsController* buttons = ButtonsController::instance()) buttons->TryToEnableButtons();
}

void TutorialCat::FinishTutorial() {
    SetAgeAlpha(1.0f, 0);
    SetHatchConfirmed();
    SetAdultTransitionConfirmed();
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) {
        progress->SetLevel(kSkipLevel);
        progress->AddXp(kSkipXp, false);
    }
    // Goes step by step, so each step's entry still runs: from step 3 it makes four passes and
    // enters 4, 5, 6 and 7. Setting the number at once would miss the entries between.
    while (tutorialProgress < kFinishedStep) {
        IncreaseTutorialStep();
        UpdateTutorial();
    }
    if (GiftBoxController* gifts = GiftBoxController::instance()) gifts->UnboxAvailableGifts();
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::CatsRoom, true);
}

}  // namespace Room::Pet

namespace Room::Pet {

// Takes only the target's position, never its rotation: a target at (2, 0, 3) with offset (0, 1,
// 0) puts the hand at (2, 1, 3). Without a target the hand stays where it is.
void TutorialHandAnchor::LateUpdate() {
    if (target) transform().SetPosition(target->transform().position() + offset);
}

}  // namespace Room::Pet
