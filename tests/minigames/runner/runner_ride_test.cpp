// The ride: jumps, the crouch, the water drop (which a speed change must not stop), the shield and the boost, hits
// and the last life, the continue, the coins of a lost run, the tutorial's stop, and the pause.
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Runner/countdown_controller.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "runner_fixture.hpp"
#include "shell/game/game_manager.hpp"

#include <gtest/gtest.h>

namespace {
namespace rn = MiniGames::Runner;
using runner_testing::RunnerTest;

// The shared frame is reached through the stats controller, so both helpers need the scene loaded
// by Enter or Ride.
class RunnerRideTest : public RunnerTest {
protected:
    MiniGames::MiniGameFrame& Frame() const { return *Stats().frame; }
    float X() const { return Movement().transform().position().x; }
};

TEST_F(RunnerRideTest, TheCountdownHoldsTheRideThenTwoJumpsAtMostUntilTheLanding) {
    Enter(0);
    float start = X();
    Run(2.0);
    EXPECT_TRUE(Movement().GetGamePaused()) << "the countdown still runs";
    EXPECT_FLOAT_EQ(X(), start);
    // Plays just the rest of the countdown: 2.0 seconds have gone and 1.4 remain.
    Run(kCountdown - 2.0);
    EXPECT_FALSE(Movement().GetGamePaused());
    Run(0.5);
    EXPECT_GT(X(), start);
    Movement().Jump();
    Run(0.1);
    // Two calls without a frame between: the first is the double jump, and the second must leave
    // the count at 2.
    Movement().Jump();
    Movement().Jump();
    EXPECT_EQ(Movement().GetJumpsCount(), 2) << "a third jump in the air is ignored";
    EXPECT_TRUE(Heard("JQV-runner-jump-double"));
    Run(2.0);
    EXPECT_EQ(Movement().GetJumpsCount(), 0) << "landing gives both jumps back";
    EXPECT_NEAR(Movement().transform().position().y, Movement().startingY, 0.01f);
}

TEST_F(RunnerRideTest, ACrouchLastsTwoSecondsFromItsStartOrAsLongAsHeldAndAJumpEndsIt) {
    Ride(0);
    Movement().SetCrouch(true);
    Run(0.5);
    // Asked for half a second into the crouch, yet the two seconds run from its start. At 1.8
    // seconds the pet still crouches and at 2.2 it stands; counted from this call, the crouch
    // would last until 2.5.
    Movement().StopCrouchIn(2.0f);
    Run(1.3);
    EXPECT_TRUE(Movement().GetIsCrouching());
    EXPECT_FALSE(Movement().fullCol->enabled());
    Run(0.4);
    EXPECT_FALSE(Movement().GetIsCrouching());
    EXPECT_TRUE(Movement().fullCol->enabled());
    // This crouch gets no end time, as when the button is held, so the jump is what ends it.
    Movement().SetCrouch(true);
    Movement().Jump();
    EXPECT_FALSE(Movement().GetIsCrouching());
    EXPECT_EQ(Movement().GetJumpsCount(), 1);
}

TEST_F(RunnerRideTest, RidingOnIntoAPitWithoutAJumpFallsIn) {
    Ride(2);
    engine::Collider2D& pit = PitAhead();
    // The edge is copied as a number, giving the loop a fixed place to give up at: two units past
    // the start of the pit.
    float before = pit.bounds().min.x;
    bool dropped = false;
    // Advances a frame at a time to catch the drop as it begins. The limit of 1200 frames keeps a
    // ride that stands still from looping forever.
    for (int i = 0; i < 60 * 20 && !dropped && X() < before + 2.0f; ++i) {
        Frames(1);
        // GetPaused tells of the drop's own stop; the countdown and the pause menu are read
        // through GetGamePaused.
        dropped = Movement().GetPaused();
    }
    EXPECT_TRUE(dropped) << "a pet left resting on the water meets the pit";
    Run(1.5);
    EXPECT_TRUE(Movement().GetGameOver()) << "the drop cost the only life";
}

TEST_F(RunnerRideTest, ASpeedChangeDuringAWaterDropLeavesTheDropToFinishAndTheRideGoesOn) {
    Ride(9);
    // A second life lets the pet survive the drop: 2 less 1 leaves the 1 checked below, and the
    // ride can go on.
    Stats().AddLife();
    engine::Collider2D& pit = PitAhead();
    Touch(pit);
    ASSERT_TRUE(Movement().GetPaused());
    Run(0.3);
    // Key B with cheats on: the boost changes the speed mid-drop.
    Movement().SetBoost();
    // Together with the 0.3 seconds before the boost this makes 1.5, the time the pit test also
    // allows for a drop.
    Run(1.2);
    EXPECT_FALSE(Movement().GetPaused()) << "the drop completed";
    EXPECT_EQ(Stats().pd.livesAmount, 1) << "the drop cost its life";
    EXPECT_TRUE(Heard("JQV-obstacle-water-hole"));
    float x = X();
    Run(0.5);
    EXPECT_GT(X(), x) << "the ride goes on";
}

TEST_F(RunnerRideTest, TheShieldTakesHitsForTwoSecondsAndTheBoostIgnoresThem) {
    Ride(9);
    Movement().SetShield();
    engine::Collider2D& pit = PitAhead();
    Touch(pit);
    EXPECT_FALSE(Movement().GetPaused()) << "the shield took the fall";
    // The first hit does not remove the shield at once but starts its wind-down, which goes on
    // covering the pet.
    EXPECT_TRUE(Movement().shieldBeingDisabled);
    Run(1.0);
    Touch(pit);
    EXPECT_FALSE(Movement().GetPaused()) << "a second hit in the wind-down costs nothing";
    // Brings the time since the first hit to 2.2 seconds, just past the two that the wind-down
    // lasts.
    Run(1.2);
    EXPECT_FALSE(Movement().shieldEnabled);
    Movement().SetBoost();
    Run(0.1);
    Touch(pit);
    EXPECT_FALSE(Movement().GetPaused());
    EXPECT_EQ(Stats().pd.livesAmount, 1);
    EXPECT_TRUE(Hits().playerIsInvincible) << "the boost and one and a half seconds more";
    // With the 0.1 already run, this is 1.3 seconds after the boost's end, inside the extra 1.5;
    // the 0.4 that follows makes 1.7, outside it.
    Run(Movement().speedBoostDuration + 1.2);
    EXPECT_TRUE(Hits().playerIsInvincible);
    Run(0.4);
    EXPECT_FALSE(Hits().playerIsInvincible);
    EXPECT_FALSE(Movement().boostEnabled);
}

TEST_F(RunnerRideTest, TheLastLifeOffersTheContinueWhichGivesOneLifeAndThreeSafeSeconds) {
    Ride(9);
    // Touches are reported directly, so any obstacle will do, however far along the track it lies.
    engine::Object* rock = engine().FindAllWithTag("Obstacles").front();
    engine::Collider2D& hit = *rock->GetComponent<engine::Collider2D>();
    Touch(hit);
    EXPECT_EQ(Stats().pd.livesAmount, 0);
    EXPECT_TRUE(Movement().GetGameOver());
    EXPECT_TRUE(Heard("QV-lose"));
    Open();
    EXPECT_EQ(Frame().phase, MiniGames::MiniGameFrame::Phase::Offer);
    rn::Collectables::LifeCollectable& heart = *engine().FindAll<rn::Collectables::LifeCollectable>(true).front();
    // The pet's own collider is handed to the heart as if the two had met while the offer is open.
    heart.OnTriggerEnter2D(*Movement().fullCol);
    EXPECT_EQ(Stats().pd.livesAmount, 0) << "a life picked up after the end gives nothing";
    GameManager::showRewarded = false;
    Stats().ContinueGameForAd();
    // The flag is shared by the whole game, so it is set back as soon as the continue has been
    // given.
    GameManager::showRewarded = true;
    EXPECT_EQ(Stats().pd.livesAmount, 1);
    EXPECT_FALSE(Movement().GetGameOver());
    Run(2.9);
    Touch(hit);
    EXPECT_EQ(Stats().pd.livesAmount, 1) << "three seconds without hits";
    // 3.2 seconds after the continue the protection is over, and the same rock costs the life it
    // had given.
    Run(0.3);
    Touch(hit);
    EXPECT_EQ(Stats().pd.livesAmount, 0);
}

// The run collects 40, but the wallet is expected to end at 20: starting from 8, the top-up pays
// 12. Nothing is paid until the offer is declined and the game over opens.
TEST_F(RunnerRideTest, ALostRunPaysItsCoinsOnceWhenTheGameOverOpensAndTheFirstLevelTopsUpASmallWallet) {
    Wallet(8);
    Ride(1);
    Stats().AddMoney(40);
    engine::Collider2D& hit = *engine().FindAllWithTag("Obstacles").front()->GetComponent<engine::Collider2D>();
    Touch(hit);
    Open();
    rn::Background& sky = *engine().FindAll<rn::Background>().front();
    EXPECT_EQ(sky.sr->sprite, sky.gameSprite) << "the day sky while the offer waits";
    Frame().Decline();
    Run(2.0);
    EXPECT_EQ(sky.sr->sprite, sky.gameOverSprite) << "the evening sky behind the game over";
    EXPECT_EQ(PlayerController::player.GetMoney(), 8 + 12) << "20 minus the wallet's 8";
    EXPECT_EQ(Sent("gold_gained_per_level"), 1);
    EXPECT_EQ(Sent("session_time_lost"), 1);
    // Asks for the payout a second time; the wallet must stay at 20.
    Stats().SendAfterGameEvents();
    Run(2.0);
    EXPECT_EQ(PlayerController::player.GetMoney(), 20) << "paid once";
}

TEST_F(RunnerRideTest, AWonRunGivesAGiftBoxOfItsBonesAndPaysNothingAtOnce) {
    Wallet(0);
    Ride(3);
    Stats().AddMoney(100);
    // Puts the pet at the end of the level's range, so the finish is reached without riding the
    // track.
    Movement().distanceTravelled = Generator().GetCurrentLevelInfo().range.y;
    Run(2.5);
    EXPECT_EQ(Frame().phase, MiniGames::MiniGameFrame::Phase::Won);
    EXPECT_TRUE(Heard("QV-runner-fireworks"));
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_EQ(SavedStats::GetStat(rn::LevelGenerator::LEVEL_STAT, 0), 4);
    EXPECT_EQ(Sent("gold_gained_per_level"), 1);
    EXPECT_EQ(Sent("session_time_won"), 1);
    EXPECT_EQ(Sent("4_level_completed"), 1);
    // The pet is still past the finish, so a check that fired again in these two seconds would
    // raise the saved level beyond 4.
    Run(2.0);
    EXPECT_EQ(SavedStats::GetStat(rn::LevelGenerator::LEVEL_STAT, 0), 4) << "the finish happens once";
}

// Two stops overlap here, the tutorial hand's and the pause's. Resuming lifts just its own, and
// the press of the jump button both releases the ride and makes the jump.
TEST_F(RunnerRideTest, TheTutorialStopsTheRideUntilTheButtonIsPressedAndAPauseDoesNotLetItGo) {
    Enter(0, false);
    Run(kCountdown);
    rn::TutorialController& tutorial = *rn::TutorialController::instance();
    Run(4.0);
    ASSERT_TRUE(tutorial.jumpTutorialHand->activeSelf());
    EXPECT_TRUE(Movement().GetGamePaused());
    Frame().Pause();
    Frame().Resume();
    Run(0.5);
    EXPECT_TRUE(Movement().GetGamePaused()) << "resuming leaves the hand's stop in place";
    engine::PointerEventData press;
    tutorial.jumpButton->OnPointerDown(press);
    EXPECT_FALSE(tutorial.jumpTutorialHand->activeSelf());
    EXPECT_EQ(SavedStats::GetStat("tutorial_jump_completed", 0), 1);
    EXPECT_FALSE(Movement().GetGamePaused());
    EXPECT_EQ(Movement().GetJumpsCount(), 1) << "the press also jumps";
}

TEST_F(RunnerRideTest, ThePauseFreezesTheRideAndTheBoostTimer) {
    Ride(3);
    Movement().SetBoost();
    Run(1.0);
    Frame().Pause();
    float x = X();
    // Read after the pause has begun, so any time the boost loses over the next three seconds
    // would show.
    float left = Movement().BoostTimeLeft();
    Run(3.0);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FLOAT_EQ(Movement().BoostTimeLeft(), left);
    Frame().Resume();
    Run(0.5);
    EXPECT_GT(X(), x);
}

}  // namespace
