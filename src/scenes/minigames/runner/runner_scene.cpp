/*
 * Builds the whole running game in one pass, in an order where later steps use what earlier ones
 * return. The HUD comes early, because the pet, generator, countdown, tutorial and stats
 * controller each take parts of it. The camera needs the pet, the backdrop and the echo need the
 * camera, and the ambience needs the bridge's span. Tuning numbers come from the packaged
 * RunnerData and are copied into the components' fields. Little of the game runs here: components
 * are joined by references and by callbacks that fire later and check their target first.
 */
#include "scenes/minigames/runner/runner_scene.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/pet_rig.hpp"

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Runner/collisions_handler.hpp"
#include "Scripts/MiniGames/Runner/countdown_controller.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "Scripts/MiniGames/Runner/player_stats_controller.hpp"
#include "Scripts/MiniGames/Runner/presentation.hpp"
#include "Scripts/MiniGames/Runner/runner_data.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"
#include "engine/audio/audio_reverb_zone.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/text.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace scenes::runner {
namespace {
namespace rn = MiniGames::Runner;
constexpr const char* kMusic = "music-runner";
// Given to StartSkinOnRig along with the chosen skin, both for the skeleton and for the skin
// controller, so the two start from the same fallback.
constexpr const char* kDefaultSkin = "tigerCatAdult";
constexpr int kPetOrder = 300;
constexpr float kPetScale = 1.9f;
constexpr float kCameraDistance = 10.0f;
constexpr float kCameraHeight = 1.7f;
constexpr float kCameraSize = 5.0f;
// The pet stands at a fifth of the view from the left, with room ahead to see what comes.
constexpr float kViewportOffset = -0.3f;
const engine::Color kSeaSky = engine::Color::Hex(0xbfe8ff);
constexpr float kFlagScale = 1.0f;
// Below kPetOrder, so the pet rides in front of the flags. The fireworks use one more than this
// and cover the flag but not the pet.
constexpr int kFlagOrder = 150;
constexpr int kSparks = 8;
// The first entry of the ambience table, which runs by descending distance, so this has to stay
// beyond the end of the bridge.
constexpr float kGullsFrom = 120.0f;
// The bridge's echo: a stone vault over water.
constexpr float kEchoReach = 50.0f;
constexpr float kEchoDecay = 2.2f;
constexpr float kEchoLevel = 0.45f;
constexpr float kEchoDelay = 0.03f;

// Names the scene's sound effects and its music. The countdown figures and the ambience loops
// refer to clips by these same strings, so a clip that is renamed has to change in both places.
void PlaceSound(engine::Scene& scene) {
    prefabs::PlaceSceneSounds(scene,
                              {"Click",
                               "JQV-runner-jump",
                               "JQV-runner-jump-double",
                               "JQV-runner-land",
                               "JQV-runner-crouch",
                               "JQV-runner-board-engine",
                               "JQV-runner-obstacle-hit",
                               "JQV-obstacle-water-hole",
                               "QV-runner-fireworks",
                               "QV-collect-bone",
                               "QV-collect-extra-bone",
                               "QV-powerup-life",
                               "QV-powerup-speed-pickup",
                               "QV-powerup-speed-rocket",
                               "QV-powerup-shield",
                               "QV-lose",
                               "JQV-bubbleShooter-win",
                               "JQV-bubbleShooter-lose",
                               "QV-runner-countdown",
                               "QV-runner-go",
                               "QV-runner-ambience-sea",
                               "QV-runner-ambience-gulls",
                               "QV-runner-ambience-bridge",
                               "QV-runner-splash"},
                              kMusic);
}

// Adds a new source on every call, even on a holder that already has one, and registers it with
// the scene's effect sources. The pet uses this to get two sources on one object.
engine::AudioSource& Source(engine::Scene& scene, engine::Object& holder) {
    auto& source = holder.AddComponent<engine::AudioSource>();
    prefabs::AddSceneEffectSource(scene, source);
    return source;
}

// Builds the pet in two layers. The root carries the body, colliders and controllers, and the
// child "Rider" carries the drawn skeleton. The scale of 1.9 is set on the child only, so the
// collider sizes below are in plain world units and don't change with the picture.
rn::MovementController& PlacePet(engine::Scene& scene, const rn::RunnerData& data) {
    const rn::RunnerTuning& tuning = data.tuning;
    engine::Object& pet = scene.Create("Pet");
    pet.SetTag("Dog");
    auto& body = pet.AddComponent<engine::Rigidbody2D>();
    // Contacts with obstacles and platforms would otherwise tip the body over, and the rider with
    // it.
    body.SetFreezeRotation(true);
    // The tuning gives gravity as a positive downward pull, while the body takes a multiple of the
    // world's. With a world gravity of -9.81, a tuning of 19.62 gives a scale of 2. The lower
    // bound keeps the divisor above zero if the world's gravity is zero or points upward.
    body.SetGravityScale(tuning.gravity / std::max(0.001f, -engine::Physics2D::gravity().y));
    auto& full = pet.AddComponent<engine::PolygonCollider2D>();
    // The upright shape, 0.8 wide and reaching from 0.02 to 1.45 above the pet's origin.
    full.SetPoints({{-0.4f, 0.02f}, {0.4f, 0.02f}, {0.4f, 1.45f}, {-0.4f, 1.45f}});
    auto& low = pet.AddComponent<engine::BoxCollider2D>();
    // The low shape for crouching, about half as tall. Centred at 0.38 with a height of 0.72, it
    // reaches from 0.02 to 0.74. Its bottom and width match the upright shape, so switching
    // between them neither lifts the pet nor drops it. Keep the bottoms equal when changing either
    // one.
    low.SetSize({0.8f, 0.72f});
    low.offset = {0.0f, 0.38f};
    // Only the upright shape is active at the start. The movement controller gets both and starts
    // from this state.
    low.SetEnabled(false);
    auto& movement = pet.AddComponent<rn::MovementController>();
    movement.movementSpeed = {tuning.movementSpeed[0], tuning.movementSpeed[1]};
    movement.jumpForce = tuning.jumpForce;
    movement.shieldDuration = tuning.shieldDuration;
    movement.speedBoostDuration = tuning.speedBoostDuration;
    movement.fullCol = full;
    movement.bodyCol = low;
    engine::Object& sounds = pet.CreateChild("Sounds");
    // Two separate sources, so a looping sound and a short effect can play at once without one
    // taking the other's clip or volume.
    movement.loopsAudioSource = Source(scene, sounds);
    movement.effectsAudioSource = Source(scene, sounds);
    pet.AddComponent<rn::CollisionsHandler>();

    // There may be no ScenesManagement, and then the skin name stays empty. The calls below have
    // to cope with that.
    ScenesManagement* scenes = ScenesManagement::instance();
    std::string skin = scenes ? scenes->GetMiniGamePetSkin() : std::string();
    engine::Object& rider = pet.CreateChild("Rider");
    rider.transform().SetLocalScale(glm::vec3(kPetScale));
    // The rig and the start skin must be picked from the same name, because a skin can only be
    // shown on the skeleton that contains it.
    auto& skeleton = rider.AddComponent<engine::SkeletonAnimation>(prefabs::PetRigForSkin(skin));
    skeleton.initialSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    skeleton.initialAnimation = "00ride01";
    skeleton.loop = true;
    skeleton.sortingOrder = kPetOrder;
    auto& animations = rider.AddComponent<AnimationsController>();
    animations.skeletonAnimation = skeleton;
    movement.animationsController = animations;
    auto& skins = rider.AddComponent<rn::RunnerPetsSkinController>();
    skins.correspondingScene = int(Scenes::Runner);
    skins.defaultPetSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    // The list and gameAreaPet point to the same skeleton, the only one in this scene.
    skins.skeletonAnimationList.emplace_back(&skeleton);
    skins.gameAreaPet = skeleton;

    // The glass is drawn one step above the pet so that it covers it, and starts hidden. The
    // ShieldBubble component sits on the pet and not on the bubble, so hiding the bubble does not
    // switch off the component that manages it.
    engine::Object& bubble = pet.CreateChild("ShieldBubble");
    bubble.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    auto& glass = bubble.AddComponent<engine::SpriteRenderer>();
    glass.sprite = engine::Sprites::Find("rn-bubble");
    glass.sortingOrder = kPetOrder + 1;
    bubble.SetActive(false);
    pet.AddComponent<rn::ShieldBubble>().bubble = bubble;
    return movement;
}

// Places an orthographic camera that follows the pet. The returned object is more than an eye: it
// also carries the listener, and later the sky as a child and the reverb zone.
engine::Object& PlaceCamera(engine::Scene& scene, rn::MovementController& pet) {
    engine::Object& eye = scene.Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, kCameraHeight, -kCameraDistance});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kCameraSize;
    camera.clearColor = kSeaSky;
    eye.AddComponent<engine::AudioListener>();
    auto& follow = eye.AddComponent<rn::Animations::ObjectFollower>();
    follow.objectToFollow = &pet.object();
    // Counted from the middle of the view as a share of its width: 0.5 - 0.3 leaves the pet at 0.2
    // from the left.
    follow.viewportOffsetX = kViewportOffset;
    follow.cam = camera;
    return eye;
}

