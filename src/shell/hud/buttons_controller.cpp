/*
 * Decides which HUD buttons a room scene shows. Start notes the active room, sets the level
 * thresholds and runs the visibility methods, which work from room level, tutorial progress and
 * built rooms and can be run again when these change. The wardrobe button may take a longer path:
 * a routine waits for the daily bonus to be out of the way, opens the panel and hands over to
 * StartDressUpIntroduction.
 */
#include "shell/hud/buttons_controller.hpp"

#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/hint_hand.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/ui/pulsate.hpp"

namespace {
void Show(const engine::Ref<engine::Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// For references to a component, such as a Button: switches the object that carries it. An unset
// reference is skipped.
template <class T>
void ShowOwner(const engine::Ref<T>& part, bool shown) {
    if (part) part->object().SetActive(shown);
}
}  // namespace

void ButtonsController::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
}

void ButtonsController::Start() {
    catsRoomActive = ScenesManagement::IsActiveScene(RoomsEnum::CatsRoom);
    horsesRoomActive = ScenesManagement::IsActiveScene(RoomsEnum::HorsesRoom);
    bearsRoomActive = ScenesManagement::IsActiveScene(RoomsEnum::BearsRoom);
    minLevelForDressUp = CATS_MIN_LEVEL_FOR_DRESS_UP;
    // Gives 0 in the horses and bears rooms, whose constants are equal, and 5 elsewhere.
    minLevelForMap = horsesRoomActive || bearsRoomActive ? HORSES_MIN_LEVEL_FOR_MAP : CATS_MIN_LEVEL_FOR_MAP;
    // Has to be read before TryToEnableButtons, which may move the bears button; read later, the
    // horses button's place could be stored as its home.
    if (bearsRoomButton)
        if (auto* rect = bearsRoomButton->GetComponent<engine::RectTransform>()) bearsHome_ = rect->anchoredPosition;
    EnableArcadeHint();
    TryToEnableButtons();
}

int ButtonsController::RoomLevel() const {
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    // Without a handler the level is 0, below the thresholds of 3 and 4 used here, so the buttons
    // that depend on level stay hidden.
    return handler ? handler->GetCurrentLevel() : 0;
}

void ButtonsController::TryToEnableButtons() {
    // The horses button goes first, because the bears step reads whether it is active to choose
    // its own place.
    TryToEnableHorsesButton();
    TryToEnableBearsButton();
    EnableMapButton();
    TryToEnableDressUpButton();
    TryToEnableShopButton();
    TryToEnableArcadeButton();
}

void ButtonsController::TryToEnableHorsesButton() {
    Show(horsesRoomButton, catsRoomActive && PlayerController::IsRoomBuilt(RoomsEnum::HorsesRoom));
}

void ButtonsController::TryToEnableBearsButton() {
    bool shown = (catsRoomActive || horsesRoomActive) && PlayerController::IsRoomBuilt(RoomsEnum::BearsRoom);
    Show(bearsRoomButton, shown);
    if (!bearsRoomButton) return;
    auto* bears = bearsRoomButton->GetComponent<engine::RectTransform>();
    if (!bears) return;
    // Without a horses button in this room the bears button takes its place, so no gap is left in the row.
    bool horsesShown = horsesRoomButton && horsesRoomButton->activeSelf();
    auto* horses = horsesRoomButton ? horsesRoomButton->GetComponent<engine::RectTransform>() : nullptr;
    // In the horses room the horses button is hidden, so the bears button moves into its place. In
    // the cats room it does so only until the horses room is built; the next call then puts it
    // back at bearsHome_.
    if (shown && !horsesShown && horses) {
        bears->anchoredPosition = horses->anchoredPosition;
        bearsMoved_ = true;
    } else if (bearsMoved_) {
        bears->anchoredPosition = bearsHome_;
        bearsMoved_ = false;
    }
}

void ButtonsController::EnableMapButton() {
    Show(initialButtons, true);
}

void ButtonsController::TryToEnableDressUpButton() {
    if (RoomLevel() < minLevelForDressUp) {
        ShowOwner(dressUpButton, false);
        return;
    }
    // The routine is already waiting. Going on would start a second one or show the button before
    // its introduction.
    if (introductionDue_) return;
    if (dressUpPanel && dressUpIntroductionButton && PlayerController::IsNewPlayer() &&
        SavedStats::GetStat(DRESSUP_PANEL_SHOWN, 0) == 0) {
        // The button stays hidden until its introduction has flown it in.
        if (dressUpButton) dressUpButton->object().SetActive(false);
        introductionDue_ = true;
        StartRoutine(OpenIntroductionWhenClear());
        return;
    }
    ShowOwner(dressUpButton, true);
}

bool ButtonsController::DressUpIntroductionShown() const {
    return dressUpPanel && dressUpPanel->activeInHierarchy();
}

engine::Routine ButtonsController::OpenIntroductionWhenClear() {
    // A day's bonus opens in the first frames of the room, or once the start screen has gone: the introduction
    // waits until it has been closed, so the two never stand on top of each other.
    co_await engine::NextFrame();
    co_await engine::Until([] { return !DailyBonusController::PanelShownOrDue(); });
    introductionDue_ = false;
    if (!dressUpPanel) co_return;
    dressUpPanel->SetActive(true);
    // Recorded as soon as the panel opens, not when the animation ends, so an interrupted
    // introduction is not repeated and later calls show the button directly.
    SavedStats::SetStat(DRESSUP_PANEL_SHOWN, 1);
    StartDressUpIntroduction();
}

void ButtonsController::TryToEnableShopButton() {
    // The cats room compares tutorial progress strictly, so 4 hides the shop and 5 shows it. The
    // other rooms compare the level inclusively, so 3 is enough. Outside the three rooms it is
    // hidden.
    bool shown = catsRoomActive ? RoomHooks::TutorialProgress() > CATS_MIN_TUTORIAL_FOR_SHOP
                                : (horsesRoomActive || bearsRoomActive) && RoomLevel() >= HORSES_MIN_LEVEL_FOR_SHOP;
    ShowOwner(shopButton, shown);
}

void ButtonsController::TryToEnableArcadeButton() {
    // In the cats room the constant is compared with tutorial progress, not with the room's level:
    // 3 hides the button, 4 shows it.
    bool shown = catsRoomActive ? RoomHooks::TutorialProgress() > CATS_MIN_LEVEL_FOR_ARCADE
                                : (horsesRoomActive || bearsRoomActive) && RoomLevel() >= HORSES_MIN_LEVEL_FOR_ARCADE;
    ShowOwner(arcadeButton, shown);
}

void ButtonsController::EnableArcadeHint() {
    if (ignoreArcadeHintHand || !arcadePulsate || !arcadePulsate->object().activeInHierarchy()) return;
    arcadePulsate->StartPulsate(true);
    ShopController* shop = ShopController::instance();
    // The hand is held back only when a shop exists and a pet can be bought; the pulse runs either
    // way.
    if (arcadeHintHand && !(shop && shop->canBuyPets)) arcadeHintHand->Activate();
}

void ButtonsController::DisableArcadeHint() {
    // Does not look at ignoreArcadeHintHand, so a hint that began before the flag was set can
    // still be stopped.
    if (!arcadePulsate || !arcadePulsate->object().activeInHierarchy()) return;
    arcadePulsate->StopPulsate();
    if (arcadeHintHand) arcadeHintHand->Deactivate();
}
