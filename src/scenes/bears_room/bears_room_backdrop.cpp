// The bears room's backdrop, from the wall forwards: round logs under a soft shade, a fern-green wainscot, a floor of
// honey planks with a plaid rug and braided mats, and two rounded cabin windows onto snowy peaks and pine woods,
// where the sun breathes, clouds drift, pines and bushes grow anew each visit and plaid curtains open and close. A
// stone fireplace glows on the left under a bee's portrait; a mountain picture, a shelf of honey jars, a cuckoo
// clock and garlands hang on the walls; ferns, a mushroom lamp and a log basket stand against them.
#include "engine/core/scene.hpp"
#include "scenes/bears_room/bears_room_prefabs.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"
#include "scenes/room/room_scenery.hpp"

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
constexpr Rug kRugs[] = {{"Rug", "bears_room_rug_big", {0.0f, 0.6f}, {10.0f, 5.0f}},
                         {"RugRight", "bears_room_rug_round", {14.0f, 1.2f}, {4.6f, 4.6f}},
                         {"RugLeft", "bears_room_rug_round", {-13.5f, 1.0f}, {4.2f, 4.2f}}};
constexpr WallPicture kPictures[] = {{"PictureBee", "bears_room_picture_bee", {-20.2f, 5.55f}, 0.8f},
                                     {"PictureMountain", "bears_room_picture_mountain", {-16.5f, 3.9f}, 0.9f},
                                     {"HoneyShelf", "bears_room_honey_shelf", {-9.3f, 3.4f}, 0.9f},
                                     {"Clock", "bears_room_clock", {8.1f, 4.5f}, 0.8f}};
constexpr float kGarlands[] = {-13.0f, 10.5f};
constexpr AgainstWallPiece kFurniture[] = {
    {"Fireplace", "bears_room_fireplace", -20.2f, 0.8f, 3.8f, std::nullopt},
    {"FernLeft", "bears_room_fern", -13.2f, 0.8f, 2.0f, std::nullopt},
    {"MushroomLamp", "bears_room_mushroom_lamp", 17.2f, 0.85f, 1.8f, BounceAnimType::BottomPivot},
    {"LogBasket", "bears_room_log_basket", 19.5f, 0.85f, 3.0f, BounceAnimType::BottomPivotSmall},
    {"FernRight", "bears_room_fern", 21.4f, 0.8f, 2.0f, std::nullopt}};

// In the woods: pines over bushes over rocks, and the meadow before the left peak kept clear.
constexpr OutsideDecoration kWoods[] = {
    {"WoodsPine", "outside_pine", 3.0f, {2.3f, 3.2f}, {1.0f, 0.7f}, {1.2f, 2.6f}, true},
    {"WoodsBush", "outside_bush", 2.0f, {2.0f, 2.5f}, {0.9f, 0.7f}, {1.8f, 3.4f}, true},
    {"WoodsRock", "outside_rock", 1.0f, {1.9f, 2.3f}, {0.9f, 0.7f}, {2.5f, 4.5f}, true},
};
constexpr glm::vec2 kMeadowAt{-2.0f, 2.6f};
constexpr glm::vec2 kMeadowSize{2.0f, 1.4f};
}  // namespace

void PlaceBackdrop(engine::Scene& scene) {
    PlaceWallAndFloor(scene, kWallArt);
    LayRugs(scene, kRugs);
    PlaceWindows(scene, kWindowArt);
    PlaceSky(scene);
    PlaceOutsideDecorations(scene, kWoods, kMeadowAt, kMeadowSize);
    PlaceCurtains(scene, "bears", "bears_room_curtain_rod");
    HangPictures(scene, kPictures);
    HangBunting(scene, "bears_room_garland", kGarlands);
    StandAgainstWall(scene, kFurniture);
}

}  // namespace scenes::bears_room
