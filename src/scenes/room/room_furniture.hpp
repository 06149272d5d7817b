// A room's furniture and toys as the designers place them in the room's furniture data: each piece is a rig standing
// on the floor at the pets' scale, looping its idle, and a tap plays its tap animation once.
#pragma once

#include "rooms/room_geometry.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::room {

// Furniture made for the pets is drawn at the pets' scale.
inline constexpr float kPetScale = room_geometry::PET_SCALE;

struct FurniturePiece {
    // Unique and stable: saves of later work are keyed by it.
    std::string name;
    // A rig, or a plain picture (`sprite`) that stands at the same scale.
    std::string rig;
    std::string sprite;
    std::string skin;
    std::vector<float> position;
    // "left" or "right": the rigs face right as drawn.
    std::string facing = "right";
    std::string idle;
    std::string tap;
    std::string tapSound;
    // The clips the rig's animation events raise, loaded into the room's sound manager.
    std::vector<std::string> clips;
    // Draws in front of pieces standing at the same depth (the tub's front over its back).
    int orderOffset = 0;
    // Left out, the pets' scale; given for art drawn in the room's own units (the shelves, the arcade machine) and for
    // furniture shown smaller than the pets (the bed, whose sleepers lie at its scale; the eggs on their shelf).
    float scale = 0;
    // The pets' action this piece offers ("Eating", "Sleeping", a toy's state), and whether kittens may use it
    // ("Child") or only grown pets ("Adult").
    std::string action;
    std::string minStage = "Adult";
    // A tap sends the pet whose need this piece meets.
    bool needTap = false;
    // The piece's part in the room: "bed" (its slots and jump), "bath" (the sponge), "shelf" (the storage places).
    std::string role;
    // The player may carry it about and park it on the shelf, where it shrinks by `shelfSize`.
    bool draggable = false;
    float shelfSize = 0.45f;
};

struct FurnitureLayout {
    std::vector<FurniturePiece> pieces;

    // Reads and checks the layout; a fault throws with the field that holds it.
    static FurnitureLayout Parse(const std::string& text);
    // Reports a fault with the file's name and answers an empty layout.
    static FurnitureLayout Load(const std::filesystem::path& file);
    // A layout file of the data folder.
    static std::filesystem::path File(std::string_view name);
};

struct RoomDescription;

// Stands every piece of the room's layout in the room.
void PlaceRoomFurniture(engine::Scene& scene, const RoomDescription& room);
// Makes the standing pieces room objects: their actions with outlines, need taps, the bed's slots and jump, the bath
// sponge, the shelf's places, and the items the player carries about with their shadows and the push that keeps
// them apart.
void MakeRoomObjects(engine::Scene& scene, const RoomDescription& room, const FurnitureLayout& layout);

}  // namespace scenes::room
