/*
 * Turns taps and physics contacts into jumps, landings and a lost level. The collision callbacks
 * filter contacts and pass them to OnTouchedPlatform, which records the touch, opens a short grace
 * window and calls OnLanded if the pet is on top. OnJumpPressed jumps when the pet is grounded or
 * in that window, and otherwise stores the tap for Update to retry. Update checks for a fall
 * first, then the walk, then the stored tap, while FixedUpdate supplies the walking speed.
 */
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
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>

namespace MiniGames::Jumper {
namespace {
namespace tween = engine::tween;
// Far enough in the past that a wait measured from it has run out, so storing it in
// onCollisionTime closes the grace window.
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

glm::vec2 Bunny::Velocity() const {
    return rb ? rb->velocity() : glm::vec2(0.0f);
}

void Bunny::SetVelocity(glm::vec2 velocity) {
    if (rb) rb->SetVelocity(velocity);
}

// Uses the scale saved in Awake, so the parachute's reduced scale does not change the answer.
// World gravity of -10 with a saved scale of 2 gives 20.
float Bunny::Gravity() const {
    return std::abs(engine::Physics2D::gravity().y) * initialGravityScale;
}

void Bunny::Awake() {
    if (rb) initialGravityScale = rb->gravityScale();
}

void Bunny::Start() {
    platformLayerMask = 1u << PlatformBase::PLATFORM_LAYER;
}

void Bunny::PlaceAt(glm::vec3 at) {
    transform().SetPosition(at);
    SetVelocity(glm::vec2(0.0f));
    isTouchingGround = false;
    object().SetActive(true);
}

// With the default 0.12 s, a touch at 10.00 still allows a jump at 10.10 but not at 10.15. A touch
// from below opens the window too, so the pet can jump again off a ledge it has not landed on.
bool Bunny::GraceOpen() const {
    return engine::Time::time() - onCollisionTime < double(allowJumpTimeAfterCollision);
}

// Not a pure query: an open window is used up by asking, so a second call may answer differently.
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
    // Clearing the speed first makes the impulse start from rest, so a jump made while falling or
    // rising gets the same speed as one from standing.
    SetVelocity(glm::vec2(0.0f));
    if (rb) rb->AddForce({0.0f, force}, engine::ForceMode2D::Impulse);
    if (smokeParticles) {
        engine::Object* feet = floorCollider ? &floorCollider->object() : &object();
        engine::Object& smoke = engine::Instantiate(*smokeParticles, &feet->transform());
        smoke.SetActive(true);
        engine::Ref<engine::Object> puff(&smoke);
        tween::DelayedCall(smoke, SMOKE_SECONDS, [puff] {
            if (puff) engine::Destroy(*puff);
        });
    }
    Play(JUMP_SOUND);
    // The base platform stays for now; OnTouchedPlatform removes it once a second platform has
    // been touched.
    if (touchedPlatform && !touchedPlatform->isBase) touchedPlatform->DestroySelf();
    if (!animController) return;
    engine::Ref<Bunny> self(this);
    auto idle = [self](auto&&...) {
        if (self && !self->gameOver) self->PlayIdle();
    };
    // The two differ when the pet jumps in the grace window off a platform it touched without
    // landing. The current jump then goes on with its matching second part: adult00minigameJumper2
    // is followed by adult00minigameJumper2Second.
    if (touchedPlatform.get() != landedPlatform.get()) {
        Log::Message("Extend animation!", CustomColors::cyan);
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
    SetVelocity({0.0f, Velocity().y});
    shouldMoveToCenter = false;
}

void Bunny::Update() {
    if (gameOver) return;
    CheckLoseCondition();
    // The check above may just have lost the level; going on would let the walk replace the fall
    // animation.
    if (gameOver) return;
    WalkToCenter();
    TryToExecuteQueuedJump();
}

void Bunny::FixedUpdate() {
    if (!shouldMoveToCenter || !rb) return;
    float direction = centerXTarget - transform().position().x > 0 ? 1.0f : -1.0f;
    rb->SetVelocity({direction * moveToCenterSpeed * engine::Time::fixedDelta(), rb->velocity().y});
}

void Bunny::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.object();
    if (!other || other->tag() != PLATFORM_TAG) return;
    PlatformBase* platform = other->GetComponentInParent<PlatformBase>();
    if (!platform) return;
    Log::Message("-----     Hit platform     -----", LogArea::JumperCollision);
    // A purely sideways contact during a fall is dropped before it can open the grace window or
    // change the respawn platform.
    if (Velocity().y < 0 && collision.contactCount() > 0 && collision.GetContact(0).normal.y == 0.0f) {
        Log::Message("Hit SIDE of the platform while FALLING", LogArea::JumperCollision);
        return;
    }
    OnTouchedPlatform(*platform, collision);
}

void Bunny::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (engine::Object* other = collision.object(); other && other->tag() == PLATFORM_TAG) isTouchingGround = false;
}

bool Bunny::IsAbovePlatform(const engine::Collision2D& collision) const {
    // Rising, the pet is passing up through the ledge: the contact lies inside it, yet it is no landing.
    if (Velocity().y > RISING_SPEED) return false;
    for (const engine::ContactPoint2D& contact : collision.contacts) {
        // Feet on the very edge meet the ledge at its corner, where a ray straight down runs past it.
        if (contact.normal.y >= LANDING_NORMAL) return true;
        glm::vec2 from = contact.point - glm::vec2(0.0f, FLOOR_DETECTION_HEIGHT_MARGIN);
        engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(from, {0.0f, -1.0f}, floorCollisionDetectionDistance, platformLayerMask);
        if (hit && hit.collider->object().tag() == PLATFORM_TAG) return true;
    }
    return false;
}

