// The daily bonus: one card a day in order, paid once; the countdown to the next card runs on while the scene stays
// open; after the last card nothing more is offered; a damaged date counts as never.
#include "economy/daily_bonus/daily_bonus_card.hpp"
#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/economy_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/io/format.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Builds the panel by hand on top of the economy fixture. A test first writes the saved claim
// count and date it wants, then calls Panel, since the controller takes its state from them when
// it starts.
class DailyBonusTest : public economy_testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto& sounds = *Sounds::SoundsController::instance();
        // The collect sound is not among the clips the economy fixture sets up, so it is added
        // here for the check that it was heard.
        for (auto& clip : Sounds::SoundsController::LoadClips({DailyBonusController::COLLECT_SOUND}))
            sounds.AddNewAudioClip(clip);
        sounds.UpdateDictionary();
        Wallet(0);
        // One canvas stands in for the coin counter of all cards. It begins at the normal order,
        // so a test can see a paying claim raise it and the end of the count-up put it back.
        counter = &engine::CreateCanvas(scene(), "Counter canvas");
        counter->sortingOrder = DailyBonusCard::COUNTER_ORDER;
    }

    // A panel of cards paying these coins; its controller starts on the next frame.
    DailyBonusController& Panel(std::initializer_list<int> coins) {
        // The holder is active from the start, so everything the controller needs must be filled
        // in before the frame at the end of this method, in which it starts.
        engine::Object& holder = scene().Create("Daily bonus");
        auto& controller = holder.AddComponent<DailyBonusController>();
        engine::Object& popup = scene().Create("Popup");
        // Hidden at first, so that a popup found active was opened by the controller.
        popup.SetActive(false);
        controller.popup = engine::Ref<engine::Object>(&popup);
        controller.collectButtonCanvas = engine::Ref<engine::Object>(&scene().Create("Collect"));
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Cards");
        for (int amount : coins) {
            engine::Object& object = engine::CreateElement(canvas, "Card", {100, 100}).object();
            auto& card = object.AddComponent<DailyBonusCard>();
            // Each part is a child object of the card and can be switched on and off by itself,
            // which is how the tests read the card's look.
            auto part = [&](const char* name) {
                return engine::Ref<engine::Object>(&engine::CreateElement(object, name, {10, 10}).object());
            };
            card.lockedImage = part("Locked");
            card.claimedImage = part("Claimed");
            card.baseOutline = part("Base");
            card.availableOutline = part("Available");
            card.tomorrowText = part("Tomorrow");
            // The countdown is written into this component, and the tests read it back from there.
            card.tomorrowText->AddComponent<engine::Text>();
            card.contentImage = part("Content");
            card.collectButton = engine::Ref<engine::Button>(&object.AddComponent<engine::Button>());
            card.moneyPanelCanvas = engine::Ref<engine::Canvas>(counter);
            card.coinsToGive = amount;
            // The cards' order in this list is the order of the days: the number of cards claimed
            // is also the index of the next one.
            controller.dailyBonusCards.emplace_back(&card);
        }
        Frames(1);
        return controller;
    }

    // The date as the controller would have stored it, in local time and the general date pattern.
    // A negative argument gives a date in the future: -7200 is two hours ahead.
    static std::string DateSecondsAgo(double seconds) {
        auto then = engine::WallClock::Now() - std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(
                                                   std::chrono::duration<double>(seconds));
        return engine::io::FormatDate(engine::io::ToDateTime(then, engine::io::Zone::Local),
                                      engine::io::kGeneralDatePattern);
    }

    // A card counts as open when three signs agree: its outline shows, its button can be pressed
    // and its lock is gone. A card that changes just one or two of them does not pass.
    static bool Available(const DailyBonusCard& card) {
        return card.availableOutline->activeSelf() && card.collectButton->interactable &&
               !card.lockedImage->activeSelf();
    }

    engine::Canvas* counter = nullptr;
};

