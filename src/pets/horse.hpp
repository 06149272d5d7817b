// The horses room's pet: a room pet that plays with the kicker, the lantern, the trumpet, the ice machine, the
// massager and the balloon machine, uses the horses' toilet, comes back from the horses' mini-games and gives its
// room one experience point for each kind of care the first time any horse receives it. Its tutorial is over once
// the room has grown past its second level. The tutorial horse derives from it.
#pragma once

#include "engine/core/signal.hpp"
#include "pets/pet_behaviour.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Pet {

class Horse : public PetBehaviour {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "Default Skin";
    static constexpr float CAMERA_TO_CRADLE_DURATION = 0.6f;
    static constexpr float ARCADE_EXIT_OFFSET = 0.5f;
    // How far the horse steps forwards off the toilet.
    static constexpr float WC_STEP_FORWARD = 0.05f;
    // From this room level on the tutorial is over and a horse sleeps the full timer.
    static constexpr int TUTORIAL_END_LEVEL = 3;
    // After the ice machine the horse steps this far to the left; after the trumpet this far back.
    static constexpr float ICE_MACHINE_EXIT_OFFSET = -0.8f;
    static constexpr float TRUMPET_EXIT_BACK = 0.1f;
    // An asking horse plays its balloon-machine idle this many times before it gives up.
    static constexpr int ASKING_BALLOON_IDLES = 4;
    static constexpr const char* FIRST_ACTION_STAT_SUFFIX = "_completed";

    engine::Ref<AnimationsController> wcAnimationsController;
    engine::Ref<engine::SkeletonAnimation> wcSkeletonRenderer;
    engine::Ref<engine::Object> wcSortingGroupTransform;
    engine::Ref<AnimationsController> ballonMachineAnimationsController;
    engine::Ref<ObjectDragController> ballonMachineDragController;
    // Never set; nothing depends on it.
    int bubbleMachineTweenId = 0;
    // Alternates the trumpet's two tunes; the first play after the room loads is the second tune.
    int prevTrumpetIndex = 0;
    // Set once the horse has started: later horses were bought during the visit.
    bool started = false;

    // The room's horses in wake order; the room's wallet makes the list fresh before the horses wake.
    static inline std::vector<engine::Ref<Horse>> horses;
    static void InitializeHorsesList() { horses.clear(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Horses have no hand tutorial.
    void UpdateTutorial() override {}
    bool TutorialFinished() override;
    bool SetFullSleepTimer() override;
    void CancelPetSpecificActions() override;
    void CancelPetSpecificActionsOnDragging() override;
    void CancelActionsOnObjectDrag(State _state) override;
    bool StartPinataSequence() override { return false; }
    bool StartMassagerSequence() override;
    bool StartKickerSequence() override;
    bool StartLanternSequence() override;
    bool StartIceMachineSequence() override;
    bool StartTrumpetSequence() override;
    bool StartMouseHouseSequence() override { return false; }
    bool StartHidingBushSequence() override { return false; }
    bool StartFanSequence() override { return false; }
    bool StartChimesSequence() override { return false; }
    bool StartAskingBalloonMachineSequence() override;
    bool StartBallsMachineSequence() override { return false; }
    bool StartBalloonMachineSequence() override;
    void CompleteArcadeAction() override;
    bool CameBackFromMiniGame() override;
    void SetTappingLearned() override {}
    void ActivatePettingTutorialHand() override {}
    void DisableTutorialHands() override {}
    void IncreaseTutorialStep() override {}
    void SetDraggingLearned() override {}
    void PrepareIdleActionsList() override;
    void ExecutePinataSequence() override {}
    void ExecuteMassagerSequence() override;
    void ExecuteKickerSequence() override;
    void ExecuteLanternSequence() override;
    void ExecuteIceMachineSequence() override;
    void ExecuteTrumpetSequence() override;
    void ExecuteMouseHouseSequence() override {}
    void ExecuteHidingBushSequence() override {}
    void ExecuteFanSequence() override {}
    void ExecuteChimesSequence() override {}
    void ExecuteAskingBalloonMachineSequence() override;
    void ExecuteBallsMachineSequence() override {}
    void ExecuteBalloonMachineSequence() override;
    void ExecuteMiniBallSequence() override {}
    bool CanSleepDuringTutorial() override { return true; }
    void FinishWcSequence() override;
    void PerformWcSequence() override;
    void HandleArcadeAnimations() override;
    std::vector<NeedsData>& GetNeedsSequence() override { return needsSequence; }
    Species GetSpecies() const override { return Species::horse; }
    void SetXpIfFirstAction(const std::string& _actionName) override;

    // The balloon machine's button asks whether this horse will come and play, and sends it.
    bool CanPlayWithBalloonMachine();
    void PlayWithBalloonMachine();

    void FinishKickerSeqeunce();
    void FinishLanternSeqeunce();
    void FinishTrumpetSeqeunce();
    void FinishIceMachineSeqeunce();
    void FinishMassagerSeqeunce();
    void FinishBallooonMachineSequence();
    void HandleFlipEvent(engine::TrackEntry& _entry, const engine::Event& _event);

protected:
    // The room level, read from the room's experience handler (made ready first if needed); 0 without one.
    static int RoomLevel();

private:
    void LoadRecord();
    void MovePetsFromHatchPos();
    void SetBalloonMachineDragAllowed(bool _allowed);
    // The frame every toy play shares: the toy busy, the horse's canvas hidden and the horse held in place.
    void BeginToyPlay();
    // The end of most toy plays: a coin for the toy, the horse free again and back in its pets container.
    void FinishToyPlay(State _toy);
    // Whether a toy play may start now: the toy stands in the room, free, and the horse needs nothing.
    bool MayTakeToy(bool _toyPresent, bool _toyInShelf, State _toy) const;
    bool MayTakeBalloonMachine(bool _asking) const;
    void TakeToy(State _toy);
    void PlayAskingIdle(int _played);
    engine::Connection flipConnection_;
};

}  // namespace Pet
