// The surf runner's character: the pet on its board, a 2D body that rides right at the level's speed over the water
// line, jumps (twice at most before landing), crouches by swapping colliders, carries the speed boost and the shield,
// falls into water pits, reaches the finish, and chooses its animation and board sounds each frame.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <string_view>

class AnimationsController;
namespace engine {
class AudioSource;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace MiniGames::Runner {

class MovementController : public MonoSingleton<MovementController>, public engine::CollisionHandler2D {
public:
    static constexpr float DELAY_AFTER_INPUT = 0.1f;
    static constexpr float SPEED_LERP_TIME = 1.0f;
    static constexpr float BOOST_SPEED = 5.0f;
    static constexpr float BOOST_TWEEN = 0.2f;
    static constexpr float BOOST_END_SECONDS = 1.5f;
    static constexpr float SHIELD_WIND_DOWN = 2.0f;
    static constexpr float FINISH_SLOWDOWN = 1.3f;
    static constexpr float LANDING_VELOCITY = 0.5f;
    static constexpr float DROP_APPROACH = 0.1f;
    static constexpr float DROP_UNDER = 1.0f;
    static constexpr float DROP_OUT = 0.01f;
    static constexpr float LANDED = 0.001f;
    static constexpr float AIRBORNE = 0.1f;
    static constexpr float CROUCH_RELEASE = 2.0f;
    static constexpr const char* BOARD_LOOP = "JQV-runner-board-engine";
    static constexpr const char* BOOST_LOOP = "QV-powerup-speed-rocket";

    glm::vec2 movementSpeed{6.0f, 10.0f};
    engine::Ref<engine::Text> distanceText;
    float jumpForce = 14.0f;
    float shieldDuration = 6.0f, speedBoostDuration = 4.0f;
    engine::Ref<engine::Collider2D> fullCol;
    engine::Ref<engine::Collider2D> bodyCol;
    float currentSpeed = 0;
    engine::Ref<engine::AudioSource> loopsAudioSource, effectsAudioSource;
    engine::Ref<engine::Object> finishParticles;
    engine::Ref<engine::Object> pausePanel;
    glm::vec2 idleAnimationsFrequencyRange{2.0f, 3.0f};
    engine::Ref<AnimationsController> animationsController;
    float distanceTravelled = 0;
    bool boostEnabled = false, shieldEnabled = false, gamePaused = false;
    int jumpsCount = 0;
    engine::TweenId crouchTweenIndex{};
    float startingY = 0;
    float timeSinceInput = 0;
    float boostModifier = 0;
    float timeSinceLastIdleAnimation = 0, currentIdleAnimationWaitTime = 0;
    float timeSinceCrouchingStarted = 0;
    float startingDistance = 0;
    bool shieldBeingDisabled = false, canResetCounter = false, crouching = false, paused = false, gameOver = false,
         animationsPaused = false, landSoundPlayed = true, finished = false;
    engine::Ref<engine::Rigidbody2D> rb;
    glm::vec2 initialPos{0.0f};
    // Whether the run's start has been taken (after the track's).
    bool started = false;

    void Awake() override;
    // Without a track generator in the scene the start runs on its own.
    void Start() override;
    void StartRun();
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Jump();
    void SetCrouch(bool state);
    void StopCrouchIn(float seconds);
    void SetBoost();
    void SetShield();
    bool DisableShield();
    void PerformDrop(engine::Transform& obstacle);
    void SetGamePause(bool pause);
    void UnpauseGame(bool completed);
    void SetGameOver(bool state);
    void EnableCollider();
    void PauseAnimationsFor(float seconds);
    void UpdateSpeed(float transitionDuration);
    void SetStartingDistance(float distance) { startingDistance = distance; }
    void SetAnimationsController(AnimationsController* controller);

    // The level's speed without the boost.
    float LevelSpeed() const;
    float GetCurrentSpeed() const { return currentSpeed; }
    bool GetGamePaused() const { return gamePaused; }
    bool GetPaused() const { return paused; }
    bool GetGameOver() const { return gameOver; }
    int GetJumpsCount() const { return jumpsCount; }
    bool GetIsCrouching() const { return crouching; }
    bool GetFinished() const { return finished; }
    engine::AudioSource* GetEffectsAudioSource() const { return effectsAudioSource.get(); }
    float BoostTimeLeft() const { return boostTimer; }

private:
    void Run();
    void ChooseAnimation(int jumpsAtStart);
    void Finish();
    void TickTimers();
    void EndBoost();
    void StartShieldWindDown(float seconds);
    void ShowDistance();
    void PlayOneShot(std::string_view clip);
    void PlayLoop(std::string_view clip);
    void StopLoop(std::string_view clip);

    engine::TweenId speedTween_{};
    // Seconds left of the boost, of its ending, of the shield, of its wind-down and of the held animations.
    float boostTimer = 0, boostEndTimer = 0, shieldTimer = 0, shieldWindDownTimer = 0, animationsPauseTimer = 0;
    bool boostRunning_ = false, boostEnding_ = false, shieldRunning_ = false, shieldWindingDown_ = false,
         animationsPauseRunning_ = false;
    float crouchReleaseIn_ = -1;
};

}  // namespace MiniGames::Runner
