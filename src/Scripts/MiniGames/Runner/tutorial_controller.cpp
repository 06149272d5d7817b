/*
 * Pauses the ride for a player's first jump or crouch and supplies the handlers of the two action
 * buttons. When the pet enters a trigger, the trigger pauses the game, raises the hand and
 * installs entries whose press completes the step before doing the action. Completing it saves the
 * step, lifts the pause and puts the plain entries back.
 */
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"

#include "Scripts/MiniGames/Common/level_jump.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/persistence/saved_stats.hpp"

namespace MiniGames::Runner {

void ActionButton::OnPointerDown(engine::PointerEventData&) {
    // A copy: an entry may replace the list it runs from.
    std::vector<Entry> now = entries;
    for (const Entry& entry : now)
        if (entry.down) entry.down();
}

// The list is read anew on release, so it may differ from the one pressed: a press that completes
// a crouch step installs the plain entries, and their release ends the crouch.
void ActionButton::OnPointerUp(engine::PointerEventData&) {
    std::vector<Entry> now = entries;
    for (const Entry& entry : now)
        if (entry.up) entry.up();
}

ActionButton* TutorialController::GetActionButton(Actions action) const {
    switch (action) {
        case Actions::Jump:
            return jumpButton.get();
        case Actions::Crouch:
            return crouchButton.get();
    }
    return nullptr;
}

engine::Object* TutorialController::GetTutorialHand(Actions action) const {
    switch (action) {
        case Actions::Jump:
            return jumpTutorialHand.get();
        case Actions::Crouch:
            return crouchTutorialHand.get();
    }
    return nullptr;
}

// Replaces the list instead of adding to it, so installing twice does not act twice on one press.
// The movement singleton is looked up at press time, not stored.
void TutorialController::InstallEntries(ActionButton& button, Actions action, std::function<void()> first) {
    button.entries.clear();
    if (action == Actions::Jump) {
        button.entries.push_back({[first] {
                                      // Runs first so that a step's pause is lifted by the time
                                      // Jump is called.
                                      if (first) first();
                                      if (MovementController* movement = MovementController::instance())
                                          movement->Jump();
                                  },
                                  nullptr});
        // Keeps the list at two entries; the pointer handlers skip functions that are not set.
        button.entries.push_back({});
        return;
    }
    // Crouching lasts while the button is held: the press turns it on, and the release asks for it
    // to stop after CROUCH_RELEASE.
    button.entries.push_back({[first] {
                                  if (first) first();
                                  if (MovementController* movement = MovementController::instance())
                                      movement->SetCrouch(true);
                              },
                              [] {
                                  if (MovementController* movement = MovementController::instance())
                                      movement->StopCrouchIn(MovementController::CROUCH_RELEASE);
                              }});
}

void TutorialController::InstallDefaultEntries(ActionButton& button, Actions action) {
    InstallEntries(button, action, nullptr);
}

// A step saved as completed turns its trigger off. Otherwise the button and hand come from the
// controller, which has to exist by now to supply them.
void TutorialCollider::Start() {
    if (SavedStats::GetStat(StatName(), 0) == 1) {
        if (col) col->SetEnabled(false);
        return;
    }
    if (TutorialController* tutorial = TutorialController::instance()) {
        actionButton = tutorial->GetActionButton(requiredAction);
        tutorialHand = tutorial->GetTutorialHand(requiredAction);
    }
}

bool TutorialCollider::CanShowTutorialStep() const {
    MovementController* movement = MovementController::instance();
    if (!movement) return false;
    // A jump step asks only that no jumps are counted; a crouch step also waits until there is no
    // crouch, boost or shield.
    if (requiredAction == Actions::Jump) return movement->GetJumpsCount() <= 0;
    return movement->GetJumpsCount() <= 0 && !movement->GetIsCrouching() && !movement->boostEnabled &&
           !movement->shieldEnabled;
}

void TutorialCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    // The stat is read again because the step may have been completed since Start, for instance by
    // another trigger with the same stepName.
    if (!other.object().CompareTag("Dog") || SavedStats::GetStat(StatName(), 0) == 1 || !CanShowTutorialStep()) return;
    MovementController* movement = MovementController::instance();
    if (!movement || movement->GetGameOver() || movement->GetGamePaused()) return;
    movement->SetGamePause(true);
    if (tutorialHand) tutorialHand->SetActive(true);
    if (TutorialController* tutorial = TutorialController::instance()) tutorial->showing = this;
    SetupButton(true);
}

void TutorialCollider::SetupButton(bool completeStep) {
    if (!actionButton) return;
    // The button may outlive this trigger, so its entry keeps a reference it can test, not a bare
    // pointer.
    engine::Ref<TutorialCollider> self(this);
    std::function<void()> first;
    if (completeStep)
        first = [self] {
            if (self) self->CompleteStep();
        };
    TutorialController::InstallEntries(*actionButton, requiredAction, std::move(first));
}

void TutorialCollider::CompleteStep() {
    SavedStats::SetStat(StatName(), 1);
    if (TutorialController* tutorial = TutorialController::instance())
        if (tutorial->showing.get() == this) tutorial->showing = nullptr;
    if (MovementController* movement = MovementController::instance()) movement->SetGamePause(false);
    if (tutorialHand) tutorialHand->SetActive(false);
    SetupButton(false);
}

void LevelSpawnButton::SpawnLevel() {
    if (!levelInput) return;
    // Text that gives no level index changes nothing.
    if (std::optional<int> level = LevelIndexForTyped(levelInput->text())) LevelGenerator::PlaySpecificLevel(*level);
}

}  // namespace MiniGames::Runner
