// The wallet's coin operations: adding coins with the counter's count-up, paying prices, the not-enough-money
// feedback, coins for a rewarded ad and the can-afford badges.
#include "economy/player_controller.hpp"
#include "economy/purchases/purchasable.hpp"
#include "economy/shop/notification.hpp"
#include "economy/shop/shop_controller.hpp"

#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/extension_methods.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kPurchaseSound = "QV-ui-purchase";
constexpr const char* kNotEnoughMoneySound = "QV-ui-not-enough-money";
constexpr const char* kShakeTrigger = "Play";

void PlaySound(const char* name) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(name);
}

// A scene without a shop has no flags to refresh.
void RefreshShop() {
    if (ShopController* shop = ShopController::instance()) shop->UpdateCanBuyStates();
}
}  // namespace

// Awake has loaded the record by now, so the badges start from the saved money. The check only
// reports; it does not add a missing badge to the list.
void PlayerController::Start() {
    CheckNotificationReferences();
    UpdateNotifications();
}

// The record changes at once; the delay and the duration affect the counter alone. Unlike
// PerformMoneyAddition, this leaves the shop's flags as they are, and without `_updateUI` it
// starts no count.
void PlayerController::IncreaseMoney(int _coins, float _increaseTime, float _delay, bool _updateUI) {
    // Has to be taken before the addition, because CountUp starts from it: 50 coins plus 30 count
    // from 50 to 80.
    previousMoneyAmount = static_cast<float>(player.GetMoney());
    player.IncreaseMoneyBy(_coins);
    UpdateNotifications();
    if (playerMoneyTextField && _updateUI) CountTo(player.GetMoney(), _increaseTime, _delay);
}

void PlayerController::PerformMoneyAddition(int _moneyToAdd) {
    previousMoneyAmount = static_cast<float>(player.GetMoney());
    player.IncreaseMoneyBy(_moneyToAdd);
    ShowMoneyChange();
}

// Expects the record and `previousMoneyAmount` to be set already, since the count runs from the
// one to the other.
void PlayerController::ShowMoneyChange() {
    UpdateNotifications();
    CountTo(player.GetMoney(), COUNT_DURATION, 0.0f);
    RefreshShop();
}

bool PlayerController::PerformPurchase(int _price) {
    // A price equal to the money is affordable: 30 coins pay a price of 30 and leave 0. A refusal
    // leaves the record unchanged.
    if (player.GetMoney() < _price) {
        DisplayNotEnoughMoney();
        return false;
    }
    PayPrice(_price);
    return true;
}

bool PlayerController::PerformPurchase(Purchases::Purchasable& _purchasable) {
    // An owned item is refused without sound or panel, so a false result does not always mean too
    // little money.
    if (ItemPurchased(_purchasable)) return false;
    // Read once, so the amount checked is the amount paid.
    int price = _purchasable.GetPrice();
    if (player.GetMoney() < price) {
        DisplayNotEnoughMoney();
        return false;
    }
    // Recorded before paying, because PayPrice refreshes the badges and the shop, and whatever
    // asks CanPurchase during that refresh should find the item owned.
    player.AddPurchasedItem(_purchasable.GetName());
    PayPrice(price);
    return true;
}

// The caller has to check the money first; the subtraction itself has no lower bound.
void PlayerController::PayPrice(int _price) {
    previousMoneyAmount = static_cast<float>(player.GetMoney());
    player.DecreaseMoneyBy(_price);
    ShowMoneyChange();
    PlaySound(kPurchaseSound);
}

bool PlayerController::CanPurchase(Purchases::Purchasable& _purchasable) const {
    return !ItemPurchased(_purchasable) && player.GetMoney() >= _purchasable.GetPrice();
}

bool PlayerController::ItemPurchased(Purchases::Purchasable& _purchasable) {
    return ItemPurchased(_purchasable.GetName());
}

// Accepts a stored name that equals the asked one or its ToUpperFirst form. Only the asked name is
// converted, so the match works in one direction.
bool PlayerController::ItemPurchased(std::string_view _itemName) {
    const std::vector<std::string>& items = player.GetPurchasedItems();
    std::string upper = ExtensionMethods::ToUpperFirst(_itemName);
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return item == _itemName || item == upper; });
}

// Grants the item without payment, sound or a refresh of badges and shop.
void PlayerController::UnlockPurchasable(Purchases::Purchasable& _purchasable) {
    player.AddPurchasedItem(_purchasable.GetName());
}

