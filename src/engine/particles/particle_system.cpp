/*
 * Runs the life of a particle system, from the start of a run to the signal that it has stopped.
 * Update feeds frame time to Simulate, which cuts it into short steps; a step first ages the
 * living particles, then emits what the rate and the bursts owe for that stretch of the run. Play,
 * Stop and Pause only set flags that the steps read. The end of a run is noted as pending, and
 * Update reports it once no particle is left.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// Long steps are split so that fast particles and bursts stay right.
constexpr float kLongestStep = 1.0f / 30.0f;
// A looping run shorter than this would wrap endlessly within one frame.
constexpr float kShortestLoop = 0.01f;
// Keeps startLifetime above zero, so a newborn particle has an age fraction of 0 and not 1.
constexpr float kShortestLife = 0.001f;

// Height and azimuth are both drawn evenly, which spreads directions evenly over the sphere. The
// max keeps rounding from handing sqrt a negative number.
glm::vec3 RandomDirection() {
    float z = random::looks::Range(-1.0f, 1.0f);
    float azimuth = random::looks::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

}  // namespace

float MinMax::Pick() const {
    return min == max ? min : random::looks::Range(min, max);
}

// One draw blends all channels together, so the result lies on the line between the two colours.
Color MinMaxColor::Pick() const {
    return min == max ? min : Lerp(min, max, random::looks::Value());
}

void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    // A run that has finished emitting but still has living particles passes this test: a new run
    // starts and the old particles live on beside it.
    if (playing_ && emitting_) return;
    playing_ = true;
    // A stop that was not reported yet is dropped, since the system is running again.
    stop_pending_ = false;
    RestartRun();
    if (prewarm && looping) Simulate(duration);
}

void ParticleSystem::RestartRun() {
    emitting_ = true;
    run_time_ = 0;
    rate_carry_ = 0;
    delay_left_ = startDelay.Pick();
    burst_fired_.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(StopBehavior behavior) {
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    // Stopping twice changes nothing more, so one run does not report its end twice. The clearing
    // above still works on particles left over from a stopped run.
    if (!playing_ && !paused_) return;
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    stop_pending_ = true;
}

void ParticleSystem::Pause() {
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

// Cuts the time into steps of at most a thirtieth of a second: 0.05 s runs as 0.033 and then
// 0.017. While paused the steps do nothing, so the time is lost rather than saved up.
void ParticleSystem::Simulate(float seconds) {
    while (seconds > 0.0f) {
        float step = std::min(seconds, kLongestStep);
        Step(step);
        seconds -= step;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDelta() : Time::delta());
    // The signal is sent from here alone; a stop reached inside a direct Simulate call waits for
    // the next Update.
    if (!stop_pending_ || !particles_.empty()) return;
    stop_pending_ = false;
    // Last, as a listener may destroy this system.
    stopped.Emit();
}

void ParticleSystem::Step(float delta) {
    if (paused_) return;
    delta *= simulationSpeed;
    // Ageing comes before emission, so particles born in this step do not move or age until the
    // next one.
    Age(delta);
    if (playing_ && emitting_) {
        float emit = delta;
        if (delay_left_ > 0.0f) {
            delay_left_ -= emit;
            // The part of the step left after the delay ends goes to emission: a delay of 0.02 in
            // a step of 0.03 leaves 0.01.
            emit = std::max(0.0f, -delay_left_);
            delay_left_ = std::max(0.0f, delay_left_);
        }
        if (delay_left_ <= 0.0f) {
            float length = looping ? std::max(duration, kShortestLoop) : std::max(duration, 0.0f);
            float before = run_time_;
            float after = before + emit;
            // Splits a step at the end of the cycle. With a duration of 1, a run at 0.98 that
            // gains 0.05 emits for 0.98 to 1, then wraps and emits for 0 to 0.03.
            while (after >= length && emitting_) {
                EmitDue(before, length);
                if (!looping) {
                    emitting_ = false;
                    after = length;
                    break;
                }
                after -= length;
                before = 0;
                rate_carry_ = 0;
                burst_fired_.assign(bursts.size(), 0);
            }
            if (emitting_) EmitDue(before, after);
            run_time_ = after;
        }
    }
    // A run that ended by itself is turned into a pending stop once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty() && !stop_pending_) {
        playing_ = false;
        stop_pending_ = true;
    }
}

void ParticleSystem::EmitDue(float before, float after) {
    // The fraction of a particle is carried over to later steps. At 10 a second, a step of 1/30 s
    // owes a third of a particle, so about every third step spawns one.
    rate_carry_ += std::max(rateOverTime, 0.0f) * (after - before);
    int due = int(rate_carry_);
    rate_carry_ -= float(due);
    Emit(due);
    // Bursts may be added during a run; a new one starts with no firings, and if its time has
    // passed it fires at once.
    burst_fired_.resize(bursts.size(), 0);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const Burst& burst = bursts[i];
        int& fired = burst_fired_[i];
        while (fired < burst.cycles && burst.time + float(fired) * burst.interval <= after) {
            // Counted before the roll, so a burst that fails its probability still uses up the
            // cycle.
            ++fired;
            if (burst.probability >= 1.0f || random::looks::Value() < burst.probability)
                Emit(int(std::lround(burst.count.Pick())));
        }
    }
}

void ParticleSystem::Spawn() {
    // Births beyond the limit are dropped, not queued: with 990 of 1000 alive, Emit(50) adds 10.
    if (int(particles_.size()) >= maxParticles) return;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    const float kTurn = 2.0f * std::numbers::pi_v<float>;
    switch (shape.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Cone: {
            float azimuth = random::looks::Range(0.0f, kTurn);
            // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area.
            float reach = std::sqrt(random::looks::Value());
            glm::vec3 outward{std::cos(azimuth), 0.0f, std::sin(azimuth)};
            position = outward * reach * shape.radius;
            // Particles lean further the nearer they start to the rim. With no radius they all
            // start at one point, so the lean is drawn at random instead.
            float tilt = glm::radians(shape.angle) * (shape.radius > 0.0f ? reach : random::looks::Value());
            direction = glm::vec3(0.0f, std::cos(tilt), 0.0f) + outward * std::sin(tilt);
            break;
        }
        case EmitterShape::Circle: {
            float azimuth = random::looks::Range(0.0f, kTurn);
            float reach = shape.fromEdge ? 1.0f : std::sqrt(random::looks::Value());
            direction = {std::cos(azimuth), std::sin(azimuth), 0.0f};
            position = direction * reach * shape.radius;
            break;
        }
        case EmitterShape::Sphere: {
            direction = RandomDirection();
            // The cube root does the same for a volume: a draw of 0.125 gives half the radius.
            float reach = shape.fromEdge ? 1.0f : std::cbrt(random::looks::Value());
            position = direction * reach * shape.radius;
            break;
        }
        case EmitterShape::Box:
            position = {random::looks::Range(-0.5f, 0.5f), random::looks::Range(-0.5f, 0.5f),
                        random::looks::Range(-0.5f, 0.5f)};
            break;
        case EmitterShape::Edge:
            position = {random::looks::Range(-shape.radius, shape.radius), 0.0f, 0.0f};
            break;
    }
    glm::quat turn(glm::radians(shape.rotation));
    // Scale stretches the start position before the turn; the direction is turned but not
    // stretched.
    position = turn * (position * shape.scale) + shape.position;
    direction = turn * direction;
    if (simulationSpace == SimulationSpace::World) {
        position = transform().TransformPoint(position);
        direction = transform().TransformDirection(direction);
    }
    Particle particle;
    particle.position = position;
    particle.velocity = direction * startSpeed.Pick();
    particle.startLifetime = std::max(startLifetime.Pick(), kShortestLife);
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = startSize.Pick();
    particle.startColor = startColor.Pick();
    particle.rotation = startRotation.Pick();
    particle.angularVelocity = rotationOverLifetime.Pick();
    if (spriteMode == SpriteMode::Random && sprites.size() > 1)
        particle.sprite = std::uint16_t(random::looks::Range(0, int(sprites.size())));
    // Sets size and colour at birth, as the particle can be drawn before it is first aged.
    Shade(particle);
    particles_.push_back(particle);
}

glm::vec3 ParticleSystem::Gravity() const {
    glm::vec3 pull{0.0f, -kGravity * gravityModifier, 0.0f};
    // Local positions turn with the object, so the pull is turned back to keep pointing down in
    // the world.
    if (simulationSpace == SimulationSpace::Local) pull = glm::inverse(transform().rotation()) * pull;
    return pull;
}

void ParticleSystem::Age(float delta) {
    if (particles_.empty()) return;
    glm::vec3 pull = Gravity() * delta;
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= delta;
        particle.velocity += pull;
        if (limitVelocityEnabled) {
            float speed = glm::length(particle.velocity);
            if (speed > speedLimit && speed > 0.0f) {
                // Speed 10 with a limit of 4 and a dampen of 0.5 drops to 7.
                float limited = speed - (speed - speedLimit) * std::clamp(dampen, 0.0f, 1.0f);
                particle.velocity *= limited / speed;
            }
        }
        particle.position += particle.velocity * delta;
        particle.rotation += particle.angularVelocity * delta;
        Shade(particle);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::Shade(Particle& particle) const {
    float life = std::clamp(particle.ageFraction(), 0.0f, 1.0f);
    particle.size = particle.startSize * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(life) : 1.0f);
    particle.color =
        colorOverLifetimeEnabled ? particle.startColor * colorOverLifetime.Evaluate(life) : particle.startColor;
    // With 4 sprites, 0.6 of a life shows index 2; at the full life the product is 4 and is held
    // to 3.
    if (spriteMode == SpriteMode::OverLifetime && !sprites.empty())
        particle.sprite = std::uint16_t(std::min(std::size_t(life * float(sprites.size())), sprites.size() - 1));
}

}  // namespace engine
