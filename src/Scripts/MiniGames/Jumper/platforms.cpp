/*
 * Gives the platforms their common life: skin, glide, touch, landing, cargo and shake. Initialize
 * must run before Start, because Start picks a first target only if shouldMove is already set.
 * From then on each physics step goes through Move to StepTowards, until a touch or a shake clears
 * shouldMove. The virtual methods are where the special kinds put in their own motion and
 * reactions, and the generator, when there is one, supplies speed and bounds.
 */
#include "Scripts/MiniGames/Jumper/platforms.hpp"

#include "Scripts/MiniGames/Jumper/collectable.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/tutorial_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace MiniGames::Jumper {
namespace tween = engine::tween;
namespace {
void PlaySound(const char* name) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}
}  // namespace

void PlatformBase::Awake() {
    if (particleGO) particleGO->SetActive(false);
}

void PlatformBase::Start() {
    if (shouldMove) SetFirstMoveTarget();
}

void PlatformBase::FixedUpdate() {
    if (shouldMove) Move(engine::Time::fixedDelta());
}

// The platform must already stand in its place, since its position is recorded here as the initial
// one. A base platform gets shouldMove false and so does not glide by itself.
void PlatformBase::Initialize(float leftSide, float rightSide, bool base, Environment env) {
    leftBound = leftSide;
    rightBound = rightSide;
    shouldMove = !base;
    isBase = base;
    environment = env;
    InitialPosition = transform().position();
    ApplySkin(Type() == PlatformType::Cracked);
}

