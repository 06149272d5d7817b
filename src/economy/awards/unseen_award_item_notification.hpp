// The badge on one entry of the awards list: a lock for an award never looked at, a gift for one earned since it was
// last seen. Once the entry has been scrolled fully into view the badge closes with a little animation; an earned
// award's picture is revealed at the same time.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine
class Award;
class AwardItemsNotificationController;

class UnseenAwardItemNotification : public engine::Component {
public:
    static constexpr float CLOSE_ANIMATION_DURATION = 0.7f;
    static constexpr float AWARD_REVEAL_DURATION = 0.6f;
    // The locked badge's nod before it fades: it grows by this much and back, each way in this time.
    static constexpr float LOCKED_NOD_SCALE = 1.7f;
    static constexpr float LOCKED_NOD_DURATION = 0.4f;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::RectTransform> iconRect;
    const engine::Sprite* unboxedIconSprite = nullptr;
    const engine::Sprite* lockedIconSprite = nullptr;
    float unboxedIconScale = 2;
    float lockedIconScale = 3;
    engine::Ref<Award> award;
    engine::Ref<engine::RectTransform> containerRect;
    engine::Ref<AwardItemsNotificationController> notificationController;
    std::string savedStatKey;
    bool initialized = false;
    bool isUnboxed = false;

    void OnEnable() override;

    void TryToShow();
    bool ShouldShow();
    void ShowNotification();
    void CloseNotification(bool _animate);
    void OnNotificationSeen();
    void EnsureNotificationIsShown();
    engine::RectTransform* GetItemRectTransform() const { return containerRect.get(); }
};
