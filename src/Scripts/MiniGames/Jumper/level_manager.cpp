/*
 * Carries one play of a level from scene load to win or loss. Awake reads the stored level and the
 * scene's own sizes, then Start hooks up the frame's callbacks, fits the camera and has the level
 * built. During play LateUpdate eases the camera after the pet, while picked-up coins go through
 * CollectableStartFly and AddMoney. GameWon and GameLost shut input and bring up the result
 * through a delayed call; PartialRestart reopens play after a loss. Callbacks and delayed calls
 * hold the manager through a Ref they test first, because the scene can be gone when they run.
 */
#include "Scripts/MiniGames/Jumper/level_manager.hpp"

#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/tutorial_manager.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace MiniGames::Jumper {
namespace tween = engine::tween;
namespace {
constexpr float kCoinPulse = 1.3f;
constexpr float kCoinPulseSeconds = 0.275f;
constexpr float kCoinsVolume = 0.4f;
constexpr float kAspectSlack = 1.001f;
float MainAspect() {
    engine::Camera* camera = engine::Camera::main();
    // With no main camera 16:9 stands in, which is narrower than WIDEST_ASPECT and so leaves the
    // scene's camera size unchanged.
    return camera ? camera->aspect() : 16.0f / 9.0f;
}
Sounds::SoundsController* Sounds() {
    return Sounds::SoundsController::instance();
}
}  // namespace

void LevelManager::Awake() {
    MiniGameBaseManager::Awake();
    if (!registered()) return;
    // The stored level counts from zero and a negative value is read as 0; the label adds one, so
    // a stored 0 shows LEVEL 1.
    currentLevel = std::max(0, SavedStats::GetStat(LEVEL_STAT, 0));
    if (currentLevelText) currentLevelText->text = fmt::format("LEVEL {}", currentLevel + 1);
    // Taken while the panel still has its scene scale, because EnableMoneyPanel later sets it to
    // zero and needs this value to grow back to.
    if (moneyPanel) moneyPanelScale = moneyPanel->transform().localScale();
    // SetupCamSize works from this untouched size. Dividing the current size instead would shrink
    // the view again on each aspect change.
    if (vCam) initialCameraSize = vCam->orthographicSize;
}

void LevelManager::Start() {
    MiniGameBaseManager::Start();
    if (!registered()) return;
    engine::Ref<LevelManager> self(this);
    aspectCallback_ = AspectRatioListener::AddAspectChangeCallback(id(), [self](float aspect) {
        if (self) self->SetupCamSize(aspect);
    });
    if (frame) {
        frame->adLevelNumber = [self] { return self ? self->currentLevel + 1 : 0; };
        frame->giveExtraChance = [self] {
            if (self) self->PartialRestart();
        };
        frame->pauseChanged = [self](bool paused) {
            if (self) self->PauseChanged(paused);
        };
        // The callbacks are assigned before the scene is started, so the frame has them from its
        // first step.
        frame->StartScene();
    }
    // Opened before the tutorial is prepared, so that a lock set there is not overwritten.
    inputAllowed_ = true;
    SetupCamSize(MainAspect());
    // The generator is given the full view height, twice the orthographic size, so the camera must
    // be fitted first. Its return value becomes the reward that GameWon pays.
    if (levelGenerator && vCam) rewardAmount = levelGenerator->SpawnLevel(currentLevel, 2.0f * vCam->orthographicSize);
    if (currentLevel == 0)
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->PrepareForTutorialLevel();
    if (moneyPanel) moneyPanel->SetActive(false);
    StartCameraFollow();
    // The camera is placed on its follow height at once; otherwise the level would open with
    // LateUpdate gliding there from the scene's position.
    if (vCam && bunny) {
        glm::vec3 eye = vCam->transform().position();
        vCam->transform().SetPosition({eye.x, bunny->Position().y + followOffset, eye.z});
    }
}

void LevelManager::OnDestroy() {
    AspectRatioListener::RemoveAspectChangeCallback(aspectCallback_);
    MiniGameBaseManager::OnDestroy();
    // A scene left while paused must not leave the next one frozen.
    if (frame && frame->paused) engine::Time::SetScale(1.0f);
}

