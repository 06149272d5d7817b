// The bears room's pet: a room pet that plays with the balls machine and its mini balls, talks with the other bears,
// and, as the special bear, turns invisible now and then. Its tutorial lasts until the room reaches level 3, it
// gives the room one experience point for the first meal, drink and sleep of any bear, walks to its bed on a surface
// of its own and lies down there without a jump. The tutorial bear derives from it.
#pragma once

#include "pets/pet_behaviour.hpp"

#include <string>
#include <vector>

namespace Pet {

class Bear : public PetBehaviour {
public:
    // Bears start and stop hard: their waddle has no run-up.
    static constexpr float BEARS_ACCELERATION = 100.0f;
    // From this room level on the tutorial is over and a sleep lasts the full timer.
    static constexpr int TUTORIAL_END_LEVEL = 3;
    static constexpr const char* FIRST_ACTION_STAT_PREFIX = "bears_";
    static constexpr const char* FIRST_ACTION_STAT_SUFFIX = "_completed";
    // How far the bear steps forwards off the potty, and at most sideways either way from the arcade.
    static constexpr float WC_STEP_FORWARD = 0.05f;
    static constexpr float ARCADE_EXIT_RANGE = 1.5f;
    static constexpr float CAMERA_TO_CRADLE_DURATION = 0.6f;

    engine::Ref<AnimationsController> wcAnimationsController;
    engine::Ref<engine::SkeletonAnimation> wcSkeletonRenderer;
    engine::Ref<engine::Object> wcSortingGroupTransform;
    // Set once the bear has started: later bears were bought during the visit.
    bool started = false;

    // The room's bears in wake order.
    static inline std::vector<engine::Ref<Bear>> bears;
    static void InitializeBearsList() { bears.clear(); }
    // The stat that records the bears' first completion of an action.
    static std::string FirstActionStat(const std::string& _actionName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTutorial() override {}
    bool TutorialFinished() override;
    bool SetFullSleepTimer() override;
    void CancelPetSpecificActions() override;
    void CancelPetSpecificActionsOnDragging() override;
    void CancelActionsOnObjectDrag(State _state) override;
    bool StartPinataSequence() override { return false; }
    bool StartMassagerSequence() override { return false; }
    bool StartKickerSequence() override { return false; }
    bool StartLanternSequence() override { return false; }
    bool StartIceMachineSequence() override { return false; }
    bool StartTrumpetSequence() override { return false; }
    bool StartMouseHouseSequence() override { return false; }
    bool StartHidingBushSequence() override { return false; }
    bool StartFanSequence() override { return false; }
    bool StartChimesSequence() override { return false; }
    bool StartAskingBalloonMachineSequence() override { return false; }
    bool StartBallsMachineSequence() override { return StartBallsMachineImplementation(); }
    bool StartBalloonMachineSequence() override { return false; }
    void CompleteArcadeAction() override;
    bool CameBackFromMiniGame() override;
    void SetTappingLearned() override {}
    void ActivatePettingTutorialHand() override {}
    void DisableTutorialHands() override {}
    void IncreaseTutorialStep() override {}
    void SetDraggingLearned() override {}
    void PrepareIdleActionsList() override;
    void ExecutePinataSequence() override {}
    void ExecuteMassagerSequence() override {}
    void ExecuteKickerSequence() override {}
    void ExecuteLanternSequence() override {}
    void ExecuteIceMachineSequence() override {}
    void ExecuteTrumpetSequence() override {}
    void ExecuteMouseHouseSequence() override {}
    void ExecuteHidingBushSequence() override {}
    void ExecuteFanSequence() override {}
    void ExecuteChimesSequence() override {}
    void ExecuteAskingBalloonMachineSequence() override {}
    void ExecuteBallsMachineSequence() override { ExecuteBallsMachineImplementation(); }
    void ExecuteBalloonMachineSequence() override {}
    void ExecuteMiniBallSequence() override { ExecuteMiniBallSequenceImplementation(); }
    bool CanSleepDuringTutorial() override { return true; }
    void FinishWcSequence() override;
    void PerformWcSequence() override;
    void HandleArcadeAnimations() override;
    std::vector<NeedsData>& GetNeedsSequence() override { return needsSequence; }
    Species GetSpecies() const override { return Species::bear; }
    // The first meal, drink or sleep of any bear gives the room one experience point; later ones give none.
    void SetXpIfFirstAction(const std::string& _actionName) override;

    // Other hatched bears standing about make room for a newly bought bear's cradle.
    void MovePetsFromHatchPos();

protected:
    // The room's level, which decides the tutorial's end.
    static int RoomLevel();

private:
    void LoadRecord();
};

}  // namespace Pet
