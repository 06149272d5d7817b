/*
 * Takes a mini-game's level from start to win, pause, retry or the way home. `BeginLevel` opens
 * the Playing phase and `EndLevel` closes it; `LevelWon` builds on that to pay, report and show
 * the pop-up. `paused` is kept beside the phase and serves both the pause panel and the hold
 * during an ad, with `pauseChanged` telling the game. What differs between games comes in through
 * `info` and the optional callbacks.
 */
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"

#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "ads/ad_location.hpp"
#include "ads/panels/panel_ads.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

namespace MiniGames {

// The clock stops on pause and at the level's end, so the time can still be read after the phase
// has changed.
void MiniGameFrame::Update() {
    if (phase == Phase::Playing && !paused) playTime += engine::Time::delta();
}

void MiniGameFrame::StartScene() {
    CountPlay();
    // Must come before the ad is offered, because it clears `paused` and would undo the ad's hold.
    BeginLevel();
    // Games that build levels in place send no play event and offer no interstitial from here.
    if (info.levelsInPlace) return;
    SendPlayTimes();
    engine::Ref<MiniGameFrame> self(this);
    bool shown = OfferInterstitial([self](bool) {
        if (self && self->info.pausesForInterstitial) self->HoldForAd(false);
    });
    // The hold is set once the ad is known to be showing, and the callback above lifts it.
    if (shown && info.pausesForInterstitial) HoldForAd(true);
}

void MiniGameFrame::CountPlay() {
    int plays = SavedStats::GetStat(info.playStat, 0);
    // The stat is still 0 only on the first play, so the enter time is sent before the count goes
    // up.
    if (plays == 0)
        GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, "first_enter_time",
                                             GoogleEventsManager::PlayTimeSeconds());
    SavedStats::SetStat(info.playStat, plays + 1);
}

void MiniGameFrame::SendPlayTimes() {
    GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, "play_times");
}

bool MiniGameFrame::OfferInterstitial(std::function<void(bool)> _onFinished) {
    ScenesManagement* scenes = ScenesManagement::instance();
    // An ad is offered only when the last scene was this same game, as after a retry that reloads
    // it, not on arrival from elsewhere.
    if (!scenes || !scenes->WasLastScene({info.scene})) return false;
    const Norvale::PanelAds& ads = Norvale::PanelAds::current();
    std::string_view keyword = Norvale::AdLocation::KEYWORD_START.keyword();
    if (!ads.CanShowAd(keyword) || !GameManager::showInterstitials) return false;
    if (!ads.ShowAd(keyword, std::move(_onFinished))) return false;
    // Reported only once `ShowAd` has accepted, so refused ads are not counted.
    GoogleEventsManager::SendCustomEvent("Ads", "Interstitial", info.interstitialEvent);
    return true;
}

// Pauses without opening the pause panel. Asking for the state already held does nothing, so the
// game is not told twice.
void MiniGameFrame::HoldForAd(bool _held) {
    if (paused == _held) return;
    paused = _held;
    if (pauseChanged) pauseChanged(_held);
}

void MiniGameFrame::BeginLevel() {
    // A game that builds its next level in place takes its win pop-up down here.
    if (winPopup) winPopup->SetActive(false);
    if (winDim) winDim->object().SetActive(false);
    phase = Phase::Playing;
    paused = false;
    playTime = 0;
}

bool MiniGameFrame::EndLevel(Phase _phase) {
    // Only the first ending counts: a win reported after a loss, or a second win, is refused and
    // pays nothing.
    if (phase != Phase::Playing) return false;
    phase = _phase;
    // The phase has already changed here, so a `pauseChanged` listener sees the level as over.
    if (paused) Resume();
    return true;
}

bool MiniGameFrame::LevelWon(int _levelIndex, int _reward) {
    if (!EndLevel(Phase::Won)) return false;
    PayWin(_reward);
    // The index counts from 0 and reports count from 1, so index 4 is reported as level 5 if
    // `ReportsLevel` lets it through.
    SendLevelCompleted(_levelIndex + 1);
    SendGoldGained(_reward);
    SendTimeWon();
    ShowWinPopup();
    return true;
}

void MiniGameFrame::PayWin(int _reward) {
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) progress->AddXp(_reward, true);
    if (doubleCoins) {
        // The controller may still be marked as doubled from the previous win when levels follow
        // each other in one scene. It is reset first and then given the new reward.
        doubleCoins->Initialize();
        doubleCoins->SetCurrentReward(_reward);
    }
}

