// The platform kinds that behave their own way: the cracked one's countdown and crumble, the saucer row that wraps
// round the screen, the tutorial platform that slides in once, and the goal.
#include "Scripts/MiniGames/Jumper/platforms.hpp"

#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/tutorial_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace MiniGames::Jumper {
namespace tween = engine::tween;
namespace {
// Share of the crumble time that passes before the crack is heard.
constexpr float kCrumbleSoundAt = 0.55f;
}  // namespace

void CrackedPlatform::Awake() {
    PlatformBase::Awake();
    if (timePopup) timePopup->SetActive(false);
}

void CrackedPlatform::Start() {
    PlatformBase::Start();
    // The ticking pauses and mutes with the other effects.
    if (auto* sounds = Sounds::SoundsController::instance())
        if (audioSource) sounds->AddEffectAudioSource(*audioSource);
}

// Takes back the registration made in Start, so the sound controller does not keep a source whose
// platform is gone.
void CrackedPlatform::OnDestroy() {
    if (auto* sounds = Sounds::SoundsController::instance())
        if (audioSource) sounds->RemoveEffectAudioSource(*audioSource);
}

void CrackedPlatform::OnPlatformJumped(glm::vec2 jumpPoint) {
    PlatformBase::OnPlatformJumped(jumpPoint);
    // A separate flag is needed because the base call above has already set wasJumped, even on the
    // first landing. Later landings must not start a second countdown.
    if (wasJumpedOn) return;
    wasJumpedOn = true;
    auto* sounds = Sounds::SoundsController::instance();
    if (timePopup) {
        timePopup->SetActive(true);
        timePopup->transform().SetLocalScale(glm::vec3(0.0f));
        tween::Scale(*timePopup, 1.0f, 0.2f).Ease(engine::Ease::OutBack);
    }
    if (sounds) sounds->PlayOnce(TIMER_SOUND, true, audioSource.get(), 0.0f);
    engine::Ref<CrackedPlatform> self(this);
    // With the default 3 s timer the dial is empty at 2.88 s, the collider goes at 3 s, and the
    // crumble, 1.2 times as long, ends at 3.6 s with its sound at 1.98 s. All of these run from
    // the landing, not one after another.
    tween::Value(*this, 1.0f, 0.0f, destroyTimer * FILL_SHARE, [self](float fill) {
        if (self && self->timeFillImage) self->timeFillImage->fillAmount = fill;
    }).OnComplete([self] {
        if (!self) return;
        if (self->timePopup) self->timePopup->SetActive(false);
        if (auto* s = Sounds::SoundsController::instance()) s->StopPlaying(TIMER_SOUND, self->audioSource.get());
    });
    tween::DelayedCall(*this, destroyTimer, [self] {
        // From here nothing can stand on the slab, though it stays in view until the crumble ends.
        if (self && self->col) self->col->SetEnabled(false);
    });
    // The crumble: the slab shivers, cracks apart with its sound and drops away.
    float crumble = destroyTimer * CRUMBLE_STRETCH;
    tween::DelayedCall(*this, crumble * kCrumbleSoundAt, [] {
        if (auto* s = Sounds::SoundsController::instance()) s->PlayRandom(CRUMBLE_SOUND);
    });
    if (visual) {
        // Shake and squash act on the visible part alone, so the platform's position, and with it
        // the height of its top, does not move.
        tween::MoveLocalX(*visual, SHAKE_OFFSET * 2.0f, 0.06f).Loop(tween::kInfinite, engine::LoopType::Yoyo);
        tween::Scale(*visual, glm::vec3(1.05f, 0.6f, 1.0f), crumble).Ease(engine::Ease::InQuad);
    }
    tween::DelayedCall(*this, crumble, [self] {
        if (self) self->DestroySelf();
    });
}

void CrackedPlatform::DestroySelf() {
    PlatformBase::DestroySelf();
    // Stops the ticking for a platform removed before its dial has run out.
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->StopPlaying(TIMER_SOUND, audioSource.get());
}

void SpaceshipPlatform::SetPoints(float stepSize) {
    LevelGenerator* generator = LevelGenerator::instance();
    float left = generator ? generator->leftMaxBound : leftBound;
    float right = generator ? generator->rightMaxBound : rightBound;
    float half = PLATFORM_WIDTH * 0.5f;
    // The sign is multiplied in twice for the half width, so that part is always added, while the
    // step goes outwards. With bounds -5 and 5, a step of 4 and a half width of 1.25, the left
    // point is -5 - 4 + 1.25 = -7.75 and the right one 6.25. A lap is then 14, the distance
    // between the bounds plus one step.
    leftXPoint = left + (stepSize + half * SignOf(left)) * SignOf(left);
    rightXPoint = right + half * SignOf(right);
}

