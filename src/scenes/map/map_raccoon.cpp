// The raccoon on the map and its trashcan at the front right of the meadow, with the stops of its four scenes: behind
// the big tree, up in its top, along the right house's wall and three stops across the front.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "map/map_manager.hpp"
#include "map/raccoon/racoon_behaviour.hpp"
#include "map/raccoon/trashcan_controller.hpp"
#include "rooms/room_geometry.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::map {
namespace {
// The raccoon and its trashcan share one scale, so that the can's "placeholder" bone lifts the raccoon from the can's
// walk spot (1.3 rig units to its left) over its rim.
constexpr float kScale = 1.3f;
constexpr float kWalkSpotX = -1.3f;
constexpr glm::vec3 kTrashcan{5.8f, 0.0f, 0.2f};
// The raccoon's tree: its trunk stands in front of the raccoon, its crown behind, so that the raccoon hides behind
// the trunk at its foot and sits in front of the leaves up in the top.
constexpr glm::vec3 kTree{5.5f, 0.0f, 6.5f};
constexpr float kTreeScale = 1.2f;
constexpr float kCrownHeight = 4.0f;
constexpr float kCrownBehind = 0.8f;
constexpr glm::vec3 kBehindTree{5.5f, 0.0f, 6.9f};
constexpr glm::vec3 kTreeTop = kBehindTree;
// The figure's rises (10 up the tree, 3 at the front) are in the units of a parent at this scale: the climb ends in
// the crown, in view.
constexpr float kRiseScale = 0.34f;
constexpr glm::vec3 kRightHouseWall{11.0f, 0.0f, 5.0f};
constexpr glm::vec3 kRightFront{5.0f, 0.0f, -1.5f};
// From here the raccoon pops 3 up in front of the camera.
constexpr glm::vec3 kMiddleFront{1.0f, 0.0f, -2.0f};
constexpr glm::vec3 kLeftFront{-4.0f, 0.0f, -1.5f};
constexpr float kAgentRadius = 0.5f;
constexpr float kObstacleRadius = 0.45f;
constexpr glm::vec3 kTrashcanTouch{2.2f, 2.6f, 0.8f};
constexpr float kCrawlSpeed = 1.3f;
constexpr float kWalkSpeed = 2.4f;
constexpr float kRunSpeed = 4.5f;

engine::Object& Spot(engine::Scene& scene, const char* name, glm::vec3 at, engine::Transform& parent) {
    engine::Object& spot = scene.Create(name, &parent);
    spot.transform().SetPosition(at);
    return spot;
}

AnimationsController& Animations(engine::Object& rig, int sources) {
    auto& control = rig.AddComponent<AnimationsController>();
    for (int i = 0; i < sources; ++i)
        control.audioSources.emplace_back(&rig.AddComponent<engine::AudioSource>());
    return control;
}

engine::SpriteRenderer& Picture(engine::Scene& scene, const char* name, const char* sprite, glm::vec3 at) {
    engine::Object& picture = scene.Create(name);
    picture.transform().SetPosition(at);
    picture.transform().SetEulerAngles({room_geometry::BODY_TILT_DEGREES, 0.0f, 0.0f});
    picture.transform().SetLocalScale(kTreeScale);
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = -1;
    return renderer;
}

void PlaceTree(engine::Scene& scene) {
    Picture(scene, "RacoonTreeCrown", "map_tree_crown", kTree + glm::vec3(0.0f, kCrownHeight, kCrownBehind));
    Picture(scene, "RacoonTreeTrunk", "map_tree_trunk", kTree);
}

TrashcanController& PlaceTrashcan(engine::Scene& scene) {
    engine::Object& can = scene.Create("Trashcan");
    can.transform().SetPosition(kTrashcan);
    can.AddComponent<engine::SortingGroup>();
    engine::Object& rig = scene.Create("TrashcanRig", &can.transform());
    rig.transform().SetLocalEulerAngles({room_geometry::BODY_TILT_DEGREES, 0.0f, 0.0f});
    rig.transform().SetLocalScale(kScale);
    auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>("trashcan");
    AnimationsController& animations = Animations(rig, 2);
    animations.SetAnimation("idle", 0).SetLoop(true);
    auto& touch = rig.AddComponent<engine::BoxCollider>();
    touch.SetSize(kTrashcanTouch / kScale);
    touch.SetCenter({0.0f, kTrashcanTouch.y * 0.5f / kScale, 0.0f});
    auto& controller = can.AddComponent<TrashcanController>();
    controller.walkPosition =
        &Spot(scene, "TrashcanWalkPosition", kTrashcan + glm::vec3(kWalkSpotX * kScale, 0, 0), can.transform());
    controller.animControl = &animations;
    controller.skeletonRenderer = &skeleton;
    controller.sortingGroupTransform = &can;
    return controller;
}
}  // namespace

