// Small ways of putting the room's pictures into the world: standing on the floor, flat on the floor, or hung on
// the wall, each at a sorting order that keeps the room's layers apart.
#pragma once

#include "rooms/object_bounce.hpp"

#include "engine/render/sprite_renderer.hpp"

#include <string>
#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::room {

// Back to front. What stands in the room (furniture, and later pets and toys) sorts by depth at order 0.
inline constexpr int kWallOrder = -100;
inline constexpr int kFloorOrder = -99;
inline constexpr int kWallShadeOrder = -98;
inline constexpr int kWainscotOrder = -97;
inline constexpr int kRugOrder = -96;
inline constexpr int kFloorShadowOrder = -95;
// Seen only through the windows' glass: the view, and what stands and moves in it (sun, clouds, trees).
inline constexpr int kOutsideOrder = -62;
inline constexpr int kOutsideThingsOrder = -61;
inline constexpr int kWallPictureOrder = -60;
inline constexpr int kCurtainOrder = -58;
inline constexpr int kStandingOrder = 0;

engine::SpriteRenderer& Picture(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                int order, float scale = 1.0f);
// Lying on the floor (turned to face up), `size` wide and deep; tiled when `tiled`.
engine::SpriteRenderer& FloorPicture(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                     int order, glm::vec2 size, bool tiled = false);
// Standing on the floor at `at`, with a soft contact shadow `shadow` wide under it.
engine::SpriteRenderer& Standing(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                 float scale, float shadow);
// Standing like that, and a tap makes it bounce with a click (`type` is the bounce's clip); with no shadow (0), for
// what hangs on the wall.
engine::SpriteRenderer& Bouncing(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                 float scale, float shadow, BounceAnimType type);

}  // namespace scenes::room
