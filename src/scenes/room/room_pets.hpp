// A room's pets, put together the same way in every room: each stands as an egg in its cradle until it hatches,
// with the needs, sequence, actions and tuning of the room's pet data. Pets the player does not own yet wait,
// switched off, for the shop to wake them. The room gives only the species component each pet gets.
#pragma once

#include "pets/pet_need.hpp"

#include <functional>
#include <vector>

namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace Pet {
class PetBehaviour;
enum class Breed;
}  // namespace Pet

namespace scenes::prefabs {
struct RoomPetsData;
}  // namespace scenes::prefabs

namespace scenes::room {

struct RoomDescription;

// Adds the species component (the tutorial's own kind for the tutorial breed) to the pet's object and answers it;
// the room's pet data is at hand for what only the species reads (the tutorial's needs).
using AddSpecies =
    std::function<Pet::PetBehaviour&(engine::Object& pet, Pet::Breed breed, const prefabs::RoomPetsData& data)>;

// The tutorial pet's own needs sequence from the pet data, which it follows until its tutorial is over.
std::vector<NeedsData> TutorialNeeds(const prefabs::RoomPetsData& data);

// Places the room's pets from its pet data, with their skip panels, voices and the coins that care pays.
void PlaceRoomPets(engine::Scene& scene, const RoomDescription& room, const AddSpecies& addSpecies);

}  // namespace scenes::room
