// The map's moving scenery: a breathing sun and drifting clouds over the hills, the river behind the houses with its
// fish, waves and reeds, a sailing boat on it and a dolphin that leaps out of it now and then.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "rooms/scenery/cloud.hpp"
#include "rooms/scenery/map_boat.hpp"
#include "rooms/scenery/map_dolphin.hpp"
#include "rooms/scenery/river_controller.hpp"
#include "rooms/scenery/sun.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::map {
namespace {
// Between the near hills and the meadow's far edge, drawn before the meadow.
constexpr int kRiverOrder = -270;
// Two above the river's order, so that the boat and the dolphin draw over the water. The hull
// takes one more, -267, and so covers the sail where they overlap.
constexpr int kOnRiverOrder = -268;
constexpr glm::vec3 kRiverAt{0.0f, -0.6f, 21.0f};
constexpr float kRiverScale = 1.0f;
constexpr glm::vec3 kBoatAt{0.0f, 0.1f, 20.8f};
// The boat's pairs are ranges, low then high. It spawns within 20 of the middle, well inside its
// course, which reaches 40 to either side.
constexpr glm::vec2 kBoatSpawn{-20.0f, 20.0f};
constexpr glm::vec2 kBoatSpeed{0.8f, 1.4f};
constexpr glm::vec2 kBoatCourse{-40.0f, 40.0f};
constexpr float kBoatScale = 0.8f;
constexpr glm::vec3 kDolphinFrom{-30.0f, 0.2f, 20.9f};
constexpr glm::vec3 kDolphinTo{30.0f, 0.2f, 20.9f};
constexpr glm::vec2 kDolphinDelay{3.0f, 8.0f};
// The sky's sun and clouds, far behind the hills, drawn over the sky picture.
constexpr int kSkyThingsOrder = -295;
constexpr glm::vec3 kSunAt{-20.0f, 10.5f, 66.0f};
constexpr float kSunScale = 5.0f;
struct CloudPlace {
    const char* sprite;
    float y;
    float scale;
    float speed;
};
constexpr CloudPlace kClouds[] = {{"room_cloud_puffy", 8.5f, 4.0f, 0.5f},
                                  {"room_cloud_long", 10.5f, 3.5f, 0.35f},
                                  {"room_cloud_puffy", 11.8f, 3.0f, 0.6f}};
constexpr float kCloudsZ = 64.0f;

// Hands back the renderer, not the holder: callers go through its object() to add the component
// that brings the picture to life, Sun or Cloud.
engine::SpriteRenderer& SkyPicture(engine::Scene& scene, std::string name, const char* sprite, glm::vec3 at,
                                   float scale) {
    engine::Object& holder = scene.Create(std::move(name));
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale(scale);
    auto& picture = holder.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find(sprite);
    picture.sortingOrder = kSkyThingsOrder;
    return picture;
}

void PlaceSky(engine::Scene& scene) {
    SkyPicture(scene, "Sun", "room_sun", kSunAt, kSunScale).object().AddComponent<Sun>();
    int index = 0;
    for (const CloudPlace& place : kClouds) {
        // The index is raised here, before the name below reads it, so the first cloud is Cloud1
        // at z 63.99, then come 63.98 and 63.97. The clouds share one sorting order, and these
        // small steps keep them out of a common plane. All are placed at x 0.
        glm::vec3 at{0.0f, place.y, kCloudsZ - 0.01f * float(++index)};
        auto& cloud = SkyPicture(scene, "Cloud" + std::to_string(index), place.sprite, at, place.scale)
                          .object()
                          .AddComponent<Cloud>();
        cloud.speed = place.speed;
    }
}

// Puts the skeleton and its animation controller on the holder itself and links the two, so that a
// river or dolphin component needs only the returned controller. Call it once per holder, since
// each call adds both components anew.
AnimationsController& Rig(engine::Object& holder, const char* rig, int order) {
    auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>(rig);
    skeleton.sortingOrder = order;
    auto& control = holder.AddComponent<AnimationsController>();
    control.skeletonAnimation = skeleton;
    return control;
}

engine::SpriteRenderer& BoatPart(engine::Object& boat, const char* name, const char* sprite, int order) {
    engine::Object& part = boat.CreateChild(name);
    auto& renderer = part.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}
}  // namespace

void PlaceScenery(engine::Scene& scene) {
    PlaceSky(scene);
    engine::Object& river = scene.Create("River");
    river.transform().SetPosition(kRiverAt);
    river.transform().SetLocalScale(kRiverScale);
    // The right side of an assignment is evaluated first, so the river already has its skeleton
    // and animation controller when RiverController is added. The dolphin below is built the other
    // way round: MapDolphin first, then its rig.
    river.AddComponent<RiverController>().animControl = Rig(river, "river", kRiverOrder);

    engine::Object& boat = scene.Create("Boat");
    boat.transform().SetPosition(kBoatAt);
    boat.transform().SetLocalScale(kBoatScale);
    auto& sailing = boat.AddComponent<MapBoat>();
    sailing.spriteRenderers.emplace_back(BoatPart(boat, "Sail", "map_boat_sail", kOnRiverOrder));
    sailing.spriteRenderers.emplace_back(BoatPart(boat, "Hull", "map_boat_hull", kOnRiverOrder + 1));
    sailing.spawnXRange = kBoatSpawn;
    sailing.speedRange = kBoatSpeed;
    sailing.boundsX = kBoatCourse;

    engine::Object& dolphin = scene.Create("Dolphin");
    dolphin.transform().SetPosition(kDolphinFrom);
    auto& leaps = dolphin.AddComponent<MapDolphin>();
    leaps.animControl = Rig(dolphin, "dolphin", kOnRiverOrder);
    engine::Object& from = scene.Create("DolphinFrom", &dolphin.transform());
    from.transform().SetPosition(kDolphinFrom);
    engine::Object& to = scene.Create("DolphinTo", &dolphin.transform());
    to.transform().SetPosition(kDolphinTo);
    // Both markers were created under the dolphin. They are detached once their world positions
    // are set, because as its children they would be carried along whenever it moves, and the ends
    // of its path would shift with it.
    from.transform().SetParent(nullptr, true);
    to.transform().SetParent(nullptr, true);
    leaps.spawnFrom = engine::Ref<engine::Object>(from);
    leaps.spawnTo = engine::Ref<engine::Object>(to);
    leaps.delayRange = kDolphinDelay;
}

}  // namespace scenes::map
