// The surf runner's game manager: it keeps the run's bones and lives, turns the bones into the reward, and opens the
// end pop-ups through the mini-games' shared frame.
#pragma once

#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"

namespace engine {
class Text;
}

namespace MiniGames::Runner {

struct PlayerData {
    int money = 0;
    int maxDistance = 0;
    int livesAmount = 1;
};

class PlayerStatsController : public MiniGameBaseManager<PlayerStatsController> {
public:
    static constexpr int MAX_LIVES = 3;
    static constexpr int MIN_REWARD = 3;
    static constexpr float BONES_TO_COINS = 0.15f;
    static constexpr int FIRST_LEVEL_MIN_COINS = 5;
    static constexpr int FIRST_LEVEL_WALLET_GOAL = 20;
    static constexpr float CONTINUE_SAFE_SECONDS = 3.0f;
    static constexpr const char* LABEL = "Runner";

    engine::Ref<engine::Text> playerMoney;
    engine::Ref<engine::Object> noMoreLivesPanel;
    engine::Ref<engine::Object> winPanel;
    engine::Ref<engine::Object> adIcon, timerObject;
    engine::Ref<engine::Object> losePanel;
    PlayerData pd;
    float playTime = 0;
    // The coins of the last end events, shown on the game-over screen.
    engine::Ref<engine::Text> consolationText;
    // The win pop-up's bar, which shows the gift box's coins without an offer to double them.
    engine::Ref<DoubleCoinsController> rewardBar;

    void Start() override;
    void Update() override;

    void AddMoney(int amount);
    void AddLife();
    void RemoveLife();
    void FinishLevel();
    void ContinueGameForAd();
    void ContinueGame(bool completed);
    // Bound to the opening of the win and game-over pop-ups: the end events, and the coins of a lost run.
    void SendAfterGameEvents();
    void PlayPanelSound();
    void PrepareLifeButton();
    void OnNextLevelClicked() override;

    // R: the bones as coins, at least 3.
    static int Reward(int bones);
    // C: the coins of the end events; the first level tops a small wallet up.
    int EndCoins() const;

private:
    bool endEventsSent_ = false;
};

}  // namespace MiniGames::Runner
