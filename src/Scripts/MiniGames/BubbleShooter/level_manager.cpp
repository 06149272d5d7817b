// The level's start, the throw and the preview of the ball-throw game.
#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"

#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/power_up_spawner.hpp"
#include "Scripts/MiniGames/BubbleShooter/trajectory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

#include <cmath>

namespace MiniGames::BubbleShooter {
namespace {
constexpr int kThrowVariantFirst = 3;
constexpr int kThrowVariants = 2;

float CameraAspect() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->aspect() : engine::Screen::aspect();
}

void PlaySound(const char* name) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}
}  // namespace

// An instance that is not registered stops after the base class's start, so it hooks no callbacks
// and builds no level. The callbacks given to the frame test their Ref before use, as they may run
// after this manager is gone.
void LevelManager::Start() {
    MiniGameBaseManager::Start();
    if (!registered()) return;
    if (frame) {
        engine::Ref<LevelManager> self(this);
        frame->giveExtraChance = [self] {
            if (!self) return;
            // The count is raised first because InstantiateNewBall does nothing at zero balls. The
            // status check comes last, with two balls on hand, so it refreshes the counter and
            // does not declare another loss.
            self->ballsLeft = CONTINUE_BALLS;
            self->lossPaid_ = false;
            self->InstantiateNewBall();
            self->UnpauseGame();
            self->CheckGameStatus();
        };
        frame->adLevelNumber = [self] { return self ? self->visibleLevelIndex : 0; };
        frame->pauseChanged = [self](bool paused) {
            if (self) self->FollowFramePause(paused);
        };
    }
    StartLevel();
    if (frame) frame->StartScene();
}

void LevelManager::StartLevel() {
    if (levels.empty()) {
        Log::Error("The ball-throw game has no levels");
        return;
    }
    // The stored number counts from 0 and the shown one from 1. With 10 levels and a stored 12 the
    // caption reads LEVEL 13; if GetLevelIndex finds no match, 12 % 10 plays entry 2. Only
    // currentLevelIndex is remapped, so the caption and the saved progress keep climbing past the
    // end of the list.
    currentLevelIndex = std::max(0, SavedStats::GetStat(LEVEL_STAT, 0));
    visibleLevelIndex = currentLevelIndex + 1;
    PrepareLevelTexts();
    if (int(levels.size()) < visibleLevelIndex) {
        int index = GetLevelIndex(levels, currentLevelIndex);
        // With no match the level wraps round the list.
        currentLevelIndex = index >= 0 ? index : currentLevelIndex % int(levels.size());
    }
    // This points into the levels vector, which must not be resized while the level runs. It is
    // set before the layout is built because targets ask GetGoalInfo for their goal, and that
    // returns null without it.
    currentLevel = &levels[std::size_t(currentLevelIndex)];
    if (difficultyText) difficultyText->text = "(" + std::string(DifficultyName(currentLevel->GetDifficulty())) + ")";
    ballsLeft = currentLevel->GetBallsAmount();
    if (layoutBuilder && layoutParent) {
        engine::Object& made = layoutBuilder(*currentLevel, layoutParent->transform());
        level = engine::Ref<engine::Object>(&made);
        initialLevelScale = made.transform().localScale();
    }
    if (backgroundBuilder) backgroundBuilder(currentLevel->GetBackground());
    AdjustScaleToAspect(CameraAspect());
    engine::Ref<LevelManager> self(this);
    aspectCallback_ = AspectRatioListener::AddAspectChangeCallback(id(), [self](float aspect) {
        if (self) self->AdjustScaleToAspect(aspect);
    });
    InstantiateNewBall();
    // The goals must be filled before the status check: an empty goal list counts as complete, and
    // with no ball in flight that would win the level at once.
    PrepareGoals();
    CheckGameStatus();
    if (animationsController) animationsController->SetAnimation(AIM_ANIMATION, 0).SetLoop(true);
    levelStarted.Emit();
}

void LevelManager::OnDestroy() {
    AspectRatioListener::RemoveAspectChangeCallback(aspectCallback_);
    MiniGameBaseManager::OnDestroy();
}

void LevelManager::PrepareLevelTexts() {
    for (const engine::Ref<engine::Text>& caption : levelTexts)
        if (caption) caption->text = "LEVEL " + std::to_string(visibleLevelIndex);
}

// Scales from the layout's initial scale and not its present one, so repeated aspect changes do
// not compound. At an aspect of 0.5625 the root is 0.75, and with the default modifier of 0.75 the
// layout stands at 0.5625 of its initial size.
void LevelManager::AdjustScaleToAspect(float aspect) {
    if (!level) return;
    level->transform().SetLocalScale(initialLevelScale * std::sqrt(aspect) * levelScaleModifier);
    // The pick-up still finds the popped fruit where they now stand.
    if (PowerUpSpawner* spawner = PowerUpSpawner::instance()) spawner->SetSpawnPositions();
}

void LevelManager::InstantiateNewBall() {
    // With no balls left, currentBall still refers to the thrown one, which is why CanThrowNow and
    // LateUpdate also test GetThrown.
    if (ballsLeft <= 0 || !ballTemplate || !throwingHand) return;
    engine::Object& made = engine::Instantiate(*ballTemplate, &throwingHand->transform());
    made.SetActive(true);
    currentBall = engine::Ref<Ball>(made.GetComponent<Ball>());
    made.transform().SetLocalPosition(glm::vec3(ballSpawnPos, 0.0f));
    made.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made.transform().SetLocalScale(ballScaleModifier * CameraAspect());
}

