// The stolen-items game's manager: one play of one level. A level is a row of stages; in each the items ride the
// conveyor onto the table, the raccoon steals the stage's targets into its bread box, the camera follows them in, and
// the player taps the stolen ones among the other things in the box: a right tap fills a hint slot, a wrong one breaks
// a heart. The found items fly back, everything on the table rides into the juicer, and after the last stage the
// juicer fills a glass and the level is won, paid through the shared frame.
#pragma once

#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_file.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"
#include "engine/tween/curve.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class CameraShake;
class PopupPanel;
namespace engine {
class AudioSource;
class Image;
class InputField;
class Sprite;
class Text;
}  // namespace engine

namespace MiniGames::FindMissingObjects {

class DroppedItem;
class IItem;
class InitialItem;
class MissingItemHint;
class Stage;

class LevelManager : public MiniGameBaseManager<LevelManager> {
public:
    static constexpr const char* PLAY_STAT = "trash_panda_play_times";
    static constexpr const char* LEVEL_STAT = "trash_panda_level";
    static constexpr const char* OFFSET_STAT = "trash_panda_level_sprite_offset";
    static constexpr const char* LOST_STAT = "trash_panda_level_was_lost";

    bool useLevelsFromFile = true;
    // Levels given by the scene, played when not from the file.
    std::vector<SavedLevel> levels;
    float dropPosX = 0;
    float dropPosY = 0;
    float dropPosYMaxZoomOut = 0;
    float originalDropPosY = 0;
    float dropSetupDuration = 2.0f;
    float conveyorSpeed = 3.0f;
    float conveyorEdgePosX = 0;
    float conveyorGearRotateSpeed = 180.0f;
    glm::vec2 juicerInsidePos{0.0f};
    engine::AnimationCurve dropToJuicerCurve;
    float itemFlyUpDuration = 0.6f;
    float afterWinDelay = 0.6f;
    float afterLoseDelay = 0.8f;
    engine::Ref<engine::Object> itemPlacedParticles;
    engine::Ref<engine::Object> itemRevealParticles;
    std::vector<engine::Ref<engine::Object>> conveyorGears;
    float camDelayAfterThrows = 0.3f;
    std::vector<engine::Ref<engine::Image>> livesImages;
    std::vector<engine::Ref<MissingItemHint>> itemHintsUI;
    const engine::Sprite* brokenHeartImage = nullptr;
    const engine::Sprite* wholeHeartImage = nullptr;
    // Makes one stage circle under the stage row (three children: the link, the number, the done mark).
    std::function<engine::Object&(int number)> stagesUITemplate;
    engine::Ref<engine::Object> levelsContainer;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> gameWonLevelText;
    // Shown when the level file cannot be played: its button leads home.
    engine::Ref<PopupPanel> levelFaultPanel;
    engine::Ref<CameraShake> cameraShake;
    engine::Ref<engine::AudioSource> conveyorAudioSource;
    engine::Ref<engine::AudioSource> audioSource;

    int currentLevel = 0;
    int actualLevelIndex = 0;
    int currentLives = 0;
    int currentStageIndex = 0;
    int targetsLeft = 0;
    int itemsLeftToPlace = 0;
    int itemsLeftToPlaceInJuicer = 0;
    int itemsLeftToMoveInStartPos = 0;
    int maxLevel = 0;
    int rewardAmount = 0;
    int levelSpriteOffset = 0;
    bool isLevelComplete = false;
    bool shouldRotateGears = false;
    bool gearsSoundStopped = true;
    bool juicerSequenceStarted = false;
    bool isPaused = false;
    bool inputAllowed = false;
    bool levelBuilt = false;
    glm::vec3 initialLivesImageScale{1.0f};
    std::vector<engine::Ref<Stage>> currentStages;
    std::vector<engine::Ref<engine::Object>> stagesUICircles;
    std::vector<engine::Ref<engine::Object>> finalItemsOnTable;
    std::vector<engine::Ref<DroppedItem>> clickedDroppedItems;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnNextLevelClicked() override;

    void SetupLevel();
    void StartStage();
    void StartItemSteal();
    void SetupHints(int count);
    void OnItemStealSequenceFinished();
    void OnCorrectItemClicked(DroppedItem& item);
    void OnWrongItemClicked();
    void OnJuicerSequenceFinished();
    void OnPause();
    void OnResume();
    void SpawnSpecificLevel(int level);
    const engine::Sprite* GetSpriteByIndex(int index) const;
    std::vector<IItem*> ApplySavedValues(const std::vector<IItem*>& items, const std::vector<Item>& entries,
                                         const std::vector<IItem*>* tableTargets);
    int GetReward() const { return rewardAmount; }
    // Taps on items in the box count: inside the box, searching, not paused, the level still going.
    bool TakesTaps() const;
    void CalculateRewards(bool won);
    void EnsureLevelExists();
    void RandomizeLevel();
    void CreateSpriteOffset();

    // The conveyor and the table.
    void BeginConveyorSequence();
    void ItemMovedToStartPos();
    void ReturnItemsToTable();
    void ItemPlacedBackToTable(glm::vec3 position, engine::Object& item);
    void OnStageComplete();
    void DropItemToJuicer(engine::Object& item);
    void CheckLevelComplete();
    void ItemDropComplete();
    void RotateConveyorGears(float delta);

private:
    struct Mover {
        engine::Ref<engine::Object> item;
        float x = 0;
        float targetX = 0;
        bool started = false;
        std::function<void()> finished;
    };
    void MoveItemInConveyor(engine::Object& item, float targetX, std::function<void()> finished);
    void StepMovers(float delta);
    bool BuildLevelFromData(const std::vector<SavedLevel>& definitions, bool fromFile);
    void ShowLevelFault(const std::string& what);
    void RevealHint(const engine::Sprite* sprite);
    void HideLivesImage();
    void PartialRestart();
    void OnLevelComplete();
    void EnableWinScreen(int won);
    std::vector<Mover> movers_;
};

// The developer's level jump: the level number typed, counted from 1, is played at once.
class LevelSpawnButton : public engine::Component {
public:
    engine::Ref<engine::InputField> levelInput;
    void SpawnLevel();
};

}  // namespace MiniGames::FindMissingObjects
