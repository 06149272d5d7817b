#include "scenes/prefabs/gift_win_panel.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_gained_tracker.hpp"
#include "economy/gifts/gift_progress_bar.hpp"
#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "economy/levels/room_levels.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "engine/ui/ui_particles.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/gift_boxes.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/ui/button_on_click.hpp"

namespace scenes::prefabs {
namespace {
// Over the mini-game's own interface.
constexpr int kWinPanelOrder = 600;
constexpr glm::vec2 kPanelSize{640.0f, 470.0f};
// A little below the middle, clear of the room button in the top-left corner on a 4:3 screen.
constexpr glm::vec2 kPanelAt{0.0f, -25.0f};
constexpr float kGiftSize = 190.0f;
constexpr glm::vec2 kGiftAt{0.0f, 30.0f};
constexpr float kFlareSize = 360.0f;
constexpr float kLeaveButtonSize = 130.0f;
constexpr glm::vec2 kHomeAt{-120.0f, -150.0f};
constexpr glm::vec2 kNextAt{120.0f, -150.0f};
constexpr float kCollectedSize = 90.0f;
constexpr glm::vec2 kCollectedAt{220.0f, 150.0f};
constexpr glm::vec2 kCheckSize{60.0f, 60.0f};
constexpr float kRoomButtonSize = 100.0f;
constexpr glm::vec2 kRoomButtonAt{75.0f, -75.0f};
constexpr float kBadgeSize = 52.0f;
constexpr glm::vec2 kBadgeAt{38.0f, 38.0f};
// The gift drops in from above and settles: the clip whose length tells when it can be tapped.
constexpr float kRepositionSeconds = 0.6f;
constexpr float kDropFrom = 260.0f;
constexpr float kOvershoot = 1.15f;
// Canvas units of the sideways swing of the flight (a fraction of it, at the flight's middle).
constexpr float kFlightSwing = 500.0f;
// The stars that burst as the gift appears, and the sparkles that twinkle round it while it waits.
constexpr int kBurstStars = 14;
constexpr float kBurstStarSize = 60.0f;
constexpr float kBurstSpeed = 420.0f;
constexpr float kSparkleSize = 46.0f;
// Warm light round the waiting gift, seen against the panel's pale paper.
const engine::Color kFlareGold = engine::Color::Hex(0xffd54a, 0.85f);
const engine::Color kSparkleGold = engine::Color::Hex(0xffb020);
const engine::Color kCheckGreen = engine::Color::Hex(0x34b45a);

constexpr const char* kHomeIcon = "icon_home";
constexpr const char* kNextIcon = "icon_play";
constexpr const char* kGiftIcon = "icon_gift";
constexpr const char* kRoomIcon = "icon_heart";

std::shared_ptr<engine::AnimatorController> GiftIconAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip drop;
    drop.name = GiftProgressBar::REPOSITION_CLIP;
    drop.length = kRepositionSeconds;
    // The layout places the element: the drop moves its anchored position.
    drop.Custom(
        {{0.0f, kGiftAt.y + kDropFrom}, {kRepositionSeconds * 0.6f, kGiftAt.y}, {kRepositionSeconds, kGiftAt.y}},
        [](engine::Object& gift, float y) {
            if (auto* rect = gift.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {kGiftAt.x, y};
        });
    drop.Rotation({{0.0f, glm::vec3(0.0f)}, {kRepositionSeconds, glm::vec3(0.0f)}});
    drop.Scale({{0.0f, glm::vec3(0.2f)},
                {kRepositionSeconds * 0.6f, glm::vec3(kOvershoot)},
                {kRepositionSeconds, glm::vec3(1.0f)}});
    controller->clips.push_back(std::move(drop));
    engine::AnimatorState state;
    state.name = GiftProgressBar::REPOSITION_CLIP;
    state.clip = GiftProgressBar::REPOSITION_CLIP;
    controller->states.push_back(state);
    return controller;
}

void PlaceHandlers(engine::Scene& scene, GiftProgressHandlerController& controller) {
    struct Room {
        RoomsEnum room;
        engine::Ref<GiftBoxProgressHandler>* slot;
    };
    for (const Room& entry : {Room{RoomsEnum::CatsRoom, &controller.catsGiftProgressHandler},
                              Room{RoomsEnum::HorsesRoom, &controller.horsesGiftProgressHandler},
                              Room{RoomsEnum::BearsRoom, &controller.bearsGiftProgressHandler}}) {
        engine::Object& holder = scene.Create(std::string(RoomName(entry.room)) + "GiftProgress");
        holder.SetActive(false);
        auto& handler = holder.AddComponent<GiftBoxProgressHandler>();
        handler.room = entry.room;
        handler.xpNeededForLevel = RoomLevels::Load(entry.room).xpNeededForLevel;
        *entry.slot = handler;
    }
}
}  // namespace

MiniGameGifts PlaceMiniGameGifts(engine::Scene& scene, Scenes room) {
    MiniGameGifts made;
    AddSceneClips(scene, {"QV-ui-gift-appears", "QV-ui-gift-received", "QV-ui-gift-click"});
    engine::Object& holder = scene.Create("GiftProgressHandlerController");
    auto& controller = holder.AddComponent<GiftProgressHandlerController>();
    controller.correspondingScene = room;
    made.controller = &controller;
    PlaceHandlers(scene, controller);

    engine::Canvas& canvas = engine::CreateCanvas(scene, "GiftCanvas");
    canvas.sortingOrder = kWinPanelOrder;
    engine::RectTransform& root = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    root.Stretch();

    // The room button in the top-left corner, with the badge of gifts gained during this stay.
    engine::Button& roomButton = AddRoundButton(root, "RoomButton", "button_green", kRoomIcon, kRoomButtonSize, {});
    auto& roomRect = *roomButton.object().GetComponent<engine::RectTransform>();
    roomRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    roomRect.anchoredPosition = kRoomButtonAt;
    auto& roomClick = roomButton.object().AddComponent<ButtonOnClick>();
    roomClick.scene = int(room);
    controller.roomButtons.emplace_back(&roomClick);
    made.roomButton = &roomClick;
    engine::RectTransform& badge = AddPicture(roomRect, "GiftBadge", "badge_dot", glm::vec2(kBadgeSize), kBadgeAt);
    engine::Text& count = AddLabel(badge, "Count", "0", glm::vec2(kBadgeSize), {}, LabelStyle{30.0f});
    auto& tracker = roomButton.object().AddComponent<GiftGainedTracker>();
    tracker.container = badge.object();
    tracker.giftCountText = count;
    controller.giftGainedTrackers.emplace_back(&tracker);
    made.tracker = &tracker;

    // The win panel, hidden until a level is won.
    engine::RectTransform& panel = AddPanel(root, "WinPanel", "panel_mint", kPanelSize, kPanelAt);
    made.winPanel = &panel.object();
    // Hidden from the start, so that nothing on it wakes before a level is won.
    panel.object().SetActive(false);
    engine::RectTransform& content = engine::CreateElement(panel, "Content", kPanelSize);
    engine::RectTransform& flare = AddPicture(content, "Flare", "particle_glow", glm::vec2(kFlareSize), kGiftAt);
    flare.object().GetComponent<engine::Image>()->color = kFlareGold;
    engine::RectTransform& sparkles = engine::CreateElement(content, "GiftSparkles", glm::vec2(kFlareSize), kGiftAt);
    auto& twinkle = sparkles.object().AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(twinkle, engine::Sprites::Find("particle_sparkle"));
    twinkle.shape.shape = engine::EmitterShape::Circle;
    twinkle.shape.radius = kFlareSize * 0.4f;
    twinkle.startSize = engine::MinMax(kSparkleSize * 0.5f, kSparkleSize);
    twinkle.useUnscaledTime = true;
    twinkle.startColor = engine::MinMaxColor(kSparkleGold);
    sparkles.object().AddComponent<engine::UiParticles>();
    engine::Object& burst =
        hud::StarBurstTemplate(content, "GiftBurst", "particle_star", kBurstStars, kBurstStarSize, kBurstSpeed);
    burst.GetComponent<engine::RectTransform>()->anchoredPosition = kGiftAt;
    engine::Button& gift = AddRoundButton(content, "GiftButton", "button_pink", kGiftIcon, kGiftSize, kGiftAt);
    auto& animator = gift.object().AddComponent<engine::Animator>();
    animator.controller = GiftIconAnimation();
    made.giftButton = &gift;
    engine::Button& home = AddRoundButton(content, "HomeButton", "button_blue", kHomeIcon, kLeaveButtonSize, kHomeAt);
    engine::Button& next =
        AddRoundButton(content, "NextLevelButton", "button_green", kNextIcon, kLeaveButtonSize, kNextAt);
    made.homeButton = &home;
    made.nextLevelButton = &next;
    engine::RectTransform& collected =
        AddPicture(content, "CollectedGift", kGiftIcon, glm::vec2(kCollectedSize), kCollectedAt);
    engine::RectTransform& check =
        AddPicture(collected, "Checkmark", "icon_yes", kCheckSize, {kCollectedSize * 0.4f, -kCollectedSize * 0.3f});
    // A green tick: the white of the icon would vanish on the panel's paper.
    check.object().GetComponent<engine::Image>()->color = kCheckGreen;

    auto& bar = panel.object().AddComponent<GiftProgressBar>();
    bar.animateOnGiftGained = true;
    bar.giftButton = gift;
    bar.giftButtonImage = *gift.transform().Find("Face")->object().GetComponent<engine::Image>();
    bar.homeButton = home;
    bar.nextLevelButton = next;
    bar.giftGainedTrackersToUpdate.emplace_back(&tracker);
    // The gift swings out to the right on its way to the room button.
    bar.giftButtonMoveCurve = {{0.0f, 0.0f}, {0.5f, kFlightSwing}, {1.0f, 0.0f}};
    bar.giftButtonMoveCurve.SmoothTangents();
    bar.giftButtonMoveTarget = roomButton.object();
    bar.giftButtonGO = gift.object();
    bar.collectedGiftIconGO = collected.object();
    bar.giftCheckmark = check;
    bar.mainPanelContent = content.object();
    bar.flare = flare.object();
    bar.giftLoopParticles = sparkles.object();
    bar.giftGainedExplosionParticles = burst;
    bar.giftAnimation = animator;
    gift.onClick.Connect(engine::Ref<GiftProgressBar>(&bar), [&bar] { bar.OnGiftButtonPressed(); });
    gift.object().SetActive(false);
    made.bar = &bar;
    return made;
}

}  // namespace scenes::prefabs
