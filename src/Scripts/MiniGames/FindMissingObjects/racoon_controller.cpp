/*
 * Runs the theft from the table and the figure shown inside the box. The theft waits for two
 * signals, the end of the opening delay and the items being ready; whichever comes second starts
 * it. From then on aiming, stretching the claw, dropping an item and pulling back repeat through
 * callbacks until itemsToSteal is empty, and LevelManager is told at the end. InitializeParams has
 * to come before BeginStealingSequence, which reads the delay from it. The figure in the box is
 * separate: each animation it plays falls back to a random idle when it completes.
 */
#include "Scripts/MiniGames/FindMissingObjects/racoon_controller.hpp"

#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <cmath>

namespace MiniGames::FindMissingObjects {
namespace {
// Slides in the box are done in anchoredPosition, so a marker with a RectTransform gives that;
// another object gives its local position, and a missing marker gives zero.
glm::vec2 PlaceOf(const engine::Ref<engine::Object>& marker) {
    if (!marker) return glm::vec2(0.0f);
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
    return glm::vec2(marker->transform().localPosition());
}

Sounds::SoundsController* SoundsOf() {
    return Sounds::SoundsController::instance();
}
}  // namespace

// Both ends are included; the + 1 makes up for Range leaving out its upper bound. ("idle", 1, 3)
// gives idle1, idle2 or idle3.
std::string RacoonController::ApplyRandomIndex(const std::string& name, int lowest, int highest) {
    return fmt::format("{}{}", name, engine::random::Range(lowest, highest + 1));
}

// For names whose numbers have gaps: the pool {1, 3} can give 1 or 3 but not 2. An empty pool
// returns the bare name, as there is nothing to index.
std::string RacoonController::ApplyRandomIndexFromPool(const std::string& name, const std::vector<int>& pool) {
    if (pool.empty()) return name;
    return fmt::format("{}{}", name, pool[std::size_t(engine::random::Range(0, int(pool.size())))]);
}

void RacoonController::Awake() {
    MonoSingleton::Awake();
    if (racoonUI) racoonUI->SetActive(false);
    SetHandFollowsObject(false);
}

void RacoonController::Start() {
    SetUIToRandomIdle();
}

// The two components are switched in opposition, so that the hand has one source of movement at a
// time: handDriver while it follows, handFollower otherwise.
void RacoonController::SetHandFollowsObject(bool follows) {
    if (handDriver) handDriver->SetEnabled(follows);
    if (handFollower) handFollower->SetEnabled(!follows);
}

void RacoonController::InitializeParams(const DifficultyParams& params) {
    difficultyParams = params;
    // The bonuses are added to the base values in place, so they add up over repeated calls: 0.5
    // with a bonus of 0.2 is 0.7 after one call and 0.9 after two.
    baseClawExtendDuration += params.bonusExtendDuration;
    baseAimDuration += params.bonusAimDuration;
}

void RacoonController::BeginStealingSequence() {
    // Clears both signals, so this has to run before OnItemsReadyForSteal, whose signal would
    // otherwise be lost and the theft would not start.
    initialAnimFinished = itemsReady = false;
    if (animControl) {
        std::string idle = ApplyRandomIndexFromPool("breadBoxClosedIdle", {1, 3});
        animControl->SetAnimation(idle, 0, true)
            .SetLoop(true)
            .PlaySound(false, fmt::format("{}{}", SOUND_PREFIX, idle));
    }
    engine::Ref<RacoonController> self(this);
    // The wait is set by the difficulty and not by the idle, which loops and has no end to wait
    // for.
    engine::tween::DelayedCall(*this, difficultyParams.timeBeforeSteal, [self] {
        if (self) self->OnInitialAnimFinished();
    });
}

void RacoonController::OnInitialAnimFinished() {
    engine::log::Info("OnInitialAnimFinished");
    initialAnimFinished = true;
    if (itemsReady) StealItems();
}

// Takes the items as Refs, so one destroyed before its turn shows up as null in GrabItem.
void RacoonController::OnItemsReadyForSteal(const std::vector<InitialItem*>& items) {
    engine::log::Info("--- Items ready for steal");
    itemsToSteal.clear();
    for (InitialItem* item : items)
        itemsToSteal.emplace_back(item);
    itemsReady = true;
    if (initialAnimFinished) StealItems();
}

void RacoonController::StealItems() {
    engine::log::Info("--- Start stealing sequence");
    engine::Ref<RacoonController> self(this);
    if (!animControl) {
        GrabItem();
        return;
    }
    animControl->SetAnimation("breadBoxOpening", 0)
        .SetLoop(false)
        .PlaySound(false, "QV-racoon-breadBoxOpening")
        .SetOnComplete([self](engine::TrackEntry&) {
            // The loop, the hand and the first grab wait for the box to be fully open.
            if (!self || !self->animControl) return;
            self->animControl->SetAnimation("breadBoxFoodControl", 0).SetLoop(true).PlaySound(true);
            self->SetHandFollowsObject(true);
            self->GrabItem();
        });
}

// Scales the rod along x alone, where 1 is its rest length. Without a rod the same time passes
// before `done` is called, so the chain of steals goes on either way.
void RacoonController::StretchClaw(float to, float seconds, std::function<void()> done) {
    if (!clawRod) {
        engine::tween::DelayedCall(*this, seconds, std::move(done));
        return;
    }
    glm::vec3 scale = clawRod->transform().localScale();
    engine::tween::Scale(clawRod->transform(), glm::vec3(to, scale.y, scale.z), seconds)
        .Ease(engine::Ease::OutQuad)
        .OnComplete(std::move(done));
}

void RacoonController::GrabItem() {
    engine::log::Info("Grabbing item...");
    if (itemsToSteal.empty()) {
        OnAllItemsStolen();
        return;
    }
    std::size_t r = std::size_t(engine::random::Range(0, int(itemsToSteal.size())));
    // A destroyed item is removed and another is drawn. Each round shortens the list, so the
    // recursion ends at the latest with the empty case above.
    if (!itemsToSteal[r]) {
        itemsToSteal.erase(itemsToSteal.begin() + long(r));
        GrabItem();
        return;
    }
    glm::vec3 target = itemsToSteal[r]->transform().position() + glm::vec3(0.0f, clawTargetYOffset, 0.0f);
    LevelManager* manager = LevelManager::instance();
    if (auto* sounds = SoundsOf())
        sounds->PlayOnce("QV-racoon-breadBoxChooseFood", false,
                         manager && manager->audioSource ? manager->audioSource.get() : nullptr, CHOOSE_SOUND_START);
    engine::Ref<RacoonController> self(this);
    // Runs when the aim is finished, and reads the rod's position then, because the rod may have
    // moved along with the hand. The index r is carried on to PerformSteal, so itemsToSteal must
    // not change between the draw and the steal.
    auto reach = [self, target, r] {
        if (!self) return;
        if (auto* sounds = SoundsOf()) sounds->PlayOneShot(ApplyRandomIndex("QV-racoon-breadBoxFood", 1, 5));
        if (self->animControl)
            self->animControl->SetAnimation("breadBoxClawExtension", 1)
                .SetLoop(false)
                .SetDuration(self->baseClawExtendDuration * CLAW_ANIM_STRETCH)
                .PlaySound(false);
        float length = 1.0f;
        if (self->clawRod) {
            glm::vec3 from = self->clawRod->transform().position();
            glm::vec2 way = glm::vec2(target) - glm::vec2(from);
            // The scale needed to reach the target: at distance 5 with clawHeight 2 the rod is
            // stretched to 2.5. The lower limit of 0.01 prevents a division by zero.
            length = glm::length(way) / std::max(0.01f, self->clawHeight);
            // Turns the rod's x axis, the one being stretched, towards the target: an item
            // straight below gives -90 degrees.
            self->clawRod->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(way.y, way.x))});
        }
        self->StretchClaw(length, self->baseClawExtendDuration, [self, r] {
            if (self) self->PerformSteal(r);
        });
    };
    if (handIK) {
        SetHandFollowsObject(true);
        engine::tween::Move(handIK->transform(), target, baseAimDuration)
            .Ease(engine::Ease::InOutQuad)
            .OnComplete(reach);
    } else {
        engine::tween::DelayedCall(*this, baseAimDuration, reach);
    }
}