// Both sides must agree: the game's own flag, and the frame's when there is one. The flag starts
// false, so taps do nothing before Start has run.
bool LevelManager::InputAllowed() const {
    return inputAllowed_ && (!frame || frame->InputAllowed());
}

void LevelManager::LateUpdate() {
    if (!following || !vCam || !bunny) return;
    glm::vec3 eye = vCam->transform().position();
    float target = bunny->Position().y + followOffset;
    // The exponential makes the follow independent of frame rate: two short frames cover the same
    // share of the gap as one long one. At sharpness 6 and a 1/60 s frame the share is 1 - e^-0.1,
    // about 0.095.
    float share = 1.0f - std::exp(-followSharpness * engine::Time::delta());
    vCam->transform().SetPosition({eye.x, eye.y + (target - eye.y) * share, eye.z});
}

void LevelManager::SetupCamSize(float aspect) {
    if (!vCam) return;
    float ratio = aspect / WIDEST_ASPECT;
    // Wider than 22:9 the view keeps a 22:9 width; back at 22:9 or narrower it has the scene's size again.
    vCam->orthographicSize = ratio > kAspectSlack ? initialCameraSize / ratio : initialCameraSize;
}

void LevelManager::StartCameraFollow() {
    following = true;
}

void LevelManager::EnableFlyMode() {
    flyModeEnabled = true;
}

// Takes a zero-based level. It is stored first because the reloaded scene's Awake reads it back
// from the stat.
void LevelManager::SpawnSpecificLevel(int level) {
    SavedStats::SetStat(LEVEL_STAT, std::max(0, level));
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::Jumper, true);
}

void LevelManager::OnNextLevelClicked() {
    // Reloading is enough, because GameWon has already stored the next level.
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::Jumper, true);
}

void LevelManager::CollectableStartFly(float flyDuration) {
    // The same id covers both the waiting hide and the running shrink, so whichever an earlier
    // coin left is cancelled before the panel is shown again. A 0.5 s flight then keeps the panel
    // up for 1.05 s before it starts to shrink.
    tween::Cancel(moneyPanelDisableTweenId);
    EnableMoneyPanel();
    engine::Ref<LevelManager> self(this);
    moneyPanelDisableTweenId = tween::DelayedCall(*this, flyDuration + MONEY_GAIN_ANIM_DURATION, [self] {
        if (self) self->DisableMoneyPanel();
    });
}

void LevelManager::EnableMoneyPanel() {
    if (!moneyPanel) return;
    tween::Cancel(moneyPanelEnableTweenId);
    // Growth starts from zero only for a hidden panel; one caught while shrinking grows on from
    // its current scale without a jump.
    if (!moneyPanel->activeSelf()) {
        moneyPanel->SetActive(true);
        moneyPanel->transform().SetLocalScale(glm::vec3(0.0f));
    }
    moneyPanelEnableTweenId = tween::Scale(*moneyPanel, moneyPanelScale, MONEY_PANEL_SCALE_DURATION);
}

void LevelManager::DisableMoneyPanel() {
    tween::Cancel(moneyPanelDisableTweenId);
    if (!moneyPanel) return;
    engine::Ref<engine::Object> panel = moneyPanel;
    glm::vec3 scale = moneyPanelScale;
    // The callback holds the panel and its scale itself, so it does not need the manager. The full
    // scale goes back on after hiding, leaving the inactive panel as the scene had it.
    moneyPanelDisableTweenId =
        tween::Scale(*moneyPanel, glm::vec3(0.0f), MONEY_PANEL_SCALE_DURATION).OnComplete([panel, scale] {
            if (!panel) return;
            panel->SetActive(false);
            panel->transform().SetLocalScale(scale);
        });
}

void LevelManager::AddMoney(int amount) {
    if (coinParticles && coinUI) PlayBurst(*coinParticles, &coinUI->transform());
    if (auto* sounds = Sounds()) sounds->PlayOneShot(COINS_SOUND, kCoinsVolume);
    if (PlayerController* wallet = PlayerController::instance()) wallet->IncreaseMoney(amount, true);
    ScaleOnceUICoin();
    // A tally for the event sent in EnableWinScreen; the wallet has already been paid above,
    // whatever the level's outcome.
    moneyCollected += amount;
}