// Returns an empty root with the picture as its child. The generator receives the root, so moving
// it leaves the picture's own scale alone.
engine::Object& Flag(engine::Scene& scene, const char* name, const char* sprite) {
    engine::Object& flag = scene.Create(name);
    engine::Object& picture = flag.CreateChild("Picture");
    picture.transform().SetLocalScale(glm::vec3(kFlagScale));
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = kFlagOrder;
    return flag;
}

// Sets the sparks evenly on a circle of radius 1.5 around a point 4 above the flag's foot. With 8
// sparks they are 45 degrees apart: number 0 lies at (1.5, 4) and number 2 at (0, 5.5). As
// children of the finish flag, they go wherever the generator puts it.
engine::Object& Fireworks(engine::Object& finish) {
    engine::Object& sparks = finish.CreateChild("Fireworks");
    for (int i = 0; i < kSparks; ++i) {
        engine::Object& spark = sparks.CreateChild("Spark" + std::to_string(i));
        float turn = float(i) / float(kSparks) * 6.2832f;
        spark.transform().SetLocalPosition({1.5f * std::cos(turn), 4.0f + 1.5f * std::sin(turn), 0.0f});
        auto& renderer = spark.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprites::Find("rn-spark");
        renderer.sortingOrder = kFlagOrder + 1;
        // The time grows by 0.1 with each spark, from 1.5 for the first to 2.2 for the last, so
        // they don't all end together.
        spark.AddComponent<rn::CountdownStep>().showFor = 1.5f + 0.1f * float(i);
    }
    // Hidden as a group while the sparks themselves stay active, so switching on this one object
    // is enough to show them.
    sparks.SetActive(false);
    return sparks;
}

