// The ball-throw game played in its scene: the first level's set-up, the throw's gesture, win and reward, the win
// that waits for the last ball, the loss with its consolation and the continue, the ring after a continue, the aim's
// limits, the path dots, a fruit counted once, the big-ball pick-up and a resize.
#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/power_up_spawner.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "Scripts/MiniGames/BubbleShooter/trajectory.hpp"
#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Common/timer_controller.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "minigames/bubble_shooter/bubble_fixture.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_bot.hpp"
#include "shell/game/game_manager.hpp"

#include <cmath>

namespace {
using namespace MiniGames::BubbleShooter;
using Phase = MiniGames::MiniGameFrame::Phase;

// Adds taps, aimed throws and the wallet to the ball-throw fixture. The angles come from the
// game's own player, so the tests hold no fixed angles that would depend on a layout.
class BubbleFlow : public bubble_testing::BubbleTest {
protected:
    int Money() const { return PlayerController::player.GetMoney(); }
    // Asks for an angle that misses the fruit, and takes for granted that one exists: the result
    // is dereferenced unchecked.
    float MissAngle() { return *scenes::bubble_shooter::ChooseHandAngle(true); }
    float HitAngle() { return *scenes::bubble_shooter::ChooseHandAngle(false); }
    // A point of the screen with no button under it, where a press reaches the game.
    glm::vec2 Open() { return {700.0f, 450.0f}; }
    // Press and release get a frame each, so the game sees two separate pointer states and not
    // just the last one.
    void Tap(glm::vec2 at) {
        engine::Input::FeedPointer(0, at, true);
        Frames(1);
        engine::Input::FeedPointer(0, at, false);
        Frames(1);
    }
    // Throws every ball left where nothing is and waits for them to fall out.
    void SpendAllBalls() {
        // The break matters when a throw is refused while balls remain: the count would stop
        // falling and the loop would never end.
        while (manager().ballsLeft > 0)
            if (!ThrowAt(MissAngle())) break;
        Settle();
    }
    MiniGames::MiniGameFrame& Frame() { return *manager().frame; }
};

TEST_F(BubbleFlow, TheFirstLevelShowsItsCaptionBallsAndGoalsWithABallInTheHand) {
    LevelManager& game = Enter(0);
    EXPECT_EQ(game.levelTexts.front()->text, "LEVEL 1");
    EXPECT_EQ(game.difficultyText->text, "(Easy)");
    EXPECT_EQ(game.ballsLeftText->text, std::to_string(game.levels.front().ballsAmount));
    // Compares addresses: the current level is an entry of the manager's own list, not a copy.
    EXPECT_EQ(game.currentLevel, &game.levels.front());
    EXPECT_EQ(game.goalsAmountsTexts[0]->text, std::to_string(game.levels.front().goals[0].amount));
    EXPECT_FALSE(game.goalsThumbnails[1]->object().activeInHierarchy()) << "one goal: the other slots are hidden";
    ASSERT_TRUE(game.currentBall);
    EXPECT_FALSE(game.currentBall->GetThrown());
    EXPECT_EQ(SavedStats::GetStat("bubble_shooter_play_times", 0), 1);
}

TEST_F(BubbleFlow, ASavedLevelPastTheListReplaysAnEntryOfTheSameDifficulty) {
    LevelManager& game = Enter(16);
    // The stored level counts from 0 and the caption from 1, so a stored 16 shows as 17, while the
    // entry played is looked up separately.
    EXPECT_EQ(game.visibleLevelIndex, 17);
    EXPECT_EQ(game.levelTexts.front()->text, "LEVEL 17");
    EXPECT_EQ(game.currentLevelIndex, GetLevelIndex(game.levels, 16));
}

TEST_F(BubbleFlow, ATapThrowsOnceButNotAReleaseOverAButtonNorTheReleaseOfADrag) {
    LevelManager& game = Enter(0);
    int balls = game.ballsLeft;
    // Over the pause button.
    Tap({935.0f, 60.0f});
    // The tap has opened the pause, so play is resumed before the ball count is read; a throw held
    // back by the pause would otherwise go unnoticed.
    Frame().Resume();
    Run(0.5);
    EXPECT_EQ(game.ballsLeft, balls) << "released over the interface";
    // A drag ends in a release that only aims.
    engine::Input::FeedPointer(0, Open(), true);
    Frames(1);
    // Ten steps of 5 units, one a frame, move the pointer 50 units in all, enough to count as a
    // drag.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::FeedPointer(0, Open() + glm::vec2(float(i) * 5.0f, 0.0f), true);
        Frames(1);
    }
    engine::Input::FeedPointer(0, Open() + glm::vec2(50.0f, 0.0f), false);
    Frames(1);
    Run(0.5);
    EXPECT_EQ(game.ballsLeft, balls) << "the release of a drag";
    // The second tap follows within two frames, while the first throw is still under way, so the
    // count may drop by one only.
    Tap(Open());
    Tap(Open());
    Run(0.5);
    EXPECT_EQ(game.ballsLeft, balls - 1) << "a second tap during the throw throws nothing";
    // The stat is 1 after the first real throw.
    EXPECT_EQ(SavedStats::GetStat(LevelManager::TAP_HINT_STAT, 0), 1);
}

