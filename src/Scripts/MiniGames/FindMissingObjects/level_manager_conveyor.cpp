// The items' rides of one stage: in along the conveyor onto the table, back from the box to the table after the
// search, and off the conveyor's end into the juicer; the gears turn and the belt hums while anything rides.
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_creator.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace MiniGames::FindMissingObjects {
namespace {
constexpr const char* kConveyorSound = "QV-findMissing-conveyor";
// With dropSetupDuration at 2 s the fall takes 0.6 s and the other 1.4 s is split among the items.
constexpr float kDropShare = 0.3f;
// Keeps a crowded stage readable: eight items sharing 1.4 s would follow each other every 0.175 s,
// so the gap is raised to 0.25 s and the whole entry takes longer than dropSetupDuration.
constexpr float kMinStep = 0.25f;
constexpr float kJuicerDropSeconds = 0.5f;
constexpr float kJuicerShrink = 0.55f;
constexpr float kJuicerTurn = 330.0f;
constexpr float kVanishSeconds = 0.2f;

// The upper bound of Range is excluded, so the suffix is 1, 2 or 3.
void PlayDropSound() {
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(fmt::format("QV-findMissing-fruit-drop-{}", engine::random::Range(1, 4)));
}
}  // namespace

// The places the items hold on entry are their goals. They are noted first, then the whole row is
// shifted so that its last item sits over the drop point. Each item then slides to that point,
// falls to its own height and rides the belt to its own x; the last arrival starts the steal
// through ItemMovedToStartPos.
void LevelManager::BeginConveyorSequence() {
    if (currentStageIndex >= int(currentStages.size())) return;
    std::vector<InitialItem*> items = currentStages[std::size_t(currentStageIndex)]->GetInitialItems();
    if (items.empty()) return;
    float last = items.back()->transform().position().x;
    std::vector<glm::vec2> finals;
    for (InitialItem* item : items) {
        glm::vec3 at = item->transform().position();
        finals.emplace_back(at.x, at.y);
        // The spacing survives the shift: with places -2, 0 and 2 and dropPosX -6, the row starts
        // at -10, -8 and -6.
        item->transform().SetPosition({at.x - (last - dropPosX), dropPosY, 0.0f});
    }
    // Both counters are set before any tween starts, since every arrival counts one of them down.
    itemsLeftToPlaceInJuicer = itemsLeftToMoveInStartPos = int(items.size());
    float dropDur = dropSetupDuration * kDropShare;
    float step = std::max(kMinStep, (dropSetupDuration - dropDur) / float(items.size()));
    shouldRotateGears = true;
    engine::Ref<LevelManager> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Runs from the back of the list: the last item already stands at dropPosX and falls after
        // 0 s, the one before it after one step, and so on. The item with the farthest goal along
        // the row thus gets onto the belt first.
        std::size_t j = items.size() - 1 - i;
        engine::Ref<InitialItem> item(items[j]);
        glm::vec2 place = finals[j];
        engine::tween::MoveX(item->transform(), dropPosX, step * float(i)).OnComplete([self, item, place, dropDur] {
            if (!self || !item) return;
            engine::tween::MoveY(item->transform(), place.y, dropDur)
                .Ease(engine::Ease::InQuad)
                .OnComplete([self, item, place] {
                    if (!self || !item) return;
                    PlayDropSound();
                    self->MoveItemInConveyor(item->object(), place.x, [self] {
                        if (self) self->ItemMovedToStartPos();
                    });
                });
        });
    }
}

// This just queues the ride. StepMovers moves it and later makes the finished call, so nothing has
// happened yet when this returns.
void LevelManager::MoveItemInConveyor(engine::Object& item, float targetX, std::function<void()> finished) {
    movers_.push_back({engine::Ref<engine::Object>(&item), 0.0f, targetX, false, std::move(finished)});
}

