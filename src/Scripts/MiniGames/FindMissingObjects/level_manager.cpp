/*
 * Sets up one play of the game and starts its stages. Start reads the saved progress and calls
 * SetupLevel, which validates the definitions, settles the sprite offset, builds the stages as
 * hidden scene objects and then calls StartStage to show the current one. StartItemSteal later
 * hands that stage's targets to the raccoon, and the end of the theft sends the camera to the box.
 * The offset must be settled before the build, because GetSpriteByIndex applies it as items get
 * their sprites. A fault in the definitions ends setup with a panel and taps switched off.
 */
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"

#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_creator.hpp"
#include "Scripts/MiniGames/FindMissingObjects/racoon_controller.hpp"
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace MiniGames::FindMissingObjects {
namespace {
constexpr float kStealDelayShare = 1.5f;
}  // namespace

void LevelManager::Start() {
    MiniGameBaseManager::Start();
    if (!registered()) return;
    // The frame holds on to these callbacks, so they capture a Ref and test it instead of using a
    // bare this that could be gone. They are set before StartScene so that it finds them in place.
    engine::Ref<LevelManager> self(this);
    if (frame) {
        frame->adLevelNumber = [self] { return self ? self->currentLevel + 1 : 0; };
        frame->giveExtraChance = [self] {
            if (self) self->PartialRestart();
        };
        frame->pauseChanged = [self](bool paused) {
            if (!self) return;
            if (paused)
                self->OnPause();
            else
                self->OnResume();
        };
        // The loss goes into the saved stats, not a member, so RandomizeLevel can still see it
        // when a level is next set up.
        frame->gameOver = [] { SavedStats::SetStat(LOST_STAT, 1); };
        frame->StartScene();
    }
    if (!livesImages.empty() && livesImages.front())
        initialLivesImageScale = livesImages.front()->transform().localScale();
    currentLives = int(livesImages.size());
    currentLevel = std::max(0, SavedStats::GetStat(LEVEL_STAT, 0));
    maxLevel = int(levels.size());
    originalDropPosY = dropPosY;
    if (TransitionController* transition = TransitionController::instance())
        transition->SetupCamSize(engine::Screen::aspect());
    SetupLevel();
}

void LevelManager::Update() {
    if (isPaused) return;
    float delta = engine::Time::delta();
    StepMovers(delta);
    RotateConveyorGears(delta);
}

void LevelManager::ShowLevelFault(const std::string& what) {
    engine::log::Error("The stolen-items level cannot be played: {}", what);
    inputAllowed = false;
    MiniGameFrame::ShowPanel(levelFaultPanel, true);
}

void LevelManager::SetupLevel() {
    double started = engine::Time::realtimeSinceStartup();
    engine::log::Info("--- Setup level > {}", currentLevel);
    actualLevelIndex = currentLevel;
    if (currentLevelText) currentLevelText->text = fmt::format("LEVEL {}", currentLevel + 1);
    if (useLevelsFromFile) {
        LevelCreator* creator = LevelCreator::instance();
        if (!creator) {
            ShowLevelFault("no level creator in the scene");
            return;
        }
        SavedLevels data;
        try {
            data = creator->LoadData();
        } catch (const std::exception& fault) {
            ShowLevelFault(fault.what());
            return;
        }
        maxLevel = int(data.levels.size());
        // The order matters: the level count must be known before testing for the end, and past
        // the end the saved offset is loaded before RandomizeLevel may replace it. Both must
        // finish before the build reads the offset.
        EnsureLevelExists();
        RandomizeLevel();
        if (!BuildLevelFromData(data.levels, true)) return;
    } else {
        // The scene's own levels, past the end too, choose their definition as the file's do.
        try {
            // With no level creator the default limits allow no sprites, so the check throws and
            // the fault panel appears instead of a level without sprites.
            SavedLevels::Check({levels}, "scene levels",
                               LevelCreator::instance() ? LevelCreator::instance()->Limits() : LevelFileLimits{});
        } catch (const std::exception& fault) {
            ShowLevelFault(fault.what());
            return;
        }
        maxLevel = int(levels.size());
        levelSpriteOffset = 0;
        if (!BuildLevelFromData(levels, false)) return;
    }
    currentStageIndex = 0;
    for (std::size_t i = 0; i < currentStages.size(); ++i) {
        if (!stagesUITemplate) break;
        engine::Object& circle = stagesUITemplate(int(i) + 1);
        if (i == 0 && circle.transform().childCount() > 0) circle.transform().GetChild(0).object().SetActive(false);
        stagesUICircles.emplace_back(circle);
    }
    double finished = engine::Time::realtimeSinceStartup();
    engine::log::Info("COMBINED ELAPSED TIME: {:f}   |    start: {:f} , finish: {:f}", finished - started, started,
                      finished);
    // This has to follow the build, which replaces actualLevelIndex with the index really played;
    // the difficulty then belongs to that definition.
    if (RacoonController* racoon = RacoonController::instance())
        if (DifficultyController* difficulty = DifficultyController::instance())
            racoon->InitializeParams(difficulty->GetDifficultyParams(actualLevelIndex));
    levelBuilt = true;
    StartStage();
}

bool LevelManager::BuildLevelFromData(const std::vector<SavedLevel>& definitions, bool fromFile) {
    // currentLevel keeps counting past the last definition, while actualLevelIndex says which one
    // is played. With 10 definitions and currentLevel 12 the label reads LEVEL 13, yet the result
    // here must lie in 0 to 9, as it is used unchecked as a subscript.
    actualLevelIndex = CalculateActualLevelIndex(currentLevel, int(definitions.size()));
    if (actualLevelIndex != currentLevel) engine::log::Info("--- Adjusted level index > {}", actualLevelIndex);
    engine::log::Info(">>>>>>>>>>>>   Level index > {}", actualLevelIndex);
    const SavedLevel& definition = definitions[std::size_t(actualLevelIndex)];
    engine::Object& root = levelsContainer
                               ? levelsContainer->CreateChild(fmt::format("[Level] - [{}]", currentLevel + 1))
                               : object().CreateChild(fmt::format("[Level] - [{}]", currentLevel + 1));
    Level& level = root.AddComponent<Level>();
    currentStages.clear();
    for (const SavedStage& saved : definition.stages) {
        Stage& stage = level.AddAdditionalStage();
        stage.initialPositions = InitialPosEnum(saved.enum1);
        stage.droppedPositions = DroppedPosEnum(saved.enum2);
        std::vector<IItem*> table = stage.CreateInitialPositions();
        std::vector<IItem*> box = stage.CreateDroppedPositions();
        // A count without a placement shows up here as a wrong number of items. It has to stop the
        // build, because ApplySavedValues would quietly end at the shorter list.
        if (int(table.size()) != saved.enum1 || int(box.size()) != saved.enum2) {
            ShowLevelFault(fmt::format("no placement for {} table or {} box items", saved.enum1, saved.enum2));
            return false;
        }
        // The table goes first: its targets need their sprites before the box items can be matched
        // to them.
        std::vector<IItem*> targets = ApplySavedValues(table, saved.initial, nullptr);
        ApplySavedValues(box, saved.dropped, &targets);
        currentStages.emplace_back(stage);
    }
    // The table items are gathered from active objects only, so the colour is chosen before the stages wait hidden.
    if (fromFile && !currentStages.empty())
        if (TransitionController* transition = TransitionController::instance())
            transition->GenerateFinalJuiceColor(currentStages.back()->GetInitialItems());
    for (engine::Ref<Stage>& stage : currentStages)
        stage->object().SetActive(false);
    return true;
}

// Gives each item the saved entry at the same index and returns the targets in that order. For the
// box, tableTargets holds the table's targets, and a box target takes the position of one with the
// same sprite as its syncedPos.
std::vector<IItem*> LevelManager::ApplySavedValues(const std::vector<IItem*>& items, const std::vector<Item>& entries,
                                                   const std::vector<IItem*>* tableTargets) {
    std::vector<IItem*> targets;
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i) {
        IItem& item = *items[i];
        item.SetSprite(GetSpriteByIndex(entries[i].spIndx));
        item.SetTarget(entries[i].target);
        if (!entries[i].target) continue;
        targets.push_back(&item);
        auto* dropped = dynamic_cast<DroppedItem*>(&item);
        if (!tableTargets || !dropped) continue;
        for (IItem* table : *tableTargets) {
            auto* initial = dynamic_cast<InitialItem*>(table);
            // Comparing the final sprites works under an offset too, since both sides went through
            // GetSpriteByIndex with the same shift.
            if (initial && initial->GetSprite() == dropped->GetSprite()) {
                dropped->syncedPos = glm::vec2(table->GetSceneObject().transform().position());
                break;
            }
        }
    }
    return targets;
}

