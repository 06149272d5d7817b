/*
 * Builds a playable one-tap mini-game on the shared frame and runs its rules. The builder places
 * sound, managers, camera, frame, board and pet, then adds the manager and connects the two
 * buttons to it. On start the manager reads the saved level, gives the frame its callbacks and
 * sets up the turn and the goal. A star tap leads through a short delay to the win, which pays out
 * and saves the next level; a cloud tap spends a turn and, at none left, loses. The frame decides
 * when taps are allowed and whether a win counts.
 */
#include "minigame_frame/scene/frame_check_scene.hpp"

#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace frame_check {
namespace {
const engine::Color kSky = engine::Color::Hex(0xe8f6ff);
constexpr float kStarSize = 180.0f;
constexpr glm::vec2 kStarAt{-220.0f, -20.0f};
constexpr float kCloudSize = 150.0f;
constexpr glm::vec2 kCloudAt{220.0f, -20.0f};
constexpr glm::vec2 kPetSize{300.0f, 300.0f};
constexpr glm::vec2 kPetAt{0.0f, -200.0f};
constexpr float kBadge = 64.0f;
constexpr glm::vec2 kBadgeAt{52.0f, 52.0f};

void PlaceSound(engine::Scene& scene) {
    engine::Object& holder = scene.Create("SoundsController");
    // The holder is inactive while it is filled, so the controller becomes active only once its
    // clips and sources are in place.
    holder.SetActive(false);
    auto& effects = holder.AddComponent<engine::AudioSource>();
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    sounds.allClips = Sounds::SoundsController::LoadClips({"Click"});
    sounds.mainSource = effects;
    sounds.effectsSources.emplace_back(effects);
    holder.SetActive(true);
}
}  // namespace

// The callbacks are handed over before the frame starts its scene, so the frame has them from the
// beginning. They hold a checked reference because the frame may call them after this manager has
// gone.
void FrameCheckManager::Start() {
    MiniGameBaseManager::Start();
    if (!registered() || !frame) return;
    currentLevel = SavedStats::GetStat(LEVEL_STAT, 0);
    engine::Ref<FrameCheckManager> self(this);
    frame->giveExtraChance = [self] {
        if (!self) return;
        self->turnsLeft += EXTRA_TURNS;
        self->ShowTurns();
    };
    // Levels are stored from 0 but numbered from 1 for ads: a stored 0 is reported as 1. A result
    // of 0 means the manager no longer exists.
    frame->adLevelNumber = [self] { return self ? self->currentLevel + 1 : 0; };
    frame->StartScene();
    StartLevel();
}

void FrameCheckManager::StartLevel() {
    turnsLeft = TURNS;
    ShowTurns();
    if (!goal) return;
    goal->PrepareForLevel();
    goal->SetAmountText(1);
}

void FrameCheckManager::ShowTurns() {
    if (turnsText) turnsText->text = std::to_string(turnsLeft);
}

void FrameCheckManager::OnStarTapped() {
    if (!frame || !frame->InputAllowed() || winning_) return;
    // Raised at once, so that during the delay before the win neither a second star tap nor a
    // cloud tap gets through.
    winning_ = true;
    if (goal) {
        goal->SetAmountText(0);
        goal->GoalCompleted();
    }
    // The call is tied to this manager, which is why the callback can use it directly.
    engine::tween::DelayedCall(*this, WIN_DELAY, [this] { Win(); });
}

void FrameCheckManager::Win() {
    // Lowered before the frame is asked, so a refused win does not leave the buttons dead. The
    // frame gets the level just played; only after it accepts is the level raised and saved, so
    // winning level 0 stores 1.
    winning_ = false;
    if (!frame || !frame->LevelWon(currentLevel, REWARD)) return;
    SavedStats::SetStat(LEVEL_STAT, ++currentLevel);
}

void FrameCheckManager::OnCloudTapped() {
    if (!frame || !frame->InputAllowed() || winning_) return;
    turnsLeft = std::max(0, turnsLeft - 1);
    ShowTurns();
    // With one turn per level the first tap already loses. After the extra chance adds a turn, one
    // more tap brings the count back to 0 and loses again.
    if (turnsLeft == 0) frame->LevelLost();
}

