// The runner's tutorial: triggers on the track that stop the ride the first time and show a hand on the jump or the
// crouch button until the player presses it, and the two action buttons whose handlers the triggers install.
#pragma once

#include "engine/input/pointer.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "framework/core/mono_singleton.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class InputField;
}

namespace MiniGames::Runner {

// An action button's list of pointer entries: each runs on its press and on its release.
class ActionButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    struct Entry {
        std::function<void()> down;
        std::function<void()> up;
    };
    std::vector<Entry> entries;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
};

class TutorialCollider;

class TutorialController : public MonoSingleton<TutorialController> {
public:
    enum class Actions { Jump = 0, Crouch = 1 };
    engine::Ref<ActionButton> crouchButton, jumpButton;
    engine::Ref<engine::Object> crouchTutorialHand, jumpTutorialHand;
    // The step whose hand is up, while the ride waits for its press.
    engine::Ref<TutorialCollider> showing;

    ActionButton* GetActionButton(Actions action) const;
    engine::Object* GetTutorialHand(Actions action) const;
    bool StepShowing() const { return bool(showing); }
    // The button's two entries for its action; `first` runs before the action on each press.
    static void InstallEntries(ActionButton& button, Actions action, std::function<void()> first);
    // The buttons' own entries, for when every step is done.
    static void InstallDefaultEntries(ActionButton& button, Actions action);
};

class TutorialCollider : public engine::Component, public engine::TriggerHandler2D {
public:
    using Actions = TutorialController::Actions;
    std::string stepName;
    Actions requiredAction = Actions::Jump;
    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<ActionButton> actionButton;
    engine::Ref<engine::Object> tutorialHand;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetupButton(bool completeStep);
    void CompleteStep();
    bool CanShowTutorialStep() const;
    std::string StatName() const { return "tutorial_" + stepName + "_completed"; }
};

// The developer canvas's button that restarts the runner at a typed level.
class LevelSpawnButton : public engine::Component {
public:
    engine::Ref<engine::InputField> levelInput;
    void SpawnLevel();
};

}  // namespace MiniGames::Runner