TEST_F(DailyBonusTest, FirstDayOpensTheFirstCardAndAClaimPaysOnceThenCountsDownToTomorrow) {
    DailyBonusController& bonus = Panel({25, 40, 60});
    EXPECT_TRUE(bonus.popup->activeSelf()) << "the panel opens by itself";
    EXPECT_TRUE(bonus.collectButtonCanvas->activeSelf());
    EXPECT_TRUE(Available(*bonus.dailyBonusCards[0]));
    EXPECT_TRUE(bonus.dailyBonusCards[1]->lockedImage->activeSelf());

    bonus.CollectDailyBonus();
    // By now the count of claimed cards is 1, but the second card's day has not come. The repeated
    // call must neither pay the first card's 25 again nor the second card's 40.
    bonus.CollectDailyBonus();
    EXPECT_EQ(PlayerController::player.GetMoney(), 25) << "a second tap claims nothing";
    EXPECT_EQ(Sent("day_1_claimed"), 1);
    EXPECT_EQ(Sent("day_2_claimed"), 0);
    EXPECT_TRUE(Heard(DailyBonusController::COLLECT_SOUND));
    EXPECT_EQ(SavedStats::GetStat(DailyBonusController::CLAIMED_KEY, 0), 1);
    EXPECT_FALSE(SavedStats::GetStringStat(DailyBonusController::LAST_DATE_KEY, "").empty());
    EXPECT_FALSE(bonus.collectButtonCanvas->activeSelf());
    EXPECT_EQ(counter->sortingOrder, DailyBonusCard::RAISED_COUNTER_ORDER) << "the count-up shows over the panel";

    DailyBonusCard& first = *bonus.dailyBonusCards[0];
    EXPECT_TRUE(first.claimedImage->activeSelf());
    EXPECT_FALSE(first.contentImage->activeSelf());
    EXPECT_FALSE(first.collectButton->interactable);
    DailyBonusCard& second = *bonus.dailyBonusCards[1];
    EXPECT_TRUE(second.timerEnabled);
    EXPECT_TRUE(second.tomorrowText->activeSelf());
    // A minute off a full day leaves 86340 s, which reads 23:59:00. The same minute is long enough
    // for the count-up to end, so the counter canvas is back at its normal order and shows the
    // full 25.
    Run(60.0);
    EXPECT_NEAR(second.timeLeft, 86400.0 - 60.0, 0.1) << "the countdown keeps time near a day's length";
    EXPECT_EQ(second.tomorrowText->GetComponent<engine::Text>()->text, "23:59:00");
    EXPECT_EQ(counter->sortingOrder, DailyBonusCard::COUNTER_ORDER);
    EXPECT_EQ(Counter(), "25");
}

TEST_F(DailyBonusTest, TheNextCardOpensWhenItsDayEndsWhileTheSceneIsOpen) {
    SavedStats::SetStat(DailyBonusController::CLAIMED_KEY, 1);
    // Of the 86400 s of the day 86397 have passed, so about 3 s are left. With the fraction of a
    // second lost in the saved date, timeLeft lies between about 2 and 3, which 2.5 with a
    // tolerance of 0.6 covers.
    SavedStats::SetStringStat(DailyBonusController::LAST_DATE_KEY, DateSecondsAgo(86400 - 3));
    DailyBonusController& bonus = Panel({25, 40, 60});
    DailyBonusCard& second = *bonus.dailyBonusCards[1];
    EXPECT_FALSE(bonus.popup->activeSelf());
    EXPECT_FALSE(bonus.eligibleForDailyBonus);
    // The saved date keeps whole seconds, so up to one more second may already have passed.
    EXPECT_NEAR(second.timeLeft, 2.5, 0.6);
    EXPECT_TRUE(second.lockedImage->activeSelf());
    // With the countdown still running this call must change nothing, or the payment checked
    // further down would not be the second card's alone.
    bonus.CollectDailyBonus();
    EXPECT_EQ(PlayerController::player.GetMoney(), 0) << "not yet";

    // Longer than the 3 s left, so the day ends while frames are running and the card has to open
    // without a new start of the controller.
    Run(4.5);
    EXPECT_TRUE(Available(second));
    EXPECT_FALSE(second.tomorrowText->activeSelf());
    EXPECT_TRUE(bonus.collectButtonCanvas->activeSelf());
    bonus.CollectDailyBonus();
    EXPECT_EQ(PlayerController::player.GetMoney(), 40);
    EXPECT_EQ(Sent("day_2_claimed"), 1);
}

