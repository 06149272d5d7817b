/*
 * Builds the stolen-items scene in one pass and joins its parts by reference. The camera and the
 * mini game's frame come first, then the HUD, then the transition and the level manager, and after
 * them the kitchen, because each step takes objects made before it. Numbers from the packaged
 * tuning are copied into the components along the way. The kitchen and the inside of the bread box
 * share one camera and are told apart by layer: one mask leaves the box's layer out, the other
 * shows nothing else. Playing the levels is left to the components, which are only wired together
 * here.
 */
#include "scenes/minigames/findmissing/find_missing_scene.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/pet_rig.hpp"

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"
#include "Scripts/MiniGames/FindMissingObjects/tuning.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/console_ui.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

namespace scenes::findmissing {
namespace {
namespace fm = MiniGames::FindMissingObjects;
constexpr const char* kMusic = "music-find-missing";
const engine::Color kKitchenSky = engine::Color::Hex(0xfff3c8);
// Half the height the camera sees: 11.2 units in all, which from a centre at y = 0.3 runs from
// -5.3 to 5.9.
constexpr float kCameraSize = 5.6f;
constexpr glm::vec3 kCameraAt{0.0f, 0.3f, -10.0f};
// The exact opposite of kBoxMask, so that no layer is in both: if the box's layer were 3, kBoxMask
// would be 8 and this every bit but that one.
constexpr std::uint32_t kKitchenMask = ~(1u << kBoxLayer);
constexpr std::uint32_t kBoxMask = 1u << kBoxLayer;
constexpr const char* kCheatsStat = "cheats_enabled";
constexpr glm::vec2 kJumpField{120.0f, 44.0f};
const engine::Color kFaultTint = engine::Color::Hex(0xfff6e8);

// Gathers the names of the scene's clips and hands them over with the music. The raccoon's names
// are built from a prefix and an animation's name, so a renamed animation needs its entry here
// changed as well.
void PlaceSound(engine::Scene& scene) {
    std::vector<std::string> names = {"Click",
                                      "QV-findMissing-click-item-correct",
                                      "QV-findMissing-click-item-wrong",
                                      "JQV-bubbleShooter-lose",
                                      "JQV-bubbleShooter-win",
                                      "QV-findMissing-conveyor",
                                      "QV-findMissing-fruit-fly",
                                      "QV-match2-tile-pop",
                                      "QV-findMissing-breadbox-transition",
                                      "JQV-trashPanda-juice-machine",
                                      "QV-juicer-turnOn",
                                      "QV-juicer-mixing",
                                      "QV-juicer-juiceRunning"};
    for (int i = 1; i <= 3; ++i)
        names.push_back(fmt::format("QV-findMissing-fruit-drop-{}", i));
    for (const char* name :
         {"breadBoxClosedIdle1", "breadBoxClosedIdle3", "breadBoxOpening", "breadBoxFoodControl", "breadBoxChooseFood",
          "breadBoxClawExtension", "breadBoxClosing", "breadBoxEmptyOpen", "idle1", "idle2", "idle3", "angry", "sad",
          "afraid", "laugh1", "laugh2", "tongue1", "tongue2"})
        names.push_back(fmt::format("QV-racoon-{}", name));
    for (int i = 1; i <= 5; ++i)
        names.push_back(fmt::format("QV-racoon-breadBoxFood{}", i));
    prefabs::PlaceSceneSounds(scene, std::move(names), kMusic);
}

// Each call adds a new source, so the transition, the level manager and the conveyor have one each
// and needn't share it.
engine::AudioSource& EffectSource(engine::Scene& scene, engine::Object& holder) {
    auto& source = holder.AddComponent<engine::AudioSource>();
    prefabs::AddSceneEffectSource(scene, source);
    return source;
}

void PlaceDifficulty(engine::Object& holder, const fm::FindMissingTuning& tuning, engine::Text& shown) {
    auto& difficulty = holder.AddComponent<fm::DifficultyController>();
    difficulty.levelDifficultyText = shown;
    difficulty.difficultyList = tuning.LevelDifficulties();
    difficulty.tutorialDifficulty = tuning.TutorialTiming();
    difficulty.difficultyParams = tuning.Timings();
}

// Takes durations, sizes and speeds only. The positions for the camera and the glass are set by
// PlaceKitchen, where the box and the juicer are placed.
void Tune(fm::TransitionController& transition, const fm::CameraTuning& camera) {
    transition.camMoveDuration = camera.camMoveDuration;
    transition.enterBoxCamSize = camera.enterBoxCamSize;
    transition.exitBoxCamSize = camera.exitBoxCamSize;
    transition.insideBoxCamSize = camera.insideBoxCamSize;
    transition.delayBeforeExitingBox = camera.delayBeforeExitingBox;
    transition.breadBoxOpenSpeed = camera.breadBoxOpenSpeed;
    transition.fadeInDuration = camera.fadeInDuration;
    transition.fadeOutDuration = camera.fadeOutDuration;
    transition.glassMoveDuration = camera.glassMoveDuration;
    transition.droppedItemFadeDuration = camera.droppedItemFadeDuration;
}

// Copies the belt's and the flow's numbers. flow.hearts isn't among them, as it goes to PlaceHud,
// and dropPosX is also read by PlaceKitchen for the chute, so both must be given the same tuning.
void Tune(fm::LevelManager& manager, const fm::FindMissingTuning& tuning) {
    const fm::ConveyorTuning& belt = tuning.conveyor;
    manager.dropPosX = belt.dropPosX;
    manager.dropPosY = belt.dropPosY;
    manager.dropPosYMaxZoomOut = belt.dropPosYMaxZoomOut;
    manager.dropSetupDuration = belt.dropSetupDuration;
    manager.conveyorSpeed = belt.conveyorSpeed;
    manager.conveyorEdgePosX = belt.conveyorEdgePosX;
    manager.conveyorGearRotateSpeed = belt.conveyorGearRotateSpeed;
    manager.itemFlyUpDuration = tuning.flow.itemFlyUpDuration;
    manager.afterWinDelay = tuning.flow.afterWinDelay;
    manager.afterLoseDelay = tuning.flow.afterLoseDelay;
    manager.camDelayAfterThrows = tuning.flow.camDelayAfterThrows;
}

// Shown when the level file cannot be played: a word of apology and the way home.
PopupPanel& PlaceLevelFault(engine::Scene& scene, MiniGames::MiniGameFrame& frame) {
    // The contents go on the popup's window, while its panel is what the level manager is given to
    // hold.
    prefabs::hud::PopupWindow popup = prefabs::hud::Popup(scene, "LevelFaultPopup", minigames::kFramePopupOrder,
                                                          "panel_pink", {560.0f, 400.0f}, kFaultTint);
    prefabs::AddLabel(*popup.window, "LevelFaultText", "The kitchen is closed today!", {480.0f, 120.0f}, {0.0f, 60.0f},
                      {.size = 40.0f,
                       .color = engine::Color::Hex(0x7a3d18),
                       .outline = engine::Color::White(),
                       .outline_width = 3.0f});
    engine::Button& home = prefabs::AddRoundButton(*popup.window, "LevelFaultHomeButton", "button_blue", "icon_home",
                                                   130.0f, {0.0f, -100.0f});
    minigames::BindToFrame(home, frame, &MiniGames::MiniGameFrame::GoHome);
    return *popup.panel;
}

void PlaceLevelJump(engine::Scene& scene) {
    namespace ui = prefabs::console_ui;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "LevelJumpCanvas");
    canvas.sortingOrder = minigames::kGameHudOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    screen.Stretch();
    engine::RectTransform& field = engine::CreateElement(screen, "LevelInput", kJumpField);
    field.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    // The field is placed at -216 from the right edge and the button at -72: 144 apart for a width
    // of 120, which leaves a gap of 24 between them.
    field.anchoredPosition = {-kJumpField.x * 1.8f, kJumpField.y};
    auto& jump = field.object().AddComponent<fm::LevelSpawnButton>();
    jump.levelInput = ui::Field(field, "level");
    engine::RectTransform& go = engine::CreateElement(screen, "SpawnLevel", kJumpField);
    go.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    go.anchoredPosition = {-kJumpField.x * 0.6f, kJumpField.y};
    engine::Ref<fm::LevelSpawnButton> bound(&jump);
    // The Ref is captured by value and tested at the click, so a click after the component is gone
    // does nothing.
    ui::TextButton(go, "GO").onClick.Connect(bound, [bound] {
        if (bound) bound->SpawnLevel();
    });
}
}  // namespace

