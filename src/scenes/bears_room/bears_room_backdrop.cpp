// The bears room's backdrop, from the wall forwards: round logs under a soft shade, a fern-green wainscot, a floor of
// honey planks, and two rounded cabin windows onto snowy peaks and pine woods.
#include "engine/core/scene.hpp"
#include "scenes/bears_room/bears_room_prefabs.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"

namespace scenes::bears_room {
using namespace room;
namespace {
constexpr WallArt kWallArt{.wallpaper = "bears_room_wallpaper",
                           .shade = "bears_room_wall_shade",
                           .wainscot = "bears_room_wainscot",
                           .wainscotHeight = 1.75f,
                           .floor = "bears_room_floor"};
constexpr WindowArt kWindowArt{
    .frame = "bears_room_window_frame", .glass = "bears_room_window_glass", .outside = "bears_room_outside"};
}  // namespace

void PlaceBackdrop(engine::Scene& scene) {
    PlaceWallAndFloor(scene, kWallArt);
    PlaceWindows(scene, kWindowArt);
}

}  // namespace scenes::bears_room
