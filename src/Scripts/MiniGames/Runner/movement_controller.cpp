/*
 * Moves the pet along the track and keeps its jumps, crouch, speed and distance in step with the
 * level. StartRun records the starting point and holds the ride until the pause is lifted. From
 * then on, Update keeps the pet on or above the water line, looks for the finish, runs the timers
 * and, if nothing holds the ride, moves the pet by hand. Physics handles only the vertical part,
 * and LateUpdate or a platform contact gives the jumps back. Speed changes run through a tween
 * that writes `currentSpeed`, which Run reads each frame.
 */
#include "Scripts/MiniGames/Runner/movement_controller.hpp"

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Runner/collisions_handler.hpp"
#include "Scripts/MiniGames/Runner/countdown_controller.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/player_stats_controller.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace MiniGames::Runner {
namespace tween = engine::tween;
namespace {
constexpr const char* kCheatsStat = "cheats_enabled";
}

void MovementController::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    rb = object().GetComponent<engine::Rigidbody2D>();
}

void MovementController::Start() {
    if (!registered()) return;
    LevelGenerator* generator = LevelGenerator::instance();
    // If the track is not built yet, LevelGenerator::Start calls StartRun itself; `started` turns
    // a second call into a no-op.
    if (!generator || generator->levelBuilt) StartRun();
}

// Interpolates between the two ends of `movementSpeed`: with 6 and 10, a modifier of 0.5 gives 8.
// Without a generator the lower end applies.
float MovementController::LevelSpeed() const {
    float modifier = 0;
    if (LevelGenerator* generator = LevelGenerator::instance())
        modifier = generator->GetCurrentLevelInfo().speedModifier;
    return movementSpeed.x + (movementSpeed.y - movementSpeed.x) * modifier;
}

void MovementController::StartRun() {
    if (started) return;
    started = true;
    glm::vec3 at = transform().position();
    initialPos = {at.x, at.y};
    startingY = at.y;
    // Drops the speed tween that the generator's RecalculateValues may have begun, which would
    // otherwise overwrite the speed set next.
    tween::Cancel(object());
    currentSpeed = LevelSpeed();
    LevelGenerator* generator = LevelGenerator::instance();
    // Distances start at the level's own start, not at 0, so that they can be compared with
    // `range.y` for the finish.
    distanceTravelled = generator ? generator->GetCurrentLevelInfo().range.x : 0.0f;
    ShowDistance();
    SetGamePause(true);
    // Released after the ride is paused: the countdown runs while the pet waits, and its end lifts
    // the pause.
    if (CountdownController* countdown = CountdownController::instance()) countdown->pause = false;
    // The interstitial of a further level holds the countdown until its answer.
    PlayerStatsController* stats = PlayerStatsController::instance();
    if (!stats || !stats->frame) return;
    engine::Ref<MovementController> self(this);
    if (stats->frame->OfferInterstitial([self](bool completed) {
            if (self) self->UnpauseGame(completed);
        }))
        SetGamePause(true);
}

void MovementController::ShowDistance() {
    if (distanceText) distanceText->text = fmt::format("{}m", int(distanceTravelled + startingDistance));
}

void MovementController::Update() {
    if (!started) return;
    glm::vec3 at = transform().position();
    if (at.y < startingY || at.z != 0.0f) transform().SetPosition({at.x, std::max(at.y, startingY), 0.0f});
    // The water holds the board up: a fall stops on it instead of gathering speed below it.
    if (at.y <= startingY && rb && rb->velocity().y < 0.0f) rb->SetVelocity({rb->velocity().x, 0.0f});
    if (SavedStats::GetStat(kCheatsStat, 0) == 1) {
        if (engine::Input::GetKeyDown("b")) SetBoost();
        if (engine::Input::GetKeyDown("s")) SetShield();
    }
    LevelGenerator* generator = LevelGenerator::instance();
    // Tested before the pause check below; `finished` keeps Finish from running twice.
    if (generator && !finished && distanceTravelled >= generator->GetCurrentLevelInfo().range.y) Finish();
    TickTimers();
    if (gameOver || gamePaused) return;
    // Time spent in the present crouch, back to 0 once standing; StopCrouchIn subtracts it.
    timeSinceCrouchingStarted = crouching ? timeSinceCrouchingStarted + engine::Time::delta() : 0.0f;
    tween::Resume(object());
    if (animationsController) animationsController->UnpauseAnimations();
    ChooseAnimation(jumpsCount);
    Run();
}

// The ride goes on while the speed falls to 0 over FINISH_SLOWDOWN seconds, and only then is the
// game paused and the level handed to the stats.
void MovementController::Finish() {
    PlayOneShot("QV-runner-fireworks");
    engine::Ref<MovementController> self(this);
    // A free tween: pausing or cancelling the pet's own tweens leaves the slow-down alone.
    tween::Value(nullptr, currentSpeed, 0.0f, FINISH_SLOWDOWN, [self](float speed) {
        if (self) self->currentSpeed = speed;
    }).OnComplete([self] {
        if (!self) return;
        self->SetGamePause(true);
        if (PlayerStatsController* stats = PlayerStatsController::instance()) stats->FinishLevel();
        if (self->loopsAudioSource) self->loopsAudioSource->Stop();
        if (self->effectsAudioSource) self->effectsAudioSource->Stop();
    });
    // A speed change still under way would write `currentSpeed` too and work against the
    // slow-down.
    tween::Cancel(speedTween_);
    finished = true;
    if (finishParticles) finishParticles->SetActive(true);
}

