// The ball-throw game's manager: it picks the level to play, sets out its layout and background, keeps a ball in the
// pet's hand, turns a release into a throw along the aim, counts the fruit goals, decides win and loss, pays the
// reward and gives two more balls for a watched ad. It updates before the aim, so that a release which ends a drag
// does not also throw.
#pragma once

#include "Scripts/MiniGames/BubbleShooter/level.hpp"
#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"
#include "engine/core/signal.hpp"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class AnimationsController;
class DoubleCoinsController;
class Pulsate;
class TweenAnimator;

namespace MiniGames::BubbleShooter {

class Ball;
class Target;

class LevelManager : public MiniGames::MiniGameBaseManager<LevelManager> {
public:
    using TargetType = BubbleShooter::TargetType;

    static constexpr const char* LEVEL_STAT = "current_bubble_shooter_lvl";
    static constexpr const char* TAP_HINT_STAT = "hint_hand_tap_shown";
    static constexpr const char* BRUSH_HINT_STAT = "hint_hand_brush_shown";
    static constexpr const char* LABEL = "Bubble Shooter";
    static constexpr const char* AIM_ANIMATION = "adult00minigameAim";
    static constexpr const char* THROW_ANIMATION = "adult00minigameThrow";
    static constexpr const char* THROW_SOUND = "QV-crouch";
    static constexpr const char* WIN_SOUND = "JQV-bubbleShooter-win";
    static constexpr const char* LOSE_SOUND = "JQV-bubbleShooter-lose";
    static constexpr float THROW_DELAY = 0.2f;
    static constexpr int CONTINUE_BALLS = 2;
    static constexpr int CONSOLATION_COINS = 5;
    static constexpr float COUNT_UP_TAIL = 0.4f;
    static constexpr float COIN_PULSE_DURATION = 0.55f;
    static constexpr float COIN_PULSE_SCALE = 1.5f;

    std::vector<Level> levels;
    int currentLevelIndex = 0;
    engine::Ref<engine::Object> throwingHand;
    engine::Ref<engine::Object> ballsParent;
    engine::Ref<AnimationsController> animationsController;
    std::vector<engine::Ref<engine::Image>> goalsThumbnails;
    std::vector<engine::Ref<TweenAnimator>> goalsAnimators;
    std::vector<engine::Ref<engine::Image>> goalsThumbnailsLost;
    std::vector<engine::Ref<engine::Object>> goalsCheckMarks;
    std::vector<engine::Ref<engine::Text>> goalsAmountsTexts;
    std::vector<engine::Ref<engine::Text>> goalsAmountsTextsLost;
    engine::Ref<engine::Object> ballTemplate;
    glm::vec2 ballSpawnPos{0.0f};
    engine::Ref<engine::Text> ballsLeftText;
    engine::Ref<engine::Object> timer;
    engine::Ref<engine::Object> adIcon;
    std::vector<engine::Ref<engine::Text>> levelTexts;
    engine::Ref<engine::Text> difficultyText;
    engine::Ref<engine::Object> layoutParent;
    float throwForce = 14.0f;
    engine::Ref<engine::Text> coinsEarned;
    engine::Ref<engine::Text> coinsEarnedGameOver;
    engine::Ref<engine::Object> coinsParticles;
    engine::Ref<engine::Object> coinsParticlesContainer;
    engine::Ref<engine::Object> coinVisual;
    engine::Ref<engine::Object> hintHandTap;
    engine::Ref<DoubleCoinsController> doubleCoinsController;
    std::vector<engine::Ref<Pulsate>> pulsateList;
    float scoreCountDuration = 1.6f;
    float levelScaleModifier = 0.75f;
    float ballScaleModifier = 0.5625f;
    // Builds a level's layout under the parent, and a background at the scene's root (scene data).
    std::function<engine::Object&(const Level&, engine::Transform&)> layoutBuilder;
    std::function<engine::Object*(const std::string&)> backgroundBuilder;

    std::map<TargetType, int> goalsList;
    std::vector<engine::Ref<Ball>> activeBalls;
    engine::Ref<engine::Object> level;
    glm::vec3 initialLevelScale{1.0f};
    engine::Ref<Ball> currentBall;
    glm::vec2 currentThrowForce{0.0f};
    const Level* currentLevel = nullptr;
    int ballsLeft = 0;
    int visibleLevelIndex = 1;
    bool goalComplete = false;
    bool gamePaused = false;
    bool canThrow = true;
    bool aimDone = true;
    bool downPressed = false;
    // The last reward paid, for the win pop-up.
    int reward = 0;
    engine::Signal<> levelStarted;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnNextLevelClicked() override;

    void PrepareLevelTexts();
    void AdjustScaleToAspect(float aspect);
    void InstantiateNewBall();
    void PrepareGoals();
    void UpdateUserInterface(const std::map<TargetType, int>& goals, bool initial);
    void UpdateGoals(const Target& targetHit);
    void AddBallToList(Ball& ball);
    void RemoveBallFromList(Ball& ball);
    void CheckGameStatus();
    void GiveAdditionalMovesForAd();
    void GiveAdditionalMoves(bool completed);
    void PauseGame();
    void UnpauseGame();
    void PauseAllBalls();
    void UnpauseAllBalls();
    void SendLoseEvent();
    void SetCanThrow(bool value) { canThrow = value; }
    void SetAimDone(bool value);
    bool GetGamePaused() const { return gamePaused; }
    void AnimateCoinGain(float duration, float scaleRatio);
    const GoalInfo* GetGoalInfo(int goalIndex) const;
    bool CanSpawnPowerUps() const;
    void PrepareLifeButton();
    void PlaySpecificLevel(int levelNumber);

    // A throw now, as a release would make it when everything allows one.
    bool CanThrowNow() const;
    void ThrowHeldBall();

private:
    void StartLevel();
    void WinLevel();
    void LoseLevel();
    void CountUpReward();
    void ReleaseBall(glm::vec3 from);
    void FollowFramePause(bool paused);

    engine::Connection aspectCallback_;
    bool lossPaid_ = false;
};

}  // namespace MiniGames::BubbleShooter
