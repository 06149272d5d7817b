// The game flow that every mini-game shares, in one place: it counts plays and reports the first visit, offers the
// interstitial when a further level starts, pays a won level as room experience with a coin gift box and hands the
// reward to the double-coins bar, offers one more chance for a rewarded ad when the player runs out, pays the
// consolation on a game over, pauses, retries and goes home. Each game's manager (a `MiniGameBaseManager`) gives it
// the game's own values and what its extra chance does; the scene gives it the pop-ups.
//
// A level's end is final until the game starts playing again: a second win or loss, a late ad answer, the ring
// running out during an ad or a second decline are ignored, so nothing is paid or counted twice.
#pragma once

#include "engine/core/component.hpp"
#include "shell/game/scenes.hpp"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class DoubleCoinsController;
class GiftProgressBar;
class PopupPanel;
class TimerController;

namespace MiniGames {

// A game's row of the frame's table.
struct MiniGameInfo {
    Scenes scene = Scenes::Match2;
    // The analytics sub-category ("Match2", "Bubble Shooter").
    std::string label;
    std::string playStat;
    std::string interstitialEvent;
    std::string continueEvent;
    // The tile game counts its plays and offers the interstitial at each level it builds, not at the scene's start.
    bool levelsInPlace = false;
    // With no ad to show, the continue offer ends in the game over at once (else it stays up).
    bool gameOverWhenNoAd = false;
    // The game holds still while the interstitial of a further level shows.
    bool pausesForInterstitial = false;
    // The consolation paid when the game-over screen opens (0: the game pays at another moment).
    int consolation = 5;
};

// The six games' rows: their labels, stats and events, and how each goes through the flow.
const MiniGameInfo& MiniGameInfoOf(Scenes _scene);

class MiniGameFrame : public engine::Component {
public:
    enum class Phase { Playing, Won, Offer, WaitingForAd, GameOver };

    static constexpr int CONSOLATION_COINS = 5;
    // Level-completed events: every level below this one, then every fifth up to the last reported.
    static constexpr int REPORT_EVERY_LEVEL_BELOW = 20;
    static constexpr int REPORT_EVERY = 5;
    static constexpr int LAST_REPORTED_LEVEL = 200;
    static constexpr const char* CATEGORY = "Mini Games";

    MiniGameInfo info;
    engine::Ref<GiftProgressBar> giftGainController;
    engine::Ref<engine::Object> winPopup;
    // The veil over the game behind the win pop-up; it fades in with the pop-up.
    engine::Ref<engine::CanvasGroup> winDim;
    static constexpr float WIN_DIM_FADE_DURATION = 0.4f;
    engine::Ref<DoubleCoinsController> doubleCoins;
    engine::Ref<PopupPanel> continuePopup;
    engine::Ref<PopupPanel> gameOverPopup;
    engine::Ref<PopupPanel> pausePopup;
    // The continue pop-up's ring; the scene's `TimerController` when not set.
    engine::Ref<TimerController> ring;
    // The game-over screen's amount.
    engine::Ref<engine::Text> consolationText;
    // "LEVEL n" over the game-over screen, and over the win pop-up of a game that does not write its own: the frame
    // writes each as its screen opens.
    engine::Ref<engine::Text> gameOverLevelText;
    engine::Ref<engine::Text> winLevelText;

    // What the game does at the frame's turns. `giveExtraChance` adds its turns, balls or life; the play resumes.
    std::function<void()> giveExtraChance;
    // Starts the level again; without it the scene reloads.
    std::function<void()> retryLevel;
    // The level's number in "ad_watched_on_level_{0}".
    std::function<int()> adLevelNumber;
    // The level in play as the player counts it, from 1; the ad events' number when not set.
    std::function<int()> shownLevelNumber;
    // The pause pop-up opened (true) or closed (false).
    std::function<void(bool)> pauseChanged;
    // The game over has opened, once per loss: the game counts it in its own stats.
    std::function<void()> gameOver;

    float playTime = 0;
    bool paused = false;
    Phase phase = Phase::Playing;

    void Update() override;

    // When the scene starts: the play count, "play_times" and the interstitial of a further level.
    void StartScene();
    void CountPlay();
    void SendPlayTimes();
    // The interstitial at "start" when the scene was reloaded for a further level or a retry; true when one shows.
    bool OfferInterstitial(std::function<void(bool)> _onFinished);
    // Holds the game still while an ad shows, or lets it go on.
    void HoldForAd(bool _held);
    // A new level or a retried one: playing from a zero play time.
    void BeginLevel();

    // The level is won: room experience with a coin gift box, the reward to the double-coins bar, the events in the
    // usual order, the win pop-up. False (and nothing done) unless the game was playing.
    bool LevelWon(int _levelIndex, int _reward);
    bool EndLevel(Phase _phase);
    void PayWin(int _reward);
    void SendLevelCompleted(int _levelNumber);
    void SendGoldGained(int _reward);
    void SendTimeWon();
    void ShowWinPopup();
    static bool ReportsLevel(int _levelNumber);

    // Out of moves: the continue offer with its ring. False unless the game was playing.
    bool LevelLost();
    // Bound to the continue pop-up's opening: the ring runs while the offer waits for an answer.
    void StartContinueRing();
    void OnWatchAdClicked();
    void AfterAdMethod(bool _completed);
    // The ring ran out, or the player declined.
    void OnRingEnded();
    void Decline();
    // The game-over screen with its consolation; once per loss.
    void GameOver();

    // The pause pop-up, while playing.
    void Pause();
    void Resume();
    void Retry();
    void GoHome();
    // The room that the player came from (or the game's own), where home leads.
    static Scenes HomeScene();

    bool InputAllowed() const { return phase == Phase::Playing && !paused; }

    TimerController* Ring() const;
    int ShownLevelNumber() const;
    // Writes "LEVEL n" with the level in play into a screen's caption, when the screen has one.
    void WriteLevel(const engine::Ref<engine::Text>& _caption) const;
    // Opens a pop-up, or shrinks it away when it is open.
    static void ShowPanel(const engine::Ref<PopupPanel>& _panel, bool _shown);
};

}  // namespace MiniGames