// Copies the levels and tuning into the generator, then gives it the pet, the HUD's level label
// and the flags. A new tuning value takes effect only once it is copied here as well.
void PlaceGenerator(engine::Scene& scene, const rn::RunnerData& data, rn::MovementController& pet, const Hud& hud) {
    engine::Object& holder = scene.Create("LevelGenerator");
    auto& generator = holder.AddComponent<rn::LevelGenerator>();
    const rn::RunnerTuning& t = data.tuning;
    // The order of the records is kept, since the level shown to the player is the position in
    // this list plus one. Each range needs two numbers, the start and the end.
    for (const rn::LevelRecord& level : data.levels)
        generator.levels.push_back({.range = {level.range[0], level.range[1]},
                                    .finishTagPosX = level.finishTagPosX,
                                    .distancePanelPosX = level.distancePanelPosX,
                                    .difficulty = level.difficulty,
                                    .speedModifier = level.speedModifier});
    // Turns a list from the data into a two-part vector. It reads the first two entries without
    // checking, so each list passed to it must hold at least two numbers.
    auto pair = [](const std::vector<float>& v) { return glm::vec2(v[0], v[1]); };
    generator.groundHeight = t.groundHeight;
    generator.platformHeight = t.platformHeight;
    generator.roadObstacleHeight = t.roadObstacleHeight;
    generator.hoopHeight = t.hoopHeight;
    generator.minDistanceForSmallPlatform = t.minDistanceForSmallPlatform;
    generator.minDistanceForBigPlatform = t.minDistanceForBigPlatform;
    generator.minDistanceForSmallRoadObstacle = t.minDistanceForSmallRoadObstacle;
    generator.minDistanceForBigRoadObstacle = t.minDistanceForBigRoadObstacle;
    generator.minDistanceForSmallGroundObstacles = t.minDistanceForSmallGroundObstacles;
    generator.minDistanceForBigGroundObstacle = t.minDistanceForBigGroundObstacle;
    generator.minDistanceForHoop = t.minDistanceForHoop;
    generator.platformChance = pair(t.platformChance);
    generator.bigPlatformChance = pair(t.bigPlatformChance);
    generator.roadObstacleChance = pair(t.roadObstacleChance);
    generator.bigRoadObstacleChance = pair(t.bigRoadObstacleChance);
    generator.groundObstacleChance = pair(t.groundObstacleChance);
    generator.bigGroundObstacleChance = pair(t.bigGroundObstacleChance);
    generator.hoopChance = pair(t.hoopChance);
    generator.minSpaceFromSmallPlatform = pair(t.minSpaceFromSmallPlatform);
    generator.minSpaceFromBigPlatform = pair(t.minSpaceFromBigPlatform);
    generator.minSpaceFromSmallObstacle = pair(t.minSpaceFromSmallObstacle);
    generator.minSpaceFromBigObstacle = pair(t.minSpaceFromBigObstacle);
    generator.bonesWavePatternHeight = t.bonesWavePatternHeight;
    generator.minDistanceBetweenBonesPatterns = t.minDistanceBetweenBonesPatterns;
    generator.minSpaceFromRestZone = t.minSpaceFromRestZone;
    generator.levelChunkSize = t.levelChunkSize;
    generator.levelTexts.emplace_back(hud.level);
    generator.pet = &pet.object();
    generator.startFlag = Flag(scene, "StartFlag", "rn-flag-start");
    engine::Object& finish = Flag(scene, "FinishFlag", "rn-flag-finish");
    generator.finishFlag = finish;
    // The pet and not the generator gets the fireworks, although they hang under the finish flag.
    pet.finishParticles = Fireworks(finish);
    PlaceTrackTemplates(scene, generator);
}

