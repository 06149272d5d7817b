/*
 * Gathers the bears room's data and its placing functions into one constant description, so that
 * the room is set up from values and function pointers.
 */
#include "scenes/bears_room/bears_room_prefabs.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/rooms.hpp"

#include <array>

namespace scenes {
namespace {
// The length is deduced from the list, so adding a breed changes no count.
constexpr std::array kBears{Pet::Breed::brownBear, Pet::Breed::koalaBear,   Pet::Breed::pandaBear,
                            Pet::Breed::polarBear, Pet::Breed::specialBear, Pet::Breed::redPandaBear};
}  // namespace

// Built on the first call, then shared by later ones. The bed has no entry, since PlaceToys places
// it first.
const room::RoomDescription& BearsRoom() {
    static const room::RoomDescription description{
        .scene = Scenes::BearsRoom,
        .room = RoomsEnum::BearsRoom,
        .species = Pet::Species::bear,
        .breeds = kBears,
        .furnitureFile = "bears_room_furniture.json",
        .petsFile = "bears_room_pets.json",
        .cameraFile = "bears_room.json",
        .music = "music-bears-room",
        .wallColour = engine::Color::Hex(0xe9bd94),
        .placeBackdrop = bears_room::PlaceBackdrop,
        .placeToys = bears_room::PlaceToys,
        .connectToysToCoins = bears_room::ConnectToysToCoins,
        .placePets = bears_room::PlacePets,
        .connectPetsToToys = bears_room::ConnectBearsToToys,
    };
    return description;
}

}  // namespace scenes
