// The raccoon outside the cats room's big window: it runs past in the garden and pops up behind the glass, seen only
// through the window, as the outside view is.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "map/raccoon/racoon_room_controller.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_pieces.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::cats_room {
using room::kOutsideOrder;
namespace {
// The garden the raccoon runs in lies this far behind the wall, in front of the far view.
constexpr float kBehindWall = 1.5f;
constexpr float kRunHeight = 2.5f;
constexpr float kRunLeft = -4.2f;
constexpr float kRunRight = 4.2f;
// At the window it waits under the sill, between these two x, and pops up 2.3 over where it waits.
constexpr float kUnderSill = 0.5f;
constexpr float kSillLeft = -0.9f;
constexpr float kSillRight = 0.9f;
constexpr float kRunningSize = 0.75f;
constexpr float kWindowSize = 1.1f;
constexpr float kRunSeconds = 1.4f;
constexpr glm::vec2 kSequenceDelay{12.0f, 24.0f};

engine::Object& Point(engine::Scene& scene, const char* name, float x, float y, engine::Transform& parent) {
    engine::Object& point = scene.Create(name, &parent);
    point.transform().SetPosition({kWindowSpot.x + x, y, kWallZ + kBehindWall});
    return point;
}
}  // namespace

void PlaceRaccoonWindow(engine::Scene& scene) {
    prefabs::AddSceneClips(
        scene, {"QV-racoon-tongue1", "QV-racoon-tongue2", "QV-racoon-angry", "QV-racoon-laugh1", "QV-racoon-laugh2"});
    engine::Object& garden = scene.Create("RacoonWindow");
    engine::Transform& points = garden.transform();
    engine::Object& racoon = scene.Create("RacoonOutside", &points);
    racoon.transform().SetPosition({kWindowSpot.x + kRunLeft, kRunHeight, kWallZ + kBehindWall});
    engine::Object& figure = scene.Create("RacoonOutsideFigure", &racoon.transform());
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>("raccoon");
    skeleton.initialSkin = "walker";
    auto& voice = figure.AddComponent<engine::AudioSource>();
    auto& animations = figure.AddComponent<AnimationsController>();
    animations.audioSources = {&voice};

    auto& controller = racoon.AddComponent<RacoonRoomController>();
    controller.defaultSize = kRunningSize;
    controller.nearWindowSize = kWindowSize;
    controller.walkDuration = kRunSeconds;
    controller.sequenceDelayRange = kSequenceDelay;
    controller.leftSidePos1 = &Point(scene, "LeftSidePos1", kRunLeft, kRunHeight, points);
    controller.rightSidePos1 = &Point(scene, "RightSidePos1", kRunRight, kRunHeight, points);
    controller.leftSidePos2 = &Point(scene, "LeftSidePos2", kRunLeft, kRunHeight, points);
    controller.rightSidePos2 = &Point(scene, "RightSidePos2", kRunRight, kRunHeight, points);
    controller.nearWindowLeftPos = &Point(scene, "NearWindowLeftPos", kSillLeft, kUnderSill, points);
    controller.nearWindowRightPos = &Point(scene, "NearWindowRightPos", kSillRight, kUnderSill, points);
    controller.visualTransform = &figure;
    controller.rend = &skeleton;
    controller.animControl = &animations;
    // The room draws the garden in the order of its outside view, inside the windows' glass.
    controller.defaultLayerOrder = kOutsideOrder;
    controller.nearWindowLayer = RacoonRoomController::DEFAULT_LAYER;
    controller.nearWindowLayerOrder = kOutsideOrder;
    controller.seenThroughWindows = true;
}

}  // namespace scenes::cats_room
