#include "Scripts/MiniGames/Jumper/bunny.hpp"

#include "Scripts/MiniGames/Jumper/collectable.hpp"
#include "Scripts/MiniGames/Jumper/jumper_pets_skin_controller.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "Scripts/MiniGames/Jumper/tutorial_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>

namespace MiniGames::Jumper {
namespace {
namespace tween = engine::tween;
constexpr float kNoTime = -1e30f;
void Play(const char* name) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}
LevelManager* Manager() {
    return LevelManager::instance();
}
}  // namespace

glm::vec2 Bunny::Position() const {
    glm::vec3 at = transform().position();
    return {at.x, at.y};
}

void Bunny::PlaceAt(glm::vec3 at) {
    transform().SetPosition(at);
    velocity = glm::vec2(0.0f);
    isTouchingGround = false;
    object().SetActive(true);
}

bool Bunny::GraceOpen() const {
    return engine::Time::time() - onCollisionTime < double(allowJumpTimeAfterCollision);
}

bool Bunny::CanJump() {
    if (GraceOpen()) {
        onCollisionTime = kNoTime;
        return true;
    }
    return isTouchingGround;
}

void Bunny::OnJumpPressed(bool checkJumpCondition) {
    LevelManager* manager = Manager();
    if ((manager && !manager->InputAllowed()) || gameOver) return;
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->DisableHints();
    if (checkJumpCondition) {
        if (GraceOpen()) {
            onCollisionTime = kNoTime;
        } else if (!isTouchingGround) {
            queuedJumpInput = true;
            queuedjumpInputTime = float(engine::Time::time());
            return;
        }
    }
    Jump();
}

void Bunny::Jump() {
    isTouchingGround = false;
    StopWalking();
    velocity = {0.0f, force};
    if (smokeParticles) {
        engine::Object& smoke = engine::Instantiate(*smokeParticles, &transform());
        smoke.SetActive(true);
        engine::Ref<engine::Object> puff(&smoke);
        tween::DelayedCall(smoke, SMOKE_SECONDS, [puff] {
            if (puff) engine::Destroy(*puff);
        });
    }
    Play(JUMP_SOUND);
    if (touchedPlatform && !touchedPlatform->isBase) touchedPlatform->DestroySelf();
    if (!animController) return;
    engine::Ref<Bunny> self(this);
    auto idle = [self](auto&&...) {
        if (self && !self->gameOver) self->PlayIdle();
    };
    if (touchedPlatform.get() != landedPlatform.get()) {
        Log::Message("Extend animation!", engine::Color::Hex(0x00ffff));
        animController->SetEmptyAnimation(0, SECOND_JUMP_BLEND);
        animController->SetAnimation(currentJumpAnim + "Second", 0, true).SetLoop(false).SetOnComplete(idle);
    } else {
        int index = jumpAnimIndex >= 0 ? jumpAnimIndex : engine::random::Range(0, int(JUMP_ANIMS.size()));
        currentJumpAnim = JUMP_ANIMS[std::size_t(std::clamp(index, 0, int(JUMP_ANIMS.size()) - 1))];
        animController->SetAnimation(currentJumpAnim, 0, true).SetLoop(false).SetOnComplete(idle);
    }
}

void Bunny::PlayIdle() {
    if (animController) animController->SetAnimation(IDLE_ANIM, 0).SetLoop(true);
}

void Bunny::StopWalking() {
    velocity.x = 0;
    shouldMoveToCenter = false;
}

void Bunny::Update() {
    float dt = engine::Time::delta();
    if (dt <= 0 || kinematic) return;
    Step(dt);
    if (gameOver) return;
    CheckLoseCondition();
    if (gameOver) return;
    WalkToCenter(dt);
    TryToExecuteQueuedJump();
}

void Bunny::Step(float dt) {
    glm::vec3 at = transform().position();
    if (isTouchingGround) {
        PlatformBase* ground = landedPlatform.get();
        bool holds = ground && ground->object().activeInHierarchy() && ground->colliderEnabled &&
                     ground->CoversX(at.x, footHalfWidth);
        if (holds) {
            at.y = ground->Top();
            at.x += velocity.x * dt;
            transform().SetPosition(at);
            return;
        }
        isTouchingGround = false;
    }
    float previousY = at.y;
    velocity.y -= gravity * gravityScale * dt;
    at.x += velocity.x * dt;
    at.y += velocity.y * dt;
    transform().SetPosition(at);
    if (!gameOver) MeetPlatforms(previousY);
}

void Bunny::MeetPlatforms(float previousY) {
    LevelGenerator* generator = LevelGenerator::instance();
    if (!generator) return;
    glm::vec3 at = transform().position();
    for (const PlatformRow& row : generator->GetPlatformRows()) {
        for (const auto& each : row.platforms) {
            PlatformBase* platform = each.get();
            if (!platform || !platform->object().activeInHierarchy() || !platform->colliderEnabled) continue;
            if (!platform->CoversX(at.x, footHalfWidth)) continue;
            float top = platform->Top();
            float bottom = top - platform->thickness;
            if (velocity.y <= 0 && previousY >= top - 1e-4f && at.y <= top) {
                at.y = top;
                transform().SetPosition(at);
                OnTouchedPlatform(*platform, true);
                return;
            }
            // Rising, the feet pass up through the slab: it is touched (it stops), and the pet flies on.
            if (velocity.y > 0 && previousY < bottom && at.y >= bottom && !platform->wasTouched) {
                OnTouchedPlatform(*platform, false);
                return;
            }
        }
    }
}

