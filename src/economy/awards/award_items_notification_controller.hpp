// Watches the awards list's badges: a badge whose entry lies wholly inside the list's visible window counts as seen
// and closes; while some badge waits out of view a pointer hints that there is more to scroll to.
#pragma once

#include "engine/core/component.hpp"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
}
class AwardItemsButtonNotification;
class UnseenAwardItemNotification;

class AwardItemsNotificationController : public engine::Component {
public:
    static constexpr float DELAY_BEFORE_CLOSING_NOTIFICATIONS = 0.2f;

    engine::Ref<engine::Object> hint;
    engine::Ref<engine::RectTransform> itemsMaskRect;
    std::vector<engine::Ref<AwardItemsButtonNotification>> buttonNotifications;
    double delayTimer = 0;
    std::vector<engine::Ref<UnseenAwardItemNotification>> activeNotifications;
    std::vector<engine::Ref<UnseenAwardItemNotification>> notificationsToRemove;

    // Installs itself as the listener of the room's opened gifts while it exists.
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

    // What the gift controller adds to every gift's unboxed event.
    std::function<void()> GetNotificationListener();
    void OnGiftBoxOpenedListener();
    void AssignUnseenNotification(UnseenAwardItemNotification& _notification);
    // Bound to the list's opening and closing.
    void OnItemPanelOpen();
    void OnItemPanelClosed() { HideHints(); }
    void HideHints();

private:
    bool InView(const UnseenAwardItemNotification& _notification) const;
};
