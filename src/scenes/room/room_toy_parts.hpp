// The pieces a room's toys are put together from: a toy's animation controller over its skeleton, markers on its
// bones, the spot where a pet stands to play, and the drawing group that holds a pet playing with it.
#pragma once

#include "pets/pet_state.hpp"

#include <glm/glm.hpp>

#include <span>

#include <string>
#include <string_view>

class AnimationsController;
class CoinController;
namespace engine {
class Object;
class Scene;
class SkeletonAnimation;
}  // namespace engine

namespace scenes::room {

// The name of the marker under each toy where a pet stands to play with it.
inline constexpr const char* kPetSpot = "PetSpot";

// The toy's skeleton with a sound source and its animation controller; the decoration's own tap is switched off.
AnimationsController& Animate(engine::Object& toy);
// The spot a pet walks to before it plays with the toy; it moves with the toy.
void PetSpot(engine::Object& toy, glm::vec3 local);
// A child of the toy kept on one of its skeleton's bones.
engine::Object& OnBone(engine::Object& toy, engine::SkeletonAnimation& skeleton, std::string name,
                       std::string_view bone);
// Draws the toy and whoever is parented to it as one item, sorted by depth among the room's furniture.
void Group(engine::Object& toy);

// The room's coins, and a place their coins fall from when a pet has done `state` (played or been cared for).
CoinController* FindCoins(engine::Scene& scene);
void AddCoinSpawn(CoinController& coins, engine::Object& place, Pet::State state);

// A toy or care object of the room, by object name, and the pets' state while they use it.
struct ObjectState {
    const char* object;
    Pet::State state;
};
// Every pet of the room plays with each toy at the toy's pet spot, wherever the toy is carried: after the pets.
void ConnectPetsToToySpots(engine::Scene& scene, std::span<const ObjectState> toys);
// A pet's play with a toy pays coins from a little above the toy: after the economy, whose coins these are.
void ConnectToysToCoins(engine::Scene& scene, std::span<const ObjectState> toys);

}  // namespace scenes::room