TEST_F(BubbleFlow, AWinPaysTheBallsLeftAndTheBonusOnceAndStoresTheNextLevel) {
    LevelManager& game = Enter(0);
    int money = Money();
    // The cap of 20 throws ends the test with a failed check if the level is never won.
    for (int throws = 0; throws < 20 && Frame().phase == Phase::Playing; ++throws) {
        ThrowAt(HitAngle());
        Settle();
    }
    ASSERT_EQ(Frame().phase, Phase::Won);
    // Worked out after the win, because the balls left at that moment decide the sum; with none
    // left an easy level pays 15.
    int reward = LevelReward(Level::Difficulty::Easy, game.ballsLeft);
    EXPECT_EQ(game.reward, reward);
    EXPECT_EQ(game.doubleCoinsController->currentReward, reward);
    EXPECT_EQ(SavedStats::GetStat(LevelManager::LEVEL_STAT, 0), 1);
    EXPECT_EQ(Money(), money) << "the coins come in the room's gift box";
    EXPECT_EQ(Sent("1_level_completed"), 1);
    Run(2.0);
    EXPECT_EQ(game.coinsEarned->text, std::to_string(reward));
    // Asks for the status again on a level already won. A second payment would raise the count of
    // the gold event below to 2.
    game.CheckGameStatus();
    Run(1.0);
    EXPECT_EQ(Sent("gold_gained_per_level"), 1) << "a late check pays nothing more";
}

TEST_F(BubbleFlow, TheWinWaitsForTheLastBallInFlight) {
    LevelManager& game = Enter(0);
    // One more fruit completes the goal, so the second ball can finish it while the first is still
    // in the air.
    game.goalsList.begin()->second = 1;
    ASSERT_TRUE(ThrowAt(MissAngle()));
    ASSERT_TRUE(ThrowAt(HitAngle()));
    // Steps one frame at a time to stop at the very frame in which the goal completes; a longer
    // step could run past the moment checked next.
    for (int frame = 0; frame < 600 && !game.goalComplete; ++frame)
        Frames(1);
    ASSERT_TRUE(game.goalComplete);
    // The balls may have left by then, and with none in flight the win is free to come at once, so
    // the phase is checked only while the list holds a ball.
    if (!game.activeBalls.empty()) {
        EXPECT_EQ(Frame().phase, Phase::Playing);
    }
    Settle();
    EXPECT_EQ(Frame().phase, Phase::Won);
}

TEST_F(BubbleFlow, ALossPaysFiveAtOnceAndAWatchedAdGivesExactlyTwoBallsEachTime) {
    LevelManager& game = Enter(0);
    // With rewarded ads switched off, the call for more moves below grants them directly. The
    // fixture's TearDown switches them on again for the next test.
    GameManager::showRewarded = false;
    int money = Money();
    // A single ball means that one miss loses the level.
    game.ballsLeft = 1;
    SpendAllBalls();
    EXPECT_EQ(Money(), money + LevelManager::CONSOLATION_COINS);
    EXPECT_EQ(Frame().phase, Phase::Offer);
    EXPECT_EQ(game.coinsEarnedGameOver->text, "+5");
    Run(1.0);
    game.GiveAdditionalMovesForAd();
    // Equal to the constant, not added to something: the loss had left no balls.
    EXPECT_EQ(game.ballsLeft, LevelManager::CONTINUE_BALLS);
    EXPECT_EQ(Frame().phase, Phase::Playing);
    EXPECT_EQ(Sent("bubble_shooter_additional_moves"), 1);
    // The ring stays still after the continue: waiting longer than it runs opens no game over.
    TimerController& ring = *Frame().Ring();
    // Two seconds beyond the ring's full length, so a ring left running by mistake would surely
    // have ended.
    Run(double(ring.initialTimerDuration) + 2.0);
    EXPECT_EQ(Frame().phase, Phase::Playing);
    SpendAllBalls();
    // The second loss pays the consolation again, so two losses bring 10 coins in all.
    EXPECT_EQ(Money(), money + 2 * LevelManager::CONSOLATION_COINS);
    ASSERT_EQ(Frame().phase, Phase::Offer) << "the offer comes back at every loss";
    // The same wait as after the continue, but this time the offer is open and the ring runs out
    // into the game over.
    Run(double(ring.initialTimerDuration) + 2.0);
    EXPECT_EQ(Frame().phase, Phase::GameOver);
    EXPECT_EQ(Money(), money + 2 * LevelManager::CONSOLATION_COINS) << "the game over pays nothing more";
    EXPECT_EQ(Sent("session_time_lost"), 1);
    // A positive answer that comes after the end: were it accepted, the phase would return to
    // play.
    game.GiveAdditionalMoves(true);
    EXPECT_EQ(Frame().phase, Phase::GameOver) << "a late answer changes nothing";
}