// Makes a silent looping source on a child of its own. The clip name only labels the child here;
// which clip a source plays is stated in the themed table.
engine::AudioSource& Loop(engine::Scene& scene, engine::Object& holder, const char* clip) {
    engine::Object& loop = holder.CreateChild(clip);
    auto& source = Source(scene, loop);
    source.loop = true;
    source.SetVolume(0.0f);
    return source;
}

// Pairs stretches of track with their sounds. The sea source is shared by three entries, so the
// waves use one source before, under and just past the bridge. The entry at distance 0 covers the
// start, so no part of the track is left without an entry.
void PlaceAmbience(engine::Scene& scene, engine::Object& camera, BridgeSpan bridge) {
    engine::Object& holder = scene.Create("Ambience");
    auto& themed = holder.AddComponent<rn::ThemedSoundsController>();
    engine::AudioSource& sea = Loop(scene, holder, "QV-runner-ambience-sea");
    engine::AudioSource& gulls = Loop(scene, holder, "QV-runner-ambience-gulls");
    engine::AudioSource& arches = Loop(scene, holder, "QV-runner-ambience-bridge");
    // By descending distance: out at sea the gulls call; under the bridge the water laps at the pillars and every
    // sound echoes; near the shore the waves break.
    themed.sounds = {
        {.sources = {&gulls}, .clips = {"QV-runner-ambience-gulls"}, .distance = kGullsFrom},
        {.sources = {&sea}, .clips = {"QV-runner-ambience-sea"}, .distance = bridge.to},
        {.sources = {&sea, &arches},
         .clips = {"QV-runner-ambience-sea", "QV-runner-ambience-bridge"},
         .distance = bridge.from,
         .enableReverb = true},
        {.sources = {&sea}, .clips = {"QV-runner-ambience-sea"}, .distance = 0.0f},
    };
    // The echo rides with the ears.
    auto& echo = camera.AddComponent<engine::AudioReverbZone>();
    // The zone sits on the same object as the listener, so the distance between them is zero and
    // always within this reach. Whether the echo is heard thus depends on the zone being enabled,
    // not on where the pet is.
    echo.minDistance = kEchoReach;
    echo.maxDistance = kEchoReach * 2;
    echo.decayTime = kEchoDecay;
    echo.wetLevel = kEchoLevel;
    echo.reflectionsDelay = kEchoDelay;
    // Off at the start, because the ride begins before the bridge. The bridge's entry is the one
    // with enableReverb set.
    echo.SetEnabled(false);
    themed.reverbZone = echo;
}
}  // namespace

