// The cats room's backdrop, from the wall forwards: striped wallpaper under a soft shade, a mint wainscot, a plank
// floor with rugs, the big window with its curtains, pictures, a shelf, bunting, and furniture standing against the
// wall. The floor in front stays clear for pets, bowls, beds and toys, and three places on the wall stay free for the
// window, the shelf and the cat door that later parts of the game bring.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"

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
constexpr float kOnFloor = 0.004f;
constexpr glm::vec3 kCurtainRod{0.0f, 5.95f, kWallZ - 0.06f};
constexpr float kCurtainX = 2.1f;
constexpr float kCurtainTop = 5.95f;
// The curtains sway a little about their rod, in opposite directions.
constexpr float kCurtainSway = 1.2f;
constexpr float kCurtainSwaySeconds = 3.2f;
constexpr float kBuntingTop = 6.25f;

void PlaceRugs(engine::Scene& scene) {
    FloorPicture(scene, "Rug", "cats_room_rug_big", {0.0f, kOnFloor, 0.6f}, kRugOrder, {10.0f, 5.0f});
    FloorPicture(scene, "RugRight", "cats_room_rug_round", {14.0f, kOnFloor, 1.2f}, kRugOrder, {4.6f, 4.6f});
    FloorPicture(scene, "RugLeft", "cats_room_rug_round", {-13.5f, kOnFloor, 1.0f}, kRugOrder, {4.2f, 4.2f});
}

void Sway(engine::Object& curtain, float degrees) {
    engine::Ref<engine::Object> held(curtain);
    engine::tween::Value(curtain, -degrees, degrees, kCurtainSwaySeconds,
                         [held](float angle) {
                             if (held) held->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
                         })
        .Ease(engine::Ease::InOutSine)
        .Loop(engine::tween::kInfinite, engine::LoopType::Yoyo);
}

void PlaceWindow(engine::Scene& scene) {
    PlaceWindows(scene, kWindowArt);
    Picture(scene, "CurtainRod", "cats_room_curtain_rod", kCurtainRod, kCurtainOrder + 1, kWindowScale);
    auto& left = Picture(scene, "CurtainLeft", "cats_room_curtain", OnWall(-kCurtainX, kCurtainTop, 2), kCurtainOrder,
                         kWindowScale);
    left.flipX = true;
    auto& right = Picture(scene, "CurtainRight", "cats_room_curtain", OnWall(kCurtainX, kCurtainTop, 2), kCurtainOrder,
                          kWindowScale);
    Sway(left.object(), kCurtainSway);
    Sway(right.object(), -kCurtainSway);
}

void PlaceWallDecor(engine::Scene& scene) {
    Picture(scene, "PictureCat", "cats_room_picture_cat", OnWall(kCatDoorSpot.x, 3.9f), kWallPictureOrder, 0.9f);
    Picture(scene, "PictureFish", "cats_room_picture_fish", OnWall(-20.4f, 4.7f), kWallPictureOrder, 0.85f);
    Picture(scene, "PictureRainbow", "cats_room_picture_rainbow", OnWall(7.6f, 4.4f), kWallPictureOrder, 0.9f);
    Picture(scene, "ShelfBooks", "cats_room_shelf_books", OnWall(11.4f, 2.75f), kWallPictureOrder, 0.9f);
    Picture(scene, "Clock", "cats_room_clock", OnWall(18.4f, 4.7f), kWallPictureOrder, 0.9f);
    const float buntings[] = {-19.0f, -10.5f, 10.5f};
    int index = 0;
    for (float x : buntings)
        Picture(scene, "Bunting" + std::to_string(++index), "cats_room_bunting", OnWall(x, kBuntingTop),
                kWallPictureOrder + 1);
}

void PlaceFurniture(engine::Scene& scene) {
    Standing(scene, "Bookcase", "cats_room_bookcase", AgainstWall(-20.2f), 0.8f, 3.2f);
    Standing(scene, "PlantLeft", "cats_room_plant_tall", AgainstWall(-13.2f), 0.8f, 2.0f);
    Bouncing(scene, "Lamp", "cats_room_lamp", AgainstWall(4.4f), 0.85f, 1.6f, BounceAnimType::BottomPivot);
    Bouncing(scene, "ToyChest", "cats_room_toy_chest", AgainstWall(15.0f), 0.85f, 3.6f,
             BounceAnimType::BottomPivotSmall);
    Standing(scene, "PlantRight", "cats_room_plant_tall", AgainstWall(21.4f), 0.8f, 2.0f);
}

// Empty markers where later furniture goes.
void PlaceSpots(engine::Scene& scene) {
    scene.Create("WindowSpot").transform().SetPosition(kWindowSpot);
    scene.Create("ShelfSpot").transform().SetPosition(kShelfSpot);
    scene.Create("CatDoorSpot").transform().SetPosition(kCatDoorSpot);
}
}  // namespace

void PlaceBackdrop(engine::Scene& scene) {
    PlaceWallAndFloor(scene, kWallArt);
    PlaceRugs(scene);
    PlaceWindow(scene);
    PlaceWallDecor(scene);
    PlaceFurniture(scene);
    PlaceSpots(scene);
}

}  // namespace scenes::cats_room
