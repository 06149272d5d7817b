/*
 * Decides what a wardrobe cell and its price bubble show for one item, and applies the effects of
 * owning it. Enabling the cell works out covers, tags and bubble from the sale flags; a tap on a
 * bubble button goes to the shop, which calls back OnSuccessfulPurchase when the payment succeeds.
 * The same callback also replays ownership that is already on record, with its argument false, so
 * that only a fresh purchase is reported and put on.
 */
#include "economy/purchases/clothes_purchasable.hpp"

#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "wardrobe/dressup_controller.hpp"
#include "wardrobe/dressup_ui_controller.hpp"

namespace Purchases {
namespace {
// The daily bonus keeps the number of claimed cards here.
constexpr const char* kDailyRewardsClaimedStat = "daily_rewards_claimed";

// An unset reference is skipped, so an item may lack a tag, cover or button.
void Show(engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The bubble's buttons buy this item through the shop.
void WireToShop(engine::Ref<engine::Object>& button, ClothesPurchasable& item) {
    if (!button) return;
    engine::Button* clickable = button->GetComponent<engine::Button>();
    if (!clickable) return;
    // SetupUiElements can run more than once for the same button. Without clearing first, handlers
    // would pile up and one tap would call Purchase several times.
    clickable->onClick.DisconnectAll();
    engine::Ref<ClothesPurchasable> self(&item);
    clickable->onClick.Connect(self, [self] {
        if (ShopController* shop = ShopController::instance()) shop->Purchase(*self);
    });
}
}  // namespace

void ClothesPurchasable::OnEnable() {
    if (isDaily) {
        Show(dailyCover, true);
        Show(previewButton, false);
        // With dayToGetOn 3, the item stays covered while the stat reads 2 and opens at 3. A
        // missing stat reads 0.
        if (SavedStats::GetStat(kDailyRewardsClaimedStat, 0) >= dayToGetOn) {
            Show(previewButton, true);
            Show(dailyCover, false);
            Show(visual, true);
            OnSuccessfulPurchase(false);
        }
    }
    // Comes after the daily branch, which may set the unlocked flag that the tags and bubble
    // buttons depend on.
    UpdatePointer(false);
    if (listPriceText) listPriceText->text = std::to_string(price);
    Show(listAdTag, ShowsAdPrice());
    Show(listPriceTag, ShowsPrice());
    // Opening the wardrobe shows the cells, and with them the badges and row hints look at this item again.
    if (ShouldShowNotification()) ShowDressupNotificationHints();
    ResetNotification();
}

// A daily item answers true even before its day; until then OnEnable keeps its preview button
// hidden.
bool ClothesPurchasable::Acquired() const {
    return isFree || isDaily || unlocked || PlayerController::ItemPurchased(GetName());
}

void ClothesPurchasable::ApplyBubbleVisibility() {
    Show(adButton, ShowsAdPrice());
    Show(priceButton, ShowsPrice());
}

void ClothesPurchasable::UpdatePointer(bool _preview) {
    DressUp::DressupController* wardrobe = DressUp::DressupController::instance();
    if (!wardrobe || !wardrobe->BindPricePointer(*this, _preview)) return;
    ApplyBubbleVisibility();
}

void ClothesPurchasable::DisablePointer() {
    Show(pricePointer, false);
}

void ClothesPurchasable::SetupUiElements() {
    ApplyBubbleVisibility();
    SetPrice(price);
    WireToShop(priceButton, *this);
    WireToShop(adButton, *this);
}

void ClothesPurchasable::UnlockClothes() {
    // Must be set before SetupUiElements, because ForSale reads it and the bubble's buttons hide
    // only when it is true.
    unlocked = true;
    Show(listPriceTag, false);
    Show(listAdTag, false);
    SetupUiElements();
}

void ClothesPurchasable::OnSuccessfulPurchase(bool _firstPurchase) {
    UnlockClothes();
    if (DressUp::DressupUIController* popup = DressUp::DressupUIController::instance())
        popup->RemoveLockedPurchasable(*this);
    // A replay stops here: the item is unlocked, but no event is sent and the pet's outfit stays
    // as it is.
    if (!_firstPurchase) return;
    GoogleEventsManager::SendCustomEvent("Progress", "Purchases", GetName() + "_purchase_time",
                                         GoogleEventsManager::PlayTimeSeconds());
    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance())
        if (attachment)
            if (const SkeletonSlotAttachment* worn = wardrobe->FindAttachment(attachment->name))
                wardrobe->SetAttachment(*worn, true);
    SavedStats::SetStat(WasSeenStatKey(), 1);
}

void ClothesPurchasable::PreparePreview() {
    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance()) wardrobe->PreparePreview(*this);
}

const engine::Sprite* ClothesPurchasable::GetPanelElementSprite() const {
    // A sprite set by hand wins over the first attachment's picture. The result is null when there
    // is neither, so callers must check it.
    if (panelElementSprite) return panelElementSprite;
    if (!attachment || attachment->attachments.empty()) return nullptr;
    return attachment->attachments.front().Picture();
}

}  // namespace Purchases