TEST_F(BubbleFlow, APauseHoldsTheBallsInTheAirAndTheResumeLetsThemFlyOn) {
    LevelManager& game = Enter(0);
    ASSERT_TRUE(ThrowAt(MissAngle()));
    ASSERT_FALSE(game.activeBalls.empty());
    Ball& ball = *game.activeBalls.front();
    // Kept from before the pause, to tell after the resume whether the ball flies on or starts
    // again from rest.
    glm::vec2 velocity = ball.rb->velocity();
    Frame().Pause();
    glm::vec3 held = ball.transform().position();
    Run(2.0);
    EXPECT_EQ(ball.transform().position(), held);
    Tap(Open());
    // One ball has gone with the throw above, so a count lower by two would mean the tap got
    // through.
    EXPECT_EQ(game.ballsLeft, game.levels.front().ballsAmount - 1) << "no throw while paused";
    Frame().Resume();
    // The length of the difference covers speed and direction together; the tolerance of 1 leaves
    // room for a small change around the pause.
    EXPECT_NEAR(glm::length(ball.rb->velocity() - velocity), 0.0f, 1.0f);
    Run(0.5);
    EXPECT_NE(ball.transform().position(), held);
    EXPECT_TRUE(Settle());
}

TEST_F(BubbleFlow, TheAimStopsAtTheEndsOfItsRangesAndVerticalDragsNearTheMiddleTurnNothing) {
    Enter(0);
    AimController& arm = aim();
    engine::Input::FeedPointer(0, Open(), true);
    Frames(1);
    // Forty steps of 20 units make 800 in all, far more than the arm can follow, so both the bone
    // and the hand must end at their limits.
    for (int i = 1; i <= 40; ++i) {
        engine::Input::FeedPointer(0, Open() + glm::vec2(float(i) * 20.0f, 0.0f), true);
        Frames(1);
    }
    engine::Input::FeedPointer(0, Open() + glm::vec2(800.0f, 0.0f), false);
    Frames(2);
    EXPECT_FLOAT_EQ(arm.aimBone->transform().localPosition().x, arm.aimRange.x);
    // Euler angles read back between 0 and 360, so a negative limit appears with 360 added: -60
    // would read as 300.
    EXPECT_NEAR(arm.hand->transform().localEulerAngles().z, 360.0f + arm.rotationRange.x, 0.01f);
    // With the arm in the middle a vertical drag moves nothing.
    arm.hand->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    // Read after the hand has been centred, so the later comparison sees only what the vertical
    // drag does.
    glm::vec3 bone = arm.aimBone->transform().localPosition();
    engine::Input::FeedPointer(0, Open(), true);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::FeedPointer(0, Open() + glm::vec2(0.0f, float(i) * 10.0f), true);
        Frames(1);
    }
    engine::Input::FeedPointer(0, Open() + glm::vec2(0.0f, 100.0f), false);
    Frames(1);
    EXPECT_EQ(arm.aimBone->transform().localPosition(), bone);
}

TEST_F(BubbleFlow, ThePathDotsStopAtTheFirstDotThatTouchesAFruit) {
    Enter(0);
    Trajectory& dots = *Trajectory::instance();
    scenes::bubble_shooter::SetHandAngle(MissAngle());
    // A few frames let the dots follow the new hand angle before they are counted.
    Frames(3);
    int open = dots.ShownCount();
    scenes::bubble_shooter::SetHandAngle(HitAngle());
    Frames(3);
    EXPECT_GT(open, 0);
    // Equal counts are allowed here; the strict check is the next one, against the full number of
    // dots.
    EXPECT_LE(dots.ShownCount(), open);
    EXPECT_LT(dots.ShownCount(), dots.pointsAmount) << "the aim points at a fruit";
}