// The claw is at the item now: the item drops and leaves the list, and the claw pulls back to
// length 1. The next grab waits for the end of that, so one item is taken at a time.
void RacoonController::PerformSteal(std::size_t index) {
    if (index < itemsToSteal.size()) {
        if (itemsToSteal[index]) itemsToSteal[index]->Drop(baseClawExtendDuration * FALL_STRETCH);
        if (CatController* cat = CatController::instance()) cat->ReactToStolenItems();
        itemsToSteal.erase(itemsToSteal.begin() + long(index));
    }
    engine::Ref<RacoonController> self(this);
    StretchClaw(1.0f, baseClawExtendDuration, [self] {
        if (!self) return;
        if (self->itemsToSteal.empty())
            self->OnAllItemsStolen();
        else
            self->GrabItem();
    });
}

void RacoonController::OnAllItemsStolen() {
    SetHandFollowsObject(false);
    engine::Ref<RacoonController> self(this);
    // Looks the manager up when it is called, as the closing animation may outlast it.
    auto finished = [] {
        if (LevelManager* manager = LevelManager::instance()) manager->OnItemStealSequenceFinished();
    };
    if (!animControl) {
        finished();
        return;
    }
    // The claw's animation runs on its own track, which setting the closing on track 0 would not
    // end.
    animControl->StopAnimationOnTrack(1);
    animControl->SetAnimation("breadBoxClosing", 0)
        .SetLoop(false)
        .PlaySound(false, "QV-racoon-breadBoxClosing")
        .SetOnComplete([finished](engine::TrackEntry&) { finished(); });
}

