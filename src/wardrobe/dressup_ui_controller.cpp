/*
 * Decides whether a visit may end while a pet still wears something not bought. A finish request
 * searches the pointers for a visible, unpurchased item and either opens the pop-up for it or lets
 * the wardrobe close. The item in the pop-up is kept in shown_, which the buy and remove buttons
 * act on and which is cleared when the item is taken off or bought.
 */
#include "wardrobe/dressup_ui_controller.hpp"

#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "wardrobe/dress_up_pointer.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <string>

namespace DressUp {
namespace {
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

Purchases::ClothesPurchasable* DressupUIController::GetActiveLockedPurchasable() const {
    // The first match in list order wins. Several locked items are therefore dealt with one by
    // one, as each finish request searches again.
    for (const engine::Ref<DressUpPointer>& pointer : dressUpPointers)
        if (pointer && pointer->object().activeInHierarchy() && pointer->GetCurrentPurchasable() &&
            !pointer->IsPurchased())
            return pointer->GetCurrentPurchasable();
    return nullptr;
}

bool DressupUIController::HasNotAcquiredPurchasables() const {
    return GetActiveLockedPurchasable() != nullptr;
}

void DressupUIController::TryToFinishDressup() {
    if (Purchases::ClothesPurchasable* locked = GetActiveLockedPurchasable()) {
        OpenNotAcquiredPopup(*locked);
        return;
    }
    // FinishDressUp hands over to this method, so the wardrobe's final step is called directly;
    // going through FinishDressUp would lead straight back here.
    if (DressupController* wardrobe = DressupController::instance()) wardrobe->OnActualDressupFinish();
}

void DressupUIController::OpenNotAcquiredPopup(Purchases::ClothesPurchasable& _item) {
    shown_ = engine::Ref<Purchases::ClothesPurchasable>(&_item);
    Show(notAcquiredItemsPopup, true);
    // priceIsAd switches between two pairs of tag and button, so one pair is shown and the other
    // hidden on every opening.
    Show(watchAdTag, _item.priceIsAd);
    Show(watchAdButton, _item.priceIsAd);
    Show(priceTag, !_item.priceIsAd);
    Show(buyButton, !_item.priceIsAd);
    if (!_item.priceIsAd) {
        const std::string price = std::to_string(_item.price);
        if (priceText) priceText->text = price;
        if (tagPriceText) tagPriceText->text = price;
    }
    // Only the end of the name counts: "red_collar" brings up the stand, "collar_red" does not,
    // and an item without an attachment hides it.
    Show(collarStand, _item.attachment && _item.attachment->name.ends_with("collar"));
    if (!thumbnailImage) return;
    thumbnailImage->sprite = _item.GetPanelElementSprite();
    engine::RectTransform* place = thumbnailImage->object().GetComponent<engine::RectTransform>();
    if (!place) return;
    place->anchoredPosition = glm::vec2(_item.panelElementPos);
    place->transform().SetLocalScale(glm::vec3(_item.panelElementScale));
    // The native size is taken from the sprite, so this has to follow the sprite's assignment
    // above.
    thumbnailImage->SetNativeSize();
}

void DressupUIController::OnPurchaseButtonPressed() {
    if (!shown_) return;
    // shown_ stays set after the request; RemoveLockedPurchasable clears it once the item is
    // bought.
    if (ShopController* shop = ShopController::instance()) shop->Purchase(*shown_);
}

void DressupUIController::OnRemoveClothesButtonPressed() {
    // The pop-up closes first, even when there is no item left to take off.
    Show(notAcquiredItemsPopup, false);
    if (!shown_) return;
    Purchases::ClothesPurchasable& item = *shown_;
    if (DressupController* wardrobe = DressupController::instance())
        if (item.attachment)
            if (const SkeletonSlotAttachment* worn = wardrobe->FindAttachment(item.attachment->name))
                wardrobe->RemoveAttachment(*worn);
    item.DisablePointer();
    shown_ = nullptr;
}

void DressupUIController::RemoveLockedPurchasable(Purchases::ClothesPurchasable& _purchasable) {
    // Another item's purchase leaves shown_ alone, yet the pop-up closes whichever item was
    // bought.
    if (shown_.get() == &_purchasable) shown_ = nullptr;
    if (notAcquiredItemsPopup && notAcquiredItemsPopup->activeSelf()) notAcquiredItemsPopup->SetActive(false);
}

}  // namespace DressUp
