// The pieces a room house on the map is made of, shared by the house's prefab and its two pop-ups.
#pragma once

#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Scene;
}  // namespace engine

class RoomHandler;

namespace scenes::map {

struct HouseSpec {
    RoomsEnum room;
    Scenes scene;
    // The rig's skins are this and "Construction" after it, and "House" after it for the finished house.
    const char* skinStem;
    glm::vec3 at;
    // The sideways bend of the camera's dive into the house.
    float curveIntensity;
    bool builtByDefault;
};

// The house's buy pop-up with its grid of the pets the house needs; it sells through the house.
void PlaceBuyPopup(engine::Scene& scene, RoomHandler& house, const HouseSpec& spec);
// The house's skip pop-up: the timer now and after one ad, with the house's pictures, and the ad button.
void PlaceSkipPopup(engine::Scene& scene, RoomHandler& house, const HouseSpec& spec);

// The prefix of the house's objects' names ("HorsesRoom").
std::string HouseName(const HouseSpec& spec);

}  // namespace scenes::map
