// A badge that tells the player a pet of some room is ready to come out of its egg, or came out, and has not been
// seen hatching yet. It decides once as it wakes, from the saved records and stats alone.
#pragma once

#include "engine/core/component.hpp"
#include "pets/breed.hpp"
#include "shell/game/scenes.hpp"

#include <optional>
#include <string_view>
#include <vector>

class PetHatchedEventNotification : public engine::Component {
public:
    // The stat a pet sets to 1 once it has hatched in front of the player.
    static constexpr std::string_view PREVIOUSLY_HATCHED_STAT = "previously_hatched";

    // The pets watched, tested in this order.
    std::vector<Pet::Breed> breeds;
    // Their species, whose room's save time counts.
    Pet::Species species = Pet::Species::cat;
    // Hidden until that room is built.
    bool roomHasToBeBuiltFirst = false;
    RoomsEnum roomNeeded = RoomsEnum::CatsRoom;

    void Awake() override { TryToShowNotification(); }

    void TryToShowNotification();
    void ShowNotification();
    void CloseNotification();
    // The stat keyed by this object's name and the stat's when that one is set, else the breed's own; 0 when absent.
    int GetStatByBreed(std::string_view _statName, Pet::Breed _breed) const;

    // The room scene of a species; nothing, after an error line, for one that has no room.
    static std::optional<Scenes> RoomSceneOf(Pet::Species _species);

private:
    bool ShouldShow() const;
    bool SeenHatching(Pet::Breed _breed) const;
};
