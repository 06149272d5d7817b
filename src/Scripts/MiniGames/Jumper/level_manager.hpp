// The platform jumper's game manager: it reads the level to play, builds it through the generator, fits and follows
// the camera, shows the coins picked up during play flying into the money panel, wins on the goal platform (once),
// loses when the pet's parachute has dropped it out of the game, continues by respawning the pet for an ad, and
// pauses. The shared frame pays, counts and shows the pop-ups.
#pragma once

#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"
#include "engine/core/signal.hpp"

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace MiniGames::Jumper {

class Bunny;
class LevelGenerator;

class LevelManager : public MiniGameBaseManager<LevelManager> {
public:
    static constexpr float MONEY_PANEL_SCALE_DURATION = 0.2f;
    static constexpr float MONEY_GAIN_ANIM_DURATION = 0.55f;
    static constexpr float WIN_SCREEN_DELAY = 0.35f;
    static constexpr float WIDEST_ASPECT = 2.4444444f;
    static constexpr int LOSS_REWARD = 5;
    static constexpr const char* LEVEL_STAT = "jumper_level";
    static constexpr const char* COINS_SOUND = "QV-coins-collected";
    static constexpr const char* WIN_SOUND = "QV-match2-win";
    static constexpr const char* LOSE_SOUND = "QV-match2-lose";

    engine::Ref<engine::Camera> vCam;
    engine::Ref<Bunny> bunny;
    float noMoreLivesPopupDelay = 1.0f;
    engine::Ref<engine::Object> moneyPanel;
    engine::Ref<engine::Object> coinUI;
    engine::Ref<engine::Object> coinParticles;
    engine::Ref<engine::Object> collectablesFlyTarget;
    engine::Ref<engine::Text> gameOverLevelText;
    engine::Ref<engine::Text> gameWonLevelText;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<LevelGenerator> levelGenerator;
    // How far below the screen's middle the pet is held while the camera follows it.
    float followOffset = 2.0f;
    float followSharpness = 6.0f;

    bool flyModeEnabled = false;
    int currentLevel = 0;
    int rewardAmount = 0;
    int moneyCollected = 0;
    float initialCameraSize = 0;
    int moneyPanelEnableTweenId = 0;
    int moneyPanelDisableTweenId = 0;
    glm::vec3 moneyPanelScale{1.0f};
    bool following = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Taps make the pet jump only while this holds: set by the flow, the tutorial and the goal, and never while
    // the frame has ended the level or is paused.
    bool InputAllowed() const;
    void SetInputAllowed(bool allowed) { inputAllowed_ = allowed; }
    bool IsFlyModeEnabled() const { return flyModeEnabled; }
    void EnableFlyMode();
    void SpawnSpecificLevel(int level);
    void StartCameraFollow();
    void StopCameraFollow() { following = false; }
    void ResetCamera() { StartCameraFollow(); }
    void OnNextLevelClicked() override;
    void CollectableStartFly(float flyDuration);
    engine::Object* GetCollectableFlyTarget() const { return collectablesFlyTarget.get(); }
    void AddMoney(int amount);
    void GameWon();
    void GameLost();
    void PartialRestart();
    void SetupCamSize(float aspect);
    void SetLevelReward(int reward) { rewardAmount = reward; }
    int GetReward() const { return rewardAmount; }
    void Pause();
    void Resume();

private:
    void EnableMoneyPanel();
    void DisableMoneyPanel();
    void ScaleOnceUICoin();
    void EnableWinScreen();
    void EnableNoMoreLivesScreen();
    void PauseChanged(bool paused);
    bool inputAllowed_ = false;
    bool won_ = false;
    engine::Connection aspectCallback_;
};

}  // namespace MiniGames::Jumper
