// Runs the tile-match game in its scene on the shared mini-game frame: restores or makes the current level, builds
// the board, fits the camera to it, decides after every move whether the level is won or lost, pays the reward, runs
// the end screens, gives 7 more turns for a watched ad and moves on to the next level without reloading the scene.
#pragma once

#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"
#include "Scripts/MiniGames/Match2/level_end_gate.hpp"
#include "Scripts/MiniGames/Match2/level_generator.hpp"
#include "Scripts/MiniGames/Match2/level_reward.hpp"
#include "Scripts/MiniGames/Match2/match2_data_handler.hpp"
#include "Scripts/MiniGames/Match2/scene_tuning.hpp"
#include "engine/core/signal.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class Text;
class RectTransform;
}  // namespace engine
class GoalUIContainer;
namespace engine {
class Image;
}

namespace MiniGames::Match2 {

// A slot of the out-of-moves screen: a goal still open, with how many it still wants.
struct EndScreenGoal {
    engine::Ref<engine::Object> slot;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> count;
};

class BoardView;

class LevelManager : public MiniGameBaseManager<LevelManager> {
public:
    static constexpr int CONTINUE_TURNS = 7;
    static constexpr int TUTORIAL_LEVELS = 2;
    static constexpr int HUNDREDTH_LEVEL = 99;
    static constexpr const char* LOSE_COUNTER = "match2_level_lose_counter";
    static constexpr const char* LOST_AFTER_AD_SENT = "match2_level_lost_after_ad_event_sent";
    static constexpr const char* LABEL = "Match2";
    static constexpr const char* DIFFICULT_LEVELS = "Match2 Difficult Levels";
    static constexpr float PET_SOUND_FADE_PART = 0.55f;
    static constexpr float SCREEN_PART = 0.85f;
    // The spacing of the out-of-moves screen's goal slots.
    static constexpr float END_GOAL_STEP = 112.0f;

    SceneTuning tuning;
    engine::Ref<BoardView> board;
    engine::Ref<engine::AudioSource> effectsAudioSource;
    engine::Ref<engine::Camera> gameCam;
    engine::Ref<engine::RectTransform> safeAreaRect;
    std::vector<engine::Ref<GoalUIContainer>> goalUiContainers;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> comboRewardText;
    engine::Ref<engine::CanvasGroup> gameAreaCanvasGroup;
    engine::Ref<engine::CanvasGroup> pupCanvasGroup;
    engine::Ref<engine::Text> gameWinLevelText;
    std::vector<EndScreenGoal> endScreenGoals;

    bool gameInputAllowed = false;
    int currentLevel = 0;
    std::vector<CarriedPowerup> powerupClones;
    std::optional<RewardData> rewardData;
    bool isGamePaused = false;
    bool adWasWatched = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNextLevelClicked() override;

    // After every settled move, and with 0 turns when no move can be made.
    void CheckGameStatus(int turnsLeft, const GoalsList& goalsList, int powerupsCreated);
    void RewardForCombo(int movesRewarded);
    bool IsGamePaused() const { return isGamePaused; }
    engine::AudioSource* EffectsSource() const;
    void SpawnLevel();
    void SpawnSpecificLevel(int level);
    void RestartLevel();
    void SetupCamera(float aspect);
    // Developer tools of the level jump's strip: the board's reshuffle without its ice, and one more ice spread.
    void Reshufle();
    void PopulateSpread();
    const LevelGenerator& Generator() const { return *generator_; }
    bool LevelEnded() const { return gate_.Ended(); }

private:
    void PrepareNewLevel(bool showInterstitial);
    void ShowInterstitial();
    void BuildLevel(const GeneratedLevel& level);
    void ResetLevelStats();
    void OnLevelFinish(bool won, std::optional<RewardData> reward);
    void FinishWin(int round);
    void FinishLoss(int round);
    void ShowOpenGoals();
    void EndScreenPopup(std::function<void()> show, int round);
    void PartialRestart();
    void OnGameOver();
    void OnPauseChanged(bool paused);
    void SetActiveGameCanvas(bool value);
    void SetActiveGameArea(bool value, float duration);
    void UpdateInputAllowed();

    Match2DataHandler data_;
    std::unique_ptr<LevelGenerator> generator_;
    LevelEndGate gate_;
    // Counts the levels begun, so that the end steps of one that was left do nothing.
    int round_ = 0;
    engine::Connection aspectCallback_;
};

}  // namespace MiniGames::Match2