TEST_F(BubbleFlow, AFruitHitTwiceCountsOnce) {
    LevelManager& game = Enter(0);
    Target* fruit = engine().FindFirst<Target>();
    ASSERT_NE(fruit, nullptr);
    // Looked up by the fruit's own type, so it does not matter which fruit the search finds first.
    int before = game.goalsList[fruit->GetTargetType()];
    engine::Collision2D touch;
    // The handler is called directly with an empty touch, which gives two hits on one fruit
    // without steering a ball into it twice.
    fruit->OnCollisionEnter2D(touch);
    fruit->OnCollisionEnter2D(touch);
    EXPECT_EQ(game.goalsList[fruit->GetTargetType()], before - 1);
    EXPECT_TRUE(fruit->GetHit());
}

TEST_F(BubbleFlow, FiveFruitInOneThrowEarnTheBigBallOnlyWhereTheLevelAllowsIt) {
    struct Case {
        int level;
        bool allowed;
    };
    // The order matters: the level that allows no pick-up goes first, while none has been spawned,
    // and the code after the loop goes on in the second level with its pick-up still lying there.
    for (Case c : {Case{0, false}, Case{4, true}}) {
        LevelManager& game = Enter(c.level);
        ASSERT_EQ(game.CanSpawnPowerUps(), c.allowed);
        // A fruit popped already: the pick-up takes its place.
        engine().FindFirst<Target>()->OnCollisionEnter2D(engine::Collision2D{});
        ASSERT_TRUE(ThrowAt(MissAngle()));
        ASSERT_FALSE(game.activeBalls.empty());
        // Raises the combo of the ball in flight by hand, since the throw itself was aimed to
        // miss.
        for (int i = 0; i < Ball::POWER_UP_COMBO; ++i)
            game.activeBalls.front()->IncreaseCombo();
        // The ball has to leave play before the spawner is looked at.
        Settle();
        PowerUpSpawner& spawner = *PowerUpSpawner::instance();
        EXPECT_EQ(spawner.placed() != nullptr, c.allowed) << "level " << c.level + 1;
        EXPECT_EQ(PowerUpSpawner::spawned, c.allowed);
    }
    // A pick-up left lying for three throws keeps the spawner from placing another.
    for (int i = 0; i < PowerUpSpawner::THROWS_TO_RE_ARM; ++i)
        ThrowAt(MissAngle());
    // The pick-up was never taken, so the throws do not count towards re-arming.
    EXPECT_TRUE(PowerUpSpawner::spawned);
    // Taken in time, the spawner re-arms on the third throw.
    PowerUpSpawner::powerUpActive = false;
    // Sets by hand the state that follows a pick-up whose effect is over: nothing active and the
    // full number of throws still to go, which the loop then uses up.
    PowerUpSpawner::ballsToShootLeft = PowerUpSpawner::THROWS_TO_RE_ARM;
    for (int i = 0; i < PowerUpSpawner::THROWS_TO_RE_ARM; ++i)
        ThrowAt(MissAngle());
    EXPECT_FALSE(PowerUpSpawner::spawned);
}

TEST_F(BubbleFlow, ABallThatMeetsThePickUpGrowsBigForAWhile) {
    LevelManager& game = Enter(4);
    ASSERT_TRUE(ThrowAt(MissAngle()));
    ASSERT_FALSE(game.activeBalls.empty());
    Ball& ball = *game.activeBalls.front();
    // Read before the pick-up is met, as the base for the size expected at the end.
    glm::vec3 initial = ball.initialScale;
    PowerUpSpawner& spawner = *PowerUpSpawner::instance();
    engine::Object& pickUp = engine::Instantiate(*spawner.bigBallPowerUp);
    // A tenth of a second ahead on the ball's present course: at a speed of 10 units a second, one
    // unit in front of it. The half second played below covers that distance.
    glm::vec2 ahead = glm::vec2(ball.transform().position()) + ball.rb->velocity() * 0.1f;
    pickUp.transform().SetPosition(glm::vec3(ahead, 0.0f));
    pickUp.SetActive(true);
    PowerUpSpawner::powerUpActive = true;
    Run(0.5);
    EXPECT_TRUE(ball.IsBig());
    // The flag set above is cleared once the pick-up has been taken.
    EXPECT_FALSE(PowerUpSpawner::powerUpActive);
    EXPECT_NEAR(ball.transform().localScale().x, initial.x * ball.bigBallScaleModifier, 1e-3f);
}

TEST_F(BubbleFlow, TheLayoutGrowsWithTheSquareRootOfTheAspect) {
    LevelManager& game = Enter(0);
    // For 4:3 the root is about 1.155, so the layout is drawn some 15 percent larger than its
    // modifier alone would make it.
    game.AdjustScaleToAspect(4.0f / 3.0f);
    EXPECT_NEAR(game.level->transform().localScale().x, std::sqrt(4.0f / 3.0f) * game.levelScaleModifier, 1e-4f);
}

}  // namespace