void LevelManager::ScaleOnceUICoin() {
    // A pulse in progress is left alone: the scale read below would be a half-grown one, and the
    // coin would settle at that size. Up and back take 0.275 s each, 0.55 s in all.
    if (!coinUI || tween::IsTweening(*coinUI)) return;
    glm::vec3 scale = coinUI->transform().localScale();
    engine::Ref<engine::Object> coin = coinUI;
    tween::Scale(*coinUI, scale * kCoinPulse, kCoinPulseSeconds).OnComplete([coin, scale] {
        if (coin) tween::Scale(*coin, scale, kCoinPulseSeconds);
    });
}

void LevelManager::GameWon() {
    // One win a level: a second landing or contact with the goal neither advances the level nor pays again.
    if (won_) return;
    // The frame may refuse to end the level. won_ is set only after it agrees, so a refusal leaves
    // level, reward and input as they were.
    if (frame && !frame->EndLevel(MiniGameFrame::Phase::Won)) return;
    won_ = true;
    inputAllowed_ = false;
    currentLevel += 1;
    // Stored and paid before the delayed screen, so leaving the scene during the delay does not
    // lose the win.
    SavedStats::SetStat(LEVEL_STAT, currentLevel);
    if (frame) frame->PayWin(rewardAmount);
    engine::Ref<LevelManager> self(this);
    tween::DelayedCall(*this, WIN_SCREEN_DELAY, [self] {
        if (self) self->EnableWinScreen();
    });
}

void LevelManager::EnableWinScreen() {
    if (auto* sounds = Sounds()) sounds->PlayOneShot(WIN_SOUND);
    // currentLevel has already moved on, so without the usual plus one it names the level just
    // won: index 0 became 1 and shows LEVEL 1.
    if (gameWonLevelText) gameWonLevelText->text = fmt::format("LEVEL {}", currentLevel);
    if (!frame) return;
    frame->SendLevelCompleted(currentLevel);
    frame->SendGoldGained(rewardAmount);
    GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, frame->info.label,
                                         "gold_gained_from_collectables_per_level", moneyCollected);
    frame->SendTimeWon();
    frame->ShowWinPopup();
}

void LevelManager::GameLost() {
    if (won_) return;
    rewardAmount = LOSS_REWARD;
    inputAllowed_ = false;
    if (gameOverLevelText) gameOverLevelText->text = fmt::format("LEVEL {}", currentLevel + 1);
    StopCameraFollow();
    engine::Ref<LevelManager> self(this);
    // This delay ignores the time scale, so it runs out even while PauseChanged holds the scale at
    // zero.
    tween::DelayedCall(*this, noMoreLivesPopupDelay, [self] {
        if (self) self->EnableNoMoreLivesScreen();
    }).IgnoreTimeScale();
}

void LevelManager::EnableNoMoreLivesScreen() {
    // If the frame does not accept the loss, the losing sound is skipped too.
    if (frame && !frame->LevelLost()) return;
    if (auto* sounds = Sounds()) sounds->PlayOneShot(LOSE_SOUND);
}

// Reverses the input lock and the stopped camera from GameLost. The level is not rebuilt and
// moneyCollected carries on.
void LevelManager::PartialRestart() {
    inputAllowed_ = true;
    if (bunny) bunny->Respawn();
    StartCameraFollow();
}

// Forwards to the frame; the game's own side of pausing is in PauseChanged, which Start handed to
// it.
void LevelManager::Pause() {
    if (frame) frame->Pause();
}

void LevelManager::Resume() {
    if (frame) frame->Resume();
}

void LevelManager::PauseChanged(bool paused) {
    // Input follows the frame's pause by itself: resuming gives back only what the game allowed before.
    if (bunny) paused ? bunny->FadeOut() : bunny->FadeIn();
    engine::Time::SetScale(paused ? 0.0f : 1.0f);
    if (auto* sounds = Sounds()) paused ? sounds->PauseEffectsSources() : sounds->UnPauseEffectsSources();
}

}  // namespace MiniGames::Jumper
