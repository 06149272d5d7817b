// Sleep: the pet lies down in its bed slot on a long timer that a rewarded ad can shorten, wakes when rested and
// jumps out; a sleep saved with the room goes on where it was, less the time away.
#include "pets/pet_behaviour.hpp"

#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_data.hpp"
#include "pets/ui/pet_sleep_ui_pos_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/bed_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pet {

namespace {

// Runs a pet's sleep from lying down to landing back on the floor. A restored sleep enters through
// SetSleepTime, whose remainder SetupSleepState uses up once, while SetToSleepIfNeeded puts the
// pet straight back into its slot. In bed the pet hangs under the bed object and its root scale is
// changed to suit, with its canvas counter-scaled; waking undoes this in the middle of the jump.
// bedPositionIndex ties the steps together, and -1 means the pet holds no slot.
constexpr float kJumpOutMin = 1.0f;
constexpr float kJumpOutMax = 1.85f;
constexpr float kJumpOutSearchRadius = 9.0f;
constexpr float kSortOrderToDepth = -100.0f;
constexpr float kMinScale = 1e-4f;
constexpr float kScaleEpsilon = 1e-4f;

}  // namespace

// The loop starts at a random point of its own length, so pets sharing an animation need not move
// in step. Track 1 is stopped first so that nothing keeps playing over the sleep. Bears skip the
// bone follower and stay outside the bed's hierarchy.
void PetBehaviour::ExecuteSleepSequence() {
    if (GetSpecies() != Species::bear) EnableBedBoneFollower();
    SetSleepSortingOrder();
    if (!petAnimationsController) return;
    petAnimationsController->StopAnimationOnTrack(1);
    const std::string name = animNames.sleep.GetRandom();
    const float duration = petAnimationsController->GetAnimationDuration(name);
    petAnimationsController->SetAnimation(name, 0, engine::random::Range(0.0f, duration), false).SetLoop(true);
}

void PetBehaviour::SetupSleepState() {
    PetNeed* sleep = GetNeed(State::Sleeping);
    if (!sleep) return;
    // The full refill time has to be set before the remaining time is read below, because that
    // reading becomes the timer.
    if (SetFullSleepTimer()) sleep->SetTotalRefillTime(FULL_SLEEP_REFILL_TIME);
    isInBed = true;
    if (restoredSleep_ > 0) {
        // A sleep carried over from the record lasts what was left of it, whatever the refill time is now.
        sleep->SetSleepValueByTime(restoredSleep_);
        // The remainder is cleared after this one use; otherwise the pet's next sleep would also
        // be cut to the old length.
        remainingStateTime = curSleepTime = restoredSleep_;
        restoredSleep_ = 0;
        return;
    }
    remainingStateTime = curSleepTime = sleep->GetRemainingRefillTime();
}

// Returns true only when the pet has been put to sleep, so ReturnToAction knows not to start
// idling. A baby, or a pet with no sleep time left, gives its slot back here. If there is no bed
// controller the pet still falls asleep, but where it stands.
bool PetBehaviour::SetToSleepIfNeeded() {
    if (bedPositionIndex == -1) return false;
    if (curSleepTime <= 0 || currentStage == Stage::Baby) {
        FreeBedSlot();
        return false;
    }
    BedController* beds = BedController::instance();
    isInBed = true;
    PetAction* action = GetAction(State::Sleeping);
    if (beds) {
        transform().SetPosition(beds->GetBedPosition(bedPositionIndex));
        if (!action || action->rotation != Rotation::None) SetRotation(beds->GetBedRotation(bedPositionIndex));
    }
    currentState = prevState = State::Sleeping;
    currentAction = action;
    IncreaseNeed();
    stateChanged = false;
    return true;
}

// A sleep that continues keeps its remainder in both the timer and restoredSleep_. Otherwise the
// timer is the plain difference and may go negative: 60 s saved and 100 s away would give -40,
// which SetToSleepIfNeeded treats as no sleep due.
void PetBehaviour::SetSleepTime(float _sleepTime, double _timeSinceSave) {
    SavedSleep saved(_sleepTime, _timeSinceSave);
    remainingStateTime = curSleepTime = saved.Continues() ? saved.Remaining() : _sleepTime - float(_timeSinceSave);
    restoredSleep_ = saved.Continues() ? saved.Remaining() : 0.0f;
    if (saved.Continues())
        if (PetNeed* sleep = GetNeed(State::Sleeping)) sleep->SetSleepValueByTime(saved.Remaining());
    // The pet slept its time out during the absence, so it gives up the bed and moves on to the
    // next need. Until the tutorial is finished, both are left as they were.
    if (saved.EndedWhileAway() && TutorialFinished()) {
        FreeBedSlot();
        ++currentNeedIndex;
    }
}

void PetBehaviour::SetBedPositionIndex(int _index) {
    bedPositionIndex = _index;
    if (BedController* beds = BedController::instance()) beds->OccupyBed(_index);
}

