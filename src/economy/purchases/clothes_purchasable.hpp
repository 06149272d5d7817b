// One clothes item of the wardrobe's rows, as the shop sees it: free, daily, coin- or ad-priced; which price tags and
// buttons its cell and price bubble show; and what owning it does. The wardrobe itself dresses the pets; this item
// reaches it through the room's seams.
#pragma once

#include "economy/purchases/purchasable.hpp"
#include "engine/core/signal.hpp"

#include <glm/vec3.hpp>

#include <memory>

class SkeletonSlotAttachment;
namespace engine {
struct Sprite;
}

namespace Purchases {

class ClothesPurchasable : public Purchasable {
public:
    std::shared_ptr<const SkeletonSlotAttachment> attachment;
    bool isFree = false;
    bool isDaily = false;
    int dayToGetOn = 0;
    engine::Ref<engine::Object> previewButton;
    engine::Ref<engine::Text> listPriceText;
    // The price bubble that follows the pet while the item is tried on.
    engine::Ref<engine::Object> pricePointer;
    engine::Ref<engine::Object> listPriceTag;
    engine::Ref<engine::Object> visual;
    engine::Ref<engine::Object> dailyCover;
    engine::Ref<engine::Object> priceButton;
    engine::Ref<engine::Object> adButton;
    engine::Ref<engine::Object> listAdTag;
    glm::vec3 panelElementPos{0.0f};
    float panelElementScale = 1;
    const engine::Sprite* panelElementSprite = nullptr;
    bool unlocked = false;
    bool initializedNotification = false;
    std::string wasSeenStatKey;
    engine::Signal<> onPreviewEvent;

    // The cell's set-up, each time the wardrobe shows it.
    void OnEnable() override;

    int GetPrice() override { return price; }
    std::string GetName() const override { return name(); }
    void OnSuccessfulPurchase(bool _firstPurchase) override;
    void OnFailedPurchase() override {}

    void UnlockClothes();
    void SetupUiElements();
    void UpdatePointer(bool _preview);
    void DisablePointer();
    const engine::Sprite* GetPanelElementSprite() const;

    // Coin tag and button, ad tag and button: shown only while the item is for sale.
    bool ShowsPrice() const { return !priceIsAd && ForSale(); }
    bool ShowsAdPrice() const { return priceIsAd && ForSale(); }
    // Owned, free or daily: put on rather than tried.
    bool Acquired() const;

private:
    bool ForSale() const { return !isFree && !unlocked && !isDaily; }
    void ApplyBubbleVisibility();
};

}  // namespace Purchases
