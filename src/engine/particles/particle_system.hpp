// Particle systems: sprites born by rate and bursts from a shape, moved by speed and gravity, and shaded over their
// lives. A system is a renderer that draws each particle as a camera-facing quad. Its living particles can be read
// back, and it says when it has stopped: when the last particle has died after Stop or after a run that ends.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/render/drawing.hpp"
#include "engine/tween/curve.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A number that is either constant or drawn at random between two ends for every particle.
struct MinMax {
    float min = 0;
    float max = 0;
    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float low, float high) : min(low), max(high) {}
    float Pick() const;
};

// A colour that is either constant or drawn at random between two colours.
struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();
    MinMaxColor() = default;
    MinMaxColor(Color constant) : min(constant), max(constant) {}
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
    Color Pick() const;
};

struct Burst {
    // Seconds into the run.
    float time = 0;
    MinMax count = 10.0f;
    // How many times it fires, `interval` seconds apart.
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1.0f;
};

enum class EmitterShape : std::uint8_t {
    // Everything starts at the centre, flying up (+y).
    Point,
    // From a disc of `radius`, spreading up to `angle` degrees from +y.
    Cone,
    // From a circle in the x/y plane, flying outwards.
    Circle,
    // From a ball, flying outwards.
    Sphere,
    // From a box of `scale`, flying up.
    Box,
    // From a line of `radius` either side of the centre along x, flying up.
    Edge,
};

struct ShapeModule {
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    // Only the surface of the circle or sphere, not the inside.
    bool fromEdge = false;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

enum class SimulationSpace : std::uint8_t {
    // Particles move with the system's object.
    Local,
    // Particles stay where they were born.
    World,
};

enum class StopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

// Which sprite a particle shows when the system has several.
enum class SpriteMode : std::uint8_t { Random, OverLifetime };

struct Particle {
    // In the simulation space: the object's local space or the world.
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    // Size and colour as last drawn: start values shaded by the over-lifetime modules.
    float size = 1;
    Color startColor;
    Color color;
    // Degrees about the view axis, and degrees a second.
    float rotation = 0;
    float angularVelocity = 0;
    std::uint16_t sprite = 0;

    float age() const { return startLifetime - remainingLifetime; }
    // 0 at birth, 1 at death.
    float ageFraction() const { return startLifetime > 0.0f ? age() / startLifetime : 1.0f; }
};

class ParticleSystem : public Renderer {
public:
    // The run.
    float duration = 5.0f;
    bool looping = true;
    // A looping system starts as if it had run one whole cycle already.
    bool prewarm = false;
    bool playOnAwake = true;
    MinMax startDelay = 0.0f;
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    // Cameras draw the particles; off when a canvas shows them instead (UiParticles).
    bool drawInWorld = true;

    // What each particle starts with.
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;
    MinMax startRotation = 0.0f;
    MinMaxColor startColor;
    // World units per second per second, times the standard pull of 9.81 down (-y).
    float gravityModifier = 0.0f;

    // Emission: particles a second, and bursts.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    ShapeModule shape;

    // Over each particle's life (time 0..1): colour times the start colour, size times the start size, turning.
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime;
    MinMax rotationOverLifetime = 0.0f;
    // Speeds above `speedLimit` lose `dampen` of the excess every step (0 keeps it, 1 cuts it off).
    bool limitVelocityEnabled = false;
    float speedLimit = 1.0f;
    float dampen = 1.0f;

    // The pictures; null draws nothing.
    std::vector<const Sprite*> sprites;
    SpriteMode spriteMode = SpriteMode::Random;

    // When the system has stopped and its last particle has died.
    Signal<> stopped;

    // Starts a run, or resumes a paused one.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause();
    void Clear();
    // Emits `count` particles now, whether the system plays or not.
    void Emit(int count);
    // Runs the system forward by `seconds` at once.
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing, or with particles still alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    // Seconds into the current cycle of the run.
    float time() const { return run_time_; }
    int particleCount() const { return int(particles_.size()); }
    std::span<const Particle> GetParticles() const { return particles_; }

    void OnEnable() override;
    void Update() override;
    Bounds bounds() const override;
    void Draw(DrawContext& context) override;

private:
    void Step(float delta);
    void EmitDue(float before, float after);
    void Spawn();
    void Age(float delta);
    void Shade(Particle& particle) const;
    glm::vec3 Gravity() const;
    void RestartRun();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool stop_pending_ = false;
    float delay_left_ = 0;
    float run_time_ = 0;
    float rate_carry_ = 0;
    std::vector<int> burst_fired_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine
