/*
 * Runs one level from the saved progress to the win. Start turns the saved number into an entry of
 * the list and copies that entry's cats into bunniesInLevel. RemoveBunny takes them out one at a
 * time, UpdateGoals recounts, and an empty list leads to Win, which stops play and pays the
 * reward. Meanwhile Update times the prompts for an idle player. Moving on stores the progress
 * first and then loads the scene, whose Start reads it back.
 */
#include "Scripts/MiniGames/FindCats/level_manager.hpp"

#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "Scripts/MiniGames/Common/level_jump.hpp"
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/cat.hpp"
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/pulsate.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace MiniGames::FindCats {
namespace {
constexpr const char* WIN_SOUND = "JQV-bubbleShooter-win";
}  // namespace

// Maps saved progress, counted from 0, to an index in the list. Past the end it cycles through the
// entries from LEVELS_OFFSET on. If count were 10 and the offset 2, saved level 10 would give (11
// - 10) % 8 + 2 = 3, and 17 would give 8 % 8 + 2 = 2. The check for a short list also keeps the
// divisor above zero.
int LevelManager::LevelEntryFor(int savedLevel, int count) {
    if (count <= 0) return 0;
    if (savedLevel < count) return std::max(0, savedLevel);
    // Too short a list to replay past its first entries: its last one comes back.
    if (count <= LEVELS_OFFSET) return count - 1;
    int visible = savedLevel + 1;
    return (visible - count) % (count - LEVELS_OFFSET) + LEVELS_OFFSET;
}

int LevelManager::RewardFor(Level::Difficulty difficulty) {
    switch (difficulty) {
        case Level::Difficulty::Easy:
            return EASY_REWARD;
        case Level::Difficulty::Medium:
            return MEDIUM_REWARD;
        case Level::Difficulty::Hard:
            return HARD_REWARD;
    }
    return OTHER_REWARD;
}

void LevelManager::Start() {
    MiniGameBaseManager::Start();
    if (!registered()) return;
    if (frame) {
        engine::Ref<LevelManager> self(this);
        frame->adLevelNumber = [self] { return self ? self->visibleLevelIndex : 0; };
        frame->StartScene();
    }
    if (adTag) adTag->SetActive(true);
    currentLevelIndex = SavedStats::GetStat(LEVEL_STAT, 0);
    // Taken before LevelEntryFor folds the index, so the number shown keeps rising: with 10
    // entries, a saved 12 shows LEVEL 13 while an earlier entry is replayed.
    visibleLevelIndex = currentLevelIndex + 1;
    if (hintButton) hintButton->object().SetActive(visibleLevelIndex > 1);
    if (levels.empty()) {
        Log::Error("The hidden-cat search has no levels", &object());
        return;
    }
    currentLevelIndex = LevelEntryFor(currentLevelIndex, int(levels.size()));
    currentLevel = levels[std::size_t(currentLevelIndex)];
    PrepareLevelTexts();
    // A copy that shrinks as cats are removed; initialBunniesCount keeps the full number for the
    // goal text.
    bunniesInLevel = currentLevel.hiddenBunnies;
    initialBunniesCount = int(bunniesInLevel.size());
    EnableBunnies();
    PlaceMaskAtPreviousLevel();
    UpdateGoals();
}

void LevelManager::PlaceMaskAtPreviousLevel() {
    // The entry before this one in the list; max keeps the first entry on itself instead of
    // reading index -1.
    const Level& previous = levels[std::size_t(std::max(0, currentLevelIndex - 1))];
    if (mainBackground) mainBackground->transform().SetPosition(previous.maskPos);
    if (!maskBackground) return;
    engine::Transform& mask = maskBackground->transform();
    mask.SetPosition(previous.maskPos);
    mask.SetLocalScale(previous.maskScale);
}

void LevelManager::Update() {
    if (IsGamePaused()) return;
    float delta = engine::Time::delta();
    playTime += delta;
    // With the button off the idle timer stands still, though playTime runs on. The first level
    // hides the button's object, but its interactable flag still decides here.
    if (!HintButtonInteractable()) return;
    timeSinceLastBunnyFound += delta;
    if (visibleLevelIndex == 1) {
        if (timeSinceLastBunnyFound > TIME_TO_SHOW_TUTORIAL_HAND && !AnyTutorialHandActive()) EnableTutorialHand();
        return;
    }
    if (timeSinceLastBunnyFound >= TIME_TO_PULSATE_HINT && !pulsatingActivated) {
        if (hintButton)
            if (auto* pulse = hintButton->object().GetComponent<Pulsate>()) pulse->StartPulsate(true);
        pulsatingActivated = true;
    }
    if (timeSinceLastBunnyFound >= TIME_TO_SHOW_HINT_HAND && hintHand) hintHand->SetActive(true);
}

bool LevelManager::IsGamePaused() const {
    return gamePaused || (frame && frame->paused);
}

void LevelManager::PrepareLevelTexts() {
    for (auto& text : levelTexts)
        if (text) text->text = fmt::format("LEVEL {}", visibleLevelIndex);
}

void LevelManager::EnableBunnies() {
    for (auto& cat : bunniesInLevel)
        if (cat) cat->object().SetActive(true);
}

// Counts cats taken off the list, not taps: with 5 at the start and 2 left it shows 3/5.
void LevelManager::UpdateGoals() {
    int found = initialBunniesCount - int(bunniesInLevel.size());
    if (goalText) goalText->text = fmt::format("{}/{}", found, initialBunniesCount);
    if (bunniesInLevel.empty()) Win();
}

void LevelManager::Win() {
    if (gamePaused) return;
    // The frame can refuse the end, and then nothing here changes. Once gamePaused is set, a
    // second call returns early, so the reward is paid once, and EnableHintButton can no longer
    // turn the button back on.
    if (frame && !frame->EndLevel(MiniGameFrame::Phase::Won)) return;
    gamePaused = true;
    DisableHintButton();
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(WIN_SOUND);
    int reward = RewardFor(currentLevel.difficulty);
    if (!frame) return;
    frame->SendTimeWon();
    frame->SendGoldGained(reward);
    frame->PayWin(reward);
    frame->SendLevelCompleted(visibleLevelIndex);
    frame->ShowWinPopup();
    // The bar wakes with its pop-up; only then does it take the plain layout.
    if (rewardBar) {
        rewardBar->SetToDefaultBar();
        rewardBar->SetCurrentReward(reward);
    }
}

void LevelManager::RemoveBunny(Cat& cat) {
    auto at = std::find_if(bunniesInLevel.begin(), bunniesInLevel.end(),
                           [&cat](const engine::Ref<Cat>& each) { return each.get() == &cat; });
    // A cat no longer listed is only logged; returning before UpdateGoals keeps it from leading to
    // a win.
    if (at == bunniesInLevel.end()) {
        Log::Message("Bear " + cat.object().name() + " not found!", CustomColors::red, LogArea::FindCats);
        return;
    }
    bunniesInLevel.erase(at);
    Log::Message("Removed " + cat.object().name(), CustomColors::green, LogArea::FindCats);
    UpdateGoals();
}

// visibleLevelIndex is one above the saved number, so storing it moves progress on by one: a saved
// 4 shows LEVEL 5, stores 5, and the next load shows LEVEL 6.
void LevelManager::SaveCurrentLevel() {
    SavedStats::SetStat(LEVEL_STAT, visibleLevelIndex);
}

// levelIndex counts from 0 and is stored unchecked; Start brings it into the list's range after
// the reload.
void LevelManager::PlaySpecificLevel(int levelIndex) {
    SavedStats::SetStat(LEVEL_STAT, levelIndex);
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->ReloadCurrentScene();
}

void LevelManager::OnNextLevelClicked() {
    SaveCurrentLevel();
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::FindCats, true);
}

engine::Object* LevelManager::GetMaskBackground() const {
    return maskBackground ? &maskBackground->object() : nullptr;
}

// Returns half the mask's width, the reach from its centre to one side: bounds 20 wide give 10.
float LevelManager::GetBackgroundWidth() const {
    return maskBackground ? maskBackground->bounds().size().x * 0.5f : 0.0f;
}

float LevelManager::GetCameraPosX() const {
    return maskBackground ? maskBackground->bounds().center().x : 0.0f;
}

// Does nothing when the typed text yields no level, so the saved progress stays untouched.
void LevelSpawnButton::SpawnLevel() {
    if (!levelInput) return;
    std::optional<int> level = LevelIndexForTyped(levelInput->text());
    if (!level) return;
    if (LevelManager* manager = LevelManager::instance()) manager->PlaySpecificLevel(*level);
}

}  // namespace MiniGames::FindCats
