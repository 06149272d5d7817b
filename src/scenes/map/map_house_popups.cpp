// A house's two pop-ups. The buy pop-up shows the house and a slot for every pet it needs, filled with the player's
// pets (an empty slot shows a missing pet), and the price on the buy button, greyed and locked while pets are
// missing; a press on a locked button makes the missing slots and the lock pulse. The skip pop-up shows the site now
// and as it will be after one ad, each with its timer, and the button that plays the ad.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "map/room_handler.hpp"
#include "map/room_lock_controller.hpp"
#include "map/room_purchasable.hpp"
#include "scenes/map/map_house_parts.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/pet_ui_parts.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/ui/pulsate.hpp"

#include <array>

namespace scenes::map {
namespace {
namespace hud = prefabs::hud;

const engine::Color kBuyTint = engine::Color::Hex(0xfff4d6);
const engine::Color kSkipTint = engine::Color::Hex(0xe6f4ff);
const engine::Color kPriceColour = engine::Color::White();
const engine::Color kPriceOutline = engine::Color::Hex(0x2f7d3a);
// Alpha zero keeps the outline invisible at first. Its colour and width are already set, so
// raising the alpha is enough to show it.
const engine::Color kMissingOutline = engine::Color::Hex(0xff5a8a).WithAlpha(0.0f);
constexpr float kMissingOutlineWidth = 6.0f;
constexpr glm::vec2 kBuyWindow{900.0f, 560.0f};
constexpr glm::vec2 kHousePicture{300.0f, 300.0f};
constexpr glm::vec2 kHouseAt{-250.0f, 40.0f};
// Four columns take 4 * 100 + 3 * 12 = 436 of the 440 units, and two rows take 2 * 110 + 14 = 234
// of the 260. A third row would need 358, so a house that needs more than eight pets calls for a
// larger grid or smaller slots.
constexpr glm::vec2 kGrid{440.0f, 260.0f};
// The centres of the grid and the house picture are 160 + 250 = 410 units apart. Their half
// widths, 220 and 150, use 370 of that and leave a gap of 40.
constexpr glm::vec2 kGridAt{160.0f, 60.0f};
constexpr glm::vec2 kSlot{100.0f, 110.0f};
constexpr glm::vec2 kSlotSpacing{12.0f, 14.0f};
constexpr int kSlotColumns = 4;
constexpr glm::vec2 kSlotPet{96.0f, 100.0f};
constexpr glm::vec2 kSlotCheck{40.0f, 40.0f};
// The check mark hangs a little over the slot's corner: 34 + 20 = 54 against a half width of 50,
// and 38 + 20 = 58 against a half height of 55.
constexpr glm::vec2 kSlotCheckAt{34.0f, -38.0f};
constexpr glm::vec2 kBuyButton{260.0f, 104.0f};
constexpr glm::vec2 kBuyButtonAt{0.0f, -190.0f};
constexpr glm::vec2 kCoin{64.0f, 64.0f};
constexpr float kCoinX = -70.0f;
constexpr glm::vec2 kPrice{150.0f, 80.0f};
// The coin spans -102 to -38 and the price box -39 to 111, so the two meet inside the button's
// half width of 130. A wider price box would run under the coin.
constexpr float kPriceX = 36.0f;
constexpr float kPriceSize = 48.0f;
constexpr glm::vec2 kLock{84.0f, 84.0f};
constexpr glm::vec2 kLockAt{120.0f, 36.0f};
// The slots' pet rigs: one per species. A cradle's floor shadow lives on another atlas and stays out of the slot.
constexpr std::array kPetRigs{"cat", "horse", "bear"};

constexpr glm::vec2 kSkipWindow{760.0f, 470.0f};
// Each picture's inner edge lies at 190 - 115 = 75 and the arrow reaches 48 from the middle, which
// leaves 27 units free on either side of it.
constexpr float kSideX = 190.0f;
constexpr float kPictureY = 55.0f;
constexpr glm::vec2 kSitePicture{230.0f, 230.0f};
constexpr glm::vec2 kArrow{96.0f, 96.0f};
constexpr float kBarY = -100.0f;
constexpr glm::vec2 kSkipButton{240.0f, 104.0f};
constexpr float kSkipY = -190.0f;
constexpr glm::vec2 kSkipIcon{70.0f, 70.0f};

// Slicing keeps the corners undistorted while the middle stretches, so one sprite serves elements
// of different sizes. The shared corner scale keeps the cards and buttons made here alike. The
// image is returned because the buy button's face is needed again by the lock controller.
engine::Image& Face(engine::RectTransform& element, const char* sprite) {
    auto& face = element.object().AddComponent<engine::Image>();
    face.sprite = engine::Sprites::Find(sprite);
    face.type = engine::ImageType::Sliced;
    face.pixelsPerUnitMultiplier = prefabs::pet_ui::kKitCornerScale;
    return face;
}

// Adds an interface skeleton and a controller that refers to it. The skin and animation are only
// starting values, and the returned controller is how a caller can change them later; callers that
// show a fixed picture drop it.
AnimationsControllerUI& UiSkeleton(engine::RectTransform& parent, std::string name, const char* rig, glm::vec2 size,
                                   glm::vec2 at, std::string skin, std::string animation) {
    engine::RectTransform& element = engine::CreateElement(parent, std::move(name), size, at);
    auto& graphic = element.object().AddComponent<engine::SkeletonGraphic>(rig);
    graphic.initialSkin = std::move(skin);
    graphic.initialAnimation = std::move(animation);
    // The figure is only a picture, so it must not take taps meant for what lies around or under
    // it.
    graphic.raycastTarget = false;
    auto& control = element.object().AddComponent<AnimationsControllerUI>();
    control.skeletonGraphic = graphic;
    return control;
}

// One slot of the grid: a card with a missing pet, or a pet or a cradle with a check mark once filled.
engine::Object& SlotTemplate(engine::RectTransform& window) {
    // The template hangs on the window and not on the grid, so the grid's layout doesn't count it
    // as a cell.
    engine::RectTransform& slot = engine::CreateElement(window, "SlotTemplate", kSlot);
    Face(slot, "card");
    auto& element = slot.object().AddComponent<RoomLockGridElement>();
    engine::RectTransform& missing = hud::Picture(slot, "MissingPet", "map_missing_pet", kSlotPet * 0.8f, glm::vec2(0));
    // The pointer is used without a check, so hud::Picture has to return an element that carries
    // an Image.
    auto* picture = missing.object().GetComponent<engine::Image>();
    picture->material = {engine::MaterialKind::Outline, kMissingOutline, kMissingOutlineWidth};
    element.lockedPetVisual = engine::Ref<engine::Object>(missing.object());
    for (const char* rig : kPetRigs) {
        // The pets are stacked at the slot's centre and listed in the order of kPetRigs, so index
        // 1 is the horse. Nothing here picks one of them; that is left to the slot's element. The
        // same idle animation is asked of each rig, so a new species needs one of that name.
        AnimationsControllerUI& pet =
            UiSkeleton(slot, std::string(rig) + "Pet", rig, kSlotPet, glm::vec2(0.0f), "", "adult00idle1");
        element.petsAnimControllers.emplace_back(pet);
    }
    AnimationsControllerUI& cradle =
        UiSkeleton(slot, "Cradle", "cradle", kSlotPet, glm::vec2(0.0f), "tigerCat", "idle");
    // Cradles have a list of their own, apart from the pets, here with a single entry.
    element.cradlesAnimControllers.emplace_back(cradle);
    engine::RectTransform& check = hud::Picture(slot, "Check", "map_check", kSlotCheck, kSlotCheckAt);
    element.checkMarkVisual = engine::Ref<engine::Object>(check.object());
    slot.object().SetActive(false);
    return slot.object();
}

// Builds the button and hands its parts to the lock controller, so the controller must exist
// before this is called.
void PlaceBuyButton(hud::PopupWindow& popup, RoomHandler& house, RoomLockController& lock) {
    engine::RectTransform& holder = engine::CreateElement(*popup.window, "BuyButton", kBuyButton, kBuyButtonAt);
    engine::Image& face = Face(holder, "button_green");
    auto& button = holder.object().AddComponent<engine::Button>();
    engine::RectTransform& coin = hud::Picture(holder, "Coin", "coin", kCoin, {kCoinX, 0.0f});
    engine::Text& price =
        hud::Label(holder, "Price", "0", kPriceSize, kPrice, {kPriceX, 0.0f}, kPriceColour, kPriceOutline);
    engine::RectTransform& padlock = hud::Picture(holder, "BuyLock", "icon_lock", kLock, kLockAt);
    lock.buyButtonImage = engine::Ref<engine::Image>(face);
    lock.coinImage = engine::Ref<engine::Image>(coin.object().GetComponent<engine::Image>());
    lock.buyButtonLockImage = engine::Ref<engine::Image>(padlock.object().GetComponent<engine::Image>());
    lock.priceText = engine::Ref<engine::Text>(price);
    lock.grayscaleMaterial = {engine::MaterialKind::Greyscale};
    lock.priceTextGrayMaterial = {engine::MaterialKind::Greyscale};
    // The purchasable and the lock controller share one price label. The house must already have
    // its purchasable at this point, as PlaceHouse ensures; otherwise the check skips the link
    // without a word.
    if (house.roomPurchasable) house.roomPurchasable->priceText = engine::Ref<engine::Text>(price);
    // The click handler outlives this call, so it captures copies of these Refs instead of the
    // local references, and tests each one before using it.
    engine::Ref<RoomHandler> held(house);
    engine::Ref<RoomLockController> controller(lock);
    engine::Ref<PopupPanel> panel(popup.panel);
    button.onClick.Connect(engine::Ref<engine::Button>(button), [held, controller, panel] {
        // Runs on every press, before the purchase is tried; whether the button is locked is not
        // tested here.
        if (controller) controller->AnimateLockedElements();
        if (!held) return;
        held->TryToPurchaseRoom();
        // The flag is read straight after the attempt, so a purchase that leaves the room locked
        // keeps the window open.
        if (held->isRoomUnlocked && panel) panel->CloseWithScale();
    });
}
}  // namespace

void PlaceBuyPopup(engine::Scene& scene, RoomHandler& house, const HouseSpec& spec) {
    hud::PopupWindow popup =
        hud::Popup(scene, HouseName(spec) + "BuyPopup", hud::kPopupOrder, "panel_mint", kBuyWindow, kBuyTint);
    hud::CloseButton(popup);
    engine::RectTransform& window = *popup.window;
    // The stem and the suffix make the finished house's skin: "horses" gives "horsesHouse".
    UiSkeleton(window, "House", "house", kHousePicture, kHouseAt, std::string(spec.skinStem) + "House", "idle");
    engine::RectTransform& grid = engine::CreateElement(window, "Grid", kGrid, kGridAt);
    auto& layout = grid.object().AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = kSlot;
    layout.spacing = kSlotSpacing;
    // The column count is fixed and the rows follow from the number of slots: six pets fill one
    // row of four and one of two.
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = kSlotColumns;
    layout.childAlignment = engine::ChildAlignment::MiddleCenter;
    // The controller sits on the window object, the same one the house receives as its buy pop-up
    // below.
    auto& lock = window.object().AddComponent<RoomLockController>();
    lock.roomHandler = house;
    lock.gridElementPrefab = engine::Ref<engine::Object>(SlotTemplate(window));
    lock.gridContainer = engine::Ref<engine::Object>(grid.object());
    PlaceBuyButton(popup, house, lock);
    house.buyPopup = engine::Ref<engine::Object>(window.object());
}

void PlaceSkipPopup(engine::Scene& scene, RoomHandler& house, const HouseSpec& spec) {
    hud::PopupWindow popup =
        hud::Popup(scene, HouseName(spec) + "SkipPopup", hud::kPopupOrder, "panel_mint", kSkipWindow, kSkipTint);
    hud::CloseButton(popup);
    engine::RectTransform& window = *popup.window;
    // Both pictures start from this building-site skin, "horsesConstruction" for the horses.
    std::string site = std::string(spec.skinStem) + RoomHandler::CONSTRUCTION_SKIN_WORD;
    UiSkeleton(window, "BuildingNow", "house", kSitePicture, {-kSideX, kPictureY}, site, "building");
    prefabs::pet_ui::TimerBar now = prefabs::pet_ui::Bar(window, "Now", "bar_fill_yellow", {-kSideX, kBarY});
    hud::Picture(window, "Arrow", "icon_arrow_right", kArrow, {0.0f, kPictureY});
    engine::RectTransform& after =
        engine::CreateElement(window, RoomHandler::AFTER_PICTURE_PARENT, kSitePicture, {kSideX, kPictureY});
    UiSkeleton(after, "BuildingAfterHouse", "house", kSitePicture, glm::vec2(0.0f), site, "building");
    prefabs::pet_ui::TimerBar later = prefabs::pet_ui::Bar(window, "After", "bar_fill_green", {kSideX, kBarY});

    engine::RectTransform& holder = engine::CreateElement(window, "SkipButton", kSkipButton, {0.0f, kSkipY});
    Face(holder, "button_green");
    // No click handler is connected here; the button is handed to the house at the end of the
    // function.
    auto& skip = holder.object().AddComponent<engine::Button>();
    hud::Picture(holder, "Skip", "icon_skip", kSkipIcon, {-50.0f, 0.0f});
    hud::Picture(holder, "Icon", "icon_video", kSkipIcon, {52.0f, 0.0f});
    holder.object().AddComponent<Pulsate>().autoStart = true;

    house.skipTimePopup = engine::Ref<engine::Object>(window.object());
    // "Before" takes the left, yellow bar and "after" the right, green one. Fill and text must
    // come from the same bar, or a timer's number and its length would belong to different times.
    house.skipTimeBarBeforeImage = engine::Ref<engine::Image>(now.fill);
    house.skipTimeBarAfterImage = engine::Ref<engine::Image>(later.fill);
    house.skipTimeBeforeText = engine::Ref<engine::Text>(now.text);
    house.skipTimeAfterText = engine::Ref<engine::Text>(later.text);
    house.skipTimeButton = engine::Ref<engine::Button>(skip);
}

}  // namespace scenes::map
