#include "scenes/prefabs/hud.hpp"

#include "economy/awards/award_reveal_effect.hpp"
#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/minigames_popup/mini_games_pop_up_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "map/map_notifications.hpp"
#include "pets/breed.hpp"
#include "pets/pet_hatched_event_notification.hpp"
#include "rooms/hint_hand.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/pulsate.hpp"
#include "wardrobe/dressup_controller.hpp"

namespace scenes::prefabs {
namespace {
using hud::kButtonSize;
// Buttons stand this far from the screen's edges (their centres), and one button's height apart in a column.
constexpr float kEdge = 76.0f;
constexpr float kStep = 124.0f;
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
// The arcade's pulse starts after a moment in the room, and its hand points from the left of the button.
constexpr float kArcadePulseDelay = 1.5f;
constexpr glm::vec2 kHandSize{78.0f, 99.0f};
constexpr glm::vec2 kHandAt{-60.0f, 4.0f};
constexpr float kHandTurn = 290.0f;
// A room button's hatch badge sits on its upper right rim.
constexpr float kHatchBadge = 38.0f;
constexpr glm::vec2 kHatchBadgeAt{40.0f, 40.0f};
constexpr glm::vec2 kNewBadgeSize{56.0f, 56.0f};
constexpr glm::vec2 kNewBadgeAt{-40.0f, 40.0f};
constexpr float kReadyMarkSize = 28.0f;

// Starts the scene when this build has it; otherwise the tap does nothing.
void LoadIfPresent(engine::Button& button, Scenes scene) {
    button.onClick.Connect(engine::Ref<engine::Button>(&button), [scene] {
        if (!engine::Engine::Current().HasScene(SceneName(scene))) return;
        if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(scene, true);
    });
}

// Tells on a room's button that one of its eggs is ready, once that room is built. The badge is named for the room,
// never for a breed, since its own name keys a stat that is read before the breed's.
void PlaceHatchBadge(engine::Button& button, std::string name, RoomsEnum room, Pet::Species species) {
    engine::RectTransform& badge = hud::Picture(*button.object().GetComponent<engine::RectTransform>(), std::move(name),
                                                "badge_hatch", glm::vec2(kHatchBadge), kHatchBadgeAt);
    badge.object().AddComponent<Pulsate>().autoStart = true;
    auto& notification = badge.object().AddComponent<PetHatchedEventNotification>();
    for (Pet::Breed breed : Pet::AllBreeds())
        if (Pet::SpeciesOf(breed) == species) notification.breeds.push_back(breed);
    notification.species = species;
    notification.roomHasToBeBuiltFirst = true;
    notification.roomNeeded = room;
}

// The map button pulses with a "new" badge until the player has been to the map, and a second badge tells that a
// bought house has finished building while the player was away from the map.
void PlaceMapBadges(engine::Button& map) {
    auto& button = *map.object().GetComponent<engine::RectTransform>();
    auto& pulse = map.object().AddComponent<Pulsate>();
    engine::RectTransform& unlocked = hud::Picture(button, "MapUnlockedBadge", "badge_new", kNewBadgeSize, kNewBadgeAt);
    unlocked.object().AddComponent<MapUnlockedNotification>().mapBtnPulsate = engine::Ref<Pulsate>(&pulse);
    engine::RectTransform& ready =
        hud::Picture(button, "HouseReadyBadge", "badge_dot", glm::vec2(kHatchBadge), kHatchBadgeAt);
    hud::Label(ready, "Mark", "!", kReadyMarkSize, glm::vec2(kHatchBadge), glm::vec2(0.0f), engine::Color::White(),
               engine::Color::Hex(0xb23e70));
    ready.object().AddComponent<Pulsate>().autoStart = true;
    ready.object().AddComponent<RoomBuiltEventNotification>().rooms = {RoomsEnum::CatsRoom, RoomsEnum::HorsesRoom,
                                                                       RoomsEnum::BearsRoom};
}

void PlaceButtons(engine::Scene& scene, ButtonsController& buttons, RoomsEnum room) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "HudCanvas");
    canvas.sortingOrder = hud::kHudOrder;
    engine::RectTransform& root = engine::CreateElement(canvas, "Hud", glm::vec2(0.0f));
    root.Stretch();

    engine::RectTransform& group = engine::CreateElement(root, "InitialButtons", glm::vec2(0.0f));
    group.Stretch();
    engine::Button& map =
        hud::RoundButton(group, "MapButton", "button_blue", "icon_map", kButtonSize, kTopLeft, {kEdge, -kEdge});
    LoadIfPresent(map, Scenes::MainMap);
    PlaceMapBadges(map);
    buttons.initialButtons = engine::Ref<engine::Object>(&group.object());

    engine::Button& horses = hud::RoundButton(root, "HorsesRoomButton", "button_yellow", "icon_horse_head", kButtonSize,
                                              kTopLeft, {kEdge, -kEdge - kStep});
    LoadIfPresent(horses, Scenes::HorsesRoom);
    buttons.horsesRoomButton = engine::Ref<engine::Object>(&horses.object());
    if (room != RoomsEnum::HorsesRoom)
        PlaceHatchBadge(horses, "HorsesRoomHatchBadge", RoomsEnum::HorsesRoom, Pet::Species::horse);
    engine::Button& bears = hud::RoundButton(root, "BearsRoomButton", "button_purple", "icon_bear_head", kButtonSize,
                                             kTopLeft, {kEdge, -kEdge - 2 * kStep});
    LoadIfPresent(bears, Scenes::BearsRoom);
    buttons.bearsRoomButton = engine::Ref<engine::Object>(&bears.object());
    if (room != RoomsEnum::BearsRoom)
        PlaceHatchBadge(bears, "BearsRoomHatchBadge", RoomsEnum::BearsRoom, Pet::Species::bear);

