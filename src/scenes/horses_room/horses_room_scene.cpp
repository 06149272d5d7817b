/*
 * Gathers what sets the horses room apart, its breeds, data files, music, wall colour and placing
 * functions, into one record that StartGame registers as a scene and PlacePets hands to the room
 * kit.
 */
#include "scenes/horses_room/horses_room_prefabs.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/rooms.hpp"

#include <array>

namespace scenes {
namespace {
// The array takes its length from this list, so adding a breed needs no count changed here.
constexpr std::array kHorses{Pet::Breed::zebraHorse,  Pet::Breed::gazelleHorse, Pet::Breed::giraffeHorse,
                             Pet::Breed::donkeyHorse, Pet::Breed::alpacaHorse,  Pet::Breed::specialHorse};
}  // namespace

// Built on the first call and kept until the program exits; StartGame's scene builder holds a
// pointer to it, so it must not become a temporary or a per-call copy.
const room::RoomDescription& HorsesRoom() {
    static const room::RoomDescription description{
        .scene = Scenes::HorsesRoom,
        .room = RoomsEnum::HorsesRoom,
        .species = Pet::Species::horse,
        .breeds = kHorses,
        .furnitureFile = "horses_room_furniture.json",
        .petsFile = "horses_room_pets.json",
        .cameraFile = "horses_room.json",
        .music = "music-horses-room",
        .wallColour = engine::Color::Hex(0xfbd9b4),
        .placeBackdrop = horses_room::PlaceBackdrop,
        .placeToys = horses_room::PlaceToys,
        .connectToysToCoins = horses_room::ConnectToysToCoins,
        .placePets = horses_room::PlacePets,
        .connectPetsToToys = horses_room::ConnectHorsesToToys,
    };
    return description;
}

}  // namespace scenes
