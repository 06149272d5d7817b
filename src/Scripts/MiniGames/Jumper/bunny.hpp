// The jumper's pet: a tap makes it jump straight up; coming down onto a platform it lands, the platform stops and
// the pet walks to its middle, and the platform it jumped from goes. A tap that comes too early is held a moment
// and carried out as soon as a jump is allowed. Dropping below the last platform it touched opens its parachute and
// loses the level. It is a body of the 2D physics: gravity pulls it, a tap is one upward impulse, and the platforms
// are ledges it rises through and lands on.
#pragma once

#include "Scripts/MiniGames/Jumper/jumper_levels.hpp"
#include "engine/core/component.hpp"
#include "engine/physics2d/collider2d.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine
class AnimationsController;
class JumperPetsSkinController;

namespace MiniGames::Jumper {

class MagnetPowerup;
class PlatformBase;

class Bunny : public engine::Component, public engine::CollisionHandler2D {
public:
    static constexpr const char* IDLE_ANIM = "adult00minigameJumperIdle";
    static constexpr const char* RUN_ANIM = "adult00minigameJumperRun";
    static constexpr const char* FALL_ANIM = "adult00minigameJumperFall";
    static constexpr std::array<const char*, 3> JUMP_ANIMS = {"adult00minigameJumper1", "adult00minigameJumper2",
                                                              "adult00minigameJumper3"};
    static constexpr const char* MAGNET_START_ANIM = "adult01minigameJumperMagnetStart";
    static constexpr const char* MAGNET_ANIM = "adult01minigameJumperMagnet";
    static constexpr const char* MAGNET_FADING_ANIM = "adult01minigameJumperMagnetFading";
    static constexpr const char* MAGNET_END_ANIM = "adult01minigameJumperMagnetEnd";
    static constexpr const char* JUMP_SOUND = "QV-jumper-jump";
    static constexpr const char* LANDING_SOUND = "QV-jumper-landing";
    static constexpr const char* FALL_SOUND = "QV-jumper-fall";
    static constexpr const char* MAGNET_ACTIVE_SOUND = "QV-jumper-magnet-active";
    static constexpr const char* MAGNET_END_SOUND = "QV-jumper-magnet-end";
    static constexpr float CENTER_EPSILON = 0.05f;
    static constexpr float PARACHUTE_GRAVITY_SHARE = 0.1f;
    static constexpr float FADE_SECONDS = 0.1f;
    static constexpr float SECOND_JUMP_BLEND = 0.25f;
    static constexpr float SMOKE_SECONDS = 1.2f;
    static constexpr const char* PLATFORM_TAG = "Platform";
    static constexpr float FLOOR_DETECTION_HEIGHT_MARGIN = 0.005f;
    // Faster than this upwards, the pet is rising through a ledge, not standing on it.
    static constexpr float RISING_SPEED = 0.01f;
    // A contact whose normal points up at least this much holds the pet up: it stands on the platform.
    static constexpr float LANDING_NORMAL = 0.7f;

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> floorCollider;
    engine::Ref<engine::Object> smokeParticles;
    engine::Ref<AnimationsController> animController;
    engine::Ref<engine::Object> visual;
    engine::Ref<JumperPetsSkinController> petsSkinController;
    engine::Ref<engine::Object> maskBubbleSpawnBone;
    engine::Ref<engine::Object> bubbleParticles;
    engine::Ref<engine::AudioSource> powerupAudioSource;

    // Length of the landing ray below a contact point.
    float floorCollisionDetectionDistance = 0.1f;
    // The tap's upward impulse; with the body's mass of 1 it is the jump's starting speed (world units a second).
    float force = 10.0f;
    // Times the physics step: 100 walks 2 world units a second at 50 steps a second.
    float moveToCenterSpeed = 100.0f;
    float allowJumpTimeAfterCollision = 0.12f;
    float queuedJumpInputTimer = 0.2f;
    float gameOverDelay = 1.6f;
    float flySpeed = 6.0f;
    // Half the width of the pet's feet, which meet the platforms.
    float footHalfWidth = 0.3f;

    bool isTouchingGround = false;
    bool shouldMoveToCenter = false;
    bool queuedJumpInput = false;
    bool gameOver = false;
    bool initialEnvironmentApplied = false;
    bool landedOnFirstPlarform = false;
    // The layers the landing ray looks at: the platforms'.
    std::uint32_t platformLayerMask = 0;
    float queuedjumpInputTime = 0;
    float centerXTarget = 0;
    double onCollisionTime = -1e30;
    float initialGravityScale = 1.0f;
    Environment activeEnvironment = Environment::Dirt;
    engine::Ref<PlatformBase> touchedPlatform;
    engine::Ref<PlatformBase> landedPlatform;
    engine::Ref<PlatformBase> respawnPlatformReference;
    engine::Ref<engine::Object> spawnedMaskBubbleParticles;
    engine::Ref<MagnetPowerup> magnetPowerup;
    std::vector<engine::Ref<PlatformBase>> platformsTouched;
    int jumpAnimIndex = -1;
    std::string currentJumpAnim;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    void OnJumpPressed(bool checkJumpCondition = true);
    void Respawn();
    void FadeOut();
    void FadeIn();
    void EnableMagnetPowerup(MagnetPowerup& magnet);
    float SetMagnetFadingAnimation();
    Environment GetEnvironment() const { return activeEnvironment; }
    void MoveHorizontally(float xTarget);
    bool CanJump();
    void FlyUp();
    void FlyDown();
    void SetKinematic(bool value);
    // Puts the pet at a point, at rest and in the air, and shows it.
    void PlaceAt(glm::vec3 at);
    // Feet position.
    glm::vec2 Position() const;
    glm::vec2 Velocity() const;
    // The pull of gravity on the pet as it stands (world units a second squared), for foresight of a jump.
    float Gravity() const;

private:
    void Jump();
    void OnTouchedPlatform(PlatformBase& platform, const engine::Collision2D& collision);
    bool IsAbovePlatform(const engine::Collision2D& collision) const;
    void SetVelocity(glm::vec2 velocity);
    void OnLanded(PlatformBase& platform);
    void CheckLoseCondition();
    void DeployParachute();
    void WalkToCenter();
    void TryToExecuteQueuedJump();
    void ApplyEnvironmentChanges(Environment environment);
    void Fly(float direction);
    void FlipTowards(float targetX);
    void PlayIdle();
    void StopWalking();
    bool GraceOpen() const;
    void SetAlpha(float from, float to);
};

}  // namespace MiniGames::Jumper
