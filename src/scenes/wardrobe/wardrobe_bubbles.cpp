// What the wardrobe says about an item beside the pet and over the room: the price bubble of each item, the pop-up
// that asks for a tried-on item before leaving, and the badge on the HUD's wardrobe button.
#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/wardrobe/wardrobe_parts.hpp"
#include "shell/ui/pulsate.hpp"
#include "wardrobe/dress_up_pointer.hpp"
#include "wardrobe/dressup_controller.hpp"
#include "wardrobe/dressup_notification.hpp"
#include "wardrobe/dressup_ui_controller.hpp"

namespace scenes::wardrobe {
namespace {
namespace hud = prefabs::hud;

// The bubble stands five canvas units out from its 140 by 74 buttons on every side, so the inset
// back shows as a thin rim around them.
constexpr glm::vec2 kBubbleSize{150.0f, 84.0f};
// World units per bubble canvas unit.
constexpr float kBubbleScale = 0.0056f;
// In front of the podium, so that a bubble is never hidden by the pet it speaks for.
constexpr float kBubblesForward = 0.8f;
constexpr int kBubbleOrder = 8;
constexpr glm::vec2 kBuySize{140.0f, 74.0f};
constexpr float kBuyIcon = 40.0f;
constexpr glm::vec2 kPopupSize{560.0f, 430.0f};
// The collar stand and the thumbnail share this centre. The stand is 20 units larger, so it frames
// the picture by 10 on each side.
constexpr glm::vec2 kThumbAt{0.0f, 70.0f};
constexpr float kThumbSize = 150.0f;
constexpr float kStandSize = 170.0f;
constexpr glm::vec2 kPopupPriceSize{220.0f, 64.0f};
// Shared by the coin tag and the ad tag, which take each other's place.
constexpr glm::vec2 kPopupPriceAt{0.0f, -52.0f};
constexpr float kPopupButton = 104.0f;
// Shared by the coin and ad buttons. The take-off button mirrors it across the panel's middle.
constexpr glm::vec2 kBuyAt{110.0f, -150.0f};
constexpr glm::vec2 kRemoveAt{-110.0f, -150.0f};
constexpr glm::vec2 kBadgeSize{56.0f, 56.0f};
constexpr glm::vec2 kBadgeAt{38.0f, 38.0f};
constexpr float kShaftSize = 112.0f;
const engine::Color kPriceText = engine::Color::Hex(0x7a4a12);
const engine::Color kPriceOutline = engine::Color::Hex(0xfff4d6);
const engine::Color kWhite = engine::Color::Hex(0xffffff);

// A glossy kit button with a picture and, for coins, the price beside it.
engine::Button& BuyButton(engine::RectTransform& parent, std::string name, std::string_view sprite,
                          std::string_view icon, glm::vec2 size, glm::vec2 at) {
    // The picture comes from hud::Sliced and the button is added to the same object, so callers
    // can get the RectTransform back from the returned button.
    engine::RectTransform& holder = hud::Sliced(parent, std::move(name), sprite, size, at);
    // The button is tapped through this image, so the image must take raycasts.
    holder.object().GetComponent<engine::Image>()->raycastTarget = true;
    auto& button = holder.object().AddComponent<engine::Button>();
    // Keeps the icon ten units inside the left edge: for a width of 140 its centre is at -70 + 30
    // = -40, and it spans -60 to -20.
    hud::Picture(holder, "Icon", icon, glm::vec2(kBuyIcon), glm::vec2(-size.x * 0.5f + kBuyIcon * 0.75f, 0.0f));
    return button;
}

// Builds one item's bubble as its own world-space canvas and stores in the item the references it
// needs to switch the faces. The heart, the coin button and the ad button lie on the same centre.
// Nothing here chooses between the buttons, so whoever shows the bubble must settle that first.
void Bubble(engine::Object& parent, Purchases::ClothesPurchasable& item, const RowSpec& row, float podiumX,
            std::vector<engine::Ref<DressUp::DressUpPointer>>& pointers) {
    engine::Scene& scene = parent.scene();
    engine::Canvas& canvas =
        engine::CreateCanvas(scene, "PriceBubble_" + item.object().name(), engine::CanvasMode::WorldSpace);
    canvas.worldSize = kBubbleSize;
    canvas.sortingOrder = kBubbleOrder;
    canvas.transform().SetParent(&parent.transform(), false);
    // Brings the canvas down to world size: 150 by 84 units become 0.84 by about 0.47.
    canvas.transform().SetLocalScale(glm::vec3(kBubbleScale));
    engine::RectTransform& root = engine::CreateElement(canvas, "Bubble", kBubbleSize);
    hud::Sliced(root, "Back", "panel_inset", kBubbleSize, glm::vec2(0.0f), kWhite);
    // Laid down before the buttons and smaller than either, so it is seen only when both are off.
    // The item gets no reference to it.
    hud::Picture(root, "Mine", "icon_heart", glm::vec2(52.0f), glm::vec2(0.0f));
    engine::Button& coins = BuyButton(root, "Buy", "button_green", "coin_small", kBuySize, glm::vec2(0.0f));
    engine::RectTransform& buy = *coins.object().GetComponent<engine::RectTransform>();
    hud::Label(buy, "Price", std::to_string(item.price), 34, glm::vec2(80, 50), glm::vec2(22, 0), kWhite,
               engine::Color::Hex(0x2f7a3a));
    engine::Button& ad = BuyButton(root, "BuyForAd", "button_orange", "icon_video", kBuySize, glm::vec2(0.0f));
    engine::RectTransform& adFace = *ad.object().GetComponent<engine::RectTransform>();
    hud::Picture(adFace, "Play", "icon_play", glm::vec2(kBuyIcon), glm::vec2(26, 0));
    // From here on the item holds its bubble's parts, so they must outlive any use the item makes
    // of them.
    item.priceButton = engine::Ref<engine::Object>(&coins.object());
    item.adButton = engine::Ref<engine::Object>(&ad.object());
    // The label is looked up by the name it was given above, so the two strings must stay the
    // same.
    item.priceText =
        engine::Ref<engine::Text>(buy.object().transform().Find("Price")->object().GetComponent<engine::Text>());

    // The pointer gets a fixed x and the name of the bone to follow. With the podium at x 2 and a
    // row's bubbleX of 1.5, posX is 3.5.
    auto& pointer = canvas.object().AddComponent<DressUp::DressUpPointer>();
    pointer.posX = podiumX + row.bubbleX;
    pointer.boneName = row.bone;
    item.pricePointer = engine::Ref<engine::Object>(&canvas.object());
    // This is the wardrobe controller's own list, and it is appended to without being cleared, so
    // a second run would add a second set.
    pointers.emplace_back(&pointer);
    // Every bubble starts hidden. It is switched off whole, at the canvas, so the state of the
    // faces inside is left alone.
    canvas.object().SetActive(false);
}
}  // namespace

// Needs the cells from PlaceRows, since each bubble is tied to an item that already exists, and
// its name is made from that item's object.
void PlacePricePointers(engine::Scene& scene, const WardrobeData& data, const RoomSpec& room,
                        const std::vector<std::vector<Purchases::ClothesPurchasable*>>& cells,
                        DressUp::DressupController& wardrobe, DressUp::DressupUIController& popup) {
    engine::Object& parent = scene.Create("PricePointers");
    glm::vec3 podium = Vec(room.podium);
    // The parent carries only the depth: a podium at z 2 puts the bubbles at 1.2. The podium's x
    // goes into each pointer's posX instead, so the parent's own x stays 0.
    parent.transform().SetPosition({0.0f, 0.0f, podium.z - kBubblesForward});
    // Row r of the cells takes its bone and offset from row r of the data, so both must be in the
    // same order. The shorter of the two ends the loop.
    for (std::size_t r = 0; r < cells.size() && r < data.rows.size(); ++r)
        for (Purchases::ClothesPurchasable* item : cells[r])
            Bubble(parent, *item, data.rows[r], podium.x, wardrobe.pricePointers);
    // Handed over after the loop, once the list holds every bubble. Taken earlier, the pop-up's
    // list could miss some.
    popup.dressUpPointers = wardrobe.pricePointers;
    wardrobe.pointersParent = engine::Ref<engine::Object>(&parent);
}

// Builds the window's parts and gives the pop-up's controller a reference to each one it works
// with. The coin tag and ad tag share one place, as do the two purchase buttons, and all are left
// on here, so the controller has to pick one of each pair before the window is shown.
void PlaceNotAcquiredPopup(engine::Scene& scene, DressUp::DressupUIController& popup) {
    hud::PopupWindow window =
        hud::Popup(scene, "NotAcquiredPopup", hud::kPopupOrder, "panel_pink", kPopupSize, engine::Color::Hex(0xfff2f7));
    engine::RectTransform& panel = *window.window;
    // Placed before the thumbnail so that the item's picture is drawn over it.
    engine::RectTransform& stand =
        hud::Picture(panel, "CollarStand", "wardrobe-collar-stand", glm::vec2(kStandSize), kThumbAt);
    popup.collarStand = engine::Ref<engine::Object>(&stand.object());
    engine::RectTransform& thumb = hud::Picture(panel, "Thumbnail", "clothes-1-hat", glm::vec2(kThumbSize), kThumbAt);
    popup.thumbnailImage = engine::Ref<engine::Image>(thumb.object().GetComponent<engine::Image>());

    engine::RectTransform& tag =
        hud::Sliced(panel, "PriceTag", "panel_inset", kPopupPriceSize, kPopupPriceAt, engine::Color::Hex(0xfff6dc));
    hud::Picture(tag, "Coin", "coin_small", glm::vec2(44.0f), glm::vec2(-70.0f, 0.0f));
    popup.tagPriceText = engine::Ref<engine::Text>(
        &hud::Label(tag, "Price", "0", 40, glm::vec2(130, 56), glm::vec2(24, 0), kPriceText, kPriceOutline));
    popup.priceTag = engine::Ref<engine::Object>(&tag.object());
    engine::RectTransform& adTag =
        hud::Sliced(panel, "AdTag", "panel_inset", kPopupPriceSize, kPopupPriceAt, engine::Color::Hex(0xfff6dc));
    hud::Picture(adTag, "Video", "icon_video", glm::vec2(52.0f), glm::vec2(0.0f));
    popup.watchAdTag = engine::Ref<engine::Object>(&adTag.object());

    // Each handler below holds this Ref and tests it before the call, so a tap does nothing once
    // the controller is gone.
    engine::Ref<DressUp::DressupUIController> self(&popup);
    engine::Button& buy =
        hud::RoundButton(panel, "BuyLocked", "button_green", "icon_coins", kPopupButton, glm::vec2(0.5f), kBuyAt);
    buy.onClick.Connect(self, [self] {
        if (self) self->OnPurchaseButtonPressed();
    });
    popup.buyButton = engine::Ref<engine::Object>(&buy.object());
    // Both fields point at the one label on the tag, as the buy button has no price of its own.
    // Writing through either changes the same text.
    popup.priceText = popup.tagPriceText;
    // Calls the same handler as the coin button and passes nothing to tell them apart, so the
    // controller must know from the item how it is paid for.
    engine::Button& watch = hud::RoundButton(panel, "WatchAdForLocked", "button_orange", "icon_video", kPopupButton,
                                             glm::vec2(0.5f), kBuyAt);
    watch.onClick.Connect(self, [self] {
        if (self) self->OnPurchaseButtonPressed();
    });
    popup.watchAdButton = engine::Ref<engine::Object>(&watch.object());
    engine::Button& remove =
        hud::RoundButton(panel, "TakeOffLocked", "button_red", "icon_no", kPopupButton, glm::vec2(0.5f), kRemoveAt);
    remove.onClick.Connect(self, [self] {
        if (self) self->OnRemoveClothesButtonPressed();
    });
    popup.notAcquiredItemsPopup = engine::Ref<engine::Object>(&panel.object());
}

// Run this after the HUD, the cells, the daily bonus and the gift handlers are in the scene,
// because it links only what it finds at that moment.
void PlaceBadge(engine::Scene& scene, const std::vector<std::vector<Purchases::ClothesPurchasable*>>& cells) {
    engine::Object* button = scene.Find("WardrobeButton", true);
    // Without the HUD's button no badge is made, and the items, the bonus and the handlers keep
    // whatever notification reference they had.
    if (!button) return;
    engine::RectTransform* face = button->GetComponent<engine::RectTransform>();
    if (!face) return;
    engine::RectTransform& badge = engine::CreateElement(*face, "DressupBadge", kBadgeSize, kBadgeAt);
    // Twice the badge's side and placed before the icon, so it shows as a glow around and behind
    // it. Only the icon pulsates.
    engine::RectTransform& shaft =
        hud::Picture(badge, "LightShaft", "wardrobe-light-shaft", glm::vec2(kShaftSize), glm::vec2(0.0f));
    engine::RectTransform& icon = hud::Picture(badge, "Icon", "badge_new", kBadgeSize, glm::vec2(0.0f));
    icon.object().AddComponent<Pulsate>();
    auto& notification = badge.object().AddComponent<DressUp::DressupNotification>();
    notification.lightShaftRect = engine::Ref<engine::RectTransform>(&shaft);
    notification.iconRect = engine::Ref<engine::RectTransform>(&icon);
    // The link runs both ways: the badge lists each item, and each item can reach the badge when
    // its own state changes.
    for (const auto& row : cells)
        for (Purchases::ClothesPurchasable* item : row) {
            notification.clothesPurchasable.emplace_back(item);
            item->dressupNotification = engine::Ref<DressUp::DressupNotification>(&notification);
        }
    // The daily bonus and the rooms' gifts refresh the badge when they bring clothes.
    engine::Ref<DressUp::DressupNotification> badgeRef(&notification);
    // An object is asked for one daily bonus but for all of its gift handlers, as it may carry
    // several.
    for (const auto& held : scene.objects()) {
        if (auto* bonus = held->GetComponent<DailyBonusController>()) bonus->dressupBtnNotification = badgeRef;
        for (auto* handler : held->GetComponents<GiftBoxProgressHandler>())
            handler->dressupBtnNotification = badgeRef;
    }
}

}  // namespace scenes::wardrobe
