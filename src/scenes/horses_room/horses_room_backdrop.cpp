// The horses room's backdrop, from the wall forwards: warm boards under a soft shade, a barn-door wainscot, a floor
// of straw-coloured planks with straw mats, and two arched stable windows onto a meadow with a fence, where the sun
// breathes and clouds drift, flowers and bushes grow anew each visit and wooden shutters open and close. On the
// walls hang a lucky horseshoe, a horse's portrait, a neon horseshoe that lights up, a saddle on its peg, a rosette
// and flags; hay bales, sunflowers, an apple barrel and a carrot crate stand against them.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "rooms/scenery/curtain.hpp"
#include "scenes/horses_room/horses_room_prefabs.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"
#include "scenes/room/room_scenery.hpp"
#include "shell/animation/tween_animator.hpp"

namespace scenes::horses_room {
using namespace room;
namespace {
// The room's own pictures are named after it.
constexpr const char* kArt = "horses_room";
constexpr Rug kRugs[] = {{"Rug", "horses_room_rug_big", {0.0f, 0.6f}, {10.0f, 5.0f}},
                         {"RugRight", "horses_room_rug", {14.0f, 1.2f}, {4.6f, 4.6f}},
                         {"RugLeft", "horses_room_rug", {-13.5f, 1.0f}, {4.2f, 4.2f}}};
constexpr WallPicture kPictures[] = {{"Horseshoe", "horses_room_horseshoe", {-20.4f, 5.2f}, 0.8f},
                                     {"PictureHorse", "horses_room_picture_horse", {-16.5f, 3.9f}, 0.9f},
                                     {"Saddle", "horses_room_saddle", {-9.3f, 3.0f}, 0.9f},
                                     {"Rosette", "horses_room_rosette", {17.0f, 4.8f}, 0.75f}};
constexpr float kBuntings[] = {-19.0f, -10.5f, 10.5f};
constexpr AgainstWallPiece kFurniture[] = {
    {"HayBales", "horses_room_hay_bales", -20.2f, 0.8f, 3.6f, std::nullopt},
    {"SunflowerLeft", "horses_room_sunflower", -13.2f, 0.8f, 1.6f, std::nullopt},
    {"AppleBarrel", "horses_room_apple_barrel", 19.0f, 0.85f, 1.8f, BounceAnimType::BottomPivot},
    {"CarrotCrate", "horses_room_carrot_crate", 21.2f, 0.85f, 3.0f, BounceAnimType::BottomPivotSmall}};
// The neon horseshoe hangs between the arcade machine and the storage shelf.
constexpr glm::vec2 kNeonAt{7.2f, 4.9f};
constexpr float kNeonScale = 0.85f;

// In the meadow: bushes over flowers, and the farmhouse kept clear.
constexpr OutsideDecoration kMeadow[] = {
    {"MeadowBush", "outside_bush", 2.0f, {2.2f, 2.9f}, {1.0f, 0.7f}, {1.6f, 3.2f}, true},
    {"MeadowFlower", "outside_flower", 1.0f, {2.0f, 2.6f}, {1.0f, 0.75f}, {0.7f, 1.6f}, true},
};
constexpr glm::vec2 kFarmhouseAt{3.7f, 4.0f};
constexpr glm::vec2 kFarmhouseSize{1.6f, 1.6f};

// The shutters are hinged beside the big window's frame; shut, each covers half the glass, open it lies folded
// against the wall outside its hinge.
constexpr float kHingeX = 1.82f;
constexpr float kShutterScale = 0.85f;
constexpr float kShutShare = 1.2f;
constexpr float kShutterSwing = 0.45f;
constexpr glm::vec2 kShutterSize{110.0f / 64.0f, 300.0f / 64.0f};

void PlaceShutters(engine::Scene& scene) {
    for (bool left : {true, false}) {
        // Drawn from its hinge towards the window's middle (the right shutter as drawn), mirrored for the left.
        float inwards = left ? -1.0f : 1.0f;
        auto& shutter = Picture(scene, left ? "ShutterLeft" : "ShutterRight", "horses_room_shutter",
                                OnWall(left ? -kHingeX : kHingeX, kWindowAt.y, 2), kCurtainOrder, kShutterScale);
        engine::Object& holder = shutter.object();
        auto& area = holder.AddComponent<engine::BoxCollider>();
        area.SetSize({kShutterSize.x, kShutterSize.y, 0.2f});
        area.SetCenter({-kShutterSize.x * 0.5f, 0.0f, 0.0f});
        auto& steps = holder.AddComponent<TweenAnimator>();
        for (float width : {kShutShare * inwards, -inwards}) {
            glm::vec3 scale{width * kShutterScale, kShutterScale, kShutterScale};
            steps.data.push_back(
                {.changeScale = true, .scale = scale, .duration = kShutterSwing, .easeType = engine::Ease::OutBack});
        }
        holder.AddComponent<HorsesCurtain>().isLeft = left;
    }
}
}  // namespace

void PlaceBackdrop(engine::Scene& scene) {
    PlaceWallAndFloor(scene, kArt);
    LayRugs(scene, kRugs);
    PlaceWindows(scene, kArt);
    PlaceSky(scene);
    PlaceOutsideDecorations(scene, kMeadow, kFarmhouseAt, kFarmhouseSize);
    PlaceShutters(scene);
    HangPictures(scene, kPictures);
    HangBunting(scene, "horses_room_bunting", kBuntings);
    PlaceNeonSign(scene, "NeonHorseshoe", "horses_room_neon", "horses_room_neon_glow", kNeonAt, kNeonScale);
    StandAgainstWall(scene, kFurniture);
}

}  // namespace scenes::horses_room
