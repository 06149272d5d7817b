// What every room's backdrop is built of: a tiled wall that also reaches down behind the floor, a shade over its
// upper part, a wainscot along its foot and a tiled floor, and windows whose glass shows a view outside that lies
// behind the wall and so slides by more slowly than the room as the camera pans. Each room brings its own art.
#pragma once

#include "rooms/object_bounce.hpp"
#include "scenes/room/room_prefabs.hpp"

#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::room {

// The wall and floor reach a little past the camera's limits, so that a shake never shows their edges.
inline constexpr float kWallWidth = 47.0f;
inline constexpr float kWallHeight = 7.5f;
inline constexpr float kFloorDepth = 12.0f;
// The view outside lies this far behind the wall; its pictures stand at this height.
inline constexpr float kOutsideBehindWall = 4.0f;
inline constexpr float kOutsideY = 4.0f;

struct WallArt {
    // Tiled over the whole wall.
    const char* wallpaper;
    // Stretched over the wall, darkening it softly towards the ceiling.
    const char* shade;
    // Tiled along the wall's foot, this high.
    const char* wainscot;
    float wainscotHeight;
    // Tiled over the floor.
    const char* floor;
};

struct WindowArt {
    const char* frame;
    // The frame's opening, as a mask: the view outside shows only through it.
    const char* glass;
    const char* outside;
};

// Every room has a big window over its middle and a small one at its right end, each looking out onto its own piece
// of the view outside.
inline constexpr glm::vec2 kWindowAt{0.0f, 3.9f};
inline constexpr float kWindowScale = 0.85f;
inline constexpr glm::vec2 kSmallWindowAt{18.9f, 3.8f};
inline constexpr float kSmallWindowScale = 0.62f;
inline constexpr float kSmallWindowOutsideX = 21.0f;

// A place on the wall, a layer of pictures in front of it (each a little further out).
glm::vec3 OnWall(float x, float y, int layer = 1);
// Where furniture stands on the floor against the wall.
glm::vec3 AgainstWall(float x);

void PlaceWallAndFloor(engine::Scene& scene, const WallArt& art);
// A window frame on the wall with the view outside showing through its glass; the view's piece is centred at
// `outsideX`, where that window looks out. Answers the frame.
engine::Object& PlaceWindowPane(engine::Scene& scene, const std::string& name, const WindowArt& art, glm::vec2 at,
                                float scale, float outsideX);
// The big window ("Window") and the small one ("WindowSmall").
void PlaceWindows(engine::Scene& scene, const WindowArt& art);

// What a room hangs on its wall, stands against it and lays on its floor.
struct WallPicture {
    const char* name;
    const char* sprite;
    glm::vec2 at;
    float scale;
};
struct AgainstWallPiece {
    const char* name;
    const char* sprite;
    float x;
    float scale;
    // The contact shadow's width.
    float shadow;
    // A tap bounces it, with this clip.
    std::optional<BounceAnimType> bounce;
};
struct Rug {
    const char* name;
    const char* sprite;
    // Its middle on the floor (x, z) and its width and depth.
    glm::vec2 at;
    glm::vec2 size;
};
void HangPictures(engine::Scene& scene, std::span<const WallPicture> pictures);
void StandAgainstWall(engine::Scene& scene, std::span<const AgainstWallPiece> pieces);
void LayRugs(engine::Scene& scene, std::span<const Rug> rugs);
// Strings of flags or garlands hung from under the ceiling, each middle at one of `xs`.
void HangBunting(engine::Scene& scene, const char* sprite, std::span<const float> xs);

}  // namespace scenes::room
