// The horses room's backdrop, from the wall forwards: warm boards under a soft shade, a barn-door wainscot, a floor
// of straw-coloured planks, and two arched stable windows onto a meadow with a fence.
#include "engine/core/scene.hpp"
#include "scenes/horses_room/horses_room_prefabs.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"

namespace scenes::horses_room {
using namespace room;
namespace {
constexpr WallArt kWallArt{.wallpaper = "horses_room_wallpaper",
                           .shade = "horses_room_wall_shade",
                           .wainscot = "horses_room_wainscot",
                           .wainscotHeight = 1.75f,
                           .floor = "horses_room_floor"};
constexpr WindowArt kWindowArt{
    .frame = "horses_room_window_frame", .glass = "horses_room_window_glass", .outside = "horses_room_outside"};
}  // namespace

void PlaceBackdrop(engine::Scene& scene) {
    PlaceWallAndFloor(scene, kWallArt);
    PlaceWindows(scene, kWindowArt);
}

}  // namespace scenes::horses_room
