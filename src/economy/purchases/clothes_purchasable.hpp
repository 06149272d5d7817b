// One clothes item of the wardrobe's rows, as the shop sees it: free, daily, coin- or ad-priced; which price tags and
// buttons its cell and price bubble show; what owning it does; and whether it is new, for the wardrobe's badges and
// row hints. The wardrobe itself dresses the pets.
#pragma once

#include "economy/purchases/purchasable.hpp"
#include "engine/core/signal.hpp"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

class SkeletonSlotAttachment;
namespace engine {
struct Sprite;
}
namespace DressUp {
class DressupNotification;
class DressupNotificationHintController;
}  // namespace DressUp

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
    // The badge that announces the item, and its row's hints.
    engine::Ref<DressUp::DressupNotification> dressupNotification;
    engine::Ref<DressUp::DressupNotificationHintController> notificationHintController;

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
    // The cell's tap: worn or taken off when acquired, tried on when locked.
    void PreparePreview();

    // New clothes (clothes_notifications.cpp): wearable and never seen.
    bool ShouldShowNotification();
    void ShowNotification();
    void CloseNotification();
    void ShowDressupNotificationHints();
    void HideDressupNotificationHints();
    // Subscribes the action to the preview event once per owner.
    void AddPreviewEventListener(const engine::Component& _owner, std::function<void()> _action);
    void SaveStatsOnFirstPreview();
    const std::string& WasSeenStatKey();
    // The item's badge looks at its items again.
    void ResetNotification();

    // Coin tag and button, ad tag and button: shown only while the item is for sale.
    bool ShowsPrice() const { return !priceIsAd && ForSale(); }
    bool ShowsAdPrice() const { return priceIsAd && ForSale(); }
    // Owned, free or daily: put on rather than tried.
    bool Acquired() const;

private:
    std::vector<const engine::Component*> previewListeners_;
    bool ForSale() const { return !isFree && !unlocked && !isDaily; }
    void ApplyBubbleVisibility();
};

}  // namespace Purchases