void PlaceRaccoon(engine::Scene& scene) {
    prefabs::AddSceneClips(scene, {"QV-map-racoon-sideTrashcan", "QV-map-trashcan-click", "QV-map-trashcan-click-laugh",
                                   "QV-racoon-tongue1", "QV-racoon-tongue2", "QV-racoon-laugh1"});
    PlaceTree(scene);
    TrashcanController& trashcan = PlaceTrashcan(scene);
    engine::Object& container = scene.Create("RacoonContainer");
    engine::Transform& stops = scene.Create("RacoonStops").transform();

    engine::Object& root = scene.Create("Racoon", &container.transform());
    root.transform().SetPosition(trashcan.GetWalkPosition());
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = kAgentRadius;
    agent.stoppingDistance = RacoonBehaviour::AGENT_STOPPING_DISTANCE;
    agent.SetEnabled(false);
    auto& obstacle = root.AddComponent<engine::NavMeshObstacle>();
    obstacle.shape = engine::NavMeshObstacle::Shape::Capsule;
    obstacle.radius = kObstacleRadius;
    obstacle.SetEnabled(false);
    auto& voice = root.AddComponent<engine::AudioSource>();
    auto& follower = root.AddComponent<engine::BoneFollower>();
    follower.SetEnabled(false);

    engine::Object& rises = scene.Create("RacoonRises", &root.transform());
    rises.transform().SetLocalScale(kRiseScale);
    engine::Object& visual = scene.Create("RacoonVisual", &rises.transform());
    engine::Object& turn = scene.Create("RacoonVisualContainer", &visual.transform());
    turn.transform().SetLocalEulerAngles({RacoonBehaviour::BODY_TILT, 0.0f, 0.0f});
    engine::Object& rig = scene.Create("RacoonRig", &turn.transform());
    rig.transform().SetLocalScale(kScale / kRiseScale);
    auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>("raccoon");
    skeleton.initialSkin = "walker";
    // Inside the trashcan's group the raccoon draws behind the can.
    skeleton.sortingOrder = -1;

    auto& racoon = root.AddComponent<RacoonBehaviour>();
    racoon.behindTreePos = &Spot(scene, "BehindTreePos", kBehindTree, stops);
    racoon.treeTopPos = &Spot(scene, "TreeTopPos", kTreeTop, stops);
    racoon.rightHouseWallPos = &Spot(scene, "RightHouseWallPos", kRightHouseWall, stops);
    racoon.rightFrontPos = &Spot(scene, "RightFrontPos", kRightFront, stops);
    racoon.middleFrontPos = &Spot(scene, "MiddleFrontPos", kMiddleFront, stops);
    racoon.leftFrontPos = &Spot(scene, "LeftFrontPos", kLeftFront, stops);
    racoon.trashcanController = &trashcan;
    racoon.visualContainerTransform = &turn;
    racoon.visualTransform = &visual;
    racoon.racoonContainer = &container;
    racoon.boneFollower = &follower;
    racoon.animControl = &Animations(rig, 1);
    racoon.petAudioSource = &voice;
    racoon.crawlSpeed = kCrawlSpeed;
    racoon.walkingSpeed = kWalkSpeed;
    racoon.runningSpeed = kRunSpeed;
    racoon.animControl->SetAnimation("idle1", 0).SetLoop(true);
    trashcan.racoon = &racoon;
}

}  // namespace scenes::map
