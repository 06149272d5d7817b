// What only the horses room has, one file each: its backdrop, its toys and its horses. The parts every room has
// come from the room kit.
#pragma once

#include "scenes/room/room_prefabs.hpp"

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::horses_room {

// Wall, floor, rugs, window and what stands against the wall, in layers from the wall forwards.
void PlaceBackdrop(engine::Scene& scene);
// The room's six horses, placed through the room kit's pets (`room::PlaceRoomPets`) with the species' own component:
// after the furniture, the gifts and the wallet.
void PlacePets(engine::Scene& scene);
// The horses' toys: what the furniture data stands in the room becomes a toy, after the furniture and the floor.
void PlaceToys(engine::Scene& scene);
// A play with a toy pays coins from the toy (`room::ConnectToysToCoins`): after the economy.
void ConnectToysToCoins(engine::Scene& scene);
// Each pet learns where it stands to play with each toy (`room::ConnectPetsToToySpots`): after the pets.
void ConnectHorsesToToys(engine::Scene& scene);

}  // namespace scenes::horses_room
