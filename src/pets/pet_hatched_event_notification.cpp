/*
 * Shows or hides its own object according to the state of the watched eggs. TryToShowNotification
 * asks ShouldShow, which goes through the breeds and stops at the first unseen pet that is due.
 * For ordinary breeds it joins the saved record with the time passed since the room was last
 * saved, so the pets themselves are not asked.
 */
#include "pets/pet_hatched_event_notification.hpp"

#include "economy/player_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_data.hpp"

#include <fmt/format.h>

#include <string>

void PetHatchedEventNotification::TryToShowNotification() {
    if (ShouldShow())
        ShowNotification();
    else
        CloseNotification();
}

void PetHatchedEventNotification::ShowNotification() {
    object().SetActive(true);
}

void PetHatchedEventNotification::CloseNotification() {
    object().SetActive(false);
}

// A stored 0 under the object's own key cannot mask the breed's stat, because 0 counts as unset
// and falls through: own 0 and breed 1 give 1.
int PetHatchedEventNotification::GetStatByBreed(std::string_view _statName, Pet::Breed _breed) const {
    int own = SavedStats::GetStat(fmt::format("{}_{}", object().name(), _statName), 0);
    if (own != 0) return own;
    return SavedStats::GetStat(fmt::format("{}_{}", Pet::BreedName(_breed), _statName), 0);
}

std::optional<Scenes> PetHatchedEventNotification::RoomSceneOf(Pet::Species _species) {
    switch (_species) {
        case Pet::Species::cat:
            return Scenes::CatsRoom;
        case Pet::Species::horse:
            return Scenes::HorsesRoom;
        case Pet::Species::bear:
            return Scenes::BearsRoom;
    }
    engine::log::Error("Scene not found for species: {}. Make sure to add additional cases for new pets!",
                       int(_species));
    return std::nullopt;
}

bool PetHatchedEventNotification::SeenHatching(Pet::Breed _breed) const {
    return GetStatByBreed(PREVIOUSLY_HATCHED_STAT, _breed) == 1;
}

// An empty breed list gives false, which hides the badge.
bool PetHatchedEventNotification::ShouldShow() const {
    if (roomHasToBeBuiltFirst && !PlayerController::IsRoomBuilt(roomNeeded)) return false;
    for (Pet::Breed breed : breeds) {
        // The tutorial's and the special pets come out whatever their eggs say; only whether they were seen counts.
        if (Pet::IsTutorialBreed(breed) || Pet::IsSpecialBreed(breed)) {
            if (!SeenHatching(breed)) return true;
            continue;
        }
        std::optional<PetData> record = PetData::Load(breed);
        if (!record) continue;
        std::optional<Scenes> room = RoomSceneOf(species);
        // A species without a room gets no away time, so its record is judged with 0.
        int away = room ? PlayerController::GetPassedTimeSinceLastSaveByScene(*room) : 0;
        if (record->RestoredHatchTime(away) <= 0 && !SeenHatching(breed)) return true;
    }
    return false;
}
