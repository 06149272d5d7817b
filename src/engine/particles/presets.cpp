#include "engine/particles/presets.hpp"

namespace engine::particles {
namespace {
// Grows quickly from nothing, holds, and shrinks away at the end.
AnimationCurve PopInAndOut() {
    return {{0.0f, 0.0f, 0.0f, 6.0f}, {0.2f, 1.0f, 0.0f, 0.0f}, {0.8f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -5.0f, 0.0f}};
}

Gradient FadeOut(float hold) {
    return {{0.0f, Color::White()}, {hold, Color::White()}, {1.0f, Color::Clear()}};
}

// A run that fires once and ends, so that its stopped event tells when the effect is over.
void OneShot(ParticleSystem& system, float count) {
    system.looping = false;
    system.duration = 0.1f;
    system.rateOverTime = 0.0f;
    system.bursts = {{.time = 0.0f, .count = count}};
}
}  // namespace

void Sparkles(ParticleSystem& system, const Sprite* star) {
    system.sprites = {star};
    system.material.kind = MaterialKind::Additive;
    system.rateOverTime = 8.0f;
    system.startLifetime = {0.6f, 1.2f};
    system.startSpeed = {0.05f, 0.2f};
    system.startSize = {0.15f, 0.35f};
    system.startRotation = {0.0f, 360.0f};
    system.rotationOverLifetime = {-90.0f, 90.0f};
    system.startColor = {Color::Hex(0xfff6b0), Color::Hex(0xffffff)};
    system.shape = {.shape = EmitterShape::Sphere, .radius = 0.6f};
    system.sizeOverLifetimeEnabled = true;
    system.sizeOverLifetime = PopInAndOut();
}

void Hearts(ParticleSystem& system, const Sprite* heart) {
    system.sprites = {heart};
    system.rateOverTime = 3.0f;
    system.startLifetime = {1.2f, 1.8f};
    system.startSpeed = {0.4f, 0.7f};
    system.startSize = {0.2f, 0.35f};
    system.startRotation = {-15.0f, 15.0f};
    system.startColor = {Color::Hex(0xff6f9a), Color::Hex(0xff9fbd)};
    system.shape = {.shape = EmitterShape::Cone, .radius = 0.15f, .angle = 20.0f};
    system.sizeOverLifetimeEnabled = true;
    system.sizeOverLifetime = PopInAndOut();
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime = FadeOut(0.6f);
}

void Bubbles(ParticleSystem& system, const Sprite* bubble) {
    system.sprites = {bubble};
    system.rateOverTime = 6.0f;
    system.startLifetime = {1.5f, 2.5f};
    system.startSpeed = {0.3f, 0.6f};
    system.startSize = {0.1f, 0.3f};
    system.startColor = Color::White().WithAlpha(0.85f);
    system.gravityModifier = -0.02f;
    system.shape = {.shape = EmitterShape::Box, .scale = {1.0f, 0.1f, 0.1f}};
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime = FadeOut(0.85f);
}

void Confetti(ParticleSystem& system, const Sprite* piece) {
    system.sprites = {piece};
    OneShot(system, 40.0f);
    system.startLifetime = {1.5f, 2.2f};
    system.startSpeed = {3.0f, 6.0f};
    system.startSize = {0.1f, 0.18f};
    system.startRotation = {0.0f, 360.0f};
    system.rotationOverLifetime = {-360.0f, 360.0f};
    system.startColor = {Color::Hex(0xff5a5a), Color::Hex(0x5ab4ff)};
    system.gravityModifier = 0.6f;
    system.limitVelocityEnabled = true;
    system.speedLimit = 2.5f;
    system.dampen = 0.05f;
    system.shape = {.shape = EmitterShape::Cone, .radius = 0.1f, .angle = 35.0f};
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime = FadeOut(0.8f);
}

void DustPuff(ParticleSystem& system, const Sprite* puff) {
    system.sprites = {puff};
    OneShot(system, 10.0f);
    system.startLifetime = {0.4f, 0.7f};
    system.startSpeed = {0.4f, 0.9f};
    system.startSize = {0.12f, 0.22f};
    system.startRotation = {0.0f, 360.0f};
    system.startColor = Color::Hex(0xd8c8b0, 0.8f);
    system.shape = {.shape = EmitterShape::Circle, .radius = 0.1f, .fromEdge = true};
    system.limitVelocityEnabled = true;
    system.speedLimit = 0.1f;
    system.dampen = 0.08f;
    system.sizeOverLifetimeEnabled = true;
    system.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime = FadeOut(0.3f);
}

}  // namespace engine::particles