void PlayerController::DisplayNotEnoughMoney() {
    PlaySound(kNotEnoughMoneySound);
    if (moneyTextAnimator) moneyTextAnimator->SetTrigger(kShakeTrigger);
    if (getCoinsPanel) getCoinsPanel->SetActive(true);
}

void PlayerController::AddCoinsForAd() {
    // With this flag off the coins are paid at once; otherwise payment waits until the ad's
    // callback reaches AddCoins.
    if (!GameManager::showRewarded) {
        // No ad was shown, so no time passed in one: the pets' timers move by nothing.
        PayAdCoins(true, 0.0);
        return;
    }
    // The callback may run after this controller is gone. It holds a Ref instead of a bare `this`,
    // so it can test for that and do nothing.
    engine::Ref<PlayerController> self(this);
    auto callback = [self](bool _completed) {
        if (self) self->AddCoins(_completed);
    };
    // The pause time is stamped only when the call reports true; AddCoins later takes the seconds
    // counted from it.
    if (NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_REWARD_COINS.keyword(), callback))
        GameManager::SetPauseTime();
}

void PlayerController::AddCoins(bool _completed) {
    PayAdCoins(_completed, GameManager::TakeSecondsSincePause());
}

void PlayerController::PayAdCoins(bool _completed, double _secondsAway) {
    // Comes before the completion test, so the pets catch up on the time away even when the ad was
    // broken off.
    RoomHooks::UpdatePetTimersBy(_secondsAway);
    if (!_completed) {
        engine::log::Info("Ad was interrupted");
        return;
    }
    GoogleEventsManager::SendCustomEvent("Ads", "Rewarded", "add_coins");
    // These coins go through IncreaseMoneyBy, so they count towards the gold milestones as well.
    PerformMoneyAddition(COINS_FOR_AD);
}

void PlayerController::UpdateNotifications() {
    for (engine::Ref<Notification>& notification : purchasableNotifications)
        if (notification) notification->SetupPurchasables(player.GetMoney());
}

int PlayerController::CheckNotificationReferences() const {
    int missing = 0;
    for (Notification* badge : engine::Engine::Current().FindAll<Notification>(true)) {
        // A disabled badge may be absent from the list without being reported.
        if (!badge->enabled()) continue;
        if (std::find(purchasableNotifications.begin(), purchasableNotifications.end(), badge) !=
            purchasableNotifications.end())
            continue;
        engine::log::Error("'PlayerController' is missing notification reference: '{}'", badge->object().name());
        ++missing;
    }
    return missing;
}

void PlayerController::CountTo(int _target, float _duration, float _delay) {
    if (!playerMoneyTextField) return;
    // Two counts running together would both write `previousMoneyAmount` and the text, so the old
    // one has to stop first.
    StopRoutine(countUp_);
    countUp_ = StartRoutine(CountUp(_target, _duration, _delay));
}

engine::Routine PlayerController::CountUp(int _target, float _duration, float _delay) {
    if (_delay > 0) {
        co_await engine::Seconds(_delay);
        // Counts to the money there is when the count begins.
        _target = player.GetMoney();
    }
    // Read after the delay, so a change of `previousMoneyAmount` during the wait is taken into
    // account.
    float start = previousMoneyAmount;
    // A difference of at most one coin has no numbers in between to show. Going from 41 to 42
    // takes 0.01 seconds, which a single frame at 60 frames per second already exceeds.
    if (std::abs(start - static_cast<float>(_target)) <= 1.0f) _duration = SINGLE_COIN_COUNT_DURATION;
    int shown = static_cast<int>(start);
    float elapsed = 0;
    // A duration of 0 skips the loop, so the division below never meets it and the final amount
    // appears straight away.
    while (elapsed < _duration) {
        co_await engine::EndOfFrame();
        elapsed += engine::Time::delta();
        // The clamp keeps a long last frame from overshooting. Counting from 50 to 80 over one
        // second, half a second gives a progress of 0.5 and a value of 65.
        float progress = std::clamp(elapsed / _duration, 0.0f, 1.0f);
        previousMoneyAmount = start + (static_cast<float>(_target) - start) * progress;
        int whole = static_cast<int>(previousMoneyAmount);
        // The text is rewritten only when the whole number changes; moving from 65.2 to 65.9
        // leaves it alone.
        if (whole != shown && playerMoneyTextField) {
            shown = whole;
            playerMoneyTextField->text = std::to_string(whole);
        }
    }
    // Ends on the record's money instead of `_target`, so coins added during the count without a
    // counter update show up too, and no rounding remains.
    ShowMoney();
}