void FrameCheckManager::OnNextLevelClicked() {
    // The same scene is loaded again, and the new manager picks up the raised level from the saved
    // stats when it starts.
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(kScene, true);
}

FrameCheck BuildFrameCheck(engine::Scene& scene) {
    FrameCheck made;
    PlaceSound(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();
    engine::Object& eye = scene.Create("Main Camera");
    eye.AddComponent<engine::Camera>().clearColor = kSky;

    engine::Object& holder = scene.Create("FrameCheckManager");
    auto& frame = holder.AddComponent<MiniGames::MiniGameFrame>();
    frame.info = {.scene = kScene,
                  .label = "Frame Check",
                  .playStat = "frame_check_play_times",
                  .interstitialEvent = "start_frame_check",
                  .continueEvent = "frame_check_additional_moves"};
    made.frame = &frame;
    // The frame first: the pet's skin asks the room's gift progress which room it came from.
    made.popups = scenes::minigames::PlaceMiniGameFrame(scene, frame, {});

    engine::Canvas& board = engine::CreateCanvas(scene, "BoardCanvas");
    engine::RectTransform& screen = engine::CreateElement(board, "Board", glm::vec2(0.0f));
    screen.Stretch();
    engine::Button& star =
        scenes::prefabs::AddRoundButton(screen, "Star", "button_yellow", "icon_star", kStarSize, kStarAt);
    engine::Button& cloud =
        scenes::prefabs::AddRoundButton(screen, "Cloud", "button_grey", "icon_close", kCloudSize, kCloudAt);
    // The turns left, on a badge at the cloud's shoulder.
    engine::RectTransform& badge = scenes::prefabs::AddRoundButtonFace(
        *cloud.object().GetComponent<engine::RectTransform>(), "Turns", "button_purple", "icon_plus", kBadge, kBadgeAt);
    // The badge shows a number, so its icon is hidden to make room for the label.
    badge.transform().Find("Icon")->object().SetActive(false);
    engine::Text& turns = scenes::prefabs::AddLabel(badge, "TurnsLeft", "1", glm::vec2(kBadge), glm::vec2(0.0f, 2.0f),
                                                    {.size = 40.0f,
                                                     .color = engine::Color::White(),
                                                     .outline = engine::Color::Hex(0x3d2470),
                                                     .outline_width = 4.0f});
    GoalUIContainer& goal = scenes::minigames::PlaceGoalCounter(screen, 0, 1);

    engine::RectTransform& petSpot = engine::CreateElement(screen, "Pet", kPetSize, kPetAt);
    // The pet is tied to the bottom centre of the screen and raised by half its height, 300 * 0.5
    // = 150, so it keeps its place at the lower edge on screens of different heights.
    petSpot.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    petSpot.anchoredPosition = {0.0f, kPetSize.y * 0.5f};
    auto& pet = petSpot.object().AddComponent<engine::SkeletonGraphic>("cat");
    pet.initialAnimation = "adult00idle1";
    pet.loop = true;
    // The pet only watches, so it must not catch taps meant for the buttons.
    pet.raycastTarget = false;
    auto& skins = petSpot.object().AddComponent<BasePetsSkinController>();
    skins.correspondingScene = int(kScene);
    skins.defaultPetSkin = "tigerCatAdult";
    skins.skeletonGraphicList.emplace_back(&pet);

    // The manager joins the holder last, since it needs the frame, the gift bar, the goal and the
    // turns label. All are assigned here before its start runs; without a frame, Start returns
    // early and no level begins.
    auto& manager = holder.AddComponent<FrameCheckManager>();
    manager.frame = frame;
    manager.giftGainController = *made.popups.gifts.bar;
    manager.goal = goal;
    manager.turnsText = turns;
    engine::Ref<FrameCheckManager> bound(&manager);
    star.onClick.Connect(bound, [bound] {
        if (bound) bound->OnStarTapped();
    });
    cloud.onClick.Connect(bound, [bound] {
        if (bound) bound->OnCloudTapped();
    });
    made.manager = &manager;
    made.star = &star;
    made.cloud = &cloud;
    return made;
}

void BuildFrameCheckScene(engine::Scene& scene) {
    BuildFrameCheck(scene);
}

}  // namespace frame_check
