// What the room pet hands to its saved record, and how a loaded record is applied when the pet wakes.
#include "pets/pet_behaviour.hpp"

#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "pets/pet_data.hpp"
#include "shell/game/game_manager.hpp"

namespace Pet {

// Copies a pet's live state into a snapshot that is saved per breed, and puts a loaded record back
// through the pet's setters. Saving settles unfinished sleepers first and then writes each pet;
// loading either applies the record with the seconds since the last room save or, when none
// exists, sets the pet up as new.
PetSnapshot PetBehaviour::Snapshot() const {
    PetSnapshot snapshot;
    snapshot.needs.reserve(needs.size());
    for (const PetNeed& need : needs)
        snapshot.needs.emplace_back(int(need.state), need.value);
    snapshot.curHatchTime = curHatchTime;
    snapshot.curSleepTime = GetSleepTime();
    snapshot.currentNeedIndex = currentNeedIndex;
    snapshot.bedPositionIndex = bedPositionIndex;
    snapshot.isInBed = isInBed;
    snapshot.originAttachments = originAttachments;
    snapshot.ageAlpha = GetAgeAlpha(true);
    snapshot.hatchTime = hatchTime;
    return snapshot;
}

// The order matters: SetSleepTime writes into the sleep need, and for a sleep that ended during
// the absence it may free the bed and advance currentNeedIndex. Needs, index and bed slot must
// therefore be restored before it, or its changes would be overwritten.
void PetBehaviour::ApplySavedData(const PetData& _data, double _secondsAway) {
    SetNeeds(_data.needs);
    SetAgeAlpha(_data.ageAlpha, _data.age);
    currentNeedIndex = _data.currentNeedIndex;
    SetHatchTime(_data.hatchTime, _secondsAway);
    SetBedPositionIndex(_data.bedPositionIndex);
    SetSleepTime(_data.sleepTime, _secondsAway);
    SetAttachments(_data.attachments);
    hatchTime = _data.totalHatchTime;
}

void PetBehaviour::SetAttachments(const std::vector<std::string>& _attachments) {
    originAttachments = _attachments;
    previewAttachments = _attachments;
}

void PetBehaviour::SaveAllPets() {
    // A pet can be in the Sleeping state before it lies in bed, for example while flying onto it.
    // Setting up its sleep first gives the snapshot a sleep time and the in-bed flag.
    for (PetBehaviour* pet : Pets())
        if (pet->currentState == State::Sleeping && !pet->isInBed) pet->SetupSleepState();
    for (PetBehaviour* pet : Pets())
        PetData(pet->Snapshot()).Save(pet->breed);
}

bool PetBehaviour::LoadOwnRecord() {
    if (std::optional<PetData> record = PetData::Load(breed)) {
        ApplySavedData(*record, SecondsSinceRoomSave());
        return true;
    }
    // Without a shop the pet's own hatch time stands.
    float unlockTime = hatchTime;
    if (ShopController* shop = ShopController::instance())
        unlockTime = shop->GetPurchasedPetUnlockTime(breed, hatchTime);
    SetupNewPet(unlockTime);
    if (GameManager* game = GameManager::instance()) game->DraggableObjectsResetOffsetGranted();
    return false;
}

}  // namespace Pet
