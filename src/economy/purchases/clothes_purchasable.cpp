#include "economy/purchases/clothes_purchasable.hpp"

#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"

namespace Purchases {
namespace {
// The daily bonus keeps the number of claimed cards here.
constexpr const char* kDailyRewardsClaimedStat = "daily_rewards_claimed";
constexpr const char* kWasSeenSuffix = "_was_seen";

void Show(engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The bubble's buttons buy this item through the shop.
void WireToShop(engine::Ref<engine::Object>& button, ClothesPurchasable& item) {
    if (!button) return;
    engine::Button* clickable = button->GetComponent<engine::Button>();
    if (!clickable) return;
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
        if (SavedStats::GetStat(kDailyRewardsClaimedStat, 0) >= dayToGetOn) {
            Show(previewButton, true);
            Show(dailyCover, false);
            Show(visual, true);
            OnSuccessfulPurchase(false);
        }
    }
    UpdatePointer(false);
    if (listPriceText) listPriceText->text = std::to_string(price);
    Show(listAdTag, ShowsAdPrice());
    Show(listPriceTag, ShowsPrice());
    RoomHooks::ClothesCellShown(*this);
}

bool ClothesPurchasable::Acquired() const {
    return isFree || isDaily || unlocked || PlayerController::ItemPurchased(GetName());
}

void ClothesPurchasable::ApplyBubbleVisibility() {
    Show(adButton, ShowsAdPrice());
    Show(priceButton, ShowsPrice());
}

void ClothesPurchasable::UpdatePointer(bool _preview) {
    if (!RoomHooks::BindClothesPricePointer(*this, _preview)) return;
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
    unlocked = true;
    Show(listPriceTag, false);
    Show(listAdTag, false);
    SetupUiElements();
}

void ClothesPurchasable::OnSuccessfulPurchase(bool _firstPurchase) {
    UnlockClothes();
    RoomHooks::CloseLockedClothesPopup();
    if (!_firstPurchase) return;
    GoogleEventsManager::SendCustomEvent("Progress", "Purchases", GetName() + "_purchase_time",
                                         GoogleEventsManager::PlayTimeSeconds());
    if (attachment) RoomHooks::WearClothes(*attachment);
    SavedStats::SetStat(GetName() + kWasSeenSuffix, 1);
}

const engine::Sprite* ClothesPurchasable::GetPanelElementSprite() const {
    if (panelElementSprite) return panelElementSprite;
    if (!attachment || attachment->attachments.empty()) return nullptr;
    return attachment->attachments.front().Picture();
}

}  // namespace Purchases
