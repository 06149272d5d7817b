/*
 * Describes the cats room as data, from its breeds and data files to its music, and hands over the
 * prefab functions as callbacks without calling them here.
 */
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/rooms.hpp"

#include <array>

namespace scenes {
namespace {
// The array's length is deduced from this list, so a new breed needs no count changed.
constexpr std::array kCats{Pet::Breed::tigerCat, Pet::Breed::lynxCat,         Pet::Breed::leopardCat,
                           Pet::Breed::lionCat,  Pet::Breed::blackLeopardCat, Pet::Breed::specialCat};
}  // namespace

const room::RoomDescription& CatsRoom() {
    // Built once, on the first call, so the returned reference outlives it; the initialisers must
    // follow the order in which RoomDescription declares its fields.
    static const room::RoomDescription description{
        .scene = Scenes::CatsRoom,
        .room = RoomsEnum::CatsRoom,
        .species = Pet::Species::cat,
        .breeds = kCats,
        .furnitureFile = "cats_room_furniture.json",
        .petsFile = "cats_room_pets.json",
        .cameraFile = "cats_room.json",
        .music = "music-cats-room",
        .wallColour = engine::Color::Hex(0xffe4ed),
        .placeBackdrop = cats_room::PlaceBackdrop,
        .placeToys = cats_room::PlaceToys,
        .connectToysToCoins = cats_room::ConnectToysToCoins,
        .placePets = cats_room::PlacePets,
        .connectPetsToToys = cats_room::ConnectCatsToToys,
        .placeTutorial = cats_room::PlaceTutorial,
        .makeActionObject = cats_room::MakeActionObject,
    };
    return description;
}

}  // namespace scenes
