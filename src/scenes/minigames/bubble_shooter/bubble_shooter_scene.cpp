/*
 * Builds the ball-throw scene in one pass, in an order that later steps depend on. Sounds, camera
 * and collision rules come first, then the level manager with its frame and pop-ups, then the
 * templates, the path dots, the power-up spawner and the pet. The last part hands these objects
 * and the packaged tuning to the level manager, which also gets two callbacks for building a
 * layout or a background when it asks for one. The HUD follows that wiring because it joins the
 * manager, the pop-ups and the pet's aim.
 */
#include "scenes/minigames/bubble_shooter/bubble_shooter_scene.hpp"
#include "scenes/prefabs/cheats.hpp"

#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/BubbleShooter/power_up_spawner.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "Scripts/MiniGames/BubbleShooter/trajectory.hpp"
#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_parts.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"

namespace scenes::bubble_shooter {
namespace {
using namespace MiniGames::BubbleShooter;

constexpr const char* kMusic = "music-bubble-shooter";
const engine::Color kSky = engine::Color::Hex(0x9fdcff);
// Where the ball sits in the throwing hand: up and forward, so that the arm's angle 0 throws at 45 degrees.
constexpr glm::vec2 kBallInHand{0.25f, 0.25f};

// The view is centred on world zero and reaches kViewHalfHeight up and down. Its width follows the
// screen's aspect, so code that needs a side edge has to work it out from the camera, as the pet's
// StayInView does.
void PlaceCamera(engine::Scene& scene) {
    engine::Object& eye = scene.Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.clearColor = kSky;
}
}  // namespace

void BuildBubbleShooterScene(engine::Scene& scene) {
    const Content& content = PackagedContent();
    // Comes before PlaceMiniGameFrame, which adds the shared frame's clips to the scene and counts
    // on the sound manager being there.
    prefabs::PlaceSceneSounds(
        scene,
        {"Click", Ball::HIT_SOUND, LevelManager::THROW_SOUND, Ball::POWER_UP_SOUND, PowerUpSpawner::SPAWN_SOUND,
         LevelManager::WIN_SOUND, LevelManager::LOSE_SOUND, Target::POP_SOUND, IndestructibleTarget::HIT_SOUND,
         "JQV-bubbleShooter-boing-01", "JQV-bubbleShooter-boing-02"},
        kMusic);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();
    PlaceCamera(scene);
    // Path dots collide neither with one another nor with a ball, so a preview lying across the
    // flight path can't push the ball off it.
    engine::Physics2D::IgnoreLayerCollision(kDotLayer, kDotLayer);
    engine::Physics2D::IgnoreLayerCollision(kDotLayer, kBallLayer);
    // Balls pass through each other: the next ball in the hand never knocks the one just thrown.
    engine::Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);

    // The manager first: its frame step reads a release before the aim does.
    engine::Object& holder = scene.Create("BubbleShooterManager");
    auto& frame = holder.AddComponent<MiniGames::MiniGameFrame>();
    frame.info = MiniGames::MiniGameInfoOf(Scenes::BubbleShooter);
    auto& manager = holder.AddComponent<LevelManager>();
    manager.frame = frame;
    // Only the event prefix is set, so the room and the ring's 5 seconds keep their FrameLook
    // defaults. The call also fills in the frame's own references to its pop-ups.
    minigames::FramePopups popups = minigames::PlaceMiniGameFrame(
        scene, frame, {.prefix = DoubleCoinsController::SceneNameEventPrefix::bubble_shooter});
    manager.giftGainController = *popups.gifts.bar;
    // The caption is null when the win panel has no "Content" child, and the list then gets no
    // entry.
    if (popups.winLevel) manager.levelTexts.emplace_back(popups.winLevel);

    // Placed before the preview, the spawner and the manager's wiring, which take the dot, the
    // pick-up and the ball from it.
    Templates templates = PlaceTemplates(scene, content.tuning);
    engine::Object& layoutParent = scene.Create("LayoutParent");
    layoutParent.transform().SetPosition(glm::vec3(kLayoutAt, 0.0f));
    engine::Object& ballsParent = scene.Create("Balls");
    engine::Object& dots = scene.Create("PathDots");
    auto& preview = dots.AddComponent<Trajectory>();
    preview.pointTemplate = templates.dot->GetComponent<TrajectoryPoint>();
    preview.pointsParent = engine::Ref<engine::Object>(&dots);
    preview.pointsAmount = content.tuning.pointsAmount;
    preview.pointsSpacing = content.tuning.pointsSpacing;
    preview.pointsSize = content.tuning.pointsSize;
    scene.Create("PowerUpSpawner").AddComponent<PowerUpSpawner>().bigBallPowerUp =
        engine::Ref<engine::Object>(templates.pickUp);
    // Keep this below the manager's holder: the pet brings the AimController, whose frame step has
    // to follow the manager's.
    Pet pet = PlacePet(scene, content.tuning);

    manager.levels = content.levels;
    manager.throwingHand = engine::Ref<engine::Object>(pet.throwingHand);
    manager.ballsParent = engine::Ref<engine::Object>(&ballsParent);
    manager.animationsController = *pet.animations;
    manager.ballTemplate = engine::Ref<engine::Object>(templates.ball);
    manager.ballSpawnPos = kBallInHand;
    manager.layoutParent = engine::Ref<engine::Object>(&layoutParent);
    manager.throwForce = content.tuning.throwForce;
    manager.scoreCountDuration = content.tuning.scoreCountDuration;
    manager.levelScaleModifier = content.tuning.levelScaleModifier;
    manager.ballScaleModifier = content.tuning.ballScaleModifier;
    // The written return type matters: without it the lambda would return an Object by value
    // instead of a reference to the layout just built.
    manager.layoutBuilder = [](const Level& level, engine::Transform& parent) -> engine::Object& {
        return BuildLayout(level, parent);
    };
    // The callback keeps a plain pointer to the scene, so it must not be called once the scene is
    // gone.
    engine::Scene* where = &scene;
    manager.backgroundBuilder = [where](const std::string& name) { return BuildBackground(*where, name); };
    PlaceHud(scene, manager, popups, *pet.aim);
    scenes::prefabs::PlaceMiniGameCheats(scene, scenes::prefabs::MiniGameCheats::BubbleShooter);
}

}  // namespace scenes::bubble_shooter