// Early levels are all reported; from `REPORT_EVERY_LEVEL_BELOW` on only multiples of
// `REPORT_EVERY` are, up to and including `LAST_REPORTED_LEVEL`.
bool MiniGameFrame::ReportsLevel(int _levelNumber) {
    if (_levelNumber < REPORT_EVERY_LEVEL_BELOW) return true;
    return _levelNumber <= LAST_REPORTED_LEVEL && _levelNumber % REPORT_EVERY == 0;
}

void MiniGameFrame::SendLevelCompleted(int _levelNumber) {
    if (!ReportsLevel(_levelNumber)) return;
    GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, fmt::format("{}_level_completed", _levelNumber));
}

void MiniGameFrame::SendGoldGained(int _reward) {
    GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, "gold_gained_per_level", _reward);
}

void MiniGameFrame::SendTimeWon() {
    // Whole seconds, with the fraction dropped: 59.9 is sent as 59.
    GoogleEventsManager::SendCustomEvent(CATEGORY, info.label, "session_time_won", int(playTime));
}

int MiniGameFrame::ShownLevelNumber() const {
    // The game's own caption number comes first, then the number used for ads, and 0 if neither is
    // supplied.
    if (shownLevelNumber) return shownLevelNumber();
    return adLevelNumber ? adLevelNumber() : 0;
}

void MiniGameFrame::WriteLevel(const engine::Ref<engine::Text>& _caption) const {
    if (_caption) _caption->text = fmt::format("LEVEL {}", ShownLevelNumber());
}

void MiniGameFrame::ShowWinPopup() {
    WriteLevel(winLevelText);
    if (winPopup) winPopup->SetActive(true);
    if (!winDim) return;
    winDim->object().SetActive(true);
    // Starts clear, as the last fade in the same scene left it at full alpha.
    winDim->alpha = 0;
    engine::Ref<engine::CanvasGroup> dim = winDim;
    // The fade ignores the time scale, so it still runs if the game has slowed or stopped time.
    engine::tween::To(
        winDim->object(), [dim] { return dim ? dim->alpha : 0.0f; },
        [dim](float alpha) {
            if (dim) dim->alpha = alpha;
        },
        1.0f, WIN_DIM_FADE_DURATION)
        .IgnoreTimeScale();
}

void MiniGameFrame::Pause() {
    // Refused once the level is over and also during an ad's hold, so the panel cannot open over
    // either.
    if (phase != Phase::Playing || paused) return;
    paused = true;
    ShowPanel(pausePopup, true);
    if (pauseChanged) pauseChanged(true);
}

void MiniGameFrame::Resume() {
    if (!paused) return;
    paused = false;
    ShowPanel(pausePopup, false);
    if (pauseChanged) pauseChanged(false);
}

// Serves both the game-over and the pause panel, so it closes whichever is open.
void MiniGameFrame::Retry() {
    ShowPanel(gameOverPopup, false);
    ShowPanel(pausePopup, false);
    paused = false;
    if (retryLevel) {
        // The phase and clock are reset before the game rebuilds its level, so `retryLevel`
        // already runs in the Playing phase. Games without that callback reload the whole scene
        // instead.
        BeginLevel();
        retryLevel();
        return;
    }
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(info.scene, true);
}

void MiniGameFrame::GoHome() {
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(HomeScene(), true);
}

Scenes MiniGameFrame::HomeScene() {
    std::optional<Scenes> room = SceneByName(ScenesManagement::previousRoomName);
    // The remembered name counts only if it is a known scene and that scene is a room. Otherwise
    // the gift progress picks the room, and `CatsRoom` is the last resort.
    if (room && SceneRoom(*room)) return *room;
    if (GiftProgressHandlerController* progress = GiftProgressHandlerController::instance())
        return progress->GetCorrespondingSceneName();
    return Scenes::CatsRoom;
}

void MiniGameFrame::ShowPanel(const engine::Ref<PopupPanel>& _panel, bool _shown) {
    if (!_panel) return;
    if (_shown) {
        _panel->object().SetActive(true);
        return;
    }
    // A panel that is not open is left alone, so callers can close panels without checking them
    // first.
    if (_panel->object().activeSelf()) _panel->CloseWithScale();
}

}  // namespace MiniGames