void LevelManager::StepMovers(float delta) {
    // Each ride reads the item's x once, then keeps its own; it ends in the frame after the item arrived.
    std::vector<std::function<void()>> arrived;
    for (auto it = movers_.begin(); it != movers_.end();) {
        // A ride whose item is gone is dropped without making its finished call.
        if (!it->item) {
            it = movers_.erase(it);
            continue;
        }
        if (!it->started) {
            it->x = it->item->transform().position().x;
            it->started = true;
        }
        // Exact comparison of floats works here because the clamping below stores targetX itself
        // on arrival. At speed 2 and delta 0.1, an item at 0.9 bound for 1.0 would reach 1.1, gets
        // 1.0, and matches on the next pass.
        if (it->x == it->targetX) {
            arrived.push_back(std::move(it->finished));
            it = movers_.erase(it);
            continue;
        }
        float stepX = conveyorSpeed * delta;
        it->x = it->x < it->targetX ? std::min(it->targetX, it->x + stepX) : std::max(it->targetX, it->x - stepX);
        // The y is read afresh on each step, so a change of height made elsewhere during the ride
        // is kept.
        glm::vec3 at = it->item->transform().position();
        it->item->transform().SetPosition({it->x, at.y, 0.0f});
        ++it;
    }
    // The calls wait until the loop is over, because one that queued a new ride would grow movers_
    // and invalidate the iterator.
    for (auto& call : arrived)
        if (call) call();
}

void LevelManager::ItemMovedToStartPos() {
    if (--itemsLeftToMoveInStartPos > 0) return;
    StartItemSteal();
    shouldRotateGears = false;
}

// The looping hum follows the gears: a pause silences it too, and it returns after the pause
// because shouldRotateGears is left as it was.
void LevelManager::RotateConveyorGears(float delta) {
    auto* sounds = Sounds::SoundsController::instance();
    if (!isPaused && shouldRotateGears) {
        if (sounds)
            sounds->PlayOnce(kConveyorSound, true, conveyorAudioSource ? conveyorAudioSource.get() : nullptr, 0);
        gearsSoundStopped = false;
        for (auto& gear : conveyorGears) {
            if (!gear) continue;
            glm::vec3 turn = gear->transform().localEulerAngles();
            gear->transform().SetLocalEulerAngles({turn.x, turn.y, turn.z - conveyorGearRotateSpeed * delta});
        }
        return;
    }
    // This flag lets the stop request go out once per halt instead of on every idle call.
    if (gearsSoundStopped) return;
    if (sounds) sounds->StopPlaying(kConveyorSound, conveyorAudioSource ? conveyorAudioSource.get() : nullptr);
    gearsSoundStopped = true;
}

void LevelManager::ItemDropComplete() {
    if (cameraShake) cameraShake->Shake();
}

// Without a transition controller the items still fly, from the origin and with a 0.2 s fade, so
// that the count in ItemPlacedBackToTable can go on.
void LevelManager::ReturnItemsToTable() {
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce("QV-findMissing-fruit-fly", false, audioSource ? audioSource.get() : nullptr, 0.0f);
    TransitionController* transition = TransitionController::instance();
    glm::vec2 start = transition ? transition->droppedItemFlyStartPos : glm::vec2(0.0f);
    float fade = transition ? transition->droppedItemFadeDuration : 0.2f;
    for (auto& item : clickedDroppedItems)
        if (item) item->FlyBackToTable(start, fade, itemFlyUpDuration);
}

void LevelManager::ItemPlacedBackToTable(glm::vec3, engine::Object& item) {
    engine::log::Info("--- Item placed back to table!");
    --itemsLeftToPlace;
    finalItemsOnTable.emplace_back(&item);
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot("QV-match2-tile-pop");
    if (itemPlacedParticles) {
        // The burst is made a child of the item at local zero, so it stays with the item when that
        // moves.
        engine::Object& burst = engine::Instantiate(*itemPlacedParticles, &item.transform());
        burst.transform().SetLocalPosition(glm::vec3(0.0f));
        burst.SetActive(true);
    }
    if (itemsLeftToPlace == 0) OnStageComplete();
}

