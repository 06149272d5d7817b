// The cats room's backdrop, from the wall forwards: striped wallpaper under a soft shade, a mint wainscot, a plank
// floor with rugs, the big window with its curtains, pictures, a shelf, bunting, and furniture standing against the
// wall. The floor in front stays clear for pets, bowls, beds and toys, and three places on the wall stay free for the
// window, the shelf and the cat door that later parts of the game bring.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"
#include "scenes/room/room_scenery.hpp"

namespace scenes::cats_room {
using namespace room;
namespace {
constexpr WallArt kWallArt{.wallpaper = "cats_room_wallpaper",
                           .shade = "cats_room_wall_shade",
                           .wainscot = "cats_room_wainscot",
                           .wainscotHeight = 1.75f,
                           .floor = "cats_room_floor"};
constexpr WindowArt kWindowArt{
    .frame = "cats_room_window_frame", .glass = "cats_room_window_glass", .outside = "cats_room_outside"};
constexpr Rug kRugs[] = {{"Rug", "cats_room_rug_big", {0.0f, 0.6f}, {10.0f, 5.0f}},
                         {"RugRight", "cats_room_rug_round", {14.0f, 1.2f}, {4.6f, 4.6f}},
                         {"RugLeft", "cats_room_rug_round", {-13.5f, 1.0f}, {4.2f, 4.2f}}};
constexpr WallPicture kPictures[] = {{"PictureCat", "cats_room_picture_cat", {kCatDoorSpot.x, 3.9f}, 0.9f},
                                     {"PictureFish", "cats_room_picture_fish", {-20.4f, 4.7f}, 0.85f},
                                     {"PictureRainbow", "cats_room_picture_rainbow", {7.6f, 4.4f}, 0.9f},
                                     {"ShelfBooks", "cats_room_shelf_books", {11.4f, 2.75f}, 0.9f},
                                     {"Clock", "cats_room_clock", {18.4f, 4.7f}, 0.9f}};
constexpr float kBuntings[] = {-19.0f, -10.5f, 10.5f};
constexpr AgainstWallPiece kFurniture[] = {
    {"Bookcase", "cats_room_bookcase", -20.2f, 0.8f, 3.2f, std::nullopt},
    {"PlantLeft", "cats_room_plant_tall", -13.2f, 0.8f, 2.0f, std::nullopt},
    {"Lamp", "cats_room_lamp", 4.4f, 0.85f, 1.6f, BounceAnimType::BottomPivot},
    {"ToyChest", "cats_room_toy_chest", 15.0f, 0.85f, 3.6f, BounceAnimType::BottomPivotSmall},
    {"PlantRight", "cats_room_plant_tall", 21.4f, 0.8f, 2.0f, std::nullopt}};

// Empty markers where later furniture goes.
void PlaceSpots(engine::Scene& scene) {
    scene.Create("WindowSpot").transform().SetPosition(kWindowSpot);
    scene.Create("ShelfSpot").transform().SetPosition(kShelfSpot);
    scene.Create("CatDoorSpot").transform().SetPosition(kCatDoorSpot);
}
}  // namespace

void PlaceBackdrop(engine::Scene& scene) {
    PlaceWallAndFloor(scene, kWallArt);
    LayRugs(scene, kRugs);
    PlaceWindows(scene, kWindowArt);
    PlaceRaccoonWindow(scene);
    PlaceSky(scene);
    PlaceCurtains(scene, "cats", "cats_room_curtain_rod");
    HangPictures(scene, kPictures);
    HangBunting(scene, "cats_room_bunting", kBuntings);
    StandAgainstWall(scene, kFurniture);
    PlaceSpots(scene);
}

}  // namespace scenes::cats_room
