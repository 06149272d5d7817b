// A room pet of no species, for the pets' own tests: it has the five care needs and a short sequence, plays no toy,
// and lets a test say whether its tutorial is over and whether it sleeps the full timer.
#pragma once

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "pets/pet_behaviour.hpp"

#include <string>

namespace pets_testing {

class TestPet : public Pet::PetBehaviour {
public:
    bool tutorialFinished = true;
    bool fullSleep = true;

    void UpdateTutorial() override {}
    bool TutorialFinished() override { return tutorialFinished; }
    bool SetFullSleepTimer() override { return fullSleep; }
    void CancelPetSpecificActions() override {}
    void CancelPetSpecificActionsOnDragging() override {}
    void CancelActionsOnObjectDrag(State) override {}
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
    bool StartBallsMachineSequence() override { return false; }
    bool StartBalloonMachineSequence() override { return false; }
    void CompleteArcadeAction() override {}
    bool CameBackFromMiniGame() override { return false; }
    void SetTappingLearned() override {}
    void ActivatePettingTutorialHand() override {}
    void DisableTutorialHands() override {}
    void IncreaseTutorialStep() override { ++tutorialSteps; }
    void SetDraggingLearned() override {}
    void PrepareIdleActionsList() override {}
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
    void ExecuteBallsMachineSequence() override {}
    void ExecuteBalloonMachineSequence() override {}
    void ExecuteMiniBallSequence() override {}
    bool CanSleepDuringTutorial() override { return true; }
    void FinishWcSequence() override {}
    void PerformWcSequence() override {}
    void HandleArcadeAnimations() override {}
    std::vector<NeedsData>& GetNeedsSequence() override { return needsSequence; }
    Species GetSpecies() const override { return Species::cat; }
    void SetXpIfFirstAction(const std::string&) override {}

    int tutorialSteps = 0;
};

// A need as the room data would give it.
inline Pet::PetNeed Need(Pet::State state, float value, float refillTime = 10) {
    Pet::PetNeed need;
    need.state = state;
    need.value = value;
    need.refillTime = refillTime;
    need.tag = "icon";
    return need;
}

// A pet of that breed in the scene with the five care needs, full, and the sequence eat, drink, sleep; an egg unless
// `hatched`, whose egg time is `eggSeconds`. It wakes at once; its start comes with the next frame.
inline TestPet& PlacePet(engine::Scene& scene, Pet::Breed breed, float eggSeconds = 60) {
    engine::Object& object = scene.Create(std::string(Pet::BreedName(breed)));
    object.SetActive(false);
    object.AddComponent<engine::NavMeshAgent>().SetEnabled(false);
    object.AddComponent<engine::NavMeshObstacle>().SetEnabled(false);
    auto& pet = object.AddComponent<TestPet>();
    pet.breed = breed;
    for (Pet::State state :
         {Pet::State::Eating, Pet::State::Drinking, Pet::State::Wc, Pet::State::Bathing, Pet::State::Sleeping})
        pet.needs.push_back(Need(state, 1.0f, state == Pet::State::Sleeping ? 1800.0f : 6.0f));
    pet.needsSequence = {{Pet::State::Eating, 100, 0}, {Pet::State::Drinking, 100, 0}, {Pet::State::Sleeping, 100, 0}};
    pet.actions.push_back({});
    pet.actions.back().type = Pet::State::Sleeping;
    object.SetActive(true);
    pet.SetupNewPet(eggSeconds);
    return pet;
}

}  // namespace pets_testing
