/*
 * Lays out a mini-game's gift interface and wires it together. The progress controller gets a
 * switched-off handler for each of three rooms, then one canvas takes the room button with its
 * badge and the win panel. The badge's tracker is shared: the controller and the progress bar both
 * list it, so they update the same count. The progress bar sits on the win panel and receives
 * references to the panel's pieces, with the room button as the target of the gift's flight. The
 * panel is hidden last, once everything is connected.
 */
#include "scenes/prefabs/gift_win_panel.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_gained_tracker.hpp"
#include "economy/gifts/gift_progress_bar.hpp"
#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "economy/levels/room_levels.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/ui/button_on_click.hpp"

namespace scenes::prefabs {
namespace {
// Over the mini-game's own interface.
constexpr int kWinPanelOrder = 600;
constexpr glm::vec2 kPanelSize{700.0f, 520.0f};
constexpr float kGiftSize = 190.0f;
constexpr glm::vec2 kGiftAt{0.0f, 40.0f};
constexpr float kFlareSize = 360.0f;
constexpr float kLeaveButtonSize = 130.0f;
// Home and next mirror each other around x = 0. Their centres are 260 apart, so two buttons of
// size 130 leave a gap of 130 between them.
constexpr glm::vec2 kHomeAt{-130.0f, -180.0f};
constexpr glm::vec2 kNextAt{130.0f, -180.0f};
constexpr float kCollectedSize = 90.0f;
constexpr glm::vec2 kCollectedAt{220.0f, 170.0f};
constexpr glm::vec2 kCheckSize{60.0f, 60.0f};
constexpr float kRoomButtonSize = 110.0f;
constexpr glm::vec2 kRoomButtonAt{90.0f, -90.0f};
constexpr float kBadgeSize = 52.0f;
constexpr glm::vec2 kBadgeAt{38.0f, 38.0f};
// The gift drops in from above and settles: the clip whose length tells when it can be tapped.
constexpr float kRepositionSeconds = 0.6f;
constexpr float kDropFrom = 260.0f;
constexpr float kOvershoot = 1.15f;

constexpr const char* kHomeIcon = "icon_home";
constexpr const char* kNextIcon = "icon_play";
constexpr const char* kGiftIcon = "icon_gift";
constexpr const char* kRoomIcon = "icon_heart";

// Builds a controller with one clip and one state, both named by GiftProgressBar::REPOSITION_CLIP.
// The state refers to its clip by that name, and the bar shares the constant, so the three have to
// stay the same.
std::shared_ptr<engine::AnimatorController> GiftIconAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip drop;
    drop.name = GiftProgressBar::REPOSITION_CLIP;
    drop.length = kRepositionSeconds;
    // The gift falls from y = 40 + 260 = 300 to y = 40 in the first 0.36 s (0.6 of 0.6 s). The
    // last key repeats the resting place, which holds the gift still while its scale settles.
    drop.Position({{0.0f, {kGiftAt.x, kGiftAt.y + kDropFrom, 0.0f}},
                   {kRepositionSeconds * 0.6f, {kGiftAt, 0.0f}},
                   {kRepositionSeconds, {kGiftAt, 0.0f}}});
    // The scale grows from 0.2 to 1.15 as the gift lands, then eases back to 1.0 by 0.6 s. Ending
    // at exactly 1.0 leaves the button at its laid-out size.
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

// Each entry pairs a room with the address of the controller's field for it, so writing through
// the slot fills that field. Another room needs both a field in the controller and an entry in
// this list.
void PlaceHandlers(engine::Scene& scene, GiftProgressHandlerController& controller) {
    struct Room {
        RoomsEnum room;
        engine::Ref<GiftBoxProgressHandler>* slot;
    };
    for (const Room& entry : {Room{RoomsEnum::CatsRoom, &controller.catsGiftProgressHandler},
                              Room{RoomsEnum::HorsesRoom, &controller.horsesGiftProgressHandler},
                              Room{RoomsEnum::BearsRoom, &controller.bearsGiftProgressHandler}}) {
        engine::Object& holder = scene.Create(std::string(RoomName(entry.room)) + "GiftProgress");
        // Switched off before the handler is added, so no handler is active while its room and
        // level table are still unset.
        holder.SetActive(false);
        auto& handler = holder.AddComponent<GiftBoxProgressHandler>();
        handler.room = entry.room;
        // Each handler gets the experience table of its own room, not of the room this mini-game
        // belongs to.
        handler.xpNeededForLevel = RoomLevels::Load(entry.room).xpNeededForLevel;
        *entry.slot = handler;
    }
}
}  // namespace

// Fills every field of the result, so a caller can use the pointers without checking them. They
// point to objects and components in the scene and are valid only as long as those live.
MiniGameGifts PlaceMiniGameGifts(engine::Scene& scene, Scenes room) {
    MiniGameGifts made;
    engine::Object& holder = scene.Create("GiftProgressHandlerController");
    auto& controller = holder.AddComponent<GiftProgressHandlerController>();
    controller.correspondingScene = room;
    made.controller = &controller;
    PlaceHandlers(scene, controller);

    // The room button and the win panel share this canvas, so both stand at the same order, and
    // the gift can fly from one to the other within a single layer.
    engine::Canvas& canvas = engine::CreateCanvas(scene, "GiftCanvas");
    canvas.sortingOrder = kWinPanelOrder;
    engine::RectTransform& root = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    root.Stretch();

    // The room button in the top-left corner, with the badge of gifts gained during this stay.
    engine::Button& roomButton = AddRoundButton(root, "RoomButton", "button_green", kRoomIcon, kRoomButtonSize, {});
    auto& roomRect = *roomButton.object().GetComponent<engine::RectTransform>();
    // Both anchors sit in the top-left corner, so the position that follows reads as 90 to the
    // right and 90 down. The button was created with an empty position because this one replaces
    // it.
    roomRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    roomRect.anchoredPosition = kRoomButtonAt;
    auto& roomClick = roomButton.object().AddComponent<ButtonOnClick>();
    roomClick.scene = int(room);
    controller.roomButtons.emplace_back(&roomClick);
    made.roomButton = &roomClick;
    engine::RectTransform& badge = AddPicture(roomRect, "GiftBadge", "badge_dot", glm::vec2(kBadgeSize), kBadgeAt);
    engine::Text& count = AddLabel(badge, "Count", "0", glm::vec2(kBadgeSize), {}, LabelStyle{30.0f});
    // The tracker sits on the button and not on the badge, so the badge, its container, can be
    // hidden without switching the tracker off.
    auto& tracker = roomButton.object().AddComponent<GiftGainedTracker>();
    tracker.container = badge.object();
    tracker.giftCountText = count;
    controller.giftGainedTrackers.emplace_back(&tracker);
    made.tracker = &tracker;

    // The win panel, hidden until a level is won.
    engine::RectTransform& panel = AddPanel(root, "WinPanel", "panel_mint", kPanelSize);
    made.winPanel = &panel.object();
    engine::RectTransform& content = engine::CreateElement(panel, "Content", kPanelSize);
    engine::RectTransform& flare = AddPicture(content, "Flare", "particle_glow", glm::vec2(kFlareSize), kGiftAt);
    // The loop sparkles are 360 * 0.8 = 288 across and the burst 190 * 1.4 = 266, so both reach
    // past the gift's 190 and follow when the base sizes change.
    engine::RectTransform& sparkles =
        AddPicture(content, "GiftSparkles", "particle_sparkle", glm::vec2(kFlareSize * 0.8f), kGiftAt);
    engine::RectTransform& burst =
        AddPicture(content, "GiftBurst", "particle_star", glm::vec2(kGiftSize * 1.4f), kGiftAt);
    // Only the burst starts switched off; the flare and the sparkles are left on and show with the
    // panel.
    burst.object().SetActive(false);
    engine::Button& gift = AddRoundButton(content, "GiftButton", "button_pink", kGiftIcon, kGiftSize, kGiftAt);
    auto& animator = gift.object().AddComponent<engine::Animator>();
    animator.controller = GiftIconAnimation();
    made.giftButton = &gift;
    engine::Button& home = AddRoundButton(content, "HomeButton", "button_blue", kHomeIcon, kLeaveButtonSize, kHomeAt);
    engine::Button& next =
        AddRoundButton(content, "NextLevelButton", "button_green", kNextIcon, kLeaveButtonSize, kNextAt);
    // No click is connected to home or next here. Both go to the bar and back to the caller, which
    // can attach what leaving means in its own game.
    made.homeButton = &home;
    made.nextLevelButton = &next;
    engine::RectTransform& collected =
        AddPicture(content, "CollectedGift", kGiftIcon, glm::vec2(kCollectedSize), kCollectedAt);
    // The offset comes to 36 right and 27 down, which puts the checkmark over the lower right of
    // the 90-unit icon.
    engine::RectTransform& check =
        AddPicture(collected, "Checkmark", "icon_yes", kCheckSize, {kCollectedSize * 0.4f, -kCollectedSize * 0.3f});

    // The bar lives on the panel itself, while mainPanelContent is the child below it, so the
    // content can be hidden without switching off the object that runs the bar.
    auto& bar = panel.object().AddComponent<GiftProgressBar>();
    bar.animateOnGiftGained = true;
    bar.giftButton = gift;
    // Relies on AddRoundButton giving the button a child named "Face" that carries an Image.
    // Renaming that child or moving its image breaks this line, since both lookups are used
    // directly.
    bar.giftButtonImage = *gift.transform().Find("Face")->object().GetComponent<engine::Image>();
    bar.homeButton = home;
    bar.nextLevelButton = next;
    bar.giftGainedTrackersToUpdate.emplace_back(&tracker);
    bar.giftButtonMoveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
    // The flight ends at the room button, where the badge counts the gift.
    bar.giftButtonMoveTarget = roomButton.object();
    bar.giftButtonGO = gift.object();
    bar.collectedGiftIconGO = collected.object();
    bar.giftCheckmark = check;
    bar.mainPanelContent = content.object();
    bar.flare = flare.object();
    bar.giftLoopParticles = sparkles.object();
    bar.giftGainedExplosionParticles = burst.object();
    bar.giftAnimation = animator;
    // The lambda holds a plain reference to the bar, so the bar must be alive whenever the gift is
    // pressed. The button sits inside the panel that carries the bar, which keeps the two
    // together.
    gift.onClick.Connect(engine::Ref<GiftProgressBar>(&bar), [&bar] { bar.OnGiftButtonPressed(); });
    panel.object().SetActive(false);
    made.bar = &bar;
    return made;
}

}  // namespace scenes::prefabs
