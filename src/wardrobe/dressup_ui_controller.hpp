// The wardrobe's not-acquired pop-up: leaving with a locked item still tried on asks the player to buy it (with coins
// or a rewarded ad) or to take it off.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Purchases {
class ClothesPurchasable;
}

namespace DressUp {

class DressUpPointer;

class DressupUIController : public MonoSingleton<DressupUIController> {
public:
    engine::Ref<engine::Object> notAcquiredItemsPopup;
    engine::Ref<engine::Image> thumbnailImage;
    std::vector<engine::Ref<DressUpPointer>> dressUpPointers;
    engine::Ref<engine::Object> collarStand;
    engine::Ref<engine::Object> watchAdTag;
    engine::Ref<engine::Object> watchAdButton;
    engine::Ref<engine::Object> priceTag;
    engine::Ref<engine::Object> buyButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> tagPriceText;

    void TryToFinishDressup();
    void OnPurchaseButtonPressed();
    void OnRemoveClothesButtonPressed();
    // The item was bought: the pop-up goes, and the player taps done again.
    void RemoveLockedPurchasable(Purchases::ClothesPurchasable& _purchasable);
    bool HasNotAcquiredPurchasables() const;
    Purchases::ClothesPurchasable* GetActiveLockedPurchasable() const;

private:
    void OpenNotAcquiredPopup(Purchases::ClothesPurchasable& _item);
    engine::Ref<Purchases::ClothesPurchasable> shown_;
};

}  // namespace DressUp
