// What only the cats room has, one file each: its backdrop, its toys and their mouse, its cats and its tutorial.
// The parts every room has come from the room kit.
#pragma once

#include "scenes/room/room_prefabs.hpp"

#include <glm/glm.hpp>

#include <string>

class ActionObject;
class GiftItem;
namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace scenes::room {
struct FurniturePiece;
}  // namespace scenes::room

namespace scenes::cats_room {

using room::kWallZ;
// Places on the wall kept free for room furniture that later parts of the game bring.
inline constexpr glm::vec3 kWindowSpot{0.0f, 3.9f, kWallZ};
inline constexpr glm::vec3 kShelfSpot{-9.0f, 2.2f, kWallZ};
inline constexpr glm::vec3 kCatDoorSpot{-16.5f, 0.0f, kWallZ};

// Wall, floor, rugs, window and furniture, in layers from the wall forwards, and the empty spots named above.
void PlaceBackdrop(engine::Scene& scene);
// The raccoon that now and then shows itself outside the big window.
void PlaceRaccoonWindow(engine::Scene& scene);
// The six cats, the special cat's teleport and the sound of a petted cat's delight.
void PlacePets(engine::Scene& scene);
// The toys that the furniture stands in the room become toys the cats play with and the player taps: after the
// furniture.
void PlaceToys(engine::Scene& scene);
// The mouse house with its tap areas, and the toy mouse that lives in it.
void PlaceMouseHouse(engine::Scene& scene, engine::Object& house);
// The mouse house offers the cats its own kind of room object; every other piece the plain one.
ActionObject* MakeActionObject(engine::Object& area, const room::FurniturePiece& piece);
// The tutorial cat's needs, hands and the wrapped bed and arcade it leads to: after the pets and the gifts.
void PlaceTutorial(engine::Scene& scene);
// The level gifts that hold the room's bed and arcade machine, which the tutorial points at.
inline constexpr const char* kBedGiftName = "CatsRoomBed";
inline constexpr const char* kArcadeGiftName = "CatsRoomArcade";
// A pointing hand on a little world canvas of its own, hidden until shown; the hand's parent's parent is that canvas.
engine::Object& TutorialHand(engine::Scene& scene, const std::string& name);
struct TutorialGifts {
    GiftItem* bed = nullptr;
    GiftItem* arcade = nullptr;
};
// Wraps the bed and the arcade machine in their level gifts, each with its pointing hand, lets a tap on the opened
// arcade machine bring up the mini-games, and marks what a saved tutorial has already handed out: after the gifts.
TutorialGifts PlaceTutorialGifts(engine::Scene& scene);
// Each cat learns where it stands to play with each toy, and meets the room's mouse and litter box: after the pets.
void ConnectCatsToToys(engine::Scene& scene);
// A cat's play with a toy pays coins from the toy: after the economy, whose coins these are.
void ConnectToysToCoins(engine::Scene& scene);

}  // namespace scenes::cats_room
