// The map's moving scenery: the river behind the houses with its fish, waves and reeds, a sailing boat on it and a
// dolphin that leaps out of it now and then.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "rooms/scenery/map_boat.hpp"
#include "rooms/scenery/map_dolphin.hpp"
#include "rooms/scenery/river_controller.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::map {
namespace {
// Between the near hills and the meadow's far edge, drawn before the meadow.
constexpr int kRiverOrder = -270;
constexpr int kOnRiverOrder = -268;
constexpr glm::vec3 kRiverAt{0.0f, -0.6f, 21.0f};
constexpr float kRiverScale = 1.0f;
constexpr glm::vec3 kBoatAt{0.0f, 0.1f, 20.8f};
constexpr glm::vec2 kBoatSpawn{-20.0f, 20.0f};
constexpr glm::vec2 kBoatSpeed{0.8f, 1.4f};
constexpr glm::vec2 kBoatCourse{-40.0f, 40.0f};
constexpr float kBoatScale = 0.8f;
constexpr glm::vec3 kDolphinFrom{-30.0f, 0.2f, 20.9f};
constexpr glm::vec3 kDolphinTo{30.0f, 0.2f, 20.9f};
constexpr glm::vec2 kDolphinDelay{3.0f, 8.0f};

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
    engine::Object& river = scene.Create("River");
    river.transform().SetPosition(kRiverAt);
    river.transform().SetLocalScale(kRiverScale);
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
    from.transform().SetParent(nullptr, true);
    to.transform().SetParent(nullptr, true);
    leaps.spawnFrom = engine::Ref<engine::Object>(from);
    leaps.spawnTo = engine::Ref<engine::Object>(to);
    leaps.delayRange = kDolphinDelay;
}

}  // namespace scenes::map
