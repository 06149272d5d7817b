// The jumper's platforms: a plain one, a cracked one that crumbles a while after the pet lands on it, a row of
// saucers that glide one way and wrap round the screen, the first level's tutorial platform that slides in once and
// stops in the middle, and the goal at the top. A platform glides between the generator's bounds until the pet
// touches it, then stays still; a landing near its centre pops stars; it may carry a coin or the magnet.
#pragma once

#include "Scripts/MiniGames/Jumper/jumper_levels.hpp"
#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
class Image;
class Rigidbody2D;
}  // namespace engine
class AnimationsController;

namespace MiniGames::Jumper {

class Collectable;

class PlatformBase : public engine::Component {
public:
    static constexpr float PERFECT_LANDING_SHARE = 0.15f;
    static constexpr float MOVE_EPSILON = 0.001f;
    static constexpr float SHAKE_OFFSET = 0.023f;
    static constexpr float SHAKE_SWING_SECONDS = 0.125f;
    static constexpr const char* STARS_SOUND = "RZ-bath-star-pop";
    static constexpr float STARS_SECONDS = 0.6f;
    // The physics layer of the platforms' colliders, which the pet's landing ray looks for.
    static constexpr int PLATFORM_LAYER = 9;

    engine::Ref<AnimationsController> animControl;
    // Moved by position; its collider is a ledge, solid from above only, whose top is the platform's position.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> col;
    // The visible part, which the magnet's shake swings.
    engine::Ref<engine::Object> visual;
    engine::Ref<engine::Object> particleGO;
    engine::Ref<engine::Object> collectableSpawnPoint;
    engine::Ref<engine::Object> coinCollectable;
    engine::Ref<engine::Object> magnetPowerup;

    bool isBase = false;
    bool shouldMove = false;
    bool wasTouched = false;
    bool wasJumped = false;
    float leftBound = 0;
    float rightBound = 0;
    float currentMoveTargetX = 0;
    float speedMult = 1.0f;
    // The walkable top's width, and the slab's height below the top; the position is the top's middle.
    float width = 2.0f;
    float thickness = 0.4f;
    bool collectableSpawned = false;
    bool powerupSpawned = false;
    bool isShaking = false;
    engine::Ref<engine::Object> collectable;
    Environment environment = Environment::Dirt;
    glm::vec3 InitialPosition{0.0f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void Initialize(float leftSide, float rightSide, bool base, Environment env);
    virtual PlatformType Type() const { return PlatformType::Basic; }
    virtual void SetFirstMoveTarget();
    virtual void Move(float dt);
    virtual void OnPlatformTouched();
    virtual void OnPlatformJumped(glm::vec2 jumpPoint);
    virtual void DestroySelf();
    virtual float GetWidth() const { return width; }
    virtual void SetSpeedMultiplier(float multiplier) { speedMult = multiplier; }

    void SpawnCoin();
    void SpawnMagnetPowerup();
    bool HasCollectable() const;
    Collectable* GetCollectable() const;
    bool IsVisible() const;
    void StartShake();
    bool IsBase() const { return isBase; }
    bool WasTouched() const { return wasTouched; }
    bool WasJumped() const { return wasJumped; }
    Environment GetEnvironment() const { return environment; }
    void SetMoveState(bool move) { shouldMove = move; }
    float Top() const;

protected:
    // 1 for v >= 0, else -1.
    static float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }
    // Moves towards the target by at most `step`; true when there.
    bool StepTowards(float targetX, float step);
    void ApplySkin(bool crumble);

private:
    void Swing(float offset);
};

class BasicPlatform : public PlatformBase {};

class CrackedPlatform : public PlatformBase {
public:
    static constexpr const char* TIMER_SOUND = "QV-jumper-timer";
    static constexpr const char* CRUMBLE_SOUND = "QV-jumper-platform-crumble";
    static constexpr const char* CRUMBLE_ANIM = "crumble";
    static constexpr float FILL_SHARE = 0.96f;
    static constexpr float CRUMBLE_STRETCH = 1.2f;

    // Long enough to wait for the row above to come round once at the slowest speed.
    float destroyTimer = 3.0f;
    engine::Ref<engine::Object> timePopup;
    engine::Ref<engine::Image> timeFillImage;
    engine::Ref<engine::AudioSource> audioSource;
    bool wasJumpedOn = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    PlatformType Type() const override { return PlatformType::Cracked; }
    void OnPlatformJumped(glm::vec2 jumpPoint) override;
    void DestroySelf() override;
};

class SpaceshipPlatform : public PlatformBase {
public:
    static constexpr float PLATFORM_WIDTH = 2.5f;

    float leftXPoint = 0;
    float rightXPoint = 0;
    bool movingLeft = false;
    std::vector<engine::Ref<SpaceshipPlatform>> neighbourPlatforms;

    PlatformType Type() const override { return PlatformType::Spaceship; }
    void InitializeSpaceship(float leftSide, float rightSide, float stepSize, bool base, Environment env);
    void InitializeSpaceshipNeighbour(float leftSide, float rightSide, float stepSize, bool base, Environment env,
                                      SpaceshipPlatform& initial);
    void AddNeighbours(std::vector<engine::Ref<SpaceshipPlatform>> neighbours) {
        neighbourPlatforms = std::move(neighbours);
    }
    bool IsMovingLeft() const { return movingLeft; }
    void SetPoints(float stepSize);
    void SetFirstMoveTarget() override {}
    void Move(float dt) override;
    void OnPlatformTouched() override;
    float GetWidth() const override { return PLATFORM_WIDTH; }
    void SetSpeedMultiplier(float multiplier) override;
};

class TutorialPlatform : public PlatformBase {
public:
    static constexpr float PLATFORM_WIDTH = 2.5f;
    float speed = 2.5f;
    bool reachedCenter = false;

    PlatformType Type() const override { return PlatformType::Tutorial; }
    void SetFirstMoveTarget() override;
    void Move(float dt) override;
};

class WinPlatform : public PlatformBase {
public:
    PlatformType Type() const override { return PlatformType::Win; }
    void OnPlatformTouched() override;
    void OnPlatformJumped(glm::vec2 jumpPoint) override;
};

}  // namespace MiniGames::Jumper
