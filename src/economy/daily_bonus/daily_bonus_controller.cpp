#include "economy/daily_bonus/daily_bonus_controller.hpp"

#include "economy/daily_bonus/daily_bonus_card.hpp"
#include "economy/player.hpp"
#include "engine/core/object.hpp"
#include "engine/io/format.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/startup/start_screen_controller.hpp"
#include "wardrobe/dressup_notification.hpp"

#include <fmt/format.h>

#include <chrono>
#include <optional>

namespace {
// Seconds since the stored claim date; none when nothing was claimed or the text cannot be read, which both count
// as never. A date in the future (a clock set back) counts as a claim just now.
std::optional<double> SecondsSinceLastClaim() {
    std::string text = SavedStats::GetStringStat(DailyBonusController::LAST_DATE_KEY, "");
    if (text.empty()) return std::nullopt;
    std::optional<engine::io::DateTime> date = engine::io::ParseDate(text, engine::io::kGeneralDatePattern);
    if (!date) return std::nullopt;
    auto claimed = engine::io::ToTimePoint(*date, engine::io::Zone::Local);
    double seconds = std::chrono::duration<double>(engine::WallClock::Now() - claimed).count();
    return seconds > 0 ? seconds : 0.0;
}
}  // namespace

void DailyBonusController::Start() {
    SetupDailyBonusPanel();
}

void DailyBonusController::Update() {
    if (panelPending_) OpenPanel();
}

void DailyBonusController::OpenPanel() {
    // Not under the start screen, nor over the wardrobe's introduction: it opens once that has been closed.
    ButtonsController* buttons = ButtonsController::instance();
    panelPending_ = StartScreenController::StartScreenShown() || (buttons && buttons->DressUpIntroductionShown());
    if (!panelPending_ && popup && eligibleForDailyBonus) popup->SetActive(true);
}

bool DailyBonusController::PanelShownOrDue() {
    DailyBonusController* bonus = instance();
    if (!bonus) return false;
    return (bonus->panelPending_ && bonus->eligibleForDailyBonus) ||
           (bonus->popup && bonus->popup->activeInHierarchy());
}

void DailyBonusController::OnApplicationPause(bool _paused) {
    if (!_paused) SetupDailyBonusPanel();
}

int DailyBonusController::GetDailyRewardsClaimed() {
    if (!rewardSet) {
        dailyRewardsClaimed = SavedStats::GetStat(CLAIMED_KEY, 0);
        rewardSet = true;
    }
    return dailyRewardsClaimed;
}

void DailyBonusController::SetupDailyBonusPanel() {
    for (auto& card : dailyBonusCards)
        if (card) card->Reset();
    GetDailyRewardsClaimed();
    std::optional<double> since = SecondsSinceLastClaim();
    secondsPassedSinceDailyBonus = since ? static_cast<float>(*since) : 0.0f;
    int cards = static_cast<int>(dailyBonusCards.size());
    eligibleForDailyBonus = false;
    if (dailyRewardsClaimed < cards) eligibleForDailyBonus = !since || *since >= SECONDS_BETWEEN_DAILY_BONUSES;
    ShowCollectButton(eligibleForDailyBonus);
    for (int i = 0; i < cards; ++i) {
        DailyBonusCard* card = dailyBonusCards[i].get();
        if (!card) continue;
        if (i < dailyRewardsClaimed)
            card->SetClaimed();
        else if (i == dailyRewardsClaimed && eligibleForDailyBonus)
            card->SetAvailable();
        else if (i == dailyRewardsClaimed)
            card->SetTomorrow(SECONDS_BETWEEN_DAILY_BONUSES - secondsPassedSinceDailyBonus);
        else
            card->SetLocked();
    }
    // Opened by the next frame, once the start screen has said whether it is up.
    if (eligibleForDailyBonus) panelPending_ = true;
}

void DailyBonusController::SetEligibleForDailyBonus() {
    eligibleForDailyBonus = true;
    ShowCollectButton(true);
}

void DailyBonusController::CollectDailyBonus() {
    // A claim clears the flag: only a card becoming available sets it again, so a second tap claims nothing.
    int cards = static_cast<int>(dailyBonusCards.size());
    if (!eligibleForDailyBonus || GetDailyRewardsClaimed() >= cards) return;
    eligibleForDailyBonus = false;
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(COLLECT_SOUND,
                            dailyBonusAudioSource ? dailyBonusAudioSource.get() : sounds->GetMainSource(), 1.0f);
    ShowCollectButton(false);
    if (DailyBonusCard* card = dailyBonusCards[dailyRewardsClaimed].get()) card->Claim();
    ++dailyRewardsClaimed;
    if (dailyRewardsClaimed < cards)
        if (DailyBonusCard* next = dailyBonusCards[dailyRewardsClaimed].get())
            next->SetTomorrow(SECONDS_BETWEEN_DAILY_BONUSES);
    GoogleEventsManager::SendCustomEvent("Daily Rewards", "Claimed", fmt::format("day_{}_claimed", dailyRewardsClaimed),
                                         GoogleEventsManager::PlayTimeSeconds());
    SavedStats::SetStat(CLAIMED_KEY, dailyRewardsClaimed);
    SavedStats::SetStringStat(LAST_DATE_KEY, Player::NowText());
    // Claimed days unlock daily clothes: the badges look at their items again.
    if (dressupBtnNotification) dressupBtnNotification->ShowNotificationIfAvailable();
}

void DailyBonusController::ShowCollectButton(bool _shown) {
    if (collectButtonCanvas) collectButtonCanvas->SetActive(_shown);
}
