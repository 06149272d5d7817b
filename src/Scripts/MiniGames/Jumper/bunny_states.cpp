// The jumper's pet beyond the jump itself: the hat and ambience of each environment, the respawn after a continue,
// the fade of a pause, the magnet's layer of animation and sound, and the developer's fly controls.
#include "Scripts/MiniGames/Jumper/bunny.hpp"

#include "Scripts/MiniGames/Jumper/collectable.hpp"
#include "Scripts/MiniGames/Jumper/jumper_pets_skin_controller.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/tween/tween.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace MiniGames::Jumper {
namespace {
namespace tween = engine::tween;
LevelManager* Manager() {
    return LevelManager::instance();
}
}  // namespace

void Bunny::ApplyEnvironmentChanges(Environment environment) {
    activeEnvironment = environment;
    initialEnvironmentApplied = true;
    if (petsSkinController) petsSkinController->SetHatSkin(std::string(EnvironmentName(environment)));
    if (LevelGenerator* generator = LevelGenerator::instance()) generator->SetEnvironmentAmbience(environment);
    if (environment == Environment::Sand) {
        // Applying Sand again finds the bubbles still there and adds no second set; another
        // environment destroys them and empties the reference for the next time.
        if (!spawnedMaskBubbleParticles && bubbleParticles) {
            engine::Object* parent = maskBubbleSpawnBone ? maskBubbleSpawnBone.get() : &object();
            engine::Object& bubbles = engine::Instantiate(*bubbleParticles, &parent->transform());
            bubbles.SetActive(true);
            spawnedMaskBubbleParticles = engine::Ref<engine::Object>(&bubbles);
        }
    } else if (spawnedMaskBubbleParticles) {
        engine::Destroy(*spawnedMaskBubbleParticles);
        spawnedMaskBubbleParticles = nullptr;
    }
}

// Undoes what DeployParachute left behind: the lost flag, which holds Update back, and the reduced
// gravity. The cleared first-landing flag keeps the next landing silent.
void Bunny::Respawn() {
    landedOnFirstPlarform = false;
    gameOver = false;
    if (rb) {
        rb->SetVelocity(glm::vec2(0.0f));
        rb->SetGravityScale(initialGravityScale);
    }
    queuedJumpInput = false;
    // Read before the platform is destroyed, because the generator is given this height
    // afterwards. With no platform on record the pet's own height serves instead.
    float height = respawnPlatformReference ? respawnPlatformReference->Top() : transform().position().y;
    if (respawnPlatformReference) respawnPlatformReference->DestroySelf();
    platformsTouched.clear();
    touchedPlatform = nullptr;
    if (LevelGenerator* generator = LevelGenerator::instance()) generator->RespawnPlatform(height);
    PlayIdle();
}

// Cancelling first stops a fade already running from writing alpha alongside this one. The new
// fade begins at the given value, not at the current alpha, and runs on unscaled time, so it still
// plays when the game clock is stopped.
void Bunny::SetAlpha(float from, float to) {
    if (!animController || !visual) return;
    tween::Cancel(*visual);
    engine::Ref<AnimationsController> rig = animController;
    tween::Value(*visual, from, to, FADE_SECONDS, [rig](float alpha) {
        if (rig) rig->SetAlpha(alpha);
    }).IgnoreTimeScale();
}

void Bunny::FadeOut() {
    SetAlpha(1.0f, 0.0f);
}

void Bunny::FadeIn() {
    SetAlpha(0.0f, 1.0f);
}

// The magnet clips use layer 1, so the jump, run and idle clips on layer 0 are not replaced by
// them. The start clip hands over to the looping one when it completes.
void Bunny::EnableMagnetPowerup(MagnetPowerup& magnet) {
    magnetPowerup = engine::Ref<MagnetPowerup>(&magnet);
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(MAGNET_ACTIVE_SOUND, true, powerupAudioSource.get(), 0.0f);
    if (petsSkinController) petsSkinController->SetMagnetSkin();
    if (!animController) return;
    engine::Ref<AnimationsController> rig = animController;
    animController->SetAnimation(MAGNET_START_ANIM, 1).SetLoop(false).SetOnComplete([rig](auto&&...) {
        if (rig) rig->SetAnimation(MAGNET_ANIM, 1).SetLoop(true);
    });
}

// Returns the length of the fading clip alone; MagnetPowerup waits that long before it ends the
// pull. The end clip and the 0.25 s blend to empty that follow are not counted. Without an
// animation controller the wait is 0.
float Bunny::SetMagnetFadingAnimation() {
    if (auto* sounds = Sounds::SoundsController::instance()) {
        sounds->StopPlaying(MAGNET_ACTIVE_SOUND, powerupAudioSource.get());
        sounds->PlayOnce(MAGNET_END_SOUND, false, powerupAudioSource.get(), 0.0f);
    }
    if (!animController) return 0.0f;
    engine::Ref<AnimationsController> rig = animController;
    animController->SetAnimation(MAGNET_FADING_ANIM, 1).SetLoop(false).SetOnComplete([rig](auto&&...) {
        if (!rig) return;
        rig->SetAnimation(MAGNET_END_ANIM, 1).SetLoop(false).SetOnComplete([rig](auto&&...) {
            if (rig) rig->SetEmptyAnimation(1, SECOND_JUMP_BLEND);
        });
    });
    return animController->GetAnimationDuration(MAGNET_FADING_ANIM);
}

// Shares its target with the walk after a landing, so a later landing replaces this move and a
// jump ends it.
void Bunny::MoveHorizontally(float xTarget) {
    centerXTarget = xTarget;
    shouldMoveToCenter = true;
}

void Bunny::SetKinematic(bool value) {
    if (!rb) return;
    rb->SetKinematic(value);
    rb->SetVelocity(glm::vec2(0.0f));
}

// Moves the transform by hand: at the default speed of 6, a 0.02 s frame covers 0.12. The body
// stays kinematic afterwards until SetKinematic is called with false.
void Bunny::Fly(float direction) {
    SetKinematic(true);
    if (LevelManager* manager = Manager()) manager->EnableFlyMode();
    glm::vec3 at = transform().position();
    at.y += direction * flySpeed * engine::Time::delta();
    transform().SetPosition(at);
}

void Bunny::FlyUp() {
    Fly(1.0f);
}

void Bunny::FlyDown() {
    Fly(-1.0f);
}

}  // namespace MiniGames::Jumper
