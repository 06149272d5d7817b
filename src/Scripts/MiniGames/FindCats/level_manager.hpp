// The hidden-cat search's game manager: it picks the level from the saved number (replaying the later entries past
// the list's end), shows that level's cats, counts them as they land in the magician's hat and pays the win through
// the shared frame. It also runs the hint button (a rewarded ad points at a cat) and the timers that draw the
// player's eye to it, and the tutorial hand of the first level. It starts before the scene's camera, which reads
// the level's mask from it.
#pragma once

#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"
#include "Scripts/MiniGames/FindCats/level.hpp"
#include "engine/tween/curve.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class Renderer;
class Text;
class Transform;
}  // namespace engine
class DoubleCoinsController;

namespace MiniGames::FindCats {

class LevelManager : public MiniGameBaseManager<LevelManager> {
public:
    static constexpr int LEVELS_OFFSET = 2;
    static constexpr float TIME_TO_PULSATE_HINT = 15.0f;
    static constexpr float TIME_TO_SHOW_HINT_HAND = 30.0f;
    static constexpr float TIME_TO_SHOW_TUTORIAL_HAND = 5.0f;
    static constexpr const char* LEVEL_STAT = "current_find_bunnies_level";
    static constexpr int EASY_REWARD = 15;
    static constexpr int MEDIUM_REWARD = 20;
    static constexpr int HARD_REWARD = 25;
    static constexpr int OTHER_REWARD = 5;

    std::vector<Level> levels;
    std::vector<engine::Ref<engine::Text>> levelTexts;
    engine::Ref<engine::Text> goalText;
    engine::Ref<engine::Object> bunnyTarget;
    engine::Ref<engine::Object> bunniesFlyParticles;
    // The mask that uncovers the level's part of the picture; its bounds set the scroll range.
    engine::Ref<engine::Renderer> maskBackground;
    engine::Ref<engine::Object> mainBackground;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Object> adTag;
    engine::Ref<engine::Object> hintHand;
    engine::AnimationCurve bunnyFlyCurve;
    // The win pop-up's coin bar: it shows the reward, without the doubling offer this game does not make.
    engine::Ref<DoubleCoinsController> rewardBar;
    std::vector<engine::Ref<Cat>> bunniesInLevel;

    int currentLevelIndex = 0;
    int visibleLevelIndex = 1;
    int initialBunniesCount = 0;
    Level currentLevel;
    bool gamePaused = false;
    bool pulsatingActivated = false;
    float playTime = 0;
    float timeSinceLastBunnyFound = 0;

    void Start() override;
    void Update() override;
    void OnNextLevelClicked() override;

    // The entry of `levels` that the saved level number plays, for a list of `count` entries.
    static int LevelEntryFor(int savedLevel, int count);
    static int RewardFor(Level::Difficulty difficulty);

    void PrepareLevelTexts();
    void EnableBunnies();
    void UpdateGoals();
    void RemoveBunny(Cat& cat);
    bool AnyTutorialHandActive() const;
    void EnableTutorialHand();
    void DisableTutorialHands();
    void ResetHints();
    void GiveHintForAd();
    void GiveHint(bool completed);
    void DisableHintButton();
    void EnableHintButton();
    void DisableAllHints();
    void SetHintButtonInteractable(bool interactable);
    bool HintButtonInteractable() const;

    engine::Object* GetMaskBackground() const;
    float GetBackgroundWidth() const;
    float GetCameraPosX() const;
    glm::vec3 GetCurrentMaskPos() const { return currentLevel.maskPos; }
    glm::vec3 GetCurrentMaskScale() const { return currentLevel.maskScale; }
    engine::Object* GetBunnyTarget() const { return bunnyTarget.get(); }
    engine::Object* GetBunniesFlyParticles() const { return bunniesFlyParticles.get(); }
    int GetCurrentLevelIndex() const { return currentLevelIndex; }
    // Paused by the win, or while the pause pop-up is up.
    bool IsGamePaused() const;
    void PauseGame() { gamePaused = true; }
    void UnpauseGame() { gamePaused = false; }

    void SaveCurrentLevel();
    void PlaySpecificLevel(int levelIndex);

private:
    void Win();
    void PlaceMaskAtPreviousLevel();
    // A hint's ad is being shown; a second tap waits for its answer.
    bool waitingForHintAd_ = false;
};

// The developer's level jump: the level number typed in its field, counted from 1, is played at once.
class LevelSpawnButton : public engine::Component {
public:
    engine::Ref<engine::InputField> levelInput;
    void SpawnLevel();
};

}  // namespace MiniGames::FindCats
