// The runner's timed states on top of the ride: the speed boost, the shield, the water drop, the pause and the game
// over, and the animation chosen each running frame.
#include "Scripts/MiniGames/Runner/collisions_handler.hpp"
#include "Scripts/MiniGames/Runner/countdown_controller.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "shell/animation/animations_controller.hpp"

namespace MiniGames::Runner {
namespace tween = engine::tween;
namespace {
// Track numbers passed to the animations controller. The ride has its own track, so emptying the
// boost or shield track leaves the ride's clip in place. PlayerStatsController plays its
// extra-life clip on a constant of the same value as kLifeTrack, so change the two together.
constexpr int kRideTrack = 0;
constexpr int kBoostTrack = 1;
constexpr int kShieldTrack = 2;
constexpr int kLifeTrack = 3;
}  // namespace

// Moves each timed state on by one frame. A paused game returns before any subtraction, so the
// timers keep what they had left. Each timer sits behind its own flag, and the && leaves it alone
// while that flag is false.
void MovementController::TickTimers() {
    if (gamePaused) return;
    float dt = engine::Time::delta();
    // Running out does not end the boost: it starts the end phase, during which boostEnabled stays
    // true until EndBoost. The next check runs in the same frame, so that frame's dt already
    // counts towards the end phase.
    if (boostRunning_ && (boostTimer -= dt) <= 0.0f) {
        boostRunning_ = false;
        boostEnding_ = true;
        boostEndTimer = BOOST_END_SECONDS;
        if (animationsController)
            animationsController->SetAnimation("01speedBoost03", kBoostTrack).SetDuration(BOOST_END_SECONDS);
    }
    if (boostEnding_ && (boostEndTimer -= dt) <= 0.0f) EndBoost();
    if (shieldRunning_ && (shieldTimer -= dt) <= 0.0f) {
        shieldRunning_ = false;
        StartShieldWindDown(SHIELD_WIND_DOWN);
    }
    // The shield stays enabled through the whole wind-down and drops here, so a hit taken while
    // the closing clip plays is still absorbed by DisableShield.
    if (shieldWindingDown_ && (shieldWindDownTimer -= dt) <= 0.0f) {
        shieldWindingDown_ = false;
        if (animationsController) {
            animationsController->SetEmptyAnimation(kShieldTrack, 0.0f);
            animationsController->SetToSetupPose();
        }
        shieldEnabled = false;
        shieldBeingDisabled = false;
    }
    if (animationsPauseRunning_ && (animationsPauseTimer -= dt) <= 0.0f) {
        animationsPauseRunning_ = false;
        animationsPaused = false;
    }
}

// Starts a boost or restarts a running one. The timer is set, not added to: with 2 seconds left
// and a duration of 5, the pet gets 5, not 7. Clearing boostEnding_ keeps the end phase of an
// earlier boost from calling EndBoost on the new one.
void MovementController::SetBoost() {
    if (animationsController) {
        animationsController->Unsubscribe();
        animationsController->SetEmptyAnimation(kBoostTrack, 0.0f);
        engine::Ref<AnimationsController> rig = animationsController;
        animationsController->SetAnimation("01speedBoost01", kBoostTrack).SetOnComplete([rig](engine::TrackEntry&) {
            if (rig) rig->SetAnimation("01speedBoost02", kBoostTrack).SetLoop(true);
        });
    }
    StopLoop(BOARD_LOOP);
    if (loopsAudioSource) loopsAudioSource->Stop();
    PlayLoop(BOOST_LOOP);
    // Both fields are set before UpdateSpeed, so whatever it reads of them is already the boosted
    // state. EndBoost keeps the same order.
    boostModifier = BOOST_SPEED;
    boostEnabled = true;
    UpdateSpeed(BOOST_TWEEN);
    boostRunning_ = true;
    boostEnding_ = false;
    boostTimer = speedBoostDuration;
    // Covers the end phase as well: a 5 second boost with a 1 second end phase would ask for 6
    // seconds.
    if (CollisionsHandler* handler = CollisionsHandler::instance())
        handler->DisableObstacles(speedBoostDuration + BOOST_END_SECONDS);
}

// The board loop is not restarted here. ChooseAnimation starts it again once boostEnabled is false
// and the pet is riding or crouching.
void MovementController::EndBoost() {
    boostEnding_ = false;
    if (animationsController) {
        animationsController->SetEmptyAnimation(kBoostTrack, 0.0f);
        animationsController->SetToSetupPose();
    }
    StopLoop(BOOST_LOOP);
    boostModifier = 0;
    boostEnabled = false;
    UpdateSpeed(BOOST_TWEEN);
}

// Picking up a shield during a wind-down must cancel it. Without clearing shieldWindingDown_,
// TickTimers would soon take the new shield away; without clearing shieldBeingDisabled, the next
// hit would not use it up.
void MovementController::SetShield() {
    if (animationsController) {
        animationsController->Unsubscribe();
        animationsController->SetEmptyAnimation(kShieldTrack, 0.0f);
        engine::Ref<AnimationsController> rig = animationsController;
        animationsController->SetAnimation("02shieldBoost01", kShieldTrack).SetOnComplete([rig](engine::TrackEntry&) {
            if (rig) rig->SetAnimation("02shieldBoost02", kShieldTrack).SetLoop(true);
        });
    }
    shieldBeingDisabled = false;
    shieldEnabled = true;
    shieldWindingDown_ = false;
    shieldRunning_ = true;
    shieldTimer = shieldDuration;
}

// Shared by the shield that ran out and the one that was hit. The same length goes to the timer
// and to the clip, so the two end together.
void MovementController::StartShieldWindDown(float seconds) {
    shieldWindingDown_ = true;
    shieldWindDownTimer = seconds;
    if (animationsController) animationsController->SetAnimation("02shieldBoost03", kShieldTrack).SetDuration(seconds);
}

// Tells the caller whether the shield takes the hit. The first hit starts the wind-down, and later
// hits during it are absorbed without lengthening it. A wind-down begun by the timer leaves
// shieldBeingDisabled false, so a hit then starts it over at full length.
bool MovementController::DisableShield() {
    if (!shieldEnabled) return false;
    if (shieldBeingDisabled) return true;
    shieldRunning_ = false;
    shieldBeingDisabled = true;
    StartShieldWindDown(SHIELD_WIND_DOWN);
    return true;
}

void MovementController::PerformDrop(engine::Transform& obstacle) {
    CollisionsHandler* handler = CollisionsHandler::instance();
    // DisableShield comes last because it uses the shield up: a drop already under way, or an
    // invincible pet, returns before the shield is spent.
    if (paused || (handler && handler->playerIsInvincible) || DisableShield()) return;
    animationsPaused = true;
    paused = true;
    if (fullCol) fullCol->SetEnabled(false);
    if (bodyCol) bodyCol->SetEnabled(false);
    engine::Bounds water;
    // The obstacle may sit anywhere below the ground piece, so the search starts at the obstacle
    // itself and climbs until it meets the nearest Ground.
    for (engine::Transform* at = &obstacle; at; at = at->parent())
        if (Ground* ground = at->object().GetComponent<Ground>()) {
            water = ground->GetWaterChunkBounds();
            break;
        }
    glm::vec3 start = transform().position();
    // The tweens finish long after this call returns, so their callbacks hold a reference and test
    // it before use.
    engine::Ref<MovementController> self(this);
    tween::Move(object(), {water.center().x + 1.0f, start.y, 0.0f}, DROP_APPROACH)
        .Ease(engine::Ease::OutQuart)
        .OnComplete([self] {
            if (!self) return;
            if (self->animationsController) self->animationsController->SetAnimation("00waterSplash", kRideTrack);
            self->PlayOneShot("JQV-obstacle-water-hole");
        });
    // Lands one unit more than the water's width past the starting point: from x 100 over water 4
    // wide, the pet comes out at 105, back at its initial height.
    glm::vec3 out{start.x + water.size().x + 1.0f, initialPos.y, 0.0f};
    tween::Move(object(), out, DROP_OUT).Delay(DROP_UNDER).OnComplete([self] {
        if (!self) return;
        self->animationsPaused = false;
        // The pet comes back standing, so the full collider, the body collider and the crouching
        // flag change together. This precedes RemoveLife because losing the last life may lead to
        // SetGameOver, which turns the colliders off; enabling them afterwards would undo that.
        self->paused = false;
        if (self->fullCol) self->fullCol->SetEnabled(true);
        if (self->bodyCol) self->bodyCol->SetEnabled(false);
        self->crouching = false;
        if (CollisionsHandler* hits = CollisionsHandler::instance()) hits->RemoveLife();
        if (self->animationsController) self->animationsController->SetAnimation("03loseLife", kLifeTrack);
    });
}

void MovementController::SetGamePause(bool pause) {
    CountdownController* countdown = CountdownController::instance();
    if (pause) {
        gamePaused = true;
        tween::Pause(object());
        StopLoop(BOARD_LOOP);
        if (rb) rb->SetSimulated(false);
        if (animationsController) animationsController->PauseAnimations();
        if (countdown) countdown->pause = true;
        return;
    }
    // While a countdown is still unfinished, gamePaused stays true after resuming, so TickTimers
    // keeps holding the timers.
    if (!countdown || countdown->countdownFinished) gamePaused = false;
    // SetGameOver(true) has stopped the body, and closing a pause must not set it moving again.
    if (rb && !gameOver) rb->SetSimulated(true);
    if (animationsController) animationsController->UnpauseAnimations();
    if (countdown) countdown->pause = false;
    if (pausePanel) pausePanel->SetActive(false);
}

// The argument is ignored: true and false both resume.
void MovementController::UnpauseGame(bool) {
    SetGamePause(false);
}

// Passing false gives back the physics alone, and not during a pause. The colliders stay off until
// EnableCollider, which lets ContinueGame disable the obstacles first.
void MovementController::SetGameOver(bool state) {
    gameOver = state;
    if (!state) {
        if (rb && !gamePaused) rb->SetSimulated(true);
        return;
    }
    StopLoop(BOARD_LOOP);
    if (rb) {
        // Cleared so that a continued run does not start with the speed of the fall or crash that
        // ended it.
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetSimulated(false);
    }
    if (fullCol) fullCol->SetEnabled(false);
    if (bodyCol) bodyCol->SetEnabled(false);
}

void MovementController::EnableCollider() {
    if (fullCol) fullCol->SetEnabled(true);
}

// A new call replaces the time left rather than adding to it, and zero or less lifts the pause at
// once.
void MovementController::PauseAnimationsFor(float seconds) {
    animationsPaused = seconds > 0.0f;
    animationsPauseRunning_ = animationsPaused;
    animationsPauseTimer = seconds;
}

// Picks the ride track's clip in a fixed order: crouching, then airborne, then boosted, then plain
// riding. Values of n above 1 choose the double-jump clips.
void MovementController::ChooseAnimation(int n) {
    if (animationsPaused || !animationsController) return;
    AnimationsController& rig = *animationsController;
    float vy = rb ? rb->velocity().y : 0.0f;
    bool airborne = transform().position().y >= initialPos.y + AIRBORNE;
    bool boosted = boostEnabled;
    if (crouching) {
        rig.SetAnimation(boosted ? "00crouchSpeedBoost" : "00crouch", kRideTrack).SetLoop(true);
    } else if ((vy < -3.0f || vy > LANDING_VELOCITY) && airborne) {
        // With n at 1, a vy of -9 picks the fall clip and -5 does not; with n at 2, -5 is already
        // enough.
        if (vy < -8.0f || (n > 1 && vy < -3.0f)) {
            rig.SetAnimation(boosted ? "00fallSpeedBoost" : "00fall", kRideTrack).SetLoop(true);
        } else if (vy > LANDING_VELOCITY) {
            const char* name = boosted ? (n > 1 ? "00doubleJumpSpeedBoost" : "00jumpSpeedBoost01")
                                       : (n > 1 ? "00doubleJump" : "00jump01");
            // Without this test, each frame of a jump would set the clip again and attach another
            // completion handler.
            if (!rig.IsAnimationPlaying(kRideTrack, name)) {
                engine::Ref<MovementController> self(this);
                rig.SetAnimation(name, kRideTrack).SetOnComplete([self](engine::TrackEntry&) {
                    if (!self || !self->animationsController) return;
                    // The boost is read when the clip completes, so one that started or ended in
                    // mid-jump gets the matching loop.
                    self->animationsController
                        ->SetAnimation(self->boostEnabled ? "00jumpSpeedBoost02" : "00jump02", kRideTrack)
                        .SetLoop(true);
                });
            }
        }
        // Leaving here skips the board loop below, so flying does not start the rolling sound.
        return;
    } else if (boosted) {
        rig.SetAnimation("00rideSpeedBoost", kRideTrack).SetLoop(true);
    } else {
        // The wait is drawn anew from the range each time the idle clip plays. The timer grows
        // only in this branch, so time spent crouching, boosted or in the air does not bring the
        // next one closer.
        if (timeSinceLastIdleAnimation >= currentIdleAnimationWaitTime) {
            timeSinceLastIdleAnimation = 0;
            currentIdleAnimationWaitTime =
                engine::random::Range(idleAnimationsFrequencyRange.x, idleAnimationsFrequencyRange.y);
            engine::Ref<AnimationsController> bound = animationsController;
            rig.SetAnimation("00ride02", kRideTrack).SetOnComplete([bound](engine::TrackEntry&) {
                if (bound) bound->SetAnimation("00ride01", kRideTrack).SetLoop(true);
            });
        } else if (!rig.IsAnimationPlaying(kRideTrack, "00doubleJump") &&
                   !rig.IsAnimationPlaying(kRideTrack, "00ride02")) {
            rig.SetAnimation("00ride01", kRideTrack).SetLoop(true);
        }
        timeSinceLastIdleAnimation += engine::Time::delta();
    }
    if (!boosted) PlayLoop(BOARD_LOOP);
}

}  // namespace MiniGames::Runner
