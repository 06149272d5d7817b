// The scene's wallet: it owns the run's player record, shows the coin counter and counts it up and down, takes
// payments, pays coins for a rewarded ad, keeps the can-afford badges current, and says how long ago a room or the
// map was last saved, which the pets and the room houses use to catch up on time away.
#pragma once

#include "economy/player.hpp"
#include "engine/core/routine.hpp"
#include "framework/core/mono_singleton.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Purchases {
class Purchasable;
}
class Notification;

class PlayerController : public MonoSingleton<PlayerController> {
public:
    static constexpr int COINS_FOR_AD = 30;
    static constexpr const char* MAP_SAVE_DATE_KEY = "map_last_save_date";
    // How long a count-up of the counter takes, and how long one of a single coin.
    static constexpr float COUNT_DURATION = 1.0f;
    static constexpr float SINGLE_COIN_COUNT_DURATION = 0.01f;

    engine::Ref<engine::Text> playerMoneyTextField;
    engine::Ref<engine::Animator> moneyTextAnimator;
    engine::Ref<engine::Object> getCoinsPanel;
    std::vector<engine::Ref<Notification>> purchasableNotifications;

    static inline Player player;

    float previousMoneyAmount = 0;
    int secondsSinceLastSave = 0;

    void Awake() override;
    void Start() override;

    void IncreaseMoney(int _coins, bool _updateUI) { IncreaseMoney(_coins, COUNT_DURATION, 0.0f, _updateUI); }
    void IncreaseMoney(int _coins, float _increaseTime, float _delay, bool _updateUI);
    void PerformMoneyAddition(int _moneyToAdd);
    bool PerformPurchase(int _price);
    bool PerformPurchase(Purchases::Purchasable& _purchasable);
    bool CanPurchase(Purchases::Purchasable& _purchasable) const;
    static bool ItemPurchased(Purchases::Purchasable& _purchasable);
    static bool ItemPurchased(std::string_view _itemName);
    static void UnlockPurchasable(Purchases::Purchasable& _purchasable);
    void DisplayNotEnoughMoney();
    void AddCoinsForAdCall() { AddCoinsForAd(); }
    void AddCoinsForAd();
    void UpdateNotifications();
    // The scene's check: every enabled badge must be in `purchasableNotifications`, or it would never light. Reports
    // each one missing as an error and answers how many were.
    int CheckNotificationReferences() const;

    static const std::vector<std::string>& GetPurchasedItems() { return player.GetPurchasedItems(); }
    static bool IsNewPlayer() { return player.IsNewPlayer(); }
    static void UnlockRoom(RoomsEnum _room, float _buildTime) { player.UnlockRoom(_room, _buildTime); }
    static bool WasRoomUnlocked(RoomsEnum _room) { return player.WasRoomUnlocked(_room); }
    static void SetBuildTime(RoomsEnum _room, float _buildTimeLeft) { player.SetBuildTime(_room, _buildTimeLeft); }
    static void SetRoomToBuilt(RoomsEnum _room) { player.SetRoomToBuilt(_room); }
    static float GetBuildTime(RoomsEnum _room) { return player.GetBuildTime(_room); }
    static bool IsRoomBuilt(RoomsEnum _room) { return player.IsRoomBuilt(_room); }

    // Whole seconds since the last save of the active room, of a room scene, of the map; 0 when never saved, when
    // the date cannot be read, or when it lies in the future (the clock was set back).
    static int GetPassedTimeSinceLastSave();
    static int GetPassedTimeSinceLastSaveByScene(Scenes _scene);
    static int GetPassedTimeSinceLastMapSave();
    static void SetMapSaveDate();
    // Whole seconds from a saved date text to now, by the rule above.
    static int SecondsSince(std::string_view _date);

    // Shows the record's money in the counter.
    void ShowMoney();

private:
    void PayPrice(int _price);
    // After a change of the record's money: the badges, the counter's count over a second and the shop's flags.
    void ShowMoneyChange();
    // The rewarded ad's callback: the pets catch up on the ad's span, then a completed ad pays.
    void AddCoins(bool _completed);
    void PayAdCoins(bool _completed, double _secondsAway);
    // One count-up at a time: a new one takes over from the value shown.
    void CountTo(int _target, float _duration, float _delay);
    engine::Routine CountUp(int _target, float _duration, float _delay);

    engine::RoutineHandle countUp_;
};