TEST_F(DailyBonusTest, TimeAwayFromTheGameCountsTowardsTheNextCard) {
    DailyBonusController& bonus = Panel({25, 40, 60});
    bonus.CollectDailyBonus();
    // Closed by hand, because the first claim's panel was open. Without this the later checks
    // could not tell a panel that opened again from one that stayed open.
    bonus.popup->SetActive(false);
    engine().Pause(true);
    // No frame runs between the two Pause calls, just the wall clock moves. The drop in timeLeft
    // must therefore come from the return to the game, not from adding up frame times.
    engine::WallClock::Advance(86400 - 10);
    engine().Pause(false);
    Frames(1);
    EXPECT_NEAR(bonus.dailyBonusCards[1]->timeLeft, 10.0, 2.0) << "the countdown took the time away";
    EXPECT_FALSE(bonus.popup->activeSelf());
    engine().Pause(true);
    // Another 20 s use up the roughly 10 s that were left, so this return finds the second card
    // due.
    engine::WallClock::Advance(20);
    engine().Pause(false);
    Frames(1);
    EXPECT_TRUE(Available(*bonus.dailyBonusCards[1]));
    EXPECT_TRUE(bonus.popup->activeSelf()) << "a card to claim opens the panel";
    EXPECT_TRUE(bonus.dailyBonusCards[0]->claimedImage->activeSelf());
}

TEST_F(DailyBonusTest, StartStates) {
    struct Case {
        const char* what;
        int claimed;
        std::string date;
        bool opens;
    };
    // In the three-card panel a count of 1 makes the 40-coin card the next one. A count of 3
    // leaves no card, so even five days of waiting open nothing.
    for (const Case& c : {Case{"a day has passed", 1, DateSecondsAgo(86400 + 60), true},
                          Case{"a damaged date counts as never", 1, "13/45/20xx", true},
                          Case{"a clock set back waits a day", 1, DateSecondsAgo(-7200), false},
                          Case{"every card claimed", 3, DateSecondsAgo(86400 * 5), false}}) {
        SCOPED_TRACE(c.what);
        // Written again for each case, since a claim in the case before has changed both values.
        SavedStats::SetStat(DailyBonusController::CLAIMED_KEY, c.claimed);
        SavedStats::SetStringStat(DailyBonusController::LAST_DATE_KEY, c.date);
        DailyBonusController& bonus = Panel({25, 40, 60});
        EXPECT_EQ(bonus.popup->activeSelf(), c.opens);
        EXPECT_EQ(bonus.collectButtonCanvas->activeSelf(), c.opens);
        for (int i = 0; i < c.claimed; ++i)
            EXPECT_TRUE(bonus.dailyBonusCards[i]->claimedImage->activeSelf());
        // With three claimed cards this index would be 3, one past the last card.
        if (c.claimed < 3) {
            EXPECT_EQ(Available(*bonus.dailyBonusCards[c.claimed]), c.opens);
        }
        // The wallet lives through the whole loop and keeps the coins of earlier cases, so the
        // claim is judged by the change: the first case brings 40 and the second starts from
        // there.
        int before = PlayerController::player.GetMoney();
        bonus.CollectDailyBonus();
        EXPECT_EQ(PlayerController::player.GetMoney() > before, c.opens);
        // The frame after Destroy lets the old controller go before the next case builds its own
        // from other saved values.
        engine::Destroy(bonus.object());
        Frames(1);
    }
}

// A card worth 0 is still claimed: it changes its look and counts as a day. The counter canvas
// stays at its normal order, as there is no count-up to show over the panel.
TEST_F(DailyBonusTest, ACardWithoutCoinsOnlyChangesItsLook) {
    DailyBonusController& bonus = Panel({0, 10});
    bonus.CollectDailyBonus();
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_EQ(counter->sortingOrder, DailyBonusCard::COUNTER_ORDER);
    EXPECT_TRUE(bonus.dailyBonusCards[0]->claimedImage->activeSelf());
    EXPECT_EQ(bonus.GetDailyRewardsClaimed(), 1);
}

}  // namespace
