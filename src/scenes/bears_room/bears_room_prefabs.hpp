// What only the bears room has, one file each: its backdrop, its toys and its bears. The parts every room has
// come from the room kit.
#pragma once

#include "scenes/room/room_prefabs.hpp"

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::bears_room {

// Wall, floor, rugs, window and what stands against the wall, in layers from the wall forwards.
void PlaceBackdrop(engine::Scene& scene);
// The room's six bears, placed through the room kit's pets (`room::PlaceRoomPets`) with the species' own component:
// after the furniture, the gifts and the wallet.
void PlacePets(engine::Scene& scene);
// The bears' toys: what the furniture data stands in the room becomes a toy, after the furniture and the floor.
void PlaceToys(engine::Scene& scene);
// The bed's places and the quilt top that sleepy bears walk up onto, on a surface of their own: after the furniture
// and the floor, with the toys.
void PlaceBed(engine::Scene& scene);
// A play with a toy pays coins from the toy (`room::ConnectToysToCoins`): after the economy.
void ConnectToysToCoins(engine::Scene& scene);
// Each pet learns where it stands to play with each toy (`room::ConnectPetsToToySpots`): after the pets.
void ConnectBearsToToys(engine::Scene& scene);

}  // namespace scenes::bears_room
