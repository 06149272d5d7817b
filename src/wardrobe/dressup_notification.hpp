// The badge that tells of new clothes: it lights on the wardrobe button (or any element that carries one) while one
// of its items is new, and fades away once none is.
#pragma once

#include "engine/core/component.hpp"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
}
namespace Purchases {
class ClothesPurchasable;
}

namespace DressUp {

class DressupNotification : public engine::Component {
public:
    static constexpr float CLOSE_ANIMATION_DURATION = 0.5f;
    static constexpr float DELAY_BEFORE_CLOSE_ANIMATION = 0.5f;

    std::vector<engine::Ref<Purchases::ClothesPurchasable>> clothesPurchasable;
    // A badge without its light shaft, evaluated first at scene start.
    bool isStatic = false;
    engine::Ref<engine::RectTransform> lightShaftRect;
    engine::Ref<engine::RectTransform> iconRect;
    bool checkedOnStart = false;

    void Start() override;
    void OnEnable() override;

    void ShowNotificationIfAvailable();
    void ShowNotificationsForAssignedClothes();
    // Shows the badge, lit: a badge that faded away before comes back whole.
    void ShowNotification();
    void CloseNotification();
    void TryToClose(const std::function<void()>& _callback);
    void TryToCloseNotification();
    void TryToCloseWithAnimation();
    // Shows the badge object, which then looks at its items again.
    void ResetNotification();
    // The scene's badges look at their items again (the daily bonus and clothes gifts call it).
    static void ShowAllNotificationsIfAvailable();

private:
    bool AnyNew() const;
    void SetAlphas(float _alpha);
    bool closing_ = false;
};

}  // namespace DressUp
