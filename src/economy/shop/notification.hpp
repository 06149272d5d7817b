// Can-afford badges of the coin shop. A badge watches some items and lights up when the wallet can pay for one that
// is not owned yet; the player can dismiss it, and it then stays dark for those items until the app restarts. The
// shop button's badge gathers other badges so that opening the shop dismisses them together.
#pragma once

#include "engine/core/component.hpp"
#include "shell/game/scenes.hpp"

#include <string>
#include <string_view>
#include <vector>

class Pulsate;
namespace Purchases {
class Purchasable;
}

class Notification : public engine::Component {
public:
    // Badges stay hidden until the tutorial has passed this step.
    static constexpr int TUTORIAL_DONE_AFTER = 4;

    bool isPersistent = false;
    bool roomHasToBeBuiltFirst = false;
    RoomsEnum roomNeeded = RoomsEnum::CatsRoom;
    std::vector<engine::Ref<Purchases::Purchasable>> purchasables;
    bool usePulsate = false;
    engine::Ref<Pulsate> pulsate;
    bool activeState = false;
    bool alreadyShowed = false;
    std::vector<engine::Ref<Purchases::Purchasable>> availablePurchasables;

    void Awake() override;
    void OnEnable() override;

    void SetupPurchasables(int _currentMoney);
    void ShowNotification();
    void CloseNonPersistentNotification();
    void SetPersistent(bool _value) { isPersistent = _value; }
};

// The names of items whose badges the player dismissed in this run; never saved.
struct NotificationController {
    static inline std::vector<std::string> closedNotifications;

    static void AddToClosedList(std::string_view _name);
    static void RemoveFromClosedList(std::string_view _name);
    static bool WasClosedThisSession(std::string_view _name);
    static int GetClosedCount() { return static_cast<int>(closedNotifications.size()); }
};

// The badge on the shop button: it never shows its own object, it only gathers the badges that opening the shop
// dismisses.
class ShopButtonNotification : public engine::Component {
public:
    std::vector<engine::Ref<Notification>> activeNotifications;
    bool shouldShow = false;

    void Awake() override;

    void ShowNotification() { shouldShow = true; }
    void CloseNotification();
    void AddActiveNotification(Notification& _notification);
    void RemoveActiveNotification(Notification& _notification);
    void CloseActiveNotifications();
};