void LevelManager::Update() {
    if (gamePaused) return;
    if (engine::Input::GetMouseButtonDown(0)) downPressed = true;
    // A release counts only if its press was seen here while unpaused, so letting go of a press
    // made during a pause throws nothing.
    if (!engine::Input::GetMouseButtonUp(0) || !downPressed || GameManager::IsPointerOverUI()) return;
    if (CanThrowNow()) ThrowHeldBall();
}

bool LevelManager::CanThrowNow() const {
    return !gamePaused && !goalComplete && ballsLeft > 0 && canThrow && aimDone && currentBall &&
           !currentBall->GetThrown();
}

void LevelManager::ThrowHeldBall() {
    SavedStats::SetStat(TAP_HINT_STAT, 1);
    if (hintHandTap) hintHandTap->SetActive(false);
    // This blocks further throws until ReleaseBall runs. The held ball is not marked as thrown
    // before then, so GetThrown alone would let a second release through.
    canThrow = false;
    if (animationsController) {
        std::string name =
            THROW_ANIMATION + std::to_string(kThrowVariantFirst + engine::random::Range(0, kThrowVariants));
        engine::Ref<AnimationsController> pet = animationsController;
        animationsController->SetAnimation(name, 0).SetOnComplete([pet](engine::TrackEntry&) {
            if (pet) pet->SetAnimation(AIM_ANIMATION, 0).SetLoop(true);
        });
    }
    PlaySound(THROW_SOUND);
    currentBall->SetForce(currentThrowForce);
    // The hand's position is taken now, so its movement during the delay does not shift the ball's
    // starting point.
    glm::vec3 from = throwingHand->transform().position();
    downPressed = false;
    engine::Ref<LevelManager> self(this);
    engine::tween::DelayedCall(*throwingHand, THROW_DELAY, [self, from] {
        if (self) self->ReleaseBall(from);
    });
}

void LevelManager::ReleaseBall(glm::vec3 from) {
    if (Ball* ball = currentBall.get(); ball && !ball->GetThrown()) {
        ball->transform().SetParent(nullptr, true);
        ball->transform().SetPosition(from);
        ball->Throw();
    }
    InstantiateNewBall();
    canThrow = true;
}

void LevelManager::LateUpdate() {
    if (gamePaused || goalComplete) return;
    Trajectory* preview = Trajectory::instance();
    Ball* ball = currentBall.get();
    if (!ball || ball->GetThrown() || ballsLeft <= 0 || !throwingHand) {
        if (preview) preview->HideAllPoints();
        return;
    }
    glm::vec3 toward = ball->transform().position() - throwingHand->transform().position();
    // A zero vector cannot be normalized, so the last force is kept.
    if (toward == glm::vec3(0.0f)) return;
    // Only the direction from hand to ball matters, not the distance: an offset of (3, 4, 0)
    // becomes (0.6, 0.8), and the default force of 14 gives (8.4, 11.2). ThrowHeldBall uses
    // whatever the latest LateUpdate left here.
    currentThrowForce = glm::vec2(glm::normalize(toward)) * throwForce;
    auto* body = ball->object().GetComponent<engine::Rigidbody2D>();
    if (preview)
        preview->UpdateDots(glm::vec2(ball->transform().position()), body ? body->gravityScale() : 1.0f,
                            currentThrowForce, &ball->transform());
}

void LevelManager::SetAimDone(bool value) {
    aimDone = value;
    // The tap hint waits until the brush hint is recorded as shown, and stops appearing after the
    // first throw, which stores TAP_HINT_STAT.
    if (value && hintHandTap && SavedStats::GetStat(BRUSH_HINT_STAT, 0) == 1 &&
        SavedStats::GetStat(TAP_HINT_STAT, 0) == 0)
        hintHandTap->SetActive(true);
}

// Pausing the hand's tweens also holds a release already waiting in ThrowHeldBall, since that
// delayed call is bound to the hand. Clearing downPressed keeps a press from before the pause from
// throwing after it.
void LevelManager::PauseGame() {
    gamePaused = true;
    downPressed = false;
    if (throwingHand) engine::tween::Pause(*throwingHand);
    PauseAllBalls();
}

void LevelManager::UnpauseGame() {
    gamePaused = false;
    downPressed = false;
    if (throwingHand) engine::tween::Resume(*throwingHand);
    UnpauseAllBalls();
}

void LevelManager::FollowFramePause(bool paused) {
    if (paused) {
        PauseGame();
        return;
    }
    // A level that has ended stays still behind its pop-up.
    if (frame && frame->phase != MiniGameFrame::Phase::Playing) return;
    UnpauseGame();
}

void LevelManager::PauseAllBalls() {
    for (const engine::Ref<Ball>& ball : activeBalls)
        if (ball) ball->Pause();
}

void LevelManager::UnpauseAllBalls() {
    for (const engine::Ref<Ball>& ball : activeBalls)
        if (ball) ball->Unpause();
}

// The number counts from 0, and negatives become 0. It is stored before the reload because
// StartLevel reads it back.
void LevelManager::PlaySpecificLevel(int levelNumber) {
    SavedStats::SetStat(LEVEL_STAT, std::max(0, levelNumber));
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->ReloadCurrentScene();
}

void LevelManager::OnNextLevelClicked() {
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::BubbleShooter, true);
}

void LevelManager::PrepareLifeButton() {
    if (timer) timer->SetActive(false);
    if (adIcon) adIcon->SetActive(false);
}

}  // namespace MiniGames::BubbleShooter
