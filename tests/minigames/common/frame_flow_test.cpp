/*
 * Follows one mini-game level through the shared frame, from entry to a win, a continue offer or a
 * game over, with pauses on the way. The tests press the pop-ups' buttons, answer ads through the
 * pending callback and let time run, then read the frame's phase, the wallet and the reported
 * events. Many of them also send late or repeated answers, because a finished level must neither
 * pay nor report twice.
 */
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Common/timer_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "frame_fixture.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/scenes/scenes_management.hpp"

namespace {

using minigames_testing::FrameTest;
using Phase = MiniGames::MiniGameFrame::Phase;

class FrameFlowTest : public FrameTest {
protected:
    int Money() const { return PlayerController::player.GetMoney(); }
    // The player spends the turn: the continue offer opens and its ring starts.
    void Lose() {
        // The cloud is the losing tap, as the star is the winning one.
        check.cloud->onClick.Emit();
        Open();
    }
    TimerController& Ring() { return *check.popups.ring; }
    bool GameOverShown() { return check.popups.gameOverWindow.window->object().activeSelf(); }
};

TEST_F(FrameFlowTest, TheFirstEntryIsCountedOnceWithoutAnInterstitial) {
    AdsAnswer(true);
    Enter();
    EXPECT_EQ(Sent("first_enter_time"), 1);
    EXPECT_EQ(Sent("play_times"), 1);
    EXPECT_EQ(SavedStats::GetStat("frame_check_play_times", 0), 1);
    EXPECT_FALSE(pendingAd) << "entered from elsewhere: no interstitial";
}

TEST_F(FrameFlowTest, OnlyAReloadOfTheGamesOwnSceneOffersTheInterstitial) {
    // The scene the player came from, and whether an interstitial is expected on entry.
    struct Case {
        const char* cameFrom;
        bool offered;
    } cases[] = {{"Match2", true}, {"CatsRoom", false}, {"MainMap", false}};
    // The frame reads the previous scene's name from this component, so the test creates one of
    // its own and destroys it at the end.
    engine::Object& changer = scene().Create("ScenesManagement");
    auto& scenes = changer.AddComponent<ScenesManagement>();
    // Wakes the new component at once; the singleton is checked before the loop relies on it.
    engine().FlushWakes();
    Frames(1);
    ASSERT_EQ(ScenesManagement::instance(), &scenes);
    for (const Case& c : cases) {
        AdsAnswer(true);
        events.clear();
        // Set before entering, since the decision is made as the level starts.
        scenes.previousSceneName = c.cameFrom;
        Enter();
        EXPECT_EQ(Sent("start_frame_check"), c.offered ? 1 : 0) << c.cameFrom;
        EXPECT_EQ(check.frame->phase, Phase::Playing) << "the level starts at once either way";
    }
    // A game that holds still for it goes on once the ad has ended.
    scenes.previousSceneName = "Match2";
    // The setting has to be in place before the first frames, hence the change during the build.
    Enter([](frame_check::FrameCheck& made) { made.frame->info.pausesForInterstitial = true; });
    EXPECT_TRUE(check.frame->paused);
    check.star->onClick.Emit();
    EXPECT_EQ(check.frame->phase, Phase::Playing) << "no taps behind the ad";
    ASSERT_TRUE(pendingAd);
    // The ad's end lifts the pause that the entry had set.
    pendingAd(true);
    EXPECT_FALSE(check.frame->paused);
    engine::Destroy(changer);
}

TEST_F(FrameFlowTest, LevelCompletedIsReportedBelowTwentyThenEveryFifthUpToTwoHundred) {
    struct Case {
        // The table sits on the borders: 20 and 200 are still reported, 21 is no fifth level, and
        // 205 is one but lies past the limit.
        int level;
        bool reported;
    } cases[] = {{1, true}, {19, true}, {20, true}, {21, false}, {25, true}, {200, true}, {205, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MiniGames::MiniGameFrame::ReportsLevel(c.level), c.reported) << c.level;
}

TEST_F(FrameFlowTest, AWinQueuesOneCoinGiftBoxAndALaterTapOrLossChangesNothing) {
    Enter();
    check.star->onClick.Emit();
    // The second win tap and the loss tap fall on a level already won.
    check.star->onClick.Emit();
    check.cloud->onClick.Emit();
    Run(1.0);
    GiftBoxProgressHandler* room = GiftBoxProgressHandler::instance();
    ASSERT_TRUE(room);
    // Exactly one box, although the star was tapped twice.
    ASSERT_EQ(room->coinGiftBoxes.giftBoxes.size(), 1u);
    EXPECT_EQ(check.frame->phase, Phase::Won);
    EXPECT_TRUE(check.popups.gifts.winPanel->activeSelf());
    EXPECT_FALSE(check.popups.continueWindow.window->object().activeSelf());
    EXPECT_EQ(Sent("1_level_completed"), 1);
    EXPECT_EQ(Sent("gold_gained_per_level"), 1);
    EXPECT_EQ(Sent("session_time_won"), 1);
    EXPECT_EQ(SavedStats::GetStat(frame_check::FrameCheckManager::LEVEL_STAT, 0), 1);
}

TEST_F(FrameFlowTest, TheRingWaitsWhileTheContinueAdRunsAndAWatchedAdGivesTheTurnBack) {
    AdsAnswer(true);
    Enter();
    Lose();
    EXPECT_EQ(check.frame->phase, Phase::Offer);
    EXPECT_TRUE(Ring().IsRunning());
    // Lets part of the ring run off before the button is pressed, so the press has a running ring
    // to stop.
    Run(2.0);
    check.popups.continueButton->onClick.Emit();
    ASSERT_TRUE(pendingAd);
    EXPECT_FALSE(Ring().IsRunning());
    // Far longer than the ring: it must not open the game over behind the ad.
    Run(20.0);
    EXPECT_FALSE(GameOverShown());
    pendingAd(true);
    Run(1.0);
    EXPECT_EQ(check.frame->phase, Phase::Playing);
    // The watched ad gives back the one turn that was spent.
    EXPECT_EQ(check.manager->turnsLeft, 1);
    EXPECT_FALSE(Ring().IsRunning());
    EXPECT_FALSE(check.popups.continueWindow.window->object().activeSelf());
    EXPECT_EQ(Sent("frame_check_additional_moves"), 1);
    EXPECT_EQ(Sent("ad_watched_on_level_1"), 1);
    Run(10.0);
    EXPECT_FALSE(GameOverShown()) << "nor after the ad, in the resumed play";
    // Losing again offers the continue again, with a full ring.
    Lose();
    EXPECT_EQ(check.frame->phase, Phase::Offer);
    EXPECT_TRUE(Ring().IsRunning());
    // Opening the offer has already used one second, so the fill is compared with 0.7 and not with
    // a full ring.
    EXPECT_GT(Ring().timerImage->fillAmount, 0.7f);
}

TEST_F(FrameFlowTest, EveryWayToTheGameOverPaysTheConsolationAndCountsTheLossOnce) {
    // The four ways out of the offer: an ad broken off, the decline button, the ring running down,
    // and no ad available with the ring running down after it.
    enum class Way { Interrupted, Declined, RingRanOut, NoAdThenRingRanOut };
    for (Way way : {Way::Interrupted, Way::Declined, Way::RingRanOut, Way::NoAdThenRingRanOut}) {
        // Ads are on hand except in the last way, where the press finds none.
        AdsAnswer(way != Way::NoAdThenRingRanOut);
        events.clear();
        Enter();
        int before = Money();
        Lose();
        if (way == Way::Interrupted) {
            check.popups.continueButton->onClick.Emit();
            ASSERT_TRUE(pendingAd);
            pendingAd(false);
        } else if (way == Way::Declined) {
            check.popups.declineButton->onClick.Emit();
        } else if (way == Way::NoAdThenRingRanOut) {
            check.popups.continueButton->onClick.Emit();
            EXPECT_EQ(check.frame->phase, Phase::Offer) << "the offer stays up for another answer";
            EXPECT_TRUE(Ring().IsRunning());
        }
        // Long enough for the ring to run out in the two ways that wait for it.
        Run(8.0);
        // Late or repeated answers after the end.
        check.popups.declineButton->onClick.Emit();
        // The frame's own entry points are called directly, as a late ad or ring would call them.
        // If any of them got through, the consolation or the loss event would be counted twice.
        check.frame->AfterAdMethod(false);
        check.frame->OnRingEnded();
        check.cloud->onClick.Emit();
        Run(1.0);
        EXPECT_EQ(check.frame->phase, Phase::GameOver) << int(way);
        EXPECT_TRUE(GameOverShown()) << int(way);
        EXPECT_EQ(Money(), before + MiniGames::MiniGameFrame::CONSOLATION_COINS) << int(way);
        EXPECT_EQ(check.popups.consolation->text, "+5");
        EXPECT_EQ(check.popups.gameOverLevel->text, "LEVEL 1") << "the lost level, named as the game counts it";
        EXPECT_EQ(Sent("session_time_lost"), 1) << int(way);
        // Cleared because only some of the ways ask for an ad, and an old callback would look like
        // a new one.
        pendingAd = nullptr;
    }
}

TEST_F(FrameFlowTest, WithRewardedAdsHiddenTheContinueGivesTheTurnAtOnceAndStillReports) {
    AdsAnswer(true);
    Enter();
    // Switched off after entering but before the loss, so the offer's button finds no ad to show;
    // TearDown restores it.
    GameManager::showRewarded = false;
    Lose();
    check.popups.continueButton->onClick.Emit();
    EXPECT_FALSE(pendingAd);
    EXPECT_EQ(check.frame->phase, Phase::Playing);
    EXPECT_EQ(Sent("frame_check_additional_moves"), 1);
}

TEST_F(FrameFlowTest, PauseStopsTapsAndPlayTimeUntilResumed) {
    Enter();
    Run(1.0);
    check.popups.pauseButton->onClick.Emit();
    Open();
    EXPECT_TRUE(check.popups.pauseWindow.window->object().activeSelf());
    // Taken once the pause window is open, so the three seconds that follow must add nothing to
    // it.
    float played = check.frame->playTime;
    check.star->onClick.Emit();
    Run(3.0);
    EXPECT_EQ(check.frame->phase, Phase::Playing) << "a paused game takes no taps";
    EXPECT_FLOAT_EQ(check.frame->playTime, played);
    check.popups.resumeButton->onClick.Emit();
    Run(1.0);
    EXPECT_GT(check.frame->playTime, played);
    check.star->onClick.Emit();
    Run(1.0);
    EXPECT_EQ(check.frame->phase, Phase::Won);
    // No pause over a finished level.
    check.popups.pauseButton->onClick.Emit();
    // The press came after the win, where a pause would cover the win pop-up.
    EXPECT_FALSE(check.frame->paused);
}

}  // namespace
