/*
 * Keeps one run's bones and lives and turns them into coins when the run ends. Start hangs its
 * callbacks on the shared frame and then begins the level; during the ride AddMoney, AddLife and
 * RemoveLife change the run's data. A run ends in FinishLevel or when RemoveLife reaches zero, and
 * both clear endEventsSent_ so that SendAfterGameEvents reports that end once. ContinueGame takes
 * a lost run up again with a new life.
 */
#include "Scripts/MiniGames/Runner/player_stats_controller.hpp"

#include "Scripts/MiniGames/Runner/collisions_handler.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace MiniGames::Runner {
namespace {
constexpr int kLifeTrack = 3;
}

void PlayerStatsController::Start() {
    MiniGameBaseManager::Start();
    // An instance that is not registered stops here and never hooks itself into the frame.
    if (!registered()) return;
    pd = PlayerData{};
    if (playerMoney) playerMoney->text = std::to_string(pd.money);
    if (!frame) return;
    engine::Ref<PlayerStatsController> self(this);
    frame->giveExtraChance = [self] {
        if (self) self->ContinueGame(true);
    };
    frame->adLevelNumber = [self] {
        LevelGenerator* generator = LevelGenerator::instance();
        return generator ? generator->GetCurrentLevel() : 0;
    };
    frame->pauseChanged = [](bool paused) {
        MovementController* movement = MovementController::instance();
        if (!movement) return;
        if (paused) {
            movement->SetGamePause(true);
            return;
        }
        // Resuming lets the ride go on only where it would go on without the pause.
        TutorialController* tutorial = TutorialController::instance();
        if (movement->GetFinished() || (tutorial && tutorial->StepShowing())) return;
        movement->SetGamePause(false);
    };
    // Called last, so the callbacks are in place for anything the frame asks while it begins.
    frame->BeginLevel();
}

void PlayerStatsController::Update() {
    MovementController* movement = MovementController::instance();
    if (movement && !movement->GetGamePaused()) playTime += engine::Time::delta();
}

void PlayerStatsController::AddMoney(int amount) {
    pd.money += amount;
    if (playerMoney) playerMoney->text = std::to_string(pd.money);
}

void PlayerStatsController::AddLife() {
    // With a limit of 3, two lives become three; a pickup at three changes nothing and plays no
    // clip.
    if (pd.livesAmount > MAX_LIVES - 1) return;
    ++pd.livesAmount;
    if (MovementController* movement = MovementController::instance())
        if (movement->animationsController)
            movement->animationsController->SetAnimation("03additionalLife", kLifeTrack);
}

void PlayerStatsController::RemoveLife() {
    // Hits after the last life stop here, so the lose sound and the frame's loss are not triggered
    // again.
    if (pd.livesAmount <= 0) return;
    --pd.livesAmount;
    if (pd.livesAmount > 0) return;
    MovementController* movement = MovementController::instance();
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot("QV-lose", movement ? movement->GetEffectsAudioSource() : nullptr, 1.0f);
    if (movement) movement->SetGameOver(true);
    // Must be cleared before LevelLost: SendAfterGameEvents is bound to the opening of the pop-up
    // and would return early on a flag left from an earlier end.
    endEventsSent_ = false;
    if (frame) frame->LevelLost();
}

// The fraction is cut off before the minimum applies: 50 bones give 7.5, so 7 coins; 10 bones give
// 1.5, cut to 1 and raised to 3.
int PlayerStatsController::Reward(int bones) {
    return std::max(MIN_REWARD, int(float(bones) * BONES_TO_COINS));
}

// On the first level the bones do not count. A wallet of 8 gets 12 to reach 20, while a wallet of
// 18 lacks only 2 and gets the minimum of 5.
int PlayerStatsController::EndCoins() const {
    LevelGenerator* generator = LevelGenerator::instance();
    if (generator && generator->visibleLevel == 1)
        return std::max(FIRST_LEVEL_MIN_COINS, FIRST_LEVEL_WALLET_GOAL - PlayerController::player.money);
    return Reward(pd.money);
}

void PlayerStatsController::FinishLevel() {
    // When the frame refuses the end, nothing is paid, shown or saved.
    if (!frame || !frame->EndLevel(MiniGameFrame::Phase::Won)) return;
    int reward = Reward(pd.money);
    endEventsSent_ = false;
    // The runner's coins come with the gift box alone: the bar only shows them.
    frame->PayWin(reward);
    frame->ShowWinPopup();
    // After the pop-up has woken its bar, which starts out offering the doubling.
    if (rewardBar) {
        rewardBar->SetToDefaultBar();
        rewardBar->SetCurrentReward(reward);
    }
    if (LevelGenerator* generator = LevelGenerator::instance()) generator->SaveCurrentLevel();
}

void PlayerStatsController::SendAfterGameEvents() {
    // Once per end: a pop-up shown again (a resize, a second opening) pays nothing more.
    if (endEventsSent_) return;
    endEventsSent_ = true;
    int lives = pd.livesAmount;
    // The lost run's time is sent by the frame's game over.
    if (lives != 0)
        GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, LABEL, "session_time_won", int(playTime));
    // Worked out before the wallet is paid, since on the first level the sum depends on what the
    // wallet holds. A won run is only reported here, as FinishLevel has already paid it.
    int coins = EndCoins();
    if (lives == 0) {
        if (PlayerController* wallet = PlayerController::instance()) {
            wallet->IncreaseMoney(coins, 1.0f, 0.0f, false);
            // Paid without the counter's count: the counter shows the new sum behind the game-over screen.
            wallet->ShowMoney();
        }
        if (consolationText) consolationText->text = fmt::format("+{}", coins);
    }
    GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, LABEL, "gold_gained_per_level", coins);
}

void PlayerStatsController::ContinueGameForAd() {
    if (frame) frame->OnWatchAdClicked();
}

// The order protects the returning pet: the game over is lifted, the life count goes from 0 to 1,
// and the obstacles are disabled for 3 seconds before the collider comes back.
void PlayerStatsController::ContinueGame(bool completed) {
    if (!completed) return;
    MovementController* movement = MovementController::instance();
    if (movement) movement->SetGameOver(false);
    AddLife();
    if (CollisionsHandler* handler = CollisionsHandler::instance()) handler->DisableObstacles(CONTINUE_SAFE_SECONDS);
    if (movement) movement->EnableCollider();
}

void PlayerStatsController::PlayPanelSound() {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(pd.livesAmount > 0 ? "JQV-bubbleShooter-win" : "JQV-bubbleShooter-lose");
}

void PlayerStatsController::PrepareLifeButton() {
    if (adIcon) adIcon->SetActive(false);
    if (timerObject) timerObject->SetActive(false);
}

void PlayerStatsController::OnNextLevelClicked() {
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::Runner, true);
}

}  // namespace MiniGames::Runner