void BuildRunnerScene(engine::Scene& scene) {
    const rn::RunnerData& data = rn::RunnerData::Packaged();
    PlaceSound(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();

    engine::Object& holder = scene.Create("RunnerManager");
    auto& frame = holder.AddComponent<MiniGames::MiniGameFrame>();
    frame.info = MiniGames::MiniGameInfoOf(Scenes::Runner);
    minigames::FramePopups popups = minigames::PlaceMiniGameFrame(scene, frame, {});
    // The run's coins come with the gift box: the win's bar only shows them.
    frame.doubleCoins = nullptr;
    // The win names the level as the HUD counts it, as the game over does.
    frame.winLevelText = engine::Ref<engine::Text>(popups.winLevel);
    // The generator is looked up at each call, because it is only created further down. Levels
    // count from zero inside, so index 0 is shown as 1. Without a generator the answer is 1 too,
    // which matches the HUD's first text.
    frame.shownLevelNumber = [] {
        rn::LevelGenerator* generator = rn::LevelGenerator::instance();
        return generator ? generator->GetCurrentLevel() + 1 : 1;
    };

    Hud hud = PlaceHud(scene, data.tuning.countdownFrequency);
    rn::MovementController& pet = PlacePet(scene, data);
    pet.distanceText = hud.distance;
    engine::Object& camera = PlaceCamera(scene, pet);
    // The backdrop is laid once for the longest level, so it also covers the shorter ones. If
    // levels end at 300 and 500, this gives 500, and a band with speed 0.9 then spans 0.1 * 500 +
    // 40 = 90 units. With no levels it stays 0 and only the fixed tail is covered.
    float longest = 0;
    for (const rn::LevelRecord& level : data.levels)
        longest = std::max(longest, level.range[1]);
    rn::Background& sky = PlaceBackdrop(scene, camera, longest);
    // Behind the game-over screen the day is over.
    engine::Ref<rn::Background> evening(&sky);
    // Runs long after this function has returned, so it holds a checked reference and not the
    // local one.
    frame.gameOver = [evening] {
        if (evening) evening->SetGameOverBg();
    };
    PlaceCoast(scene, data);
    // Has to come before PlaceAmbience, which takes the bridge's two ends as distances in its
    // table.
    BridgeSpan bridge = PlaceBridge(scene);
    PlaceGenerator(scene, data, pet, hud);
    PlaceTutorialSteps(scene);
    PlaceAmbience(scene, camera, bridge);

    engine::Object& countdownHolder = scene.Create("Countdown");
    auto& countdown = countdownHolder.AddComponent<rn::CountdownController>();
    countdown.frequency = data.tuning.countdownFrequency;
    for (engine::Object* step : hud.countdownSteps)
        countdown.steps.emplace_back(step);
    // It waits for the ride's start to let it count.
    countdown.pause = true;

    engine::Object& tutorialHolder = scene.Create("Tutorial");
    auto& tutorial = tutorialHolder.AddComponent<rn::TutorialController>();
    tutorial.jumpButton = hud.jump;
    tutorial.crouchButton = hud.crouch;
    tutorial.jumpTutorialHand = hud.jumpHand;
    tutorial.crouchTutorialHand = hud.crouchHand;

    // Sits on the same object as the shared frame and connects the run's results to it. The panels
    // are passed as objects, so the manager can show them without knowing how each window is
    // built.
    auto& manager = holder.AddComponent<rn::PlayerStatsController>();
    manager.frame = frame;
    manager.giftGainController = *popups.gifts.bar;
    manager.playerMoney = hud.bones;
    manager.noMoreLivesPanel = &popups.continueWindow.window->object();
    manager.winPanel = popups.gifts.winPanel;
    manager.losePanel = &popups.gameOverWindow.window->object();
    manager.consolationText = popups.consolation;
    // This bar is optional, and rewardBar keeps its default when there is none. It goes to the
    // manager even though the frame's own doubleCoins was cleared above.
    if (popups.doubleCoins) manager.rewardBar = *popups.doubleCoins;
    engine::Ref<rn::PlayerStatsController> bound(&manager);
    // The end events (and a lost run's coins) go with the opening of the win and game-over pop-ups only.
    for (engine::Object* panel : {popups.gifts.winPanel, &popups.gameOverWindow.window->object()}) {
        // The continue window gets no hook, since a run can still go on from there and its end
        // events would be sent too early.
        auto& hook = panel->AddComponent<rn::PanelEnableHook>();
        hook.onEnabled = [bound] {
            if (!bound) return;
            bound->SendAfterGameEvents();
            bound->PlayPanelSound();
        };
    }
    scenes::prefabs::PlaceMiniGameCheats(scene, scenes::prefabs::MiniGameCheats::Runner);
}

}  // namespace scenes::runner