    // The wallet's prefab brings the shop's button beside the coin counter; a scene without one gets it here.
    engine::Object* found = scene.Find("ShopButton");
    engine::Button* shop = found ? found->GetComponent<engine::Button>() : nullptr;
    if (!shop) {
        shop = &hud::RoundButton(root, "ShopButton", "button_green", "icon_shop", kButtonSize, kBottomRight,
                                 {-kEdge, kEdge + kStep});
        shop->onClick.Connect(engine::Ref<engine::Button>(shop), [] {
            if (ShopController* shopController = ShopController::instance()) shopController->OpenShopPanel();
        });
    }
    buttons.shopButton = engine::Ref<engine::Button>(shop);

    engine::Button& arcadeButton = hud::RoundButton(root, "ArcadeButton", "button_orange", "icon_minigames",
                                                    kButtonSize, kBottomRight, {-kEdge, kEdge});
    auto& arcadePulse = arcadeButton.object().AddComponent<Pulsate>();
    arcadePulse.delay = kArcadePulseDelay;
    buttons.arcadeButton = engine::Ref<engine::Button>(&arcadeButton);
    buttons.arcadePulsate = engine::Ref<Pulsate>(&arcadePulse);
    engine::RectTransform& hand = hud::Picture(root, "ArcadeHintHand", "hint_hand", kHandSize, glm::vec2(0.0f));
    hand.transform().SetParent(&arcadeButton.transform(), false);
    hand.pivot = {0.233f, 0.918f};
    hand.anchoredPosition = kHandAt;
    hand.transform().SetLocalEulerAngles({0.0f, 0.0f, kHandTurn});
    auto& hint = hand.object().AddComponent<HintHand>();
    hand.object().SetActive(false);
    buttons.arcadeHintHand = engine::Ref<HintHand>(&hint);
    // The pop-up refreshes its locks and tabs as it opens.
    arcadeButton.onClick.Connect(engine::Ref<engine::Button>(&arcadeButton), [] {
        if (PanelsController* panels = PanelsController::instance()) {
            panels->OnGameviewBlockingPanelOpen();
            panels->SetMiniGamesPanel(true);
        }
    });

    // The wardrobe button draws on a canvas of its own, raised over its introduction while that runs.
    engine::Canvas& wardrobeCanvas = engine::CreateCanvas(scene, "WardrobeButtonCanvas");
    wardrobeCanvas.sortingOrder = hud::kHudOrder;
    engine::RectTransform& wardrobeRoot = engine::CreateElement(wardrobeCanvas, "WardrobeRoot", glm::vec2(0.0f));
    wardrobeRoot.Stretch();
    engine::Button& wardrobe = hud::RoundButton(wardrobeRoot, "WardrobeButton", "button_pink", "icon_wardrobe",
                                                kButtonSize, kBottomLeft, {kEdge, kEdge});
    wardrobe.onClick.Connect(engine::Ref<engine::Button>(&wardrobe), [] {
        if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance()) wardrobe->PrepareDressUp();
    });
    buttons.dressUpButton = engine::Ref<engine::Button>(&wardrobe);
    buttons.dressUpPulsate = engine::Ref<Pulsate>(&wardrobe.object().AddComponent<Pulsate>());
    buttons.dressUpButtonCanvas = engine::Ref<engine::Canvas>(&wardrobeCanvas);
    buttons.dressUpButtonSortingOrder = hud::kHudOrder;
    buttons.dressUpButtonOverrideOrder = hud::kRaisedButtonOrder;
}

}  // namespace

RoomHud PlaceRoomHud(engine::Scene& scene, RoomsEnum room) {
    AddSceneClips(scene, {"Click", DailyBonusController::COLLECT_SOUND, AwardRevealEffect::REVEAL_SOUND});
    RoomHud hud;
    engine::Object& holder = scene.Create("ButtonsController");
    holder.SetActive(false);
    hud.buttons = &holder.AddComponent<ButtonsController>();

    hud::Arcade arcade = hud::PlaceArcade(scene, room);
    hud.miniGames = arcade.controller;
    PlaceButtons(scene, *hud.buttons, room);
    hud::PopupWindow introduction = hud::PlaceWardrobeIntroduction(scene, *hud.buttons);
    hud::PopupWindow daily =
        hud::Popup(scene, "DailyBonus", hud::kPopupOrder, "panel_purple", {900, 520}, engine::Color::Hex(0xf6f0ff));
    hud.dailyBonus = &hud::PlaceDailyBonus(scene, daily);

    // The panels' controller wakes last, so that it finds every pop-up in its list.
    engine::Object& panelsHolder = scene.Create("PanelsController");
    panelsHolder.SetActive(false);
    hud.panels = &panelsHolder.AddComponent<PanelsController>();
    for (PopupPanel* popup : {daily.panel, arcade.popup.panel, introduction.panel}) {
        hud.panels->panels.emplace_back(&popup->object());
        // Whatever the player holds in the room is let go when a panel covers it.
        popup->onStartOpenEvent.Connect(engine::Ref<PopupPanel>(popup), [] {
            if (PanelsController* panels = PanelsController::instance()) panels->OnGameviewBlockingPanelOpen();
        });
    }
    hud.panels->miniGamesPanel = engine::Ref<engine::Object>(&arcade.popup.panel->object());
    panelsHolder.SetActive(true);
    holder.SetActive(true);
    return hud;
}

}  // namespace scenes::prefabs
