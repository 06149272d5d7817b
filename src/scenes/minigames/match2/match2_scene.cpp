/*
 * Assembles the tile game's scene and wires its parts to each other. The sound objects and
 * managers come first, then the camera with its backdrop, the shared frame and its pop-ups, the
 * HUD, the pets, the board, the hint hand, and last the level manager, which receives references
 * to most of what came before. The goal counters are shared by the board view, the pet's
 * controller and the level manager, and the packaged tuning feeds the camera shake, board, hints,
 * pet and manager. Board and manager point at each other, so the board's link is filled in once
 * the manager exists. A separate function lets scripted runs ask the live board for a move.
 */
#include "scenes/minigames/match2/match2_scene.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/pet_rig.hpp"

#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Match2/board_settings_file.hpp"
#include "Scripts/MiniGames/Match2/hint_controller.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "Scripts/MiniGames/Match2/pet_controller.hpp"
#include "Scripts/MiniGames/Match2/scenery.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/minigames/match2/match2_parts.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/pet_sounds.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <optional>

namespace scenes::minigames {
namespace {
using namespace MiniGames::Match2;
// Sets the length of both the HUD's row of counters and the continue offer's row of open goals, so
// the two keep the same number of slots.
constexpr int kGoalSlots = 4;
constexpr float kBadge = 110.0f;
constexpr float kLevelBadge = 80.0f;
// The turns stand out on the right of the board, the level number under them.
constexpr glm::vec2 kTurnsAt{-120.0f, 40.0f};
// The turns badge reaches down to 40 - 55 = -15 and the level badge up to -90 + 40 = -50, which
// leaves 35 units between them.
constexpr glm::vec2 kLevelAt{-120.0f, -90.0f};
constexpr float kCameraZ = -10.0f;
constexpr float kEndGoal = 96.0f;
// On the offer's top edge, half over it.
constexpr float kEndGoalRowY = 220.0f;
constexpr float kEndGoalBadge = 46.0f;
// From the centre of a 96 unit slot, a 46 unit badge at 34 reaches 34 + 23 = 57, so it pokes 9
// units past the slot's corner at 48.
constexpr glm::vec2 kEndGoalBadgeAt{34.0f, -34.0f};
constexpr float kWinPetSize = 180.0f;
constexpr glm::vec2 kWinPetAt{-215.0f, 10.0f};
constexpr float kHandZ = -1.0f;
const engine::Color kSky = engine::Color::Hex(0xbfe6ff);
const engine::Color kOutline = engine::Color::Hex(0x3d2470);
constexpr const char* kMusic = "music-match2";

// The holder stays inactive while it is filled, so its components wake only once the clips and
// sources are in place. The music hangs under it and therefore waits as well.
void PlaceSound(engine::Scene& scene) {
    engine::Object& holder = scene.Create("SoundsController");
    holder.SetActive(false);
    auto& effects = holder.AddComponent<engine::AudioSource>();
    engine::Object& music = scene.Create("Music");
    music.transform().SetParent(&holder.transform());
    auto& track = music.AddComponent<engine::AudioSource>();
    track.loop = true;
    track.playOnAwake = true;
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    sounds.allClips = Sounds::SoundsController::LoadClips(
        {"Click", kMusic, "QV-match2-win", "QV-match2-lose", "QV-match2-bomb", "QV-match2-firework",
         "QV-match2-tile-pop", "QV-match2-tile-drop-01", "QV-match2-tile-drop-02", "QV-match2-tile-drop-03",
         "QV-match2-ice-break", "QV-match2-ice-spread", PetController::ON_CLICK_SOUND, PetController::EAT_SOUND,
         "QV-coins-collected"});
    // The music is picked out of the loaded list by name. Clips that failed to load are empty and
    // are skipped, and if the music is among them the track simply stays without a clip.
    for (const engine::Clip& clip : sounds.allClips)
        if (clip && clip->name() == kMusic) track.SetClip(clip);
    // One source serves both as the main one and as the first of the effects sources; the music
    // has its own, so effects don't replace it.
    sounds.mainSource = effects;
    sounds.effectsSources.emplace_back(effects);
    sounds.soundtracksSources.emplace_back(track);
    // This wakes the controller and starts the music, whose source plays on awake. It has to come
    // after the clip is set.
    holder.SetActive(true);
}

// The goals still open, in a row along the top edge of the continue offer.
std::vector<EndScreenGoal> PlaceEndScreenGoals(engine::RectTransform& window) {
    std::vector<EndScreenGoal> slots;
    for (int i = 0; i < kGoalSlots; ++i) {
        // Centres the row on the window: with four slots the offsets are -1.5, -0.5, 0.5 and 1.5
        // steps. The step is the manager's own constant, so the two agree on the spacing.
        glm::vec2 at{(float(i) - float(kGoalSlots - 1) * 0.5f) * LevelManager::END_GOAL_STEP, kEndGoalRowY};
        engine::RectTransform& slot =
            prefabs::AddPicture(window, "OpenGoal" + std::to_string(i), "goal_slot", glm::vec2(kEndGoal), at);
        engine::RectTransform& picture =
            prefabs::AddPicture(slot, "Picture", "Item1", glm::vec2(kEndGoal * 0.7f), glm::vec2(0.0f, 4.0f));
        picture.object().GetComponent<engine::Image>()->preserveAspect = true;
        engine::RectTransform& badge =
            prefabs::AddRoundButtonFace(slot, "Left", "button_purple", "icon_plus", kEndGoalBadge, kEndGoalBadgeAt);
        // The round face comes with an icon, which is hidden to leave room for the number.
        badge.transform().Find("Icon")->object().SetActive(false);
        engine::Text& count = prefabs::AddLabel(badge, "Count", "0", glm::vec2(kEndGoalBadge), glm::vec2(0.0f, 2.0f),
                                                {.size = kEndGoalBadge * 0.55f,
                                                 .color = engine::Color::White(),
                                                 .outline = kOutline,
                                                 .outline_width = 3.0f});
        // Slots start hidden, and the list carries the object, picture and count so that its
        // holder can fill and show just the ones it needs.
        slot.object().SetActive(false);
        slots.push_back({slot.object(), *picture.object().GetComponent<engine::Image>(), count});
    }
    return slots;
}

// Makes a round badge with a number and returns the number's text, not the badge. A caller that
// needs the badge itself goes up to the text's parent, as the combo label does.
engine::Text& AddBadge(engine::RectTransform& parent, const char* name, const char* face, glm::vec2 at,
                       glm::vec2 anchor, float size) {
    engine::RectTransform& badge = prefabs::AddRoundButtonFace(parent, name, face, "icon_plus", size, at);
    badge.SetAnchors(anchor, anchor);
    // The position is counted from the anchors, so it is written again after they change. With the
    // anchor {1, 0.5}, an x of -120 means 120 units in from the right edge, at mid-height.
    badge.anchoredPosition = at;
    badge.transform().Find("Icon")->object().SetActive(false);
    return prefabs::AddLabel(
        badge, "Value", "0", glm::vec2(size), glm::vec2(0.0f, 2.0f),
        {.size = size * 0.45f, .color = engine::Color::White(), .outline = kOutline, .outline_width = 4.0f});
}
}  // namespace

// The order of the steps matters here: later ones take references to objects made by earlier ones,
// and some calls read fields that must already be set.
void BuildMatch2Scene(engine::Scene& scene) {
    PlaceSound(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();
    const SceneTuning& tuning = PackagedSceneTuning();

    // The camera and the backdrop are both children of this rig, so moving the rig carries the two
    // together, while a move of the camera alone shifts the view against the backdrop.
    engine::Object& rig = scene.Create("CameraRig");
    engine::Object& eye = scene.Create("Main Camera");
    eye.transform().SetParent(&rig.transform(), false);
    eye.transform().SetLocalPosition({0.0f, 0.0f, kCameraZ});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.clearColor = kSky;
    // Lets pointer events reach objects in the world that have 2D colliders; the UI canvases don't
    // depend on it.
    eye.AddComponent<engine::Physics2DRaycaster>();
    auto& shake = eye.AddComponent<CameraShake>();
    shake.shakeIntensity = tuning.shakeIntensity;
    engine::Object& backdrop = scene.Create("Backdrop");
    backdrop.transform().SetParent(&rig.transform(), false);
    auto& wall = backdrop.AddComponent<engine::SpriteRenderer>();
    wall.sprite = engine::Sprites::TryFind("match2_backdrop");
    // Far below the other orders, so that the board and its effects draw in front.
    wall.sortingOrder = -100;
    auto& background = backdrop.AddComponent<Background>();
    background.gameCam = camera;
    background.gameRend = wall;

    engine::Object& holder = scene.Create("Match2Manager");
    auto& frame = holder.AddComponent<MiniGames::MiniGameFrame>();
    // The frame is told which game it belongs to before the shared pop-ups are built around it.
    frame.info = MiniGames::MiniGameInfoOf(Scenes::Match2);
    FramePopups popups = PlaceMiniGameFrame(scene, frame, {});

    engine::Canvas& hud = engine::CreateCanvas(scene, "Match2Hud");
    hud.sortingOrder = kGameHudOrder;
    engine::RectTransform& screen = engine::CreateElement(hud, "Match2Screen", glm::vec2(0.0f));
    screen.Stretch();
    // The HUD and the pet's canvas have a group each, and the manager is given both so that it can
    // control them separately.
    auto& hudGroup = screen.object().AddComponent<engine::CanvasGroup>();
    std::vector<engine::Ref<GoalUIContainer>> goals;
    for (int i = 0; i < kGoalSlots; ++i)
        goals.emplace_back(&PlaceGoalCounter(screen, i, kGoalSlots));
    engine::Text& turns = AddBadge(screen, "TurnsLeft", "button_purple", kTurnsAt, {1.0f, 0.5f}, kBadge);
    engine::Text& level = AddBadge(screen, "Level", "button_blue", kLevelAt, {1.0f, 0.5f}, kLevelBadge);
    // The label is a child of the turns badge, reached through the text's parent, and hangs 80
    // units below its centre. It starts hidden.
    engine::Text& combo = prefabs::AddLabel(
        *turns.object().transform().parent()->object().GetComponent<engine::RectTransform>(), "ComboReward", "+1",
        glm::vec2(120.0f, 60.0f), {0.0f, -80.0f},
        {.size = 44.0f, .color = engine::Color::Hex(0xffe066), .outline = kOutline, .outline_width = 4.0f});
    combo.object().SetActive(false);

    auto [petName, petSkin] = RoomHooks::MiniGamePetNameAndSkin();
    match2::PetCorner corner = match2::PlacePetCorner(scene, prefabs::PetRigForSkin(petSkin));
    auto& skins = corner.pet->object().AddComponent<BasePetsSkinController>();
    skins.correspondingScene = int(Scenes::Match2);
    skins.defaultPetSkin = PetController::DEFAULT_PET_SKIN;
    // Both the corner's pet and the win pop-up's pet go in this list, so one controller looks
    // after the skins of the two.
    skins.skeletonGraphicList.emplace_back(corner.pet);
    // The win pop-up's own pet barks beside the panel.
    engine::RectTransform& content =
        *popups.gifts.winPanel->transform().Find("Content")->object().GetComponent<engine::RectTransform>();
    engine::RectTransform& winSpot = engine::CreateElement(content, "WinPet", glm::vec2(kWinPetSize), kWinPetAt);
    auto& winPet = winSpot.object().AddComponent<engine::SkeletonGraphic>(prefabs::PetRigForSkin(petSkin));
    winPet.initialAnimation = match2::kIdle;
    // The pet in the pop-up is only a picture, so taps pass through it.
    winPet.raycastTarget = false;
    // It keeps moving even if the game's time scale is set to 0 while the pop-up is open.
    winPet.unscaledTime = true;
    auto& winVoice = winSpot.object().AddComponent<engine::AudioSource>();
    scenes::prefabs::AddSceneEffectSource(scene, winVoice);
    skins.skeletonGraphicList.emplace_back(&winPet);
    // Both pets play through controllers, which turn their animations' events into the pet's sounds.
    std::optional<Pet::Breed> breed = Pet::BreedByName(petName);
    // A name that matches no breed falls back to the cat's sounds, so the scene always has a set
    // to play.
    Pet::Species species = breed ? Pet::SpeciesOf(*breed) : Pet::Species::cat;
    prefabs::AddPetSceneSounds(scene, species);
    for (engine::SkeletonGraphic* skeleton : {corner.pet, &winPet}) {
        auto& animations = skeleton->object().AddComponent<AnimationsControllerUI>();
        // Each skeleton speaks through the audio source on its own object, so both sources have to
        // be added before this loop.
        animations.audioSources.emplace_back(skeleton->object().GetComponent<engine::AudioSource>());
        // For an unknown breed the voice is left at the component's own default.
        if (breed) animations.voice = std::string(Pet::SpeciesName(species));
    }

    engine::Object& boardHolder = scene.Create("Board");
    auto& view = boardHolder.AddComponent<BoardView>();
    view.tuning = tuning;
    // The view gets its own copy of the list, made of references to the same counters that the
    // manager and the pet receive further down.
    view.goalUiContainers = goals;
    view.turnsLeftText = turns;
    engine::Object& effects = scene.Create("[Effects]");
    view.effectsParent = effects;
    // The hidden templates hang under the same object that the view is given as the parent for its
    // effects.
    view.bursts = match2::PlaceTileBursts(scene, effects);

    engine::Object& hand = scene.Create("HintHand");
    // The camera looks from z = -10, so -1 puts the hand a little nearer to it than objects at 0.
    hand.transform().SetLocalPosition({0.0f, 0.0f, kHandZ});
    auto& handPicture = hand.AddComponent<engine::SpriteRenderer>();
    handPicture.sprite = engine::Sprites::TryFind("match2_hand");
    handPicture.sortingOrder = 40;
    auto& hints = scene.Create("HintController").AddComponent<HintController>();
    hints.handObject = hand;
    hints.timeForHint = tuning.timeForHint;
    hints.timeForFirstHint = tuning.timeForFirstHint;
    hints.timeForDefaultHint = tuning.timeForDefaultHint;
    hints.defaultHintDuration = tuning.defaultHintDuration;
    hints.handOffset = tuning.handOffset;

    // The pet starts before the manager: the first level's new-level call finds it set up.
    auto& pet = scene.Create("PetController").AddComponent<PetController>();
    // The controller gets parts of both pets: the corner's skeleton with its bowl, food layer and
    // two spots, and the pop-up's skeleton with its voice.
    pet.gameAreaPetSkeleton = *corner.pet;
    pet.gameWonPopupSkeleton = winPet;
    pet.gameWonAudioSource = winVoice;
    pet.heartParticles = *corner.hearts;
    pet.foodBubbleParticles = *corner.bubbleBurst;
    pet.bowlTarget = *corner.bowl;
    pet.foodContainer = *corner.food;
    pet.petEatingContainer = *corner.eating;
    pet.petDefaultContainer = *corner.standing;
    pet.gameCam = camera;
    pet.timeForBubble = tuning.timeForBubble;
    pet.animDuration = tuning.foodAnimDuration;
    pet.targetScale = tuning.foodTargetScale;
    pet.rotationRange = tuning.foodRotationRange;
    pet.offsetRange = tuning.foodOffsetRange;
    pet.arcHeight = tuning.foodArcHeight;
    engine::Ref<PetController> petRef(&pet);
    // The tap is tied to the controller and checks it again before the call, so it does nothing
    // once the controller is gone.
    corner.tap->onClick.Connect(petRef, [petRef] {
        if (petRef) petRef->OnPetClicked();
    });

    // The manager shares an object with the frame, which was added to it earlier.
    auto& manager = holder.AddComponent<LevelManager>();
    manager.frame = frame;
    manager.giftGainController = *popups.gifts.bar;
    manager.tuning = tuning;
    manager.board = view;
    manager.effectsAudioSource = holder.AddComponent<engine::AudioSource>();
    manager.gameCam = camera;
    manager.goalUiContainers = goals;
    manager.currentLevelText = level;
    manager.gameWinLevelText = engine::Ref<engine::Text>(popups.winLevel);
    manager.comboRewardText = combo;
    manager.gameAreaCanvasGroup = hudGroup;
    manager.pupCanvasGroup = *corner.group;
    // The open goals are built straight into the continue offer's window, so they appear and
    // disappear with it.
    manager.endScreenGoals = PlaceEndScreenGoals(*popups.continueWindow.window);
    pet.goalUIContainers = goals;
    // Closes the loop between the two: the manager was given the view above, and the view can be
    // given the manager only now.
    view.manager = manager;
    scenes::prefabs::AddSceneEffectSource(scene, *manager.effectsAudioSource);
    // This has to follow the manager's board assignment, because the strip writes its
    // possible-turns text into that board.
    match2::PlaceDeveloperStrip(screen, manager);
    scenes::prefabs::PlaceMiniGameCheats(scene, scenes::prefabs::MiniGameCheats::Match2);
}

// Returns the name of the best move on the board, or of the worst when asked to play badly. There
// is no value when no manager or board exists yet, or when the board offers no move, so a caller
// can just try again later.
std::optional<std::string> Match2BotMove(bool worst) {
    LevelManager* manager = LevelManager::instance();
    if (!manager || !manager->board) return std::nullopt;
    std::string move = worst ? manager->board->WorstMoveName() : manager->board->BestMoveName();
    if (move.empty()) return std::nullopt;
    return move;
}

}  // namespace scenes::minigames
