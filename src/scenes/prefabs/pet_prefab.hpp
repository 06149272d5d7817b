// A room pet as the rooms put it together: its rig with the breed's child and adult skins, its touch, action and
// highlight colliders, its navigation agent and obstacle, the drag controller, its egg cradle and its canvas, and
// the needs, sequence, actions and tuning that a room's pet data gives. The species component comes from the room.
#pragma once

#include "pets/breed.hpp"

#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace Pet {
class PetBehaviour;
}

namespace scenes::prefabs {

struct PetSkipPanels;

// One need of the room's pets, as the designer tunes it.
struct PetNeedSpec {
    std::string state;
    // The need bubble's picture.
    std::string tag;
    float value = 1;
    float refillTime = 10;
    bool canRefuse = true;
    bool isStaticNeed = false;
    // The level gift that holds the object serving the need, by object name; empty for none.
    std::string gift;
};

struct PetSequenceSpec {
    std::string need;
    float decreaseDuration = 60;
};

// Where a state's action takes place: at a room object (by name) or a fixed spot, facing one way.
struct PetActionSpec {
    std::string state;
    std::string target;
    // Offset from the target object, or the spot itself when there is no target.
    std::vector<float> position{0, 0, 0};
    std::string rotation = "None";
    // The target's `ActionPosition` gives the spot.
    bool useControllerPosition = false;
};

struct PetPlacementSpec {
    std::string name;
    std::string breed;
    // Where the hatched pet first stands on the floor.
    std::vector<float> position{0, 0, 1.5f};
    // The cradle the egg waits in, by object name.
    std::string cradle;
};

struct RoomPetsData {
    static constexpr const char* FILE_NAME = "cats_room_pets.json";

    std::vector<PetNeedSpec> needs;
    std::vector<PetSequenceSpec> needsSequence;
    // The tutorial cat's own order of needs until its tutorial is over.
    std::vector<PetSequenceSpec> tutorialNeedsSequence;
    std::vector<PetActionSpec> actions;
    float wanderingSpeed = 1.2f;
    float walkingSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float minDistanceToRun = 6.0f;
    float agingSpeed = 0.0008f;
    std::vector<float> xClampsWalk{-18, 14};
    std::vector<float> zClampsWalk{0.4f, 3.0f};
    std::vector<float> zClampsSpawn{0.8f, 2.6f};
    std::vector<float> arcadePosition{1.5f, 0, 3.2f};
    float arcadeCameraX = 1.5f;
    // Heart particles a second when the close-up starts, while petting and at its end.
    std::vector<float> heartEmission{2, 8, 16};
    std::vector<PetPlacementSpec> pets;

    // Reads and checks the data; a fault throws with the field that holds it.
    static RoomPetsData Parse(const std::string& text, Pet::Species species);
    // Reports a fault with the file's name and answers no pets.
    static RoomPetsData Load(const std::filesystem::path& file, Pet::Species species);
    static std::filesystem::path DefaultFile();
};

// The pet's object, without its species: body, colliders, agent, obstacle, drag and sound, standing at the pet's
// floor spot (or in its cradle while it is an egg). Add the species component, then call `WirePet`.
engine::Object& PetObject(engine::Scene& scene, const PetPlacementSpec& spec);

// Fills the species component from the data and the room's objects, and gives it its canvas.
void WirePet(engine::Scene& scene, Pet::PetBehaviour& pet, const RoomPetsData& data, const PetPlacementSpec& spec,
             const PetSkipPanels& panels, float scale);

}  // namespace scenes::prefabs