const engine::Sprite* LevelManager::GetSpriteByIndex(int index) const {
    LevelCreator* creator = LevelCreator::instance();
    if (!creator) return nullptr;
    const engine::Sprite* sprite = creator->GetSpriteByIndex(index);
    if (levelSpriteOffset == 0 || creator->itemSprites.size() < 2) return sprite;
    // The shift works on positions within the item and filler tables, not on the file's sprite
    // number, and the pick says which of the two its position belongs to.
    SpritePick pick =
        OffsetSprite(creator->ItemSpritePosition(sprite), creator->FillerSpritePosition(sprite), levelSpriteOffset,
                     int(creator->itemSprites.size()), int(creator->fillerSprites.size()));
    const auto& table = pick.item ? creator->itemSprites : creator->fillerSprites;
    return table.empty() ? sprite : table[std::size_t(pick.position)];
}

void LevelManager::EnsureLevelExists() {
    if (currentLevel < maxLevel) return;
    // A stored offset is reused, so levels past the end keep their look between plays until a loss
    // brings a new one; 0 counts as none made yet.
    levelSpriteOffset = SavedStats::GetStat(OFFSET_STAT, 0);
    if (levelSpriteOffset != 0) {
        Log::MessageFormat("Max lvl reached: ({0}) | Sprite offset index was already created: {1}", CustomColors::cyan,
                           maxLevel, CustomColors::green, levelSpriteOffset);
        return;
    }
    Log::MessageFormat("Max lvl reached: ({0})...", CustomColors::cyan, maxLevel);
    CreateSpriteOffset();
}

