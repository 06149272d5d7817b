// Small makers that the scene builders share: pictures standing in the room or lying on its floor.
#pragma once

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace scene {

// A picture standing upright at `position`, facing the camera.
engine::SpriteRenderer& Picture(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 position,
                                int order = 0);
// A picture lying flat on the floor (x/z), repeated across `size` when it is given.
engine::SpriteRenderer& FloorPicture(engine::Scene& scene, std::string name, std::string_view sprite,
                                     glm::vec3 position, int order, glm::vec2 size = glm::vec2(0.0f));

// The room: camera, floor, walls, the star window and the poster with a star cut out, and plants.
void BuildRoom(engine::Scene& scene);
// The walking figure and the box it walks round, with the floor it walks on.
void BuildWalk(engine::Scene& scene);
void BuildBall(engine::Scene& scene);
// The title and the button that plays a click.
void BuildInterface(engine::Scene& scene);

}  // namespace scene