void BuildFindMissingObjectsScene(engine::Scene& scene) {
    PlaceSound(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();

    // Two objects, so that moving and shaking don't overwrite each other: the transition is given
    // the holder, and CameraShake sits on the child with the camera.
    engine::Object& holder = scene.Create("CameraHolder");
    holder.transform().SetPosition(kCameraAt);
    engine::Object& eye = holder.CreateChild("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kCameraSize;
    camera.clearColor = kKitchenSky;
    camera.cullingMask = kKitchenMask;
    // Lets clicks reach the circle colliders of the items in the box.
    eye.AddComponent<engine::Physics2DRaycaster>();
    auto& shake = eye.AddComponent<CameraShake>();

    engine::Object& managerHolder = scene.Create("FindMissingObjectsManager");
    // Made before the popups, the level manager and the fault panel's home button, because all of
    // them are bound to it.
    auto& frame = managerHolder.AddComponent<MiniGames::MiniGameFrame>();
    frame.info = MiniGames::MiniGameInfoOf(Scenes::FindMissingObjects);
    minigames::FramePopups popups = minigames::PlaceMiniGameFrame(
        scene, frame, {.prefix = DoubleCoinsController::SceneNameEventPrefix::trash_panda});
    ScenesManagement* scenes = ScenesManagement::instance();
    // Without a ScenesManagement the name stays empty, and the HUD and the kitchen fall back to
    // the orange cat.
    std::string skin = scenes ? scenes->GetMiniGamePetSkin() : std::string();
    const fm::FindMissingTuning& tuning = fm::FindMissingTuning::Packaged();
    Hud hud = PlaceHud(scene, skin, tuning.flow.hearts);

    engine::Object& transitionHolder = scene.Create("TransitionController");
    auto& transition = transitionHolder.AddComponent<fm::TransitionController>();
    transition.cameraHolder = holder;
    transition.cam = camera;
    transition.cameraCullingMaskInsideBox = kBoxMask;
    Tune(transition, tuning.camera);
    // PlaceHud puts this group on the cover with alpha 0, so the scene opens uncovered.
    transition.canvasGroup = *hud.cover->GetComponent<engine::CanvasGroup>();
    transition.audioSource = EffectSource(scene, transitionHolder);

    auto& manager = managerHolder.AddComponent<fm::LevelManager>();
    manager.frame = frame;
    manager.giftGainController = *popups.gifts.bar;
    manager.levelsContainer = scene.Create("Levels");
    Tune(manager, tuning);
    // Zero at both ends with a rise to 0.4 halfway; without the added key the line would be flat.
    manager.dropToJuicerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    manager.dropToJuicerCurve.AddKey({0.5f, 0.4f});
    manager.cameraShake = shake;
    manager.audioSource = EffectSource(scene, managerHolder);
    engine::Object& belt = scene.Create("ConveyorSound");
    manager.conveyorAudioSource = EffectSource(scene, belt);
    // Added from left to right, as PlaceHud made them, so an index in livesImages is the heart's
    // place in the row.
    for (engine::Image* heart : hud.hearts)
        manager.livesImages.emplace_back(heart);
    for (fm::MissingItemHint* hint : hud.hints)
        manager.itemHintsUI.emplace_back(hint);
    manager.brokenHeartImage = engine::Sprites::Find("fm-heart-broken");
    manager.wholeHeartImage = engine::Sprites::Find("fm-heart");
    engine::Ref<engine::RectTransform> row(hud.stages);
    // Numbers count from 1 and should come in rising order, because each new circle also shifts
    // the row to centre it: the third stands at x = 192 and moves the row to -96. The row is
    // captured as a Ref, since the local Hud is gone once this function returns.
    manager.stagesUITemplate = [row](int number) -> engine::Object& { return PlaceStageCircle(*row, number); };
    manager.currentLevelText = *hud.levelText;
    manager.gameWonLevelText = engine::Ref<engine::Text>(popups.winLevel);
    manager.levelFaultPanel = PlaceLevelFault(scene, frame);
    PlaceDifficulty(managerHolder, tuning, *hud.difficultyText);

    // Needs the finished Hud, and fills in what the manager and the transition still lack: the
    // level creator, the gears, the glass and the box's positions.
    PlaceKitchen(scene, manager, transition, hud, skin, tuning);
    // The stat counts as 0 when it was not saved, so the level jump stays out unless it is exactly
    // 1.
    if (SavedStats::GetStat(kCheatsStat, 0) == 1) PlaceLevelJump(scene);
    scenes::prefabs::PlaceMiniGameCheats(scene, scenes::prefabs::MiniGameCheats::FindMissingObjects);
}

}  // namespace scenes::findmissing
