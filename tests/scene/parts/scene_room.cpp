// The room of the test scene: a pink wall with a mint band, a wooden floor with a rug, a star-shaped window that shows
// the sky through a mask, and a poster with a star cut out of it by an inverted mask.
#include "engine/audio/audio_source.hpp"
#include "engine/particles/presets.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"
#include "scene/parts/engine_scene.hpp"
#include "scene/parts/scene_pieces.hpp"

namespace scene {
namespace {
constexpr engine::Color kWallPink = engine::Color::Hex(0xfde4ec);
constexpr glm::vec3 kCameraAt{0.0f, 3.2f, -8.8f};
constexpr float kCameraTilt = 12.0f;
constexpr float kFieldOfView = 40.0f;

// Sorting orders, back to front; what stands in the room sorts by depth at order 0.
constexpr int kWallOrder = -100;
constexpr int kFloorOrder = -99;
constexpr int kBandOrder = -98;
constexpr int kRugOrder = -97;
constexpr int kSkyOrder = -60;
constexpr int kWindowFrameOrder = -59;
constexpr int kWindowSparkleOrder = -58;
constexpr int kPosterOrder = -50;
constexpr int kPosterCutOrder = -49;

constexpr float kWallZ = 6.0f;
constexpr glm::vec2 kWallSize{32.0f, 8.0f};
constexpr glm::vec2 kBandSize{32.0f, 1.5f};
constexpr glm::vec2 kFloorSize{32.0f, 16.0f};
constexpr float kRugScale = 1.6f;
constexpr float kWindowStarScale = 3.4f;
// The sky is a little larger than the star, so that the star's points show sky too.
constexpr float kSkyScale = 1.1f;
constexpr float kPosterStarScale = 1.3f;
constexpr float kSparkleSpread = 1.3f;
constexpr float kPlantScale = 1.6f;
// Pictures on the wall stand a little in front of it.
constexpr float kOnWall = 0.02f;

// Both ends of the custom range are the one order passed in, which ties the mask to the picture
// drawn at that order. The window's star at -60 and the poster's at -50 thus stay out of each
// other's way. A masked picture and its mask must be given the same order.
void Mask(engine::Scene& scene, std::string name, glm::vec3 at, float scale, int order) {
    engine::Object& holder = scene.Create(std::move(name));
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale(scale);
    auto& mask = holder.AddComponent<engine::SpriteMask>();
    mask.sprite = engine::Sprites::Find("mask");
    mask.customRange = true;
    mask.backSortingOrder = order;
    mask.frontSortingOrder = order;
}

void BuildStarWindow(engine::Scene& scene) {
    // The window is layered towards the camera: sky and mask at z 5.9, frame at 5.88, sparkles at
    // 5.86, all in front of the wall at 6. The sorting orders -60, -59 and -58 follow the same
    // sequence.
    glm::vec3 at = layout::kStarWindow;
    auto& sky = Picture(scene, std::string(names::kStarWindow), "sky-picture", at, kSkyOrder);
    sky.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    sky.transform().SetLocalScale(kSkyScale);
    Mask(scene, "StarWindowMask", at, kWindowStarScale, kSkyOrder);
    Picture(scene, "StarWindowFrame", "star-frame", at - glm::vec3(0, 0, kOnWall), kWindowFrameOrder)
        .transform()
        .SetLocalScale(kWindowStarScale);
    engine::Object& sparkles = scene.Create("StarWindowSparkles");
    sparkles.transform().SetPosition(at - glm::vec3(0, 0, 2 * kOnWall));
    auto& system = sparkles.AddComponent<engine::ParticleSystem>();
    // The preset configures the system first, so that the radius and order set after it are the
    // ones that stand.
    engine::particles::Sparkles(system, engine::Sprites::Find("sparkle"));
    system.shape.radius = kSparkleSpread;
    system.sortingOrder = kWindowSparkleOrder;
}

void BuildPoster(engine::Scene& scene) {
    glm::vec3 at = layout::kPoster;
    auto& poster = Picture(scene, std::string(names::kPoster), "poster", at, kPosterOrder);
    poster.maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
    Mask(scene, "PosterMask", at, kPosterStarScale, kPosterOrder);
    // The frame shares the mask's position across the wall and its scale, so it outlines the hole;
    // change the scale of one and the other must follow.
    Picture(scene, "PosterCut", "star-frame", at - glm::vec3(0, 0, kOnWall), kPosterCutOrder)
        .transform()
        .SetLocalScale(kPosterStarScale);
}
}  // namespace

engine::SpriteRenderer& Picture(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 position,
                                int order) {
    engine::Object& holder = scene.Create(std::move(name));
    holder.transform().SetPosition(position);
    auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Turning the picture 90 degrees about x lays its height along z, so size.y is a depth on the
// floor.
engine::SpriteRenderer& FloorPicture(engine::Scene& scene, std::string name, std::string_view sprite,
                                     glm::vec3 position, int order, glm::vec2 size) {
    auto& renderer = Picture(scene, std::move(name), sprite, position, order);
    renderer.transform().SetEulerAngles({90, 0, 0});
    // Only zero on both axes means no size: {32, 0} would still switch to tiling. The untiled
    // picture keeps its own size, and the caller may scale it, as the rug and the ball's shadow
    // do.
    if (size != glm::vec2(0.0f)) {
        renderer.drawMode = engine::SpriteDrawMode::Tiled;
        renderer.size = size;
    }
    return renderer;
}

void BuildRoom(engine::Scene& scene) {
    engine::Object& eye = scene.Create(std::string(names::kCamera));
    eye.SetTag("MainCamera");
    eye.transform().SetPosition(kCameraAt);
    eye.transform().SetEulerAngles({kCameraTilt, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    camera.clearColor = kWallPink;
    // Pointer rays are cast from this camera against the 3D colliders, which is how a tap on the
    // ball's sphere gets to its OnPointerClick.
    eye.AddComponent<engine::PhysicsRaycaster>();
    eye.AddComponent<engine::AudioListener>();

    // Centred at half its height, the wall runs from y 0 to 8. The band does likewise from 0 to
    // 1.5, just in front of it.
    auto& wall = Picture(scene, "Wall", "room-wall", {0, kWallSize.y * 0.5f, kWallZ}, kWallOrder);
    wall.drawMode = engine::SpriteDrawMode::Tiled;
    wall.size = kWallSize;
    auto& band = Picture(scene, "WallBand", "room-wainscot", {0, kBandSize.y * 0.5f, kWallZ - kOnWall}, kBandOrder);
    band.drawMode = engine::SpriteDrawMode::Tiled;
    band.size = kBandSize;
    // The centre lies at z 6 - 8 = -2, so the floor runs from z -10 to 6: its far edge meets the
    // wall and its near edge passes beneath the camera at -8.8.
    FloorPicture(scene, "Floor", "room-floor", {0, 0, kWallZ - kFloorSize.y * 0.5f}, kFloorOrder, kFloorSize);
    // The rug lies under the box, raised by 0.005 and two orders above the floor, so that the two
    // flat pictures do not compete for the same depth.
    FloorPicture(scene, "Rug", "room-rug", layout::kObstacle + glm::vec3(0, 0.005f, 0), kRugOrder)
        .transform()
        .SetLocalScale(kRugScale);

    BuildStarWindow(scene);
    BuildPoster(scene);
    // The plants keep the default order 0 and so sort by depth with the box and the figure; at z
    // 4.6 and 3.6 they stand behind the box at 1.4.
    Picture(scene, "PlantLeft", "plant", {-7.6f, 0, 4.6f}).transform().SetLocalScale(kPlantScale);
    Picture(scene, "PlantRight", "plant", {7.8f, 0, 3.6f}).transform().SetLocalScale(kPlantScale);
}

}  // namespace scene