void MovementController::Run() {
    if (paused) return;
    glm::vec3 at = transform().position();
    at.x += engine::Time::delta() * currentSpeed;
    at.y = std::max(startingY, at.y);
    transform().SetPosition({at.x, at.y, 0.0f});
    // Moved by hand, the body must not doze off on the water, or it would stop meeting what lies ahead.
    if (rb) rb->WakeUp();
    float rangeX = 0;
    if (LevelGenerator* generator = LevelGenerator::instance()) rangeX = generator->GetCurrentLevelInfo().range.x;
    // Straight-line distance from the start in whole units, plus the level's start. From (100, 0)
    // to (103, 4) the length is 5, so a level starting at 100 gives 105; height counts as well.
    distanceTravelled = std::trunc(glm::length(glm::vec2(at.x, at.y) - initialPos)) + rangeX;
    if (PlayerStatsController* stats = PlayerStatsController::instance())
        stats->pd.maxDistance = int(distanceTravelled);
    ShowDistance();
}

void MovementController::LateUpdate() {
    if (!started) return;
    timeSinceInput += engine::Time::delta();
    // Just after a jump the pet is still within LANDED of the water line. Without this delay the
    // count would return to 0 at once and the limit of two jumps would not hold.
    canResetCounter = timeSinceInput >= DELAY_AFTER_INPUT;
    if (std::abs(startingY - transform().position().y) < LANDED && canResetCounter) {
        jumpsCount = 0;
        if (!landSoundPlayed) {
            PlayOneShot("JQV-runner-land");
            landSoundPlayed = true;
        }
    }
}

void MovementController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.object();
    if (!other || !other->CompareTag("Platform") || !rb) return;
    // A body still moving up faster than LANDING_VELOCITY is not landing, so touching a platform
    // on the way up gives no jumps back.
    if (rb->velocity().y > LANDING_VELOCITY) return;
    jumpsCount = 0;
    PlayOneShot("JQV-runner-land");
}

// Standing up comes first, so a jump also works straight from a crouch. The count allows a jump at
// 0 and at 1 and refuses it at 2.
void MovementController::Jump() {
    SetCrouch(false);
    if (jumpsCount > 1 || paused || crouching || gameOver || gamePaused) return;
    timeSinceInput = 0;
    if (rb) {
        // Clearing the velocity gives the second jump the same push whether the pet is rising or
        // falling; otherwise a fall would eat into the impulse.
        rb->SetVelocity({0.0f, 0.0f});
        rb->AddForce({0.0f, jumpForce}, engine::ForceMode2D::Impulse);
    }
    PlayOneShot(jumpsCount == 0 ? "JQV-runner-jump" : "JQV-runner-jump-double");
    landSoundPlayed = false;
    ++jumpsCount;
}

// Any planned release is cancelled before the checks, so an old one cannot end a newer crouch.
// `paused` blocks only going down, while standing up still works.
void MovementController::SetCrouch(bool state) {
    tween::Cancel(crouchTweenIndex);
    crouchTweenIndex = {};
    if ((paused && state) || gameOver || gamePaused) return;
    bool starting = state && !crouching;
    crouching = state;
    if (bodyCol) bodyCol->SetEnabled(state);
    if (fullCol) fullCol->SetEnabled(!state);
    if (starting) PlayOneShot("JQV-runner-crouch");
}

// Makes the crouch last `seconds` in total, counted from its beginning: for 1.0 with 0.4 already
// spent, it ends 0.6 later, and at once if the time is used up.
void MovementController::StopCrouchIn(float seconds) {
    engine::Ref<MovementController> self(this);
    crouchTweenIndex = tween::DelayedCall(object(), std::max(0.0f, seconds - timeSinceCrouchingStarted), [self] {
                           if (self) self->SetCrouch(false);
                       }).id();
}

// Moves from the present speed to the level's speed plus `boostModifier`, so set the modifier
// before calling. A level speed of 8 with a modifier of 5 leads to 13.
void MovementController::UpdateSpeed(float transitionDuration) {
    // Only the speed's own tween: a water drop in progress must still complete.
    tween::Cancel(speedTween_);
    engine::Ref<MovementController> self(this);
    speedTween_ =
        tween::Value(object(), currentSpeed, boostModifier + LevelSpeed(), transitionDuration, [self](float speed) {
            if (self) self->currentSpeed = speed;
        }).id();
}

void MovementController::SetAnimationsController(AnimationsController* controller) {
    animationsController = controller;
}

void MovementController::PlayOneShot(std::string_view clip) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(clip, effectsAudioSource.get(), 1.0f);
}

void MovementController::PlayLoop(std::string_view clip) {
    // A no-op while the loop already plays.
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(clip, true, loopsAudioSource.get(), 0.0f);
}

void MovementController::StopLoop(std::string_view clip) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->StopPlaying(clip, loopsAudioSource.get());
}

}  // namespace MiniGames::Runner
