// Pets live on while the game is paused, behind an ad or closed: egg, sleep and age catch up with the time that
// passed. Also the pet the mini-games show, the developer's shortcuts, and the shell's seams that the room's pets
// answer.
#include "pets/pet_behaviour.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/room_hooks.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <cmath>
#include <limits>

namespace Pet {

namespace {

constexpr int kAgeTrack = 6;
constexpr int kAccessoriesTrack = 7;

}  // namespace

void PetBehaviour::UpdateTimersBy(double _seconds) {
    // Time reported while the lists are missing or dress-up is active is dropped here, not saved
    // for later.
    if (!listsExist || DressUp::DressupController::IsActive()) return;
    for (PetBehaviour* pet : Pets())
        pet->CatchUpTimersBy(_seconds);
}

// Applies one stretch of absence to this pet. An egg only moves towards hatching and stops there;
// a hatched pet also ages and, if asleep, sleeps on.
void PetBehaviour::CatchUpTimersBy(double _seconds) {
    // A clock set back meanwhile gives no time, never negative time.
    const float seconds = std::isfinite(_seconds) && _seconds > 0 ? float(_seconds) : 0.0f;
    if (seconds <= 0) return;
    curHatchTime -= seconds;
    if (currentStage == Stage::Baby) return;
    // The gain is capped per call, however long the absence. With an agingSpeed of 0.01, 1000
    // seconds would add 10, or AWAY_AGE_LIMIT if that is smaller.
    ageAlpha += std::min(AWAY_AGE_LIMIT, agingSpeed * seconds);
    if (GetSleepTime() > 0) ReduceSleepTimeBy(seconds);
}

// Prefers the pet waiting at the arcade and otherwise draws one of the hatched pets. Both strings
// are empty when the lists do not exist or only eggs are left.
std::pair<std::string, std::string> PetBehaviour::GetMiniGamePetNameAndSkin() {
    if (PetBehaviour* chosen = selectedMiniGamePet.get())
        return {chosen->object().name(), chosen->GetMiniGameSkinName()};
    if (!listsExist) return {};
    std::vector<PetBehaviour*> hatched;
    for (PetBehaviour* pet : Pets())
        if (pet->currentStage != Stage::Baby) hatched.push_back(pet);
    if (hatched.empty()) return {};
    // Relies on the integer Range leaving out its upper bound: three hatched pets give index 0, 1
    // or 2.
    PetBehaviour* pet = hatched[std::size_t(engine::random::Range(0, int(hatched.size())))];
    return {pet->object().name(), pet->GetMiniGameSkinName()};
}

std::string PetBehaviour::GetMiniGameSkinName() const {
    // Goes by the confirmed transition, not by currentStage, so SetToAdult, which does not write
    // that flag itself, need not change the skin shown in the games.
    return SkinName(adultTransitionConfirmed ? Stage::Adult : Stage::Child);
}

void PetBehaviour::TestForceHatch() {
    // Only the timer is cleared; the hatching itself happens in Update, through Hatch.
    for (PetBehaviour* pet : Pets())
        if (pet->currentStage == Stage::Baby) pet->curHatchTime = 0;
}

void PetBehaviour::TestEndSleep() {
    for (PetBehaviour* pet : Pets())
        if (pet->currentState == State::Sleeping) pet->TestWakeupFromSleep();
}

void PetBehaviour::TestWakeupFromSleep() {
    // No ad ran: the sleep is filled at once, and no other pet's timers move.
    timerSkipValue = std::numeric_limits<float>::max();
    // Called directly instead of through CatchUpTimersBy, which would also move the pet's age and
    // hatch time.
    ReduceSleepTimeBy(timerSkipValue);
}

void PetBehaviour::TestRandomizeWalk() {
    for (PetBehaviour* pet : Pets())
        if (pet->IsState({State::Idling, State::Walking})) pet->RandomizeWalkTarget();
}

void PetBehaviour::TestAskNeed() {
    for (PetBehaviour* pet : Pets())
        if (pet->unlockedNeed) {
            pet->unlockedNeed->SetValue(0);
            pet->unlockedNeed->SetLock(false);
            pet->timeSinceLastNeed = 0;
        }
}

void PetBehaviour::TestRemoveNeeds() {
    for (PetBehaviour* pet : Pets())
        if (pet->currentNeed) {
            pet->currentNeed->SetValue(1);
            pet->currentNeed->SetLock(true);
            // Update adds to this only while the pet has a need, so it takes 10000 counted
            // seconds, almost 2.8 hours, to get back to 0.
            pet->timeSinceLastNeed = -10000;
        }
}

void PetBehaviour::TestIncreaseAge() {
    // Sets the age value alone and leaves the stage and skin as they are.
    for (PetBehaviour* pet : Pets())
        pet->ageAlpha = CHILD_TO_ADULT_AGE;
}

void PetBehaviour::TestSetToChild() {
    for (PetBehaviour* pet : Pets()) {
        pet->SetToChild();
        pet->ageChangerActive = true;
    }
}

void PetBehaviour::TestSetToAdult() {
    for (PetBehaviour* pet : Pets()) {
        pet->SetToAdult();
        pet->ageChangerActive = true;
    }
}

void PetBehaviour::TestSetAgeAlpha(float _ageAlpha) {
    for (PetBehaviour* pet : Pets()) {
        pet->TestSetAge(_ageAlpha);
        pet->ageChangerActive = true;
    }
}

void PetBehaviour::TestSetAge(float _ageAlpha) {
    ageChangerAlpha = _ageAlpha;
    PlayAgeBlend(_ageAlpha);
}

// The stage is written before UpdateNames, which is handed the whole pet. Advance(0) lets no time
// pass but applies the new skin and the stopped tracks at once.
void PetBehaviour::SetToChild() {
    currentStage = Stage::Child;
    animNames.UpdateNames(*this);
    defaultSkin = SkinName(Stage::Child);
    if (petAnimationsController) {
        petAnimationsController->SetSkin(defaultSkin);
        petAnimationsController->StopAnimationOnTrack(kAgeTrack);
        petAnimationsController->StopAnimationOnTrack(kAccessoriesTrack);
        if (auto* skeleton = petAnimationsController->GetSkeletonAnimation()) skeleton->Advance(0);
    }
    PutOnClothes();
    TestSetAge(0);
}

void PetBehaviour::SetToAdult() {
    currentStage = Stage::Adult;
    animNames.UpdateNames(*this);
    defaultSkin = SkinName(Stage::Adult);
    if (petAnimationsController) {
        petAnimationsController->SetSkin(defaultSkin);
        petAnimationsController->StopAnimationOnTrack(kAgeTrack);
        petAnimationsController->StopAnimationOnTrack(kAccessoriesTrack);
        if (auto* skeleton = petAnimationsController->GetSkeletonAnimation()) skeleton->Advance(0);
    }
    PutOnClothes();
    TestSetAge(1);
    // Has to come after the stop of the same track above, which would otherwise remove this loop
    // again.
    if (petAnimationsController)
        petAnimationsController->SetAnimation("07ageDiaperPacifier", kAccessoriesTrack).SetLoop(true);
}

// Fills the slots through which the shell reaches the pets without knowing this class. The lambdas
// capture nothing, so they do not depend on one particular pet staying alive.
void PetBehaviour::InstallRoomHooks() {
    RoomHooks::updatePetTimersBy = [](double _seconds) { UpdateTimersBy(_seconds); };
    RoomHooks::stopDraggingPet = [] { StopDragging(); };
    RoomHooks::resetRoomPetActions = [] { ResetRoomPetActions(); };
    RoomHooks::miniGamePetNameAndSkin = [] { return GetMiniGamePetNameAndSkin(); };
    RoomHooks::savePets = [] { SaveAllPets(); };
    RoomHooks::preparePetLists = [] { InitializeStaticLists(); };
    RoomHooks::removePetFromArcade = [] { RemovePetFromArcade(); };
    RoomHooks::tutorialProgress = [] { return tutorialProgress; };
    RoomHooks::isDraggedPet = [](const engine::Object& _object) {
        // The search includes parents, so a child object of a dragged pet also counts as dragged.
        const PetBehaviour* pet = _object.GetComponentInParent<PetBehaviour>();
        return pet && pet->currentState == State::Dragged;
    };
}

// Must mirror InstallRoomHooks: a slot added there needs its reset here. The lists are cleared
// last, when the hooks that walk them are already gone.
void PetBehaviour::RemoveRoomHooks() {
    RoomHooks::updatePetTimersBy = nullptr;
    RoomHooks::stopDraggingPet = nullptr;
    RoomHooks::resetRoomPetActions = nullptr;
    RoomHooks::miniGamePetNameAndSkin = nullptr;
    RoomHooks::savePets = nullptr;
    RoomHooks::preparePetLists = nullptr;
    RoomHooks::removePetFromArcade = nullptr;
    RoomHooks::tutorialProgress = nullptr;
    RoomHooks::isDraggedPet = nullptr;
    ClearStaticLists();
}

}  // namespace Pet