void RacoonController::OpenBreadBox(float duration) {
    if (animControl)
        animControl->SetAnimation("breadBoxEmptyOpen", 0)
            .SetLoop(false)
            .SetDuration(duration)
            .PlaySound(false, "QV-racoon-breadBoxEmptyOpen");
}

void RacoonController::CloseBreadBox(float duration) {
    if (animControl)
        animControl->SetAnimation("breadBoxEmptyClose", 0)
            .SetLoop(false)
            .SetDuration(duration)
            .PlaySound(false, "QV-racoon-breadBoxClosing");
}

// Since the idle that follows also goes through here, the figure keeps itself moving: each idle
// picks the next, and a reaction just cuts in once.
void RacoonController::PlayUI(const std::string& name) {
    if (!animControlUI) return;
    engine::Ref<RacoonController> self(this);
    animControlUI->SetAnimation(name, 0).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->SetUIToRandomIdle();
    });
    // Hidden outside the box, it keeps its idles going silently.
    if (racoonUI && racoonUI->activeInHierarchy())
        animControlUI->PlaySound(false, fmt::format("{}{}", SOUND_PREFIX, name));
}

void RacoonController::SetUIToRandomIdle() {
    PlayUI(ApplyRandomIndex("idle", 1, 3));
}

void RacoonController::ShowInsideBox() {
    if (!racoonUI) return;
    racoonUI->SetActive(true);
    auto* rect = racoonUI->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->anchoredPosition = PlaceOf(initialBoxPos);
    engine::Ref<engine::RectTransform> held(rect);
    // Despite its name, moveSpeedInBox is passed as the tween's duration, so a larger value makes
    // the slide slower. OutBack carries the figure a little past its target before it settles.
    engine::tween::Value(*racoonUI, rect->anchoredPosition, PlaceOf(targetBoxPos), moveSpeedInBox,
                         [held](glm::vec2 at) {
                             if (held) held->anchoredPosition = at;
                         })
        .Ease(engine::Ease::OutBack);
}

void RacoonController::HideFromBox(float duration) {
    if (!racoonUI) return;
    // Ends a slide still under way, so that two tweens do not write the same position. The way
    // back then starts from wherever the figure is.
    engine::tween::Cancel(*racoonUI);
    auto* rect = racoonUI->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> held(rect);
    engine::Ref<RacoonController> self(this);
    engine::tween::Value(*racoonUI, rect->anchoredPosition, PlaceOf(initialBoxPos), duration, [held](glm::vec2 at) {
        if (held) held->anchoredPosition = at;
    }).OnComplete([self] {
        if (!self) return;
        // Replaces a reaction that may still be playing, so the figure is left in an idle when it
        // is switched off.
        self->SetUIToRandomIdle();
        if (self->racoonUI) self->racoonUI->SetActive(false);
    });
}

void RacoonController::ReactToCorrectClick() {
    static const char* const kFaces[] = {"angry", "sad", "afraid"};
    PlayUI(kFaces[engine::random::Range(0, 3)]);
}

// A coin toss picks the kind and a second draw the number, so laugh1, laugh2, tongue1 and tongue2
// are equally likely.
void RacoonController::ReactToWrongClick() {
    PlayUI(ApplyRandomIndex(engine::random::Range(0, 2) == 0 ? "laugh" : "tongue", 1, 2));
}

}  // namespace MiniGames::FindMissingObjects