void Bunny::OnCollisionStay2D(const engine::Collision2D& collision) {
    // A touch that began below the top (rising through) and ends with the pet settled on it is a landing too.
    if (isTouchingGround || gameOver || collision.contactCount() == 0) return;
    // Tested before OnTouchedPlatform is reached, so that a side or rising contact does not reopen
    // the grace window on each physics step.
    if (collision.GetContact(0).normal.y < LANDING_NORMAL || Velocity().y > RISING_SPEED) return;
    engine::Object* other = collision.object();
    if (!other || other->tag() != PLATFORM_TAG) return;
    PlatformBase* platform = other->GetComponentInParent<PlatformBase>();
    if (!platform) return;
    // Still on the platform it landed on (another touch ended meanwhile): it stands again, with no second landing.
    if (platform == landedPlatform.get() && platform->WasJumped()) {
        isTouchingGround = true;
        return;
    }
    OnTouchedPlatform(*platform, collision);
}

void Bunny::OnTouchedPlatform(PlatformBase& platform, const engine::Collision2D& collision) {
    Log::Message(" - Touched platform...", LogArea::JumperCollision);
    onCollisionTime = engine::Time::time();
    touchedPlatform = engine::Ref<PlatformBase>(&platform);
    platform.OnPlatformTouched();
    // The win platform does not become the respawn platform, so touching it does not raise the
    // height below which the level is lost.
    if (!dynamic_cast<WinPlatform*>(&platform)) respawnPlatformReference = touchedPlatform;
    // activeEnvironment starts as Dirt, so the flag is needed for a first platform of Dirt to get
    // its hat and ambience.
    if (!initialEnvironmentApplied || platform.environment != activeEnvironment)
        ApplyEnvironmentChanges(platform.environment);
    if (IsAbovePlatform(collision)) {
        Log::Message(" - Is ABOVE platform...", LogArea::JumperCollision);
        OnLanded(platform);
    } else {
        Log::Message(" - Is BELOW platform...", LogArea::JumperCollision);
    }
    // Each platform is listed once, in order of first touch. With the base listed and then A
    // touched, the base is destroyed and only A remains.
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
    landedPlatform = engine::Ref<PlatformBase>(&platform);
    centerXTarget = platform.transform().position().x;
    shouldMoveToCenter = true;
    // The flag is set after this test, so the first landing of a level or after a respawn makes no
    // sound.
    if (landedOnFirstPlarform) Play(LANDING_SOUND);
    landedOnFirstPlarform = true;
    platform.OnPlatformJumped(Position());
}

// The limit is the top of the last non-win platform touched, even if the pet did not land on it.
// With that top at 4.0, a pet at 3.9 loses when falling or at rest, but not while rising.
void Bunny::CheckLoseCondition() {
    if (!landedPlatform || !respawnPlatformReference) return;
    if (LevelManager* manager = Manager(); manager && manager->IsFlyModeEnabled()) return;
    // Rising up through a platform touched from below is no fall.
    if (Velocity().y <= 0 && transform().position().y < respawnPlatformReference->Top()) {
        gameOver = true;
        DeployParachute();
    }
}

// The fall speed is cleared and gravity cut to a tenth, so a scale of 2 becomes 0.2; Respawn
// restores the saved scale. The loss is reported only after gameOverDelay, with an active magnet
// switched off first.
void Bunny::DeployParachute() {
    if (animController) animController->SetAnimation(FALL_ANIM, 0).SetLoop(true);
    Play(FALL_SOUND);
    SetVelocity({Velocity().x, 0.0f});
    isTouchingGround = false;
    if (rb) rb->SetGravityScale(rb->gravityScale() * PARACHUTE_GRAVITY_SHARE);
    engine::Ref<Bunny> self(this);
    tween::DelayedCall(*this, gameOverDelay, [self] {
        if (!self) return;
        if (self->magnetPowerup) self->magnetPowerup->DisableMagnetEffect();
        if (LevelManager* manager = Manager()) manager->GameLost();
    });
}

void Bunny::WalkToCenter() {
    if (!shouldMoveToCenter) return;
    float x = transform().position().x;
    if (isTouchingGround) {
        FlipTowards(centerXTarget);
        if (animController && !animController->IsAnimationPlaying(0, RUN_ANIM) &&
            !animController->IsAnimationPlaying(0, currentJumpAnim))
            animController->SetAnimation(RUN_ANIM, 0).SetLoop(true);
    }
    // A tolerance is needed because the pet moves in steps, by default 0.04 for each 0.02 s of
    // physics. With the target at 2.0 it stops at 1.96 but walks on from 1.94.
    if (std::abs(centerXTarget - x) < CENTER_EPSILON) {
        StopWalking();
        PlayIdle();
    }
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
    // With the default 0.2 s, a tap at 5.00 is still carried out on landing at 5.15 and is dropped
    // at 5.25.
    if (float(engine::Time::time()) - queuedjumpInputTime >= queuedJumpInputTimer) {
        queuedJumpInput = false;
        return;
    }
    if (GraceOpen()) {
        onCollisionTime = kNoTime;
    } else if (!isTouchingGround) {
        return;
    }
    Log::Message(">>>>> Queued jump!", CustomColors::white);
    queuedJumpInput = false;
    // The condition was met and the window closed above, so a second check here could queue the
    // tap again instead of jumping.
    OnJumpPressed(false);
}

}  // namespace MiniGames::Jumper
