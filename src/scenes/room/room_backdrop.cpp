/*
 * Places a room's backdrop from the art and lists that the room passes in, through the shared
 * Picture, FloorPicture, Standing and Bouncing helpers. OnWall and AgainstWall turn wall
 * coordinates into scene positions, with smaller z nearer the camera. Depth sets how pieces shift
 * as the camera pans, while the sorting orders settle what covers what, even between pieces in the
 * same plane.
 */
#include "scenes/room/room_backdrop.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/room/room_pieces.hpp"

namespace scenes::room {
namespace {
// The wallpaper also reaches down behind the floor, so that the wall alone fills the view: no seam can open between
// them, and the farthest layer's edges are the ones the camera's limits keep out of view.
constexpr float kWallBelowFloor = 4.5f;
// Pictures hang a little in front of the wall, and furniture stands a little further out.
constexpr float kOnWall = 0.02f;
constexpr float kAgainstWall = 0.45f;
// Rugs lie just over the floor; bunting hangs from just under the ceiling.
constexpr float kOnFloor = 0.004f;
constexpr float kBuntingTop = 6.25f;
}  // namespace

// Layer 0 is the wall's own plane, where only the sorting order separates a piece from the
// wallpaper; layer 1, the default, stands 0.02 in front.
glm::vec3 OnWall(float x, float y, int layer) {
    return {x, y, kWallZ - float(layer) * kOnWall};
}

glm::vec3 AgainstWall(float x) {
    return {x, 0.0f, kWallZ - kAgainstWall};
}

void PlaceWallAndFloor(engine::Scene& scene, const WallArt& art) {
    // The middle of a wall from -4.5 to 7.5: (7.5 - 4.5) / 2 = 1.5, with a height of 12.
    float wallMiddle = (kWallHeight - kWallBelowFloor) * 0.5f;
    auto& wall = Picture(scene, "Wall", art.wallpaper, {0.0f, wallMiddle, kWallZ}, kWallOrder);
    wall.drawMode = engine::SpriteDrawMode::Tiled;
    wall.size = {kWallWidth, kWallHeight + kWallBelowFloor};
    auto& shade = Picture(scene, "WallShade", art.shade, OnWall(0.0f, kWallHeight * 0.5f, 0), kWallShadeOrder);
    // Stretched by scale, not tiled, so the sprite's own size is needed: one 4 wide would be
    // scaled by 47 / 4 = 11.75. Without a sprite there is no size to divide by.
    if (shade.sprite) {
        glm::vec2 natural = shade.sprite->size();
        shade.transform().SetLocalScale({kWallWidth / natural.x, kWallHeight / natural.y, 1.0f});
    }
    auto& wainscot =
        Picture(scene, "Wainscot", art.wainscot, OnWall(0.0f, art.wainscotHeight * 0.5f, 0), kWainscotOrder);
    wainscot.drawMode = engine::SpriteDrawMode::Tiled;
    wainscot.size = {kWallWidth, art.wainscotHeight};
    // Centred half its depth in front of the wall, so its back edge meets the wall.
    FloorPicture(scene, "Floor", art.floor, {0.0f, 0.0f, kWallZ - kFloorDepth * 0.5f}, kFloorOrder,
                 {kWallWidth, kFloorDepth}, true);
}

engine::Object& PlaceWindowPane(engine::Scene& scene, const std::string& name, const WindowArt& art, glm::vec2 at,
                                float scale, float outsideX) {
    // Takes its own x because it lies behind the wall: seen from the left of a window, the line of
    // sight lands further right there, hence 21.0 for the small window at 18.9.
    Picture(scene, name + "Outside", art.outside, {outsideX, kOutsideY, kWallZ + kOutsideBehindWall}, kOutsideOrder)
        .maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    // The glass has the frame's position and scale, so the opening lines up; its range confines
    // the mask to the orders of the outside view.
    engine::Object& glass = scene.Create(name + "Glass");
    glass.transform().SetPosition(OnWall(at.x, at.y));
    glass.transform().SetLocalScale(scale);
    auto& mask = glass.AddComponent<engine::SpriteMask>();
    mask.sprite = engine::Sprites::Find(art.glass);
    mask.customRange = true;
    mask.backSortingOrder = kOutsideOrder;
    mask.frontSortingOrder = kOutsideThingsOrder;
    return Picture(scene, name, art.frame, OnWall(at.x, at.y), kWallPictureOrder, scale).object();
}

void PlaceWindows(engine::Scene& scene, const WindowArt& art) {
    PlaceWindowPane(scene, "Window", art, kWindowAt, kWindowScale, kWindowAt.x);
    PlaceWindowPane(scene, "WindowSmall", art, kSmallWindowAt, kSmallWindowScale, kSmallWindowOutsideX);
}

void HangPictures(engine::Scene& scene, std::span<const WallPicture> pictures) {
    for (const WallPicture& picture : pictures)
        Picture(scene, picture.name, picture.sprite, OnWall(picture.at.x, picture.at.y), kWallPictureOrder,
                picture.scale);
}

void StandAgainstWall(engine::Scene& scene, std::span<const AgainstWallPiece> pieces) {
    // Tests whether a clip is given, not its value, so the enum's zero value bounces too.
    for (const AgainstWallPiece& piece : pieces)
        if (piece.bounce)
            Bouncing(scene, piece.name, piece.sprite, AgainstWall(piece.x), piece.scale, piece.shadow, *piece.bounce);
        else
            Standing(scene, piece.name, piece.sprite, AgainstWall(piece.x), piece.scale, piece.shadow);
}

void LayRugs(engine::Scene& scene, std::span<const Rug> rugs) {
    // The rug's `at.y` is depth (z), not height.
    for (const Rug& rug : rugs)
        FloorPicture(scene, rug.name, rug.sprite, {rug.at.x, kOnFloor, rug.at.y}, kRugOrder, rug.size);
}

// Names count from 1 ("Bunting1"), and the order is one above the pictures, so bunting covers
// them.
void HangBunting(engine::Scene& scene, const char* sprite, std::span<const float> xs) {
    int index = 0;
    for (float x : xs)
        Picture(scene, "Bunting" + std::to_string(++index), sprite, OnWall(x, kBuntingTop), kWallPictureOrder + 1);
}

}  // namespace scenes::room
