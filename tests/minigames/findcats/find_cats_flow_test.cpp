/*
 * Plays whole levels of the search and checks what the player is offered along the way: the
 * tutorial hand, the hint button and its timers, hints for ads, the seats in the hat, the win and
 * the saved level. Each test enters a scene at a saved level, lets time run past or just short of
 * a threshold, and reads the manager, the camera or the recorded events. Saved levels count from
 * zero, so Enter(1) plays what the events call level 2.
 */
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "find_cats_fixture.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/ui/pulsate.hpp"

namespace {
namespace fc = MiniGames::FindCats;
using findcats_testing::FindCatsTest;

class FindCatsFlowTest : public FindCatsTest {
protected:
    bool HintHandShown() const { return Manager().hintHand->activeSelf(); }
    bool Pulsing() const { return Manager().hintButton->object().GetComponent<Pulsate>()->shouldPulsate; }
    std::size_t Boxes() const { return GiftBoxProgressHandler::instance()->coinGiftBoxes.giftBoxes.size(); }
};

TEST_F(FindCatsFlowTest, TheFirstLevelPointsAtACatAfterFiveSecondsAndNeverAtTheHintButton) {
    Enter(0);
    EXPECT_FALSE(Manager().hintButton->object().activeSelf()) << "no hint button on the first level";
    EXPECT_EQ(Manager().goalText->text, "0/3");
    fc::Cat& first = *Manager().bunniesInLevel.front();
    // 4.5 and then 5.5 seconds lie on either side of the five-second mark.
    Run(4.5);
    EXPECT_FALSE(first.TutorialHandActive());
    Run(1.0);
    EXPECT_TRUE(first.TutorialHandActive());
    // Longer than both hint thresholds of later levels, 15 and 30 seconds, so the missing pulse
    // and hand are not just late.
    Run(40.0);
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(HintHandShown());
    Find(first);
    EXPECT_FALSE(first.TutorialHandActive()) << "a find takes the hand away";
    EXPECT_EQ(Manager().goalText->text, "1/3");
    EXPECT_TRUE(Heard("JQV-findCats-cat-found"));
    EXPECT_TRUE(Heard("JQV-findCats-cat-collect"));
    EXPECT_TRUE(Heard("QV-findMissing-click-item-correct"));
}

TEST_F(FindCatsFlowTest, TheIntroHoldsTapsThenTheHintButtonPulsesAtFifteenSecondsAndIsPointedAtAtThirty) {
    Enter(2);
    fc::Cat& cat = *Manager().bunniesInLevel.front();
    Run(0.5);
    EXPECT_TRUE(Camera().GetBlockInput());
    EXPECT_FALSE(Manager().HintButtonInteractable());
    cat.Tapped();
    EXPECT_FALSE(cat.wasClicked) << "no taps while the mask grows";
    // With the half second already played this passes the end of the intro by about 0.5 seconds,
    // which the timer checks below have to allow for.
    Run(kIntro);
    EXPECT_FALSE(Camera().GetBlockInput());
    ASSERT_TRUE(Manager().HintButtonInteractable());
    EXPECT_NEAR(Manager().maskBackground->bounds().size().x, Manager().GetCurrentMaskScale().x, 0.01f);
    // The timers count from the end of the intro.
    Run(13.5);
    // Some 14 seconds of timer have passed here, then about 16 after the next run and 31 after the
    // one that follows, which brackets the pulse at 15 and puts the hand past 30.
    EXPECT_FALSE(Pulsing());
    Run(2.0);
    EXPECT_TRUE(Pulsing());
    EXPECT_FALSE(HintHandShown());
    Run(15.0);
    EXPECT_TRUE(HintHandShown());
    // A find starts the timers again.
    Find(cat);
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(HintHandShown());
    // Even counted from the tap, 2.7 seconds of flight and these 10 stay below 15, so a pulse here
    // would mean the timer had not been restarted.
    Run(10.0);
    EXPECT_FALSE(Pulsing());
}

TEST_F(FindCatsFlowTest, AnIntroThatEndsBehindThePausePopUpStillLeavesTheHintReady) {
    Enter(3);
    Run(0.5);
    Manager().frame->Pause();
    // The intro plays to its end behind the pop-up and releases the input, while the hint timers
    // stand still.
    Run(kIntro);
    EXPECT_FALSE(Camera().GetBlockInput());
    Run(20.0);
    EXPECT_FALSE(Pulsing()) << "the timers wait while paused";
    Manager().frame->Resume();
    EXPECT_TRUE(Manager().HintButtonInteractable());
    Run(15.5);
    EXPECT_TRUE(Pulsing());
}

TEST_F(FindCatsFlowTest, TheLastCatsLandingWinsOnceAndTheLevelIsKeptOnlyByNextOrHome) {
    Enter(0);
    FindAll();
    EXPECT_TRUE(Manager().IsGamePaused());
    EXPECT_EQ(Manager().frame->phase, MiniGames::MiniGameFrame::Phase::Won);
    EXPECT_EQ(Manager().goalText->text, "3/3");
    EXPECT_TRUE(Heard("JQV-bubbleShooter-win"));
    EXPECT_EQ(Boxes(), 1u);
    // 15 is the reward for an easy level.
    EXPECT_EQ(GiftBoxProgressHandler::instance()->coinGiftBoxes.giftBoxes.front().coinAmount, 15);
    EXPECT_EQ(Sent("session_time_won"), 1);
    EXPECT_EQ(Sent("gold_gained_per_level"), 1);
    EXPECT_EQ(Sent("1_level_completed"), 1);
    // The win events go time, gold, level.
    auto at = [this](std::string_view name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
    // A name that was not sent would get the position past the end, so the counts checked above
    // are what make this order meaningful.
    EXPECT_LT(at("session_time_won"), at("gold_gained_per_level"));
    EXPECT_LT(at("gold_gained_per_level"), at("1_level_completed"));
    EXPECT_EQ(SavedStats::GetStat(fc::LevelManager::LEVEL_STAT, -1), 0) << "the win alone keeps nothing";
    // A late tap or a second landing changes nothing.
    for (auto* cat : engine().FindAll<fc::Cat>())
        cat->Tapped();
    // Stands in for a second landing after the win, and must not add another gift box.
    Manager().UpdateGoals();
    Run(3.0);
    EXPECT_EQ(Boxes(), 1u);
    Manager().SaveCurrentLevel();
    EXPECT_EQ(SavedStats::GetStat(fc::LevelManager::LEVEL_STAT, -1), 1);
}

TEST_F(FindCatsFlowTest, AHintPointsAtACatNotYetTappedAndWaitsForTheNextFind) {
    Enter(1);
    // With rewarded ads off, GiveHintForAd() gives the hint at once instead of waiting for an
    // answer.
    GameManager::showRewarded = false;
    Run(kIntro);
    std::vector<engine::Ref<fc::Cat>> cats = Manager().bunniesInLevel;
    // The first cat is on its way to the hat when the hint is asked for.
    cats[0]->Tapped();
    Run(kToTheHat - 0.2);
    ASSERT_TRUE(Manager().HintButtonInteractable()) << "it has landed";
    Manager().GiveHintForAd();
    EXPECT_EQ(Sent("find_cats_hint"), 1);
    EXPECT_EQ(Sent("ad_watched_on_level_2"), 1);
    EXPECT_TRUE(cats[1]->hintParticles->activeSelf());
    EXPECT_FALSE(Manager().HintButtonInteractable()) << "one hint per find";
    EXPECT_TRUE(Magician().animationsController->IsAnimationPlaying(0, "adult00minigameFinderHint"));
    // No cat has been found since the last hint, so this request is ignored and the event count
    // stays at 1.
    Manager().GiveHintForAd();
    EXPECT_EQ(Sent("find_cats_hint"), 1);
    Run(1.6);
    EXPECT_FALSE(Camera().GetBlockInput()) << "the glide is over";
    Find(*cats[1]);
    EXPECT_FALSE(cats[1]->hintParticles->activeSelf());
    EXPECT_TRUE(Manager().HintButtonInteractable());
}

TEST_F(FindCatsFlowTest, AHintForAnAdWaitsForTheAdAndAnUnwatchedAdGivesNothing) {
    AdsAnswer(true);
    Enter(1);
    Run(kIntro);
    fc::Cat& cat = *Manager().bunniesInLevel.front();
    Manager().hintButton->onClick.Emit();
    ASSERT_TRUE(pendingAd);
    EXPECT_FALSE(cat.hintParticles->activeSelf());
    // The answer is moved out before it is called, leaving pendingAd free for the request of the
    // second click.
    auto answer = std::move(pendingAd);
    answer(false);
    EXPECT_FALSE(cat.hintParticles->activeSelf());
    EXPECT_EQ(Sent("find_cats_hint"), 0);
    Manager().hintButton->onClick.Emit();
    ASSERT_TRUE(pendingAd);
    pendingAd(true);
    EXPECT_TRUE(cat.hintParticles->activeSelf());
    EXPECT_EQ(Sent("find_cats_hint"), 1);
}

TEST_F(FindCatsFlowTest, WithTheWholePartInViewAHintLeavesTheCameraWhereItIs) {
    Enter(1);
    GameManager::showRewarded = false;
    Run(kIntro);
    // Far wider than the uncovered part: there is no range to keep to.
    Camera().screenViewWidth = 60.0f;
    // Gives the camera time to react to the new width before its place is noted, so that such a
    // shift is not mistaken for movement caused by the hint.
    Run(0.2);
    float x = Camera().transform().position().x;
    Manager().GiveHintForAd();
    ASSERT_EQ(Sent("find_cats_hint"), 1);
    // Input is blocked during a hint's glide, so free input right after the hint means that no
    // glide began.
    EXPECT_FALSE(Camera().GetBlockInput());
    Run(2.0);
    EXPECT_FLOAT_EQ(Camera().transform().position().x, x);
}

TEST_F(FindCatsFlowTest, EachCatTakesItsOwnSeatAndOneTooManySharesTheFirst) {
    Enter(7);
    Run(kIntro);
    auto& seats = Magician().hatPositions;
    ASSERT_EQ(seats.size(), Manager().bunniesInLevel.size()) << "one seat per cat of the biggest level";
    // Two cats in flight at once land in seats of their own.
    auto cats = Manager().bunniesInLevel;
    // No frame runs between the two taps, so the second cat has to be given a seat while the first
    // is still on its way.
    cats[0]->Tapped();
    cats[1]->Tapped();
    Run(kToTheHat);
    EXPECT_EQ(&cats[0]->transform().parent()->object(), seats[0].GetTransform());
    EXPECT_EQ(&cats[1]->transform().parent()->object(), seats[1].GetTransform());
    // With no seat free the magician falls back to the first one instead of returning nothing.
    for (auto& seat : seats)
        seat.SetTaken(true);
    EXPECT_EQ(Magician().GetBunnyHatPosTransform(), seats.front().GetTransform());
}

TEST_F(FindCatsFlowTest, WithCheatsOnATypedLevelNumberIsTheLevelToPlay) {
    // Set before the scene loads, which then has to contain exactly one level jump.
    SavedStats::SetStat("cheats_enabled", 1);
    Enter(0);
    auto jumps = engine().FindAll<fc::LevelSpawnButton>();
    ASSERT_EQ(jumps.size(), 1u);
    struct Case {
        const char* typed;
        int saved;
    } cases[] = {{"5", 4}, {"1", 0}, {"0", 0}, {"-3", 0}, {"12", 11}, {"cats", 11}};
    // The order of the cases matters: "cats" is refused and leaves the 11 saved by "12" before it.
    for (const Case& c : cases) {
        jumps.front()->levelInput->SetText(c.typed);
        jumps.front()->SpawnLevel();
        EXPECT_EQ(SavedStats::GetStat(fc::LevelManager::LEVEL_STAT, -1), c.saved) << c.typed;
    }
}

}  // namespace