// Reached when the last item is back on the table. The stage's circle is marked while
// currentStageIndex still names the finished stage; only then does the index advance.
void LevelManager::OnStageComplete() {
    engine::log::Info("On stage complete");
    if (currentStageIndex < int(stagesUICircles.size()) && stagesUICircles[std::size_t(currentStageIndex)]) {
        engine::Transform& circle = stagesUICircles[std::size_t(currentStageIndex)]->transform();
        if (circle.childCount() > 2) circle.GetChild(2).object().SetActive(true);
    }
    shouldRotateGears = true;
    ++currentStageIndex;
    // Counted in full before the rides are queued. Inactive items are left out in both loops, so
    // the count equals the number of rides.
    itemsLeftToPlaceInJuicer = 0;
    for (auto& item : finalItemsOnTable)
        if (item && item->activeInHierarchy()) ++itemsLeftToPlaceInJuicer;
    engine::Ref<LevelManager> self(this);
    for (auto& item : finalItemsOnTable) {
        if (!item || !item->activeInHierarchy()) continue;
        engine::Ref<engine::Object> held(item);
        MoveItemInConveyor(*item, conveyorEdgePosX, [self, held] {
            if (self && held) self->DropItemToJuicer(*held);
        });
    }
    // Setting this after queueing is early enough, since the rides end in a later StepMovers and
    // CheckLevelComplete reads it after that.
    if (currentStageIndex == int(currentStages.size())) isLevelComplete = true;
}

// One 0 to 1 tween moves the item on a straight line to juicerInsidePos, with dropToJuicerCurve
// added to x to bend it. From (4, 2) to (6, -2) the halfway point is (5, 0) plus the curve's value
// at 0.5.
void LevelManager::DropItemToJuicer(engine::Object& item) {
    for (auto* component : item.GetComponents<ItemBase>())
        component->DisableShadow();
    engine::tween::Rotate(item.transform(), {0.0f, 0.0f, kJuicerTurn}, kJuicerDropSeconds);
    engine::tween::Scale(item.transform(), item.transform().localScale() * kJuicerShrink, kJuicerDropSeconds);
    engine::Ref<engine::Object> held(&item);
    engine::Ref<LevelManager> self(this);
    glm::vec2 start = glm::vec2(item.transform().position());
    glm::vec2 end = juicerInsidePos;
    // Held by pointer because the update lambda cannot change its own captured values; it limits
    // the sound to one play in the second half of the fall.
    auto soundPlayed = std::make_shared<bool>(false);
    engine::tween::Value(item, 0.0f, 1.0f, kJuicerDropSeconds, [self, held, start, end, soundPlayed](float t) {
        if (!self || !held) return;
        glm::vec2 at = start + t * (end - start);
        at.x += self->dropToJuicerCurve.Evaluate(t);
        held->transform().SetPosition({at, 0.0f});
        if (t > 0.5f && !*soundPlayed) {
            *soundPlayed = true;
            PlayDropSound();
        }
    }).OnComplete([self, held] {
        if (!self) return;
        if (held) engine::tween::Scale(held->transform(), glm::vec3(0.0f), kVanishSeconds);
        // Counts down even if the item is gone by now, or the stage would wait for it forever.
        --self->itemsLeftToPlaceInJuicer;
        engine::log::Info("items left for juicer : {}", self->itemsLeftToPlaceInJuicer);
        // Must come before CheckLevelComplete: that may start the next stage, and
        // BeginConveyorSequence sets this flag to true.
        if (self->itemsLeftToPlaceInJuicer == 0) self->shouldRotateGears = false;
        self->CheckLevelComplete();
    });
}

void LevelManager::CheckLevelComplete() {
    engine::log::Info("--Check level complete");
    if (!isLevelComplete) {
        if (itemsLeftToPlaceInJuicer == 0) StartStage();
        return;
    }
    // The finale begins while the last items are still coming. With five items it starts after the
    // second lands and leaves three; with two, after the first. The flag keeps the later landings
    // from starting it again.
    if (itemsLeftToPlaceInJuicer <= 3 && !juicerSequenceStarted) {
        juicerSequenceStarted = true;
        if (TransitionController* transition = TransitionController::instance()) transition->StartJuicerSequence();
    }
}

}  // namespace MiniGames::FindMissingObjects
