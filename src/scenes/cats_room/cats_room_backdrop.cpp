// The cats room's backdrop, from the wall forwards: striped wallpaper under a soft shade, a mint wainscot, a plank
// floor with rugs, the big window with its curtains, pictures, a shelf, bunting, and furniture standing against the
// wall. The floor in front stays clear for pets, bowls, beds and toys, and three places on the wall stay free for the
// window, the shelf and the cat door that later parts of the game bring.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "scenes/cats_room/cats_room_pieces.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"

namespace scenes::cats_room {
namespace {
// The wall and floor reach a little past the camera's limits, so that a shake never shows their edges.
constexpr float kWallWidth = 47.0f;
constexpr float kWallHeight = 7.5f;
// The wallpaper also reaches down behind the floor, so that the wall alone fills the view: no seam can open
// between them, and the farthest layer's edges are the ones the camera's limits keep out of view.
constexpr float kWallBelowFloor = 4.5f;
constexpr float kWainscotHeight = 1.75f;
constexpr float kFloorDepth = 12.0f;
// Pictures hang a little in front of the wall, and furniture stands a little further out.
constexpr float kOnWall = 0.02f;
constexpr float kAgainstWall = 0.45f;
constexpr float kOnFloor = 0.004f;

constexpr float kWindowScale = 0.85f;
constexpr float kSmallWindowScale = 0.62f;
constexpr glm::vec2 kSmallWindowAt{18.9f, 3.8f};
// The view outside lies this far behind the wall, so that it slides by more slowly than the room as the camera pans;
// each window has its own piece of it, centred where that window looks out.
constexpr float kOutsideBehindWall = 4.0f;
constexpr float kOutsideY = 4.0f;
constexpr float kSmallWindowOutsideX = 21.0f;
constexpr glm::vec3 kCurtainRod{0.0f, 5.95f, kWallZ - 3 * kOnWall};
constexpr float kCurtainX = 2.1f;
constexpr float kCurtainTop = 5.95f;
// The curtains sway a little about their rod, in opposite directions.
constexpr float kCurtainSway = 1.2f;
constexpr float kCurtainSwaySeconds = 3.2f;
constexpr float kBuntingTop = 6.25f;

glm::vec3 OnWall(float x, float y, int layer = 1) {
    return {x, y, kWallZ - float(layer) * kOnWall};
}

glm::vec3 AgainstWall(float x) {
    return {x, 0.0f, kWallZ - kAgainstWall};
}

void PlaceWallAndFloor(engine::Scene& scene) {
    float wallMiddle = (kWallHeight - kWallBelowFloor) * 0.5f;
    auto& wall = Picture(scene, "Wall", "cats_room_wallpaper", {0.0f, wallMiddle, kWallZ}, kWallOrder);
    wall.drawMode = engine::SpriteDrawMode::Tiled;
    wall.size = {kWallWidth, kWallHeight + kWallBelowFloor};
    auto& shade =
        Picture(scene, "WallShade", "cats_room_wall_shade", OnWall(0.0f, kWallHeight * 0.5f, 0), kWallShadeOrder);
    if (shade.sprite) {
        glm::vec2 natural = shade.sprite->size();
        shade.transform().SetLocalScale({kWallWidth / natural.x, kWallHeight / natural.y, 1.0f});
    }
    auto& wainscot =
        Picture(scene, "Wainscot", "cats_room_wainscot", OnWall(0.0f, kWainscotHeight * 0.5f, 0), kWainscotOrder);
    wainscot.drawMode = engine::SpriteDrawMode::Tiled;
    wainscot.size = {kWallWidth, kWainscotHeight};
    FloorPicture(scene, "Floor", "cats_room_floor", {0.0f, 0.0f, kWallZ - kFloorDepth * 0.5f}, kFloorOrder,
                 {kWallWidth, kFloorDepth}, true);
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

// A window frame on the wall with the view outside showing through its glass.
void PlaceWindowPane(engine::Scene& scene, const std::string& name, glm::vec2 at, float scale, float outsideX) {
    Picture(scene, name + "Outside", "cats_room_outside", {outsideX, kOutsideY, kWallZ + kOutsideBehindWall},
            kOutsideOrder)
        .maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    engine::Object& glass = scene.Create(name + "Glass");
    glass.transform().SetPosition(OnWall(at.x, at.y));
    glass.transform().SetLocalScale(scale);
    auto& mask = glass.AddComponent<engine::SpriteMask>();
    mask.sprite = engine::Sprites::Find("cats_room_window_glass");
    mask.customRange = true;
    mask.backSortingOrder = kOutsideOrder;
    mask.frontSortingOrder = kOutsideOrder;
    Picture(scene, name, "cats_room_window_frame", OnWall(at.x, at.y), kWallPictureOrder, scale);
}

void PlaceWindow(engine::Scene& scene) {
    PlaceWindowPane(scene, "Window", {kWindowSpot.x, kWindowSpot.y}, kWindowScale, kWindowSpot.x);
    Picture(scene, "CurtainRod", "cats_room_curtain_rod", kCurtainRod, kCurtainOrder + 1, kWindowScale);
    auto& left = Picture(scene, "CurtainLeft", "cats_room_curtain", OnWall(-kCurtainX, kCurtainTop, 2), kCurtainOrder,
                         kWindowScale);
    left.flipX = true;
    auto& right = Picture(scene, "CurtainRight", "cats_room_curtain", OnWall(kCurtainX, kCurtainTop, 2), kCurtainOrder,
                          kWindowScale);
    Sway(left.object(), kCurtainSway);
    Sway(right.object(), -kCurtainSway);
    PlaceWindowPane(scene, "WindowSmall", kSmallWindowAt, kSmallWindowScale, kSmallWindowOutsideX);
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
    PlaceWallAndFloor(scene);
    PlaceWindow(scene);
    PlaceWallDecor(scene);
    PlaceFurniture(scene);
    PlaceSpots(scene);
}

}  // namespace scenes::cats_room
