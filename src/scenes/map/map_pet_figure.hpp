// A pet figure of the map as the map puts it together: its rig turned to face where it walks, its tap areas for a
// child and a grown pet, its agent and obstacle, the tap and carry controllers, and a talk bubble; with the tuning
// that `assets/data/map_pets.json` gives every map pet.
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
class MapPetBehaviour;

namespace scenes::map {

struct MapPetsTuning {
    static constexpr const char* FILE_NAME = "map_pets.json";

    // The figures' size on the map, in the pets' rig units.
    float figureScale = 1.6f;
    // Seconds between random states, and after a talk before the next one.
    std::vector<float> stateChangeTimerRange{4, 9};
    float actionCooldown = 20;
    float wanderingSpeed = 1.2f;
    float walkingSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float minDistanceToRun = 6.0f;
    float speedModifier = 1.6f;
    float accelerationModifier = 2.0f;
    float clickCooldown = 0.6f;
    // Carrying: the hold before a lift, the band of finger heights (fractions of the screen width) that maps to the
    // depth range, the depth range and the x limits, their widening per unit of depth, the edge pan's speed.
    float holdThreshold = 0.15f;
    std::vector<float> yRemap{0.05f, 0.3f};
    std::vector<float> zRange{0, 6};
    std::vector<float> xRange{-20, 20};
    float maxXModByZ = 0;
    float minXModByZ = 0;
    float camAdjustmentSpeed = 6;
    bool hasPickupThreshold = true;

    // Reads and checks the tuning; a fault throws with the field that holds it.
    static MapPetsTuning Parse(const std::string& text);
    // Reports a fault with the file's name and answers the defaults.
    static MapPetsTuning Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

// The figure of that breed, standing at `at`, already tuned; it wakes with the scene.
MapPetBehaviour& MapPetFigure(engine::Scene& scene, Pet::Breed breed, const MapPetsTuning& tuning, glm::vec3 at);

}  // namespace scenes::map
