// The coin shop of a room: a panel of cards, one per breed of the room (see the cards), and the shop button beside the
// counter that opens it.
#include "economy/player_controller.hpp"
#include "economy/purchases/pet_purchasable.hpp"
#include "economy/shop/notification.hpp"
#include "economy/shop/purchased_pet_visual.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/shop_cards.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/hud/popup_panel.hpp"

namespace scenes::prefabs {
namespace {
constexpr glm::vec2 kWindow{800.0f, 580.0f};
constexpr int kColumns = 3;
constexpr glm::vec2 kCardGap{22.0f, 18.0f};
// The upper edge of the first row, measured from the window's centre.
constexpr float kCardsTop = 190.0f;
constexpr float kTitleIcon = 96.0f;
constexpr glm::vec2 kTitleAt{0.0f, 262.0f};
constexpr float kShopButton = 104.0f;
// Beside the counter, to its left: the coins and what they buy sit together.
constexpr glm::vec2 kShopButtonAt{-374.0f, -60.0f};
const engine::Color kWindowTint = engine::Color::Hex(0xfff0f6);
}  // namespace

// The wallet has to exist already, since the shop button goes on its screen and the badges into
// its list. The breeds fill the rows from left to right in the order given.
ShopParts BuildShop(engine::Scene& scene, const WalletParts& walletParts, std::span<const Pet::Breed> breeds) {
    PlayerController& wallet = walletParts.wallet;
    engine::Object& holder = scene.Create("Shop");
    // Inactive while it is being filled, so that the controllers wake with their panel, pets and
    // previews in place.
    holder.SetActive(false);
    auto& shop = holder.AddComponent<ShopController>();
    auto& previews = holder.AddComponent<PurchasedPetsVisualsController>();

    hud::PopupWindow popup = hud::Popup(scene, "ShopPanel", kShopCanvasOrder, "panel_pink", kWindow, kWindowTint);
    engine::RectTransform& window = *popup.window;
    AddRoundButtonFace(window, "Title", "button_orange", "icon_shop", kTitleIcon, kTitleAt);
    engine::Object& panel = window.object();
    shop.petsShopPanel = engine::Ref<engine::Object>(&panel);

    // Gathers the badge of each card on sale and then the shop button's, to be handed to the
    // wallet together at the end.
    std::vector<Notification*> badges;
    glm::vec2 step = shop_cards::kCard + kCardGap;
    for (std::size_t i = 0; i < breeds.size(); ++i) {
        int column = static_cast<int>(i) % kColumns;
        int row = static_cast<int>(i) / kColumns;
        // One step is 250 by 240. Three columns are centred at -250, 0 and 250; the first row is
        // centred at 190 - 111 = 79 and the second at -161, whose cards end at -272, inside the
        // window's lower edge at -290. A third row would be centred at -401, outside the window,
        // so six breeds are the most that fit.
        glm::vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * step.x,
                     kCardsTop - shop_cards::kCard.y / 2 - static_cast<float>(row) * step.y};
        shop_cards::Card card = shop_cards::BuildCard(window, breeds[i], at);
        previews.purchasedPetVisuals.emplace_back(&card.visual);
        // These breeds get the mark at once and no purchasable, so they are missing from the
        // shop's pets and from the badges. Their preview was registered above all the same, so it
        // is handled like the others.
        bool ownedFromStart =
            breeds[i] == Pet::Breed::tigerCat || breeds[i] == Pet::Breed::zebraHorse || Pet::IsSpecialBreed(breeds[i]);
        if (ownedFromStart) {
            shop_cards::OwnedMark(card.rect, true);
            continue;
        }
        shop.pets.emplace_back(&shop_cards::SellOnCard(card, breeds[i], panel, badges));
    }

    shop.petsShopCloseButton = engine::Ref<engine::Object>(&hud::CloseButton(popup).object());

    // The shop button, beside the counter, with a badge that the first look into the shop puts out for this run.
    engine::Button& button = hud::RoundButton(walletParts.screen, "ShopButton", "button_orange", "icon_shop",
                                              kShopButton, glm::vec2(1.0f), kShopButtonAt);
    engine::RectTransform& buttonRect = *button.object().GetComponent<engine::RectTransform>();
    Notification& shopBadge = shop_cards::Badge(buttonRect, glm::vec2(kShopButton * 0.36f), false);
    // Has to follow the loop over the breeds, because it copies the finished list of pets: the
    // button's badge stands for everything on sale.
    for (const engine::Ref<PetPurchasable>& pet : shop.pets)
        shopBadge.purchasables.emplace_back(pet.get());
    badges.push_back(&shopBadge);
    engine::Object& gathererObject = buttonRect.object().CreateChild("BadgeGatherer");
    auto& gatherer = gathererObject.AddComponent<ShopButtonNotification>();
    engine::Ref<ShopController> shopRef(&shop);
    engine::Ref<ShopButtonNotification> gathererRef(&gatherer);
    engine::Ref<Notification> shopBadgeRef(&shopBadge);
    // The badge is handed to the gatherer and closed before the panel opens. The two steps are
    // tested separately, so the panel still opens if the badge or the gatherer is gone.
    button.onClick.Connect(shopRef, [shopRef, gathererRef, shopBadgeRef] {
        if (gathererRef && shopBadgeRef) {
            gathererRef->AddActiveNotification(*shopBadgeRef);
            gathererRef->CloseActiveNotifications();
        }
        if (shopRef) shopRef->OpenShopPanel();
    });

    // For six breeds of which two are owned from the start, the wallet receives four card badges
    // and the button's, five in all.
    for (Notification* badge : badges)
        wallet.purchasableNotifications.emplace_back(badge);
    // Last, once nothing is left to wire.
    holder.SetActive(true);
    return {shop, button, panel};
}

// Run it after the panels are placed: a panel that is not found is skipped silently, and without a
// panels controller nothing is listed at all.
void ListEconomyPanels(engine::Scene& scene) {
    engine::Object* holder = scene.Find("PanelsController");
    PanelsController* panels = holder ? holder->GetComponent<PanelsController>() : nullptr;
    if (!panels) return;
    for (const char* name : {"ShopPanel", "GetCoinsPanel"}) {
        engine::Object* panel = scene.Find(name, true);
        if (!panel) continue;
        panels->AddPanelToList(*panel);
        // A panel that has a PopupPanel goes into both lists, any other only into the general one.
        if (PopupPanel* popup = panel->GetComponent<PopupPanel>()) panels->popupPanels.emplace_back(popup);
    }
}

}  // namespace scenes::prefabs