void LevelManager::RandomizeLevel() {
    if (SavedStats::GetStat(LOST_STAT, 0) != 1) return;
    Log::Message("Level is being replayed... Randomizing the images...", CustomColors::cyan);
    CreateSpriteOffset();
}

void LevelManager::CreateSpriteOffset() {
    LevelCreator* creator = LevelCreator::instance();
    int count = creator ? int(creator->itemSprites.size()) : 0;
    // The item sprite count is 0 without a creator. The result is saved at once so that
    // EnsureLevelExists can find it in later plays.
    levelSpriteOffset = NextSpriteOffset(levelSpriteOffset, count, [](int n) { return engine::random::Range(0, n); });
    SavedStats::SetStat(OFFSET_STAT, levelSpriteOffset);
    Log::MessageFormat("Creating new sprite offset index: {0}", CustomColors::green, levelSpriteOffset);
}

void LevelManager::StartStage() {
    engine::log::Info("--- Start stage > {}", currentStageIndex);
    inputAllowed = true;
    for (std::size_t i = 0; i < currentStages.size(); ++i)
        if (currentStages[i]) currentStages[i]->object().SetActive(int(i) == currentStageIndex);
    clickedDroppedItems.clear();
    finalItemsOnTable.clear();
    BeginConveyorSequence();
    if (RacoonController* racoon = RacoonController::instance()) racoon->BeginStealingSequence();
}

void LevelManager::StartItemSteal() {
    if (currentStageIndex >= int(currentStages.size())) return;
    std::vector<InitialItem*> targets = currentStages[std::size_t(currentStageIndex)]->GetTargets(&finalItemsOnTable);
    targetsLeft = itemsLeftToPlace = int(targets.size());
    SetupHints(targetsLeft);
    if (RacoonController* racoon = RacoonController::instance()) racoon->OnItemsReadyForSteal(targets);
}

void LevelManager::SetupHints(int count) {
    // Hiding all slots first keeps those of a fuller stage from lingering: after three targets, a
    // stage with two shows slots 0 and 1 only.
    for (auto& hint : itemHintsUI)
        if (hint) hint->object().SetActive(false);
    for (int i = 0; i < count && i < int(itemHintsUI.size()); ++i) {
        if (!itemHintsUI[std::size_t(i)]) continue;
        itemHintsUI[std::size_t(i)]->object().SetActive(true);
        itemHintsUI[std::size_t(i)]->ResetHint();
    }
}

void LevelManager::OnItemStealSequenceFinished() {
    engine::log::Info("--- All items stolen");
    engine::Ref<LevelManager> self(this);
    // With the default camDelayAfterThrows this waits 0.3 * 1.5 = 0.45 seconds. The transition
    // controller is looked up when the wait ends, as it may be gone by then.
    engine::tween::DelayedCall(*this, camDelayAfterThrows * kStealDelayShare, [] {
        engine::log::Info("--On all items stolen > TransitionToBox");
        if (TransitionController* transition = TransitionController::instance()) transition->TransitionToBox();
    });
}

bool LevelManager::TakesTaps() const {
    TransitionController* transition = TransitionController::instance();
    // A scene without a transition controller counts as inside the box, and one without a frame as
    // allowing input, so neither absence blocks taps.
    bool inside = !transition || transition->isInsideBox;
    return inputAllowed && inside && !isPaused && (!frame || frame->InputAllowed());
}

}  // namespace MiniGames::FindMissingObjects
