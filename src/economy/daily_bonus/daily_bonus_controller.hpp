// The daily bonus: a row of cards claimed one a day, in order, each paying its coins. The panel opens by itself when
// a card can be claimed; after the last card the bonus is over for good. The claimed count also unlocks clothes.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <vector>

namespace engine {
class AudioSource;
}
class DailyBonusCard;
namespace DressUp {
class DressupNotification;
}  // namespace DressUp

class DailyBonusController : public MonoSingleton<DailyBonusController> {
public:
    static constexpr double SECONDS_BETWEEN_DAILY_BONUSES = 86400.0;
    static constexpr const char* CLAIMED_KEY = "daily_rewards_claimed";
    static constexpr const char* LAST_DATE_KEY = "last_daily_bonus_date";
    static constexpr const char* COLLECT_SOUND = "QV-ui-daily-bonus-collect";

    engine::Ref<engine::Object> popup;
    std::vector<engine::Ref<DailyBonusCard>> dailyBonusCards;
    engine::Ref<engine::Object> collectButtonCanvas;
    // The wardrobe button's badge, where the scene has a wardrobe.
    engine::Ref<DressUp::DressupNotification> dressupBtnNotification;
    engine::Ref<engine::AudioSource> dailyBonusAudioSource;

    int dailyRewardsClaimed = 0;
    bool eligibleForDailyBonus = false;
    bool rewardSet = false;
    float secondsPassedSinceDailyBonus = 0;

    void Start() override;
    void Update() override;
    // Back from the system's pause: the countdown is measured again by the wall clock, so time away counts.
    void OnApplicationPause(bool _paused) override;

    void SetupDailyBonusPanel();
    // Bound to the collect button and to the available card.
    void CollectDailyBonus();
    int GetDailyRewardsClaimed();
    void SetEligibleForDailyBonus();
    // The scene's bonus window is open, or about to open by itself.
    static bool PanelShownOrDue();

private:
    void ShowCollectButton(bool _shown);
    // The panel opens once the game is being played: not under the start screen, whose buttons it would block.
    void OpenPanel();

    bool panelPending_ = false;
};
