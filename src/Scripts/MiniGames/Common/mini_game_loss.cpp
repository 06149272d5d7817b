// The frame's loss: the continue offer with its ring, the rewarded ad that gives one more chance, and the game over.
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Common/timer_controller.hpp"
#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/hud/popup_panel.hpp"

#include <fmt/format.h>

namespace MiniGames {
TimerController* MiniGameFrame::Ring() const {
    return ring ? ring.get() : TimerController::instance();
}

bool MiniGameFrame::LevelLost() {
    if (!EndLevel(Phase::Offer)) return false;
    // Each offer starts with a full ring; the pop-up runs it once it has opened.
    if (TimerController* timer = Ring()) timer->ResetTimer();
    ShowPanel(continuePopup, true);
    return true;
}

void MiniGameFrame::StartContinueRing() {
    if (phase != Phase::Offer) return;
    if (TimerController* timer = Ring()) timer->StartTimer();
}

void MiniGameFrame::OnWatchAdClicked() {
    if (phase != Phase::Offer) return;
    TimerController* timer = Ring();
    // The ring waits while the offer is being answered.
    if (timer) timer->PauseTimer();
    phase = Phase::WaitingForAd;
    if (!GameManager::showRewarded) {
        AfterAdMethod(true);
        return;
    }
    engine::Ref<MiniGameFrame> self(this);
    // Without an ad the scene's no-ads panel tells the player.
    if (NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_INCREASE_STATUS.keyword(), [self](bool completed) {
            if (self) self->AfterAdMethod(completed);
        }))
        return;
    Log::Message("No ads available");
    if (info.gameOverWhenNoAd) {
        GameOver();
        return;
    }
    // The offer stays up and waits for another answer.
    phase = Phase::Offer;
    if (timer) timer->ResumeTimer();
}

void MiniGameFrame::AfterAdMethod(bool _completed) {
    if (phase != Phase::WaitingForAd) return;
    if (!_completed) {
        GameOver();
        return;
    }
    if (TimerController* timer = Ring()) timer->ResetTimer();
    GoogleEventsManager::SendCustomEvent("Ads", "Rewarded", info.continueEvent);
    int level = adLevelNumber ? adLevelNumber() : 0;
    GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, fmt::format("ad_watched_on_level_{}", level));
    ShowPanel(continuePopup, false);
    phase = Phase::Playing;
    if (giveExtraChance) giveExtraChance();
}

void MiniGameFrame::OnRingEnded() {
    if (phase != Phase::Offer) return;
    GameOver();
}

void MiniGameFrame::Decline() {
    OnRingEnded();
}

void MiniGameFrame::GameOver() {
    if (phase != Phase::Offer && phase != Phase::WaitingForAd) return;
    phase = Phase::GameOver;
    if (TimerController* timer = Ring()) timer->ResetTimer();
    if (info.consolation > 0)
        if (PlayerController* wallet = PlayerController::instance()) {
            wallet->IncreaseMoney(info.consolation, false);
            // Paid without the counter's count; the counter shows the new sum behind the game-over screen.
            wallet->ShowMoney();
        }
    // The screen shows what was paid here; a game that pays at another moment writes its own amount.
    if (consolationText && info.consolation > 0) consolationText->text = fmt::format("+{}", info.consolation);
    WriteLevel(gameOverLevelText);
    GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, "session_time_lost", int(playTime));
    ShowPanel(continuePopup, false);
    ShowPanel(gameOverPopup, true);
    if (gameOver) gameOver();
}

}  // namespace MiniGames