void PlatformBase::ApplySkin(bool crumble) {
    if (!visual) return;
    auto* renderer = visual->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    std::string skin(EnvironmentName(environment));
    // The cast to unsigned char matters because tolower is undefined for negative values. The
    // suffix is added after lowering and keeps its capital: an environment named Dirt on a cracked
    // platform would give jp-platform-dirtCrumble.
    std::transform(skin.begin(), skin.end(), skin.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::string prefix = Type() == PlatformType::Spaceship ? "jp-saucer-" : "jp-platform-";
    // When no sprite has that name, the renderer keeps the one it has.
    if (const engine::Sprite* sprite = engine::Sprites::TryFind(prefix + skin + (crumble ? "Crumble" : "")))
        renderer->sprite = sprite;
}

void PlatformBase::SetFirstMoveTarget() {
    LevelGenerator* generator = LevelGenerator::instance();
    // The generator's bounds win over the platform's own, which serve when there is no generator.
    // Move must choose the same way, because it compares the target with these values.
    float left = generator ? generator->leftBound : leftBound;
    float right = generator ? generator->rightBound : rightBound;
    currentMoveTargetX = engine::random::Value() < 0.5f ? left : right;
}

bool PlatformBase::StepTowards(float targetX, float step) {
    glm::vec3 at = transform().position();
    float gap = targetX - at.x;
    // A gap no longer than the step is closed exactly, so the platform never overshoots and
    // trembles round its target. With target 5 and step 0.05, a platform at 4.97 lands on 5 and
    // one at 4 goes to 4.05.
    at.x = std::abs(gap) <= step ? targetX : at.x + SignOf(gap) * step;
    if (rb)
        rb->MovePosition({at.x, at.y});
    else
        transform().SetPosition(at);
    // Judged from the computed position, not one read back, because a body moved with MovePosition
    // may not be there until the physics step has run.
    return std::abs(targetX - at.x) < MOVE_EPSILON;
}

void PlatformBase::Move(float dt) {
    LevelGenerator* generator = LevelGenerator::instance();
    float speed = generator ? generator->platformMovementSpeed : 0.0f;
    if (!StepTowards(currentMoveTargetX, speed * speedMult * dt)) return;
    float left = generator ? generator->leftBound : leftBound;
    float right = generator ? generator->rightBound : rightBound;
    // Exact comparison works because the target is a copy of one of the two bounds. If the bounds
    // have changed since, neither matches and the platform heads for the new left one.
    currentMoveTargetX = currentMoveTargetX == left ? right : left;
}

void PlatformBase::OnPlatformTouched() {
    if (wasTouched) return;
    shouldMove = false;
    wasTouched = true;
    // Told last, so the generator finds this platform already still and marked as touched.
    if (LevelGenerator* generator = LevelGenerator::instance()) generator->UpdateRow(*this);
}

void PlatformBase::OnPlatformJumped(glm::vec2 jumpPoint) {
    if (wasJumped) return;
    wasJumped = true;
    // A base platform is still marked as jumped on, but gives no stars however central the
    // landing.
    if (isBase) return;
    float x = transform().position().x;
    // For the default width of 2 a landing within 0.3 of the centre on either side counts.
    if (std::abs(jumpPoint.x - x) < PERFECT_LANDING_SHARE * width) {
        if (particleGO) {
            // The stars pop up over the platform and are gone again.
            particleGO->SetActive(true);
            particleGO->transform().SetLocalScale(glm::vec3(0.4f));
            engine::Ref<engine::Object> stars = particleGO;
            tween::Scale(*particleGO, 1.2f, STARS_SECONDS).Ease(engine::Ease::OutBack).OnComplete([stars] {
                if (stars) stars->SetActive(false);
            });
        }
        PlaySound(STARS_SOUND);
    }
}

// Switches the object off without destroying it, so references to it stay valid and IsVisible
// answers false.
void PlatformBase::DestroySelf() {
    object().SetActive(false);
}

void PlatformBase::SpawnCoin() {
    // One coin at most: collectableSpawned stays true after the coin is gone, and a platform with
    // a magnet gets none.
    if (powerupSpawned || collectableSpawned || !coinCollectable) return;
    engine::Object* parent = collectableSpawnPoint ? collectableSpawnPoint.get() : &object();
    collectable = engine::Instantiate(*coinCollectable, &parent->transform());
    collectable->SetActive(true);
    collectableSpawned = true;
}

void PlatformBase::SpawnMagnetPowerup() {
    if (powerupSpawned || !magnetPowerup) return;
    engine::Object* parent = collectableSpawnPoint ? collectableSpawnPoint.get() : &object();
    engine::Object& magnet = engine::Instantiate(*magnetPowerup, &parent->transform());
    magnet.SetActive(true);
    powerupSpawned = true;
    // The magnet takes the coin's place. collectableSpawned is left true, which is why
    // HasCollectable also checks the reference.
    if (collectable) engine::Destroy(*collectable);
    collectable = nullptr;
}

bool PlatformBase::HasCollectable() const {
    return collectableSpawned && collectable;
}

Collectable* PlatformBase::GetCollectable() const {
    return collectable ? collectable->GetComponent<Collectable>() : nullptr;
}

bool PlatformBase::IsVisible() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !object().activeInHierarchy()) return false;
    glm::vec3 eye = camera->transform().position();
    float halfHeight = camera->orthographicSize;
    float halfWidth = halfHeight * camera->aspect();
    glm::vec3 at = transform().position();
    // Half the width and the thickness are added so that a platform partly over the edge still
    // counts. With a camera size of 5 and an aspect of 1.6, a default platform is visible less
    // than 9 units sideways and 5.4 up or down from the camera.
    return std::abs(at.x - eye.x) < halfWidth + width * 0.5f && std::abs(at.y - eye.y) < halfHeight + thickness;
}

void PlatformBase::StartShake() {
    // Cleared first, even if a shake is already running, because Swing takes a set shouldMove as
    // its signal to stop.
    shouldMove = false;
    if (isShaking || !visual) return;
    isShaking = true;
    Swing(SHAKE_OFFSET);
}

// Each swing starts the next with the opposite offset, so a full cycle takes 0.25 s. The stop
// conditions are checked when a swing ends, so a touch can take up to 0.125 s to end the shake;
// isShaking is then cleared and StartShake can begin a new one.
void PlatformBase::Swing(float offset) {
    engine::Ref<PlatformBase> self(this);
    tween::MoveLocalX(*visual, offset, SHAKE_SWING_SECONDS).OnComplete([self, offset] {
        if (!self) return;
        if (!self->isShaking || self->shouldMove || self->wasTouched) {
            self->isShaking = false;
            return;
        }
        self->Swing(-offset);
    });
}

float PlatformBase::Top() const {
    return transform().position().y;
}

}  // namespace MiniGames::Jumper
