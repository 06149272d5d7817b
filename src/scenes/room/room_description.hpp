// What sets one room apart from another: its scene, its species and their breeds, its data files, the colours of
// its theme, its music, and the parts that only this room has (its backdrop, its toys, its pets and its tutorial).
// Every room is built by the same builder from one of these.
#pragma once

#include "engine/render/color.hpp"
#include "pets/breed.hpp"
#include "shell/game/scenes.hpp"

#include <span>

class ActionObject;
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::room {

struct FurniturePiece;

// A part of the room placed in the scene by the room itself.
using ScenePart = void (*)(engine::Scene& scene);

struct RoomDescription {
    Scenes scene = Scenes::CatsRoom;
    RoomsEnum room = RoomsEnum::CatsRoom;
    Pet::Species species = Pet::Species::cat;
    // The six breeds the room's shop sells, in the shop's order.
    std::span<const Pet::Breed> breeds;
    // Files under the data folder: the furniture's places, the pets' tuning, and the camera's tuning (under
    // "camera").
    const char* furnitureFile = "";
    const char* petsFile = "";
    const char* cameraFile = "";
    // The room's own music, looped under the music switch.
    const char* music = "";
    // What the camera clears to, behind the wall: the wall's own colour, so that no seam can show.
    engine::Color wallColour = engine::Color::Hex(0xffffff);

    // The wall, the floor and what hangs and stands against the wall, before the furniture.
    ScenePart placeBackdrop = nullptr;
    // The room's toys, after its furniture and its floor: what the furniture data stands in the room becomes a toy.
    ScenePart placeToys = nullptr;
    // Toys pay coins from themselves, after the room's coins exist.
    ScenePart connectToysToCoins = nullptr;
    // The room's six pets, after the furniture, the gifts and the wallet, whose wake prepares the pets' lists.
    ScenePart placePets = nullptr;
    // Each pet learns where it stands to play with each toy, after the pets and the HUD.
    ScenePart connectPetsToToys = nullptr;
    // The tutorial pet's hands and what they point at, last.
    ScenePart placeTutorial = nullptr;
    // A room object of the room's own kind for a piece of furniture (the cats' mouse house), or null for the plain
    // one.
    ActionObject* (*makeActionObject)(engine::Object& area, const FurniturePiece& piece) = nullptr;
};

// Places the room in the scene: the parts every room has, in their order, and the room's own between them.
void BuildRoom(engine::Scene& scene, const RoomDescription& room);

}  // namespace scenes::room
