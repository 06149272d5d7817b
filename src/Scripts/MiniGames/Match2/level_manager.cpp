/*
 * Carries the tile-match scene from the stored record to a playable board and from one level to
 * the next. Start, a retry and the next-level button all end in SpawnLevel, which asks the
 * generator for the level and passes it to BuildLevel; a direct jump makes a new level and joins
 * at BuildLevel. There the round is counted, the end gate reopened, the board built and only then
 * the camera fitted, since the fit reads the board's size. Input, the pause flag and the gate are
 * kept in step, so that moves count only in a level that is running and not paused.
 */
#include "Scripts/MiniGames/Match2/level_manager.hpp"

#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "Scripts/MiniGames/Match2/board_settings_file.hpp"
#include "Scripts/MiniGames/Match2/board_view.hpp"
#include "Scripts/MiniGames/Match2/pet_controller.hpp"
#include "Scripts/MiniGames/Match2/scenery.hpp"
#include "ads/ad_location.hpp"
#include "ads/panels/panel_ads.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

#include <fmt/format.h>

#include <cmath>

namespace MiniGames::Match2 {

// The generator has to exist before Start hands it the record. A manager that is not registered
// returns early here and in Start, and so never gets a generator.
void LevelManager::Awake() {
    MiniGameBaseManager::Awake();
    if (!registered()) return;
    engine::Ref<LevelManager> self(this);
    generator_ = std::make_unique<LevelGenerator>(LevelPresets::Packaged(), [self](const LevelData& record) {
        if (self) self->data_.SaveLevelData(record);
    });
}

void LevelManager::Start() {
    MiniGameBaseManager::Start();
    if (!registered()) return;
    // The listener and the frame keep these callbacks, so they hold a Ref that is tested at each
    // call instead of a bare `this`.
    engine::Ref<LevelManager> self(this);
    aspectCallback_ = AspectRatioListener::AddAspectChangeCallback(id(), [self](float aspect) {
        if (self) self->SetupCamera(aspect);
    });
    if (frame) {
        frame->giveExtraChance = [self] {
            if (self) self->PartialRestart();
        };
        frame->retryLevel = [self] {
            if (self) self->RestartLevel();
        };
        // Levels are counted from 0 inside and from 1 outside: level 0 is reported as 1. A 0 here
        // means that the manager is gone.
        frame->adLevelNumber = [self] { return self ? self->currentLevel + 1 : 0; };
        frame->pauseChanged = [self](bool paused) {
            if (self) self->OnPauseChanged(paused);
        };
        frame->gameOver = [self] {
            if (self) self->OnGameOver();
        };
    }
    gameInputAllowed = true;
    std::optional<LevelData> record = data_.LoadLevelData();
    // The level is read before the record is moved into the generator on the next line. With no
    // record the game begins at level 0.
    currentLevel = record ? record->currentLevel : 0;
    generator_->InitializeGenerator(std::move(record));
    if (frame) frame->StartScene();
    PrepareNewLevel(false);
}

void LevelManager::OnDestroy() {
    AspectRatioListener::RemoveAspectChangeCallback(aspectCallback_);
    MiniGameBaseManager::OnDestroy();
}

engine::AudioSource* LevelManager::EffectsSource() const {
    return effectsAudioSource ? effectsAudioSource.get() : nullptr;
}

void LevelManager::OnNextLevelClicked() {
    PrepareNewLevel(true);
}

// The level is built in this same call, without waiting for the ad to close.
void LevelManager::PrepareNewLevel(bool showInterstitial) {
    if (showInterstitial) ShowInterstitial();
    SetActiveGameCanvas(true);
    SpawnLevel();
}

void LevelManager::ShowInterstitial() {
    if (!GameManager::showInterstitials) return;
    const Norvale::PanelAds& ads = Norvale::PanelAds::current();
    // The event goes out only when ShowAd reports that the ad was shown; a refused ad is passed
    // over silently.
    std::string_view keyword = Norvale::AdLocation::KEYWORD_START.keyword();
    if (ads.CanShowAd(keyword) && ads.ShowAd(keyword, [](bool) {}))
        GoogleEventsManager::SendCustomEvent("Ads", "Interstitial", "start_match2");
}

// Both counters are saved and belong to the current level: its losses, and whether the loss after
// a watched ad was already reported.
void LevelManager::ResetLevelStats() {
    SavedStats::SetStat(LOSE_COUNTER, 0);
    SavedStats::SetStat(LOST_AFTER_AD_SENT, 0);
}

void LevelManager::SpawnLevel() {
    if (frame) frame->SendPlayTimes();
    if (PetController* pet = PetController::instance()) {
        pet->OnNewLevel();
        pet->ResetWinScreenSkeleton();
    }
    const std::optional<LevelData>& record = generator_->Record();
    // The counters survive only when the record already holds this very level as generated, as on
    // a retry or after the app was reopened. The test comes before GenerateLevel, which stores a
    // new level at once and would make it look like an old one.
    if (!record || !record->wasLvlGenerated || record->currentLevel != currentLevel) ResetLevelStats();
    adWasWatched = false;
    BuildLevel(generator_->GenerateLevel(currentLevel));
}

void LevelManager::SpawnSpecificLevel(int level) {
    // A negative level becomes 0. The level is then made anew even when the record holds one for
    // this number, so the loss counters start from zero too.
    currentLevel = std::max(0, level);
    if (PetController* pet = PetController::instance()) pet->OnNewLevel();
    ResetLevelStats();
    adWasWatched = false;
    SetActiveGameCanvas(true);
    // A jump may be made from any screen: the end screens and the pause go, the game's own picture comes back.
    if (frame) {
        MiniGameFrame::ShowPanel(frame->continuePopup, false);
        MiniGameFrame::ShowPanel(frame->gameOverPopup, false);
        MiniGameFrame::ShowPanel(frame->pausePopup, false);
    }
    if (Background* background = Background::instance()) background->SetGameBg();
    BuildLevel(generator_->CreateNewLevel(currentLevel));
}

void LevelManager::BuildLevel(const GeneratedLevel& level) {
    // Delayed end steps compare the round they were started in with this one, so those of the
    // level just left stop here.
    ++round_;
    gate_.Reopen();
    if (frame) frame->BeginLevel();
    isGamePaused = false;
    if (board) {
        // The tutorial flag is on for levels 0 and 1, shown to the player as 1 and 2.
        board->Build(level, powerupClones, currentLevel < TUTORIAL_LEVELS);
        board->SetActiveSceneObjects(true);
    }
    // Carried powerups are given to one board only; a retry of the same level starts without them.
    powerupClones.clear();
    if (gameCam) SetupCamera(gameCam->aspect());
    gameInputAllowed = true;
    if (currentLevelText) currentLevelText->text = std::to_string(currentLevel + 1);
    if (gameWinLevelText) gameWinLevelText->text = fmt::format("LEVEL {}", currentLevel + 1);
}

// Runs on each aspect change as well as after a build, so it may be called while there is no board
// yet and then does nothing.
void LevelManager::SetupCamera(float aspect) {
    if (!gameCam || !board || !board->board) return;
    CameraFitInput fit{.aspect = aspect,
                       .rows = board->board->Height(),
                       .columns = board->board->Width(),
                       .cellWidth = tuning.distanceBetweenTiles,
                       .cellHeight = tuning.distanceBetweenTiles,
                       .widthOffsetPercent = tuning.widthOffsetPercent,
                       .heightOffsetPercent = tuning.heightOffsetPercent,
                       .safeAreaMinX = safeAreaRect ? safeAreaRect->anchorMin.x : 0.0f};
    float size = FitOrthographicSize(fit);
    // The pet and the turns stand beside the board; a narrow screen widens the view so that neither covers it.
    SideRoom room{tuning.petRoom, tuning.turnsRoom};
    // The width is counted in whole cells: 7 columns at a spacing of 1.2 give 8.4.
    float boardWidth = float(fit.columns) * tuning.distanceBetweenTiles;
    size = FitWithSideRoom(size, aspect, boardWidth, room);
    gameCam->orthographicSize = size;
    glm::vec2 centre = board->Centre();
    // The camera's parent is moved, not the camera, and its depth is kept. Without a parent only
    // the size changes.
    if (engine::Transform* rig = gameCam->transform().parent())
        rig->SetPosition({centre.x + SideRoomOffset(size, room), centre.y + 0.5f, rig->position().z});
}

void LevelManager::Reshufle() {
    if (board) board->Reshuffle();
}

void LevelManager::PopulateSpread() {
    if (board) board->SpreadIce();
}

void LevelManager::RestartLevel() {
    // Input stays off until BuildLevel turns it on again. The level number is unchanged, so the
    // generator can return the stored level.
    gameInputAllowed = false;
    SetActiveGameCanvas(true);
    ShowInterstitial();
    SpawnLevel();
}

void LevelManager::RewardForCombo(int movesRewarded) {
    if (!comboRewardText) return;
    comboRewardText->text = fmt::format("+{}", movesRewarded);
    engine::Object& shown = comboRewardText->object();
    shown.transform().SetLocalScale(0.0f);
    shown.SetActive(true);
    // An earlier reward may still be waiting to shrink and hide this text; without the cancel it
    // would switch the new one off early.
    engine::tween::Cancel(shown);
    engine::tween::Scale(shown.transform(), 1.0f, 0.35f).Ease(engine::Ease::OutBack);
    engine::Ref<engine::Object> text(&shown);
    // The delay counts from the call: the text grows until 0.35 s, stands until 1.2 s, and is
    // hidden at about 1.45 s.
    engine::tween::Scale(shown.transform(), 0.0f, 0.25f).Delay(1.2f).OnComplete([text] {
        if (text) text->SetActive(false);
    });
}

void LevelManager::OnPauseChanged(bool paused) {
    isGamePaused = paused;
    if (pupCanvasGroup) pupCanvasGroup->alpha = paused ? 0.0f : 1.0f;
    UpdateInputAllowed();
}

// Input follows the pause only while the level is being played: once it has ended, a resume leaves it off.
void LevelManager::UpdateInputAllowed() {
    gameInputAllowed = !isGamePaused && !gate_.Ended();
}

void LevelManager::SetActiveGameCanvas(bool value) {
    for (const auto& goal : goalUiContainers)
        if (goal) {
            if (value)
                goal->PrepareForLevel();
            else
                goal->object().SetActive(false);
        }
    if (pupCanvasGroup) pupCanvasGroup->alpha = value ? 1.0f : 0.0f;
    // A duration of 0 sets the area at once and also ends a fade that is still running.
    SetActiveGameArea(value, 0);
}

void LevelManager::SetActiveGameArea(bool value, float duration) {
    if (gameAreaCanvasGroup) {
        engine::Ref<engine::CanvasGroup> group = gameAreaCanvasGroup;
        // Two fades on one group would both write its alpha, so the running one is dropped first.
        engine::tween::Cancel(group->object());
        if (duration <= 0)
            group->alpha = value ? 1.0f : 0.0f;
        else
            engine::tween::To(
                group->object(), [group] { return group ? group->alpha : 0.0f; },
                [group](float alpha) {
                    if (group) group->alpha = alpha;
                },
                value ? 1.0f : 0.0f, duration)
                .Ease(engine::Ease::OutQuart);
    }
    PetController* pet = PetController::instance();
    if (value) {
        if (pet) pet->UnmuteSound();
        return;
    }
    for (const auto& goal : goalUiContainers)
        if (goal) goal->DisableOutline();
    // The pet's sound fades over the same time as the picture.
    if (pet) pet->GraduallyMuteSound(duration);
}

}  // namespace MiniGames::Match2
