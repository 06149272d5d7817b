/*
 * Checks the button that doubles a win's coins: a level of the frame check is won, the button
 * pressed and the ad answered by hand through the callback the fixture keeps. The wallet, the
 * button, the bar's width and the reported events then show whether the reward was paid once, or
 * not at all when the ad failed.
 */
#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "frame_fixture.hpp"
#include "shell/game/game_manager.hpp"

namespace {

using minigames_testing::FrameTest;

class DoubleCoinsTest : public FrameTest {
protected:
    // A level of the frame check won for 15 coins, the win pop-up open.
    DoubleCoinsController& Won() {
        // The star wins the level with one tap; the wait lets the pop-up open and the reward reach
        // the controller.
        Enter();
        check.star->onClick.Emit();
        Run(1.5);
        return *check.popups.doubleCoins;
    }
    int Money() const { return PlayerController::player.GetMoney(); }
};

TEST_F(DoubleCoinsTest, AWatchedAdPaysTheRewardOnceAndCountsTheBarUpToTwice) {
    // The same outcome is expected with rewarded ads shown and with them switched off, where no ad
    // is waited for.
    struct Case {
        bool rewardedShown;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        AdsAnswer(true);
        // Cleared in each round, so that the event counts below start from zero.
        events.clear();
        Enter();
        GameManager::showRewarded = c.rewardedShown;
        check.star->onClick.Emit();
        Run(1.5);
        DoubleCoinsController& bar = *check.popups.doubleCoins;
        EXPECT_EQ(bar.currentReward, frame_check::FrameCheckManager::REWARD);
        EXPECT_EQ(bar.coinsEarnedText->text, "15");
        EXPECT_TRUE(bar.buttonGO->activeSelf());
        EXPECT_FLOAT_EQ(bar.coinsBar->sizeDelta.x, bar.coinsBarWithDoubleCoinsWidth);
        // Read after the win and before the press, so the difference is the ad's payment alone.
        int before = Money();
        check.popups.doubleCoinsButton->onClick.Emit();
        if (c.rewardedShown) {
            ASSERT_TRUE(pendingAd);
            EXPECT_EQ(Money(), before) << "nothing before the ad has answered";
            pendingAd(true);
            // A second answer, or a second press, pays nothing more.
            pendingAd(true);
        }
        // One more press after the payment, in both cases: the total must still be 15 more, not
        // 30.
        check.popups.doubleCoinsButton->onClick.Emit();
        EXPECT_EQ(Money(), before + 15) << c.rewardedShown;
        EXPECT_EQ(Sent("match2_double_coins"), 1) << c.rewardedShown;
        EXPECT_FALSE(bar.buttonGO->activeSelf());
        EXPECT_FLOAT_EQ(bar.coinsBar->sizeDelta.x, bar.coinsBarDefaultWidth);
        Run(0.5);
        // Half a second into the count the text must lie strictly between 15 and 30, which shows
        // that it climbs and does not jump; 1.1 seconds in, it must have arrived.
        int midway = std::stoi(bar.coinsEarnedText->text);
        EXPECT_GT(midway, 15);
        EXPECT_LT(midway, 30);
        Run(0.6);
        EXPECT_EQ(bar.coinsEarnedText->text, "30");
        EXPECT_TRUE(Heard(DoubleCoinsController::COINS_SOUND));
        // Drops the answered callback, so that it cannot be taken for a new request in the next
        // round.
        pendingAd = nullptr;
    }
}

TEST_F(DoubleCoinsTest, AnInterruptedOrMissingAdPaysNothingAndKeepsTheButton) {
    AdsAnswer(true);
    DoubleCoinsController& bar = Won();
    int before = Money();
    check.popups.doubleCoinsButton->onClick.Emit();
    ASSERT_TRUE(pendingAd);
    // False stands for an ad broken off before its end.
    pendingAd(false);
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(bar.buttonGO->activeSelf());
    // From here on no ad is available, so the press opens the no-ads panel and leaves no request.
    AdsAnswer(false);
    check.popups.doubleCoinsButton->onClick.Emit();
    Frames(1);
    EXPECT_TRUE(NoAdsPanel::instance()->panel->activeSelf()) << "the no-ads panel tells the player";
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(bar.buttonGO->activeSelf()) << "a later try may still work";
    EXPECT_EQ(Sent("match2_double_coins"), 0);
}

TEST_F(DoubleCoinsTest, APressBeforeAnyRewardAsksForNoAd) {
    AdsAnswer(true);
    Enter();
    // Calls the handler directly, because no level has been won and the pop-up has no reward to
    // double.
    check.popups.doubleCoins->OnWatchAdClicked();
    EXPECT_FALSE(pendingAd);
}

}  // namespace