void Bunny::OnTouchedPlatform(PlatformBase& platform, bool fromAbove) {
    Log::Message("-----     Hit platform     -----", LogArea::JumperCollision);
    Log::Message(" - Touched platform...", LogArea::JumperCollision);
    onCollisionTime = engine::Time::time();
    touchedPlatform = engine::Ref<PlatformBase>(&platform);
    platform.OnPlatformTouched();
    if (!dynamic_cast<WinPlatform*>(&platform)) respawnPlatformReference = touchedPlatform;
    if (!initialEnvironmentApplied || platform.environment != activeEnvironment)
        ApplyEnvironmentChanges(platform.environment);
    if (fromAbove) {
        Log::Message(" - Is ABOVE platform...", LogArea::JumperCollision);
        OnLanded(platform);
    } else {
        Log::Message(" - Is BELOW platform...", LogArea::JumperCollision);
    }
    auto known = std::find_if(platformsTouched.begin(), platformsTouched.end(),
                              [&platform](const auto& each) { return each.get() == &platform; });
    if (known == platformsTouched.end()) platformsTouched.push_back(touchedPlatform);
    if (platformsTouched.size() >= 2 && platformsTouched.front() && platformsTouched.front()->isBase) {
        platformsTouched.front()->DestroySelf();
        platformsTouched.erase(platformsTouched.begin());
    }
    Log::Message("-------------------------------", LogArea::JumperCollision);
}

void Bunny::OnLanded(PlatformBase& platform) {
    Log::Message(" - On landed...", LogArea::JumperCollision);
    isTouchingGround = true;
    velocity = glm::vec2(0.0f);
    landedPlatform = engine::Ref<PlatformBase>(&platform);
    centerXTarget = platform.transform().position().x;
    shouldMoveToCenter = true;
    if (landedOnFirstPlarform) Play(LANDING_SOUND);
    landedOnFirstPlarform = true;
    platform.OnPlatformJumped(Position());
}

void Bunny::CheckLoseCondition() {
    if (!landedPlatform || !respawnPlatformReference) return;
    if (LevelManager* manager = Manager(); manager && manager->IsFlyModeEnabled()) return;
    // Rising up through a platform touched from below is no fall.
    if (velocity.y <= 0 && transform().position().y < respawnPlatformReference->Top() - lossMargin) {
        gameOver = true;
        DeployParachute();
    }
}

void Bunny::DeployParachute() {
    if (animController) animController->SetAnimation(FALL_ANIM, 0).SetLoop(true);
    Play(FALL_SOUND);
    velocity = glm::vec2(0.0f);
    isTouchingGround = false;
    gravityScale *= PARACHUTE_GRAVITY_SHARE;
    engine::Ref<Bunny> self(this);
    tween::DelayedCall(*this, gameOverDelay, [self] {
        if (!self) return;
        if (self->magnetPowerup) self->magnetPowerup->DisableMagnetEffect();
        if (LevelManager* manager = Manager()) manager->GameLost();
    });
}

void Bunny::WalkToCenter(float dt) {
    (void)dt;
    if (!shouldMoveToCenter) return;
    float x = transform().position().x;
    if (isTouchingGround) {
        FlipTowards(centerXTarget);
        if (animController && !animController->IsAnimationPlaying(0, RUN_ANIM) &&
            !animController->IsAnimationPlaying(0, currentJumpAnim))
            animController->SetAnimation(RUN_ANIM, 0).SetLoop(true);
    }
    if (std::abs(centerXTarget - x) < CENTER_EPSILON) {
        StopWalking();
        PlayIdle();
        return;
    }
    velocity.x = (centerXTarget - x > 0 ? 1.0f : -1.0f) * moveToCenterSpeed;
}

void Bunny::FlipTowards(float targetX) {
    if (!visual) return;
    float yaw = transform().position().x >= targetX ? 0.0f : 180.0f;
    if (visual->transform().localEulerAngles().y != yaw) visual->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
}

void Bunny::TryToExecuteQueuedJump() {
    if (!queuedJumpInput) return;
    LevelManager* manager = Manager();
    if (manager && !manager->InputAllowed()) return;
    if (float(engine::Time::time()) - queuedjumpInputTime >= queuedJumpInputTimer) {
        queuedJumpInput = false;
        return;
    }
    if (GraceOpen()) {
        onCollisionTime = kNoTime;
    } else if (!isTouchingGround) {
        return;
    }
    Log::Message(">>>>> Queued jump!", engine::Color::Hex(0xffffff));
    queuedJumpInput = false;
    OnJumpPressed(false);
}

}  // namespace MiniGames::Jumper