// Resetting the index makes a second call harmless: the bed is released once, and a slot since
// taken by another pet is not freed by mistake.
void PetBehaviour::FreeBedSlot() {
    if (bedPositionIndex != -1)
        if (BedController* beds = BedController::instance()) beds->FreeBed(bedPositionIndex);
    bedPositionIndex = -1;
}

// The pet is parented to the object above the slot, while the slot's name selects the bone to
// follow in the skeleton found there or higher up. If there is no slot or it has no parent, the
// pet stays where it is.
void PetBehaviour::EnableBedBoneFollower() {
    BedController* beds = BedController::instance();
    engine::Transform* slot = beds ? beds->GetBedTransform(bedPositionIndex) : nullptr;
    if (!slot || !slot->parent()) return;
    engine::Object& bed = slot->parent()->object();
    SetParent(bed);
    // A pet that jumped or was dropped in is already shrinking to the bed's size; one restored asleep fits at once.
    if (!rootScaleTweenId_) FitToBedScale(0);
    if (auto* skeleton = bed.GetComponentInParent<engine::SkeletonAnimation>())
        EnableBoneFollower(*skeleton, slot->object().name());
}

void PetBehaviour::FitToBedScale(float _seconds) {
    if (!petAnimationsController) return;
    // The rig stands at the room's scale inside the pet; under the bed the pet undoes it, so the rig takes the
    // bed's own.
    const float rig = std::max(kMinScale, std::abs(petAnimationsController->transform().localScale().y));
    // The sign of x carries the mirroring, so copysign keeps the pet facing the same way. With a
    // rig scale of 0.5 the root becomes 2, and the product under the bed is 1.
    const glm::vec3 now = transform().localScale();
    ScaleRootTo({std::copysign(1.0f / rig, now.x), 1.0f / rig, 1.0f / rig}, _seconds);
}

// Cancels the scale of whatever parent the pet has now: under a parent scaled 0.5 the root takes
// 2, for a world scale of 1. It must run after the pet has been reparented, or it would undo the
// bed's scale instead of the room's.
void PetBehaviour::FitToRoomScale(float _seconds) {
    engine::Transform* parent = transform().parent();
    const glm::vec3 around = parent ? parent->lossyScale() : glm::vec3(1.0f);
    const glm::vec3 now = transform().localScale();
    auto axis = [](float _parent) { return 1.0f / std::max(kMinScale, std::abs(_parent)); };
    ScaleRootTo({std::copysign(axis(around.x), now.x), axis(around.y), axis(around.z)}, _seconds);
}

void PetBehaviour::ScaleRootTo(glm::vec3 _localScale, float _seconds) {
    // The canvas's world scale is captured once, before the root is first changed here. Capturing
    // it again later could pick up a size already altered by a tween.
    if (petUiModule && uiWorldScale_ <= 0) uiWorldScale_ = std::abs(petUiModule->transform().lossyScale().y);
    if (rootScaleTweenId_) engine::tween::Cancel(rootScaleTweenId_);
    // Cleared before the immediate branch too, since EnableBedBoneFollower reads a nonzero id as a
    // scale still in progress.
    rootScaleTweenId_ = 0;
    if (_seconds <= 0 || glm::all(glm::epsilonEqual(transform().localScale(), _localScale, kScaleEpsilon))) {
        transform().SetLocalScale(_localScale);
        KeepUiScale();
        return;
    }
    engine::Ref<PetBehaviour> self(this);
    rootScaleTweenId_ = engine::tween::Scale(*this, _localScale, _seconds)
                            .Ease(engine::Ease::InOutSine)
                            .OnUpdate([self](float) {
                                if (self) self->KeepUiScale();
                            })
                            .OnComplete([self] {
                                if (!self) return;
                                self->rootScaleTweenId_ = 0;
                                self->KeepUiScale();
                            });
}

void PetBehaviour::KeepUiScale() {
    if (!petUiModule || uiWorldScale_ <= 0) return;
    const float root = std::max(kMinScale, std::abs(transform().lossyScale().y));
    // Dividing by the root's scale holds the canvas at its captured size: a captured 1 under a
    // root of 2 gives a local scale of 0.5.
    petUiModule->transform().SetLocalScale(uiWorldScale_ / root);
}

void PetBehaviour::SetSleepSortingOrder() {
    BedController* beds = BedController::instance();
    if (!beds || bedPositionIndex == -1) return;
    const int order = beds->GetSortOrder(bedPositionIndex);
    if (sortingGroup) sortingGroup->sortingOrder = order;
    // Higher orders move the canvas further along negative z: order 5 gives -0.05.
    if (petUiModule) petUiModule->OffsetZPosition(float(order) / kSortOrderToDepth);
}

void PetBehaviour::ResetSleepSortingOrder() {
    if (petUiModule) petUiModule->ResetZPosition();
    if (sortingGroup) sortingGroup->sortingOrder = 0;
}

