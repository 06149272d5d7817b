// The cats room's pet: a room pet that plays with the fan, the chimes, the pinata, the hiding bush and the mouse
// house with its mouse, uses the litter box, and comes back from the cats' mini-games. The horses' toys are not in
// its room, so it never starts them. The tutorial cat derives from it.
#pragma once

#include "engine/core/signal.hpp"
#include "pets/pet_behaviour.hpp"

#include <vector>

class Mouse;

namespace Pet {

class Cat : public PetBehaviour {
public:
    // A chase ends this long after a drag at the soonest: a cat just put down is left alone by the mouse.
    static constexpr float MOUSE_DRAG_COOLDOWN = 0.3f;
    // After holding the mouse, the chance that the cat also rolls about with joy.
    static constexpr float MOUSE_JOY_CHANCE = 0.4f;
    // The caught mouse is drawn with the cat again this long after it was let go.
    static constexpr float MOUSE_RELEASE_SORT_DELAY = 0.5f;
    // Where the cat goes when a toy play ends: an x offset range from where it stands.
    static constexpr glm::vec2 FAN_EXIT_OFFSET{-0.5f, 1.5f};
    static constexpr glm::vec2 CHIMES_EXIT_OFFSET{-0.5f, -0.05f};
    // How far the cat steps forwards off the litter box.
    static constexpr float WC_STEP_FORWARD = 0.05f;
    static constexpr float ARCADE_EXIT_OFFSET = 0.5f;
    static constexpr float CAMERA_TO_CRADLE_DURATION = 0.6f;
    static constexpr const char* DEFAULT_SKIN_NAME = "Default Skin";

    engine::Ref<AnimationsController> wcAnimationsController;
    engine::Ref<engine::SkeletonAnimation> wcSkeletonRenderer;
    engine::Ref<engine::Object> wcSortingGroupTransform;
    engine::Ref<Mouse> mouse;
    // Set once the cat has started: later cats were bought during the visit.
    bool started = false;

    // The room's cats in wake order; the room's wallet makes the list fresh before the cats wake.
    static inline std::vector<engine::Ref<Cat>> cats;
    static void InitializeCatsList() { cats.clear(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The tutorial hooks: a plain cat has finished it.
    void UpdateTutorial() override {}
    bool TutorialFinished() override { return true; }
    bool SetFullSleepTimer() override { return true; }
    void CancelPetSpecificActions() override;
    void CancelPetSpecificActionsOnDragging() override;
    void CancelActionsOnObjectDrag(State _state) override;
    bool StartPinataSequence() override;
    bool StartMassagerSequence() override { return false; }
    bool StartKickerSequence() override { return false; }
    bool StartLanternSequence() override { return false; }
    bool StartIceMachineSequence() override { return false; }
    bool StartTrumpetSequence() override { return false; }
    bool StartMouseHouseSequence() override;
    bool StartHidingBushSequence() override;
    bool StartFanSequence() override;
    bool StartChimesSequence() override;
    bool StartAskingBalloonMachineSequence() override { return false; }
    bool StartBallsMachineSequence() override;
    bool StartBalloonMachineSequence() override { return false; }
    void CompleteArcadeAction() override;
    bool CameBackFromMiniGame() override;
    void SetTappingLearned() override {}
    void ActivatePettingTutorialHand() override {}
    void DisableTutorialHands() override {}
    void IncreaseTutorialStep() override {}
    void SetDraggingLearned() override {}
    void PrepareIdleActionsList() override;
    void ExecutePinataSequence() override;
    void ExecuteMassagerSequence() override {}
    void ExecuteKickerSequence() override {}
    void ExecuteLanternSequence() override {}
    void ExecuteIceMachineSequence() override {}
    void ExecuteTrumpetSequence() override {}
    void ExecuteMouseHouseSequence() override;
    void ExecuteHidingBushSequence() override;
    void ExecuteFanSequence() override;
    void ExecuteChimesSequence() override;
    void ExecuteAskingBalloonMachineSequence() override {}
    void ExecuteBallsMachineSequence() override;
    void ExecuteBalloonMachineSequence() override {}
    void ExecuteMiniBallSequence() override;
    bool CanSleepDuringTutorial() override { return true; }
    void FinishWcSequence() override;
    void PerformWcSequence() override;
    void HandleArcadeAnimations() override;
    std::vector<NeedsData>& GetNeedsSequence() override { return needsSequence; }
    Species GetSpecies() const override { return Species::cat; }
    // Cats give no experience for a first meal, drink or sleep.
    void SetXpIfFirstAction(const std::string&) override {}

    // The mouse game, as the mouse asks for it.
    bool CanPlayWithMouse() const;
    void StartMouseChaseSequence();
    void ExecuteMouseCatchSequence();
    void FinishMouseCatchSequence();
    void ExecuteMouseEscapedSequence();

    void FinishHidingBushSequence();
    void FinishPinataSeqeunce();
    // Other hatched cats standing about make room for a newly bought cat's cradle.
    void MovePetsFromHatchPos();
    void HandleFlipEvent(engine::TrackEntry& _entry, const engine::Event& _event);

private:
    void LoadRecord();
    // The end of every toy play: coins for the toy, the cat free again.
    void FinishToyPlay(State _toy);
    void ScratchBush();
    void JumpIntoBush();
    void JumpOutOfBush();
    void LeapAtMouse();
    void ReleaseCaughtMouse();
    void StrollAfterMouse();
    engine::Connection flipConnection_;
};

}  // namespace Pet