// Sets up the saucer that leads a row. It draws the direction at random, so it must be initialized
// before its neighbours, which copy that direction, and it is the one given a coin here.
void SpaceshipPlatform::InitializeSpaceship(float leftSide, float rightSide, float stepSize, bool base,
                                            Environment env) {
    Initialize(leftSide, rightSide, base, env);
    // The wrap points must exist before a target is chosen from them.
    SetPoints(stepSize);
    movingLeft = engine::random::Value() < 0.5f;
    currentMoveTargetX = movingLeft ? leftXPoint : rightXPoint;
    SpawnCoin();
}

void SpaceshipPlatform::InitializeSpaceshipNeighbour(float leftSide, float rightSide, float stepSize, bool base,
                                                     Environment env, SpaceshipPlatform& initial) {
    Initialize(leftSide, rightSide, base, env);
    SetPoints(stepSize);
    movingLeft = initial.movingLeft;
    currentMoveTargetX = movingLeft ? leftXPoint : rightXPoint;
}

// On reaching its end the saucer is put at the opposite one and the target stays the same, so it
// keeps gliding one way. Moving left in the example above, it reaches -7.75 and starts again from
// 6.25. Without a generator the speed is 0 and it stays put.
void SpaceshipPlatform::Move(float dt) {
    LevelGenerator* generator = LevelGenerator::instance();
    float speed = generator ? generator->platformMovementSpeed : 0.0f;
    if (!StepTowards(currentMoveTargetX, speed * speedMult * dt)) return;
    glm::vec3 at = transform().position();
    float wrapTo = movingLeft ? rightXPoint : leftXPoint;
    // A move across the screen is a jump for the body, not a sweep through everything between.
    if (rb)
        rb->MovePosition({wrapTo, at.y});
    else
        transform().SetPosition({wrapTo, at.y, 0.0f});
}

void SpaceshipPlatform::OnPlatformTouched() {
    // Read before the base call, which sets wasTouched; afterwards a first touch could not be told
    // from a repeat.
    bool first = !wasTouched;
    PlatformBase::OnPlatformTouched();
    if (!first) return;
    for (auto& other : neighbourPlatforms)
        if (other && other.get() != this) other->DestroySelf();
}

void SpaceshipPlatform::SetSpeedMultiplier(float multiplier) {
    speedMult = multiplier;
    for (auto& other : neighbourPlatforms)
        if (other) other->speedMult = multiplier;
}

void TutorialPlatform::SetFirstMoveTarget() {
    LevelGenerator* generator = LevelGenerator::instance();
    float left = generator ? generator->leftMaxBound : -5.0f;
    glm::vec3 at = transform().position();
    // Starts with its right edge on the left bound: for a bound of -5 the centre is at -6.25. At
    // the default speed of 2.5 the slide to the middle takes 2.5 s.
    transform().SetPosition({left - PLATFORM_WIDTH * 0.5f, at.y, 0.0f});
    currentMoveTargetX = 0;
}

void TutorialPlatform::Move(float dt) {
    // Stays in force even if shouldMove is switched on again, so the hints are enabled once.
    if (reachedCenter) return;
    if (!StepTowards(0.0f, speed * dt)) return;
    reachedCenter = true;
    shouldMove = false;
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->EnableHints();
}

// Replaces the base version without calling it, so the generator gets no row update for the goal.
// Input closes at the touch, before the landing is reported as a win.
void WinPlatform::OnPlatformTouched() {
    if (wasTouched) return;
    shouldMove = false;
    wasTouched = true;
    if (LevelManager* manager = LevelManager::instance()) manager->SetInputAllowed(false);
}

void WinPlatform::OnPlatformJumped(glm::vec2 jumpPoint) {
    // Read before the base call sets wasJumped.
    bool first = !wasJumped;
    PlatformBase::OnPlatformJumped(jumpPoint);
    // Only the first landing wins: a second contact must not advance the level or pay again.
    if (!first) return;
    if (LevelManager* manager = LevelManager::instance()) manager->GameWon();
}

}  // namespace MiniGames::Jumper