void PetBehaviour::RepositionSleepingUI() {
    if (auto* placer = PetSleepUIPosController::instance()) placer->AdjustSleepingUIPositions(Pets());
}

// The canvas stays off until the pet is out of bed. Bears walk to a free position, and the others
// go through the jump chain. The self reference is checked in each callback because the pet may be
// gone by the time an animation ends.
void PetBehaviour::WakeUp() {
    DisableUiModule();
    if (!petAnimationsController) return;
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.wakeUp.GetRandom(), 0).SetOnComplete([self](auto&) {
        if (!self) return;
        if (self->GetSpecies() != Species::bear) {
            self->JumpOutOfBedAndFinishSleeping();
            return;
        }
        self->ResetParent(true);
        self->AnimateWalkToAvailablePosition(true, [self] {
            if (self) self->EnableUiModule();
        });
        self->isInBed = false;
    });
}

void PetBehaviour::JumpOutOfBedAndFinishSleeping() {
    // The landing is searched for 1 to 1.85 units to the left or right, with equal chance.
    const float hop = engine::random::Range(kJumpOutMin, kJumpOutMax) * (engine::random::Value() < 0.5f ? -1.0f : 1.0f);
    const glm::vec3 target = BedController::JumpOutLanding(transform().position(), hop, kJumpOutSearchRadius);
    SetRotationToLookAt(target);
    if (!petAnimationsController) return;
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.sleep.jumpStart, 0).SetOnComplete([self, target](auto&) {
        if (!self) return;
        self->DisableBoneFollower();
        const float duration = self->petAnimationsController->GetAnimationDuration(self->animNames.sleep.jump);
        // The pet leaves the bed's hierarchy halfway through the jump and regains room size over
        // the other half: in a 0.8 s jump, reparenting comes at 0.4 s and scaling takes the last
        // 0.4 s.
        engine::tween::DelayedCall(*self, duration * 0.5f, [self, duration] {
            if (!self) return;
            self->ResetParent(true);
            self->FitToRoomScale(duration * 0.5f);
        });
        // The flight lasts exactly as long as the jump animation, so the landing animation begins
        // when the pet arrives.
        self->SimulateMovementInFixedDuration(duration, target);
        self->petAnimationsController->SetAnimation(self->animNames.sleep.jump, 0).SetOnComplete([self](auto&) {
            if (!self) return;
            self->petAnimationsController->SetAnimation(self->animNames.sleep.jumpEnd, 0).SetOnComplete([self](auto&) {
                if (!self) return;
                self->EnableUiModule();
                self->SetState(State::Idling);
                self->ExecuteState();
                self->isInBed = false;
            });
        });
    });
}

// The skip is kept in a field because the ad's callback reports only whether the ad was completed.
void PetBehaviour::ReduceSleepTimeForAd(float _reduceBy) {
    timerSkipValue = _reduceBy;
    if (!GameManager::showRewarded) {
        // No ad ran, so no time passed in one: only the skip applies.
        ReduceSleepTimeBy(timerSkipValue);
        return;
    }
    const auto& location = GetSpecies() == Species::cat ? Norvale::AdLocation::KEYWORD_TIMED_GIFT
                                                        : Norvale::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    engine::Ref<PetBehaviour> self(this);
    auto callback = [self](bool _completed) {
        if (self) self->ReduceSleepTime(_completed);
    };
    // The pause is marked only if the ad call reports success, and ReduceSleepTime later takes the
    // seconds since then.
    if (NoAdsPanel::ShowRewardedAd(location.keyword(), callback)) GameManager::SetPauseTime();
}

void PetBehaviour::ReduceSleepTime(bool _completed) {
    // Time spent in the ad is passed to the timers even when it was not completed; only the skip
    // depends on completion.
    UpdateTimersBy(GameManager::TakeSecondsSincePause());
    if (!_completed) return;
    ReduceSleepTimeBy(timerSkipValue);
    GoogleEventsManager::SendCustomEvent("Ads", "Rewarded",
                                         "reduce_" + std::string(SpeciesName(GetSpecies())) + "_sleep_time",
                                         GoogleEventsManager::PlayTimeSeconds());
}

void PetBehaviour::ReduceSleepTimeBy(float _seconds) {
    PetNeed* sleep = GetNeed(State::Sleeping);
    if (!sleep) return;
    sleep->ReduceRefillTimeBy(std::min(_seconds, std::numeric_limits<float>::max()));
    // A running sleep has its needs tween replaced so that it follows the shortened refill time.
    // During dress-up or in another state only the need itself changes. The canvas timer is
    // updated last, after IncreaseNeed has restarted the sleep.
    if (remainingStateTime > 0 && !dressUpEnabled && currentState == State::Sleeping) {
        CancelNeedsTween();
        IncreaseNeed();
        if (petUiModule) petUiModule->UpdateTimer(remainingStateTime, *this);
    }
}

}  // namespace Pet
