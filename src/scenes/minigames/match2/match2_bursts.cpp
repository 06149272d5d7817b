// The tile game's particle templates, hidden until a tile pops or its ice breaks.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/minigames/match2/match2_parts.hpp"

namespace scenes::minigames::match2 {
namespace {
// One template's settings. The lifetime is used twice, as the longest life of a particle and as
// the duration of the whole system, and the gravity is a multiplier, so 0 lets sparks fly
// straight.
struct BurstLook {
    const char* name;
    const char* sprite;
    int count;
    engine::MinMax speed;
    engine::MinMax size;
    float lifetime;
    float gravity;
    engine::Color tint;
};

// The object is made at the scene's top level and then hung under the parent, and stays there as a
// hidden template.
engine::Object& MakeBurst(engine::Scene& scene, engine::Object& parent, const BurstLook& look) {
    engine::Object& holder = scene.Create(look.name);
    holder.transform().SetParent(&parent.transform(), false);
    auto& system = holder.AddComponent<engine::ParticleSystem>();
    system.sprites = {engine::Sprites::TryFind(look.sprite)};
    system.looping = false;
    system.playOnAwake = false;
    system.duration = look.lifetime;
    // With no steady rate, the single burst at time 0 is the only source: a count of 6 gives six
    // particles at once.
    system.rateOverTime = 0;
    system.bursts = {engine::Burst{.time = 0, .count = float(look.count)}};
    // Lives vary from 60% of the limit up to it, so 0.6 gives 0.36 to 0.6 seconds and the
    // particles don't vanish together.
    system.startLifetime = {look.lifetime * 0.6f, look.lifetime};
    system.startSpeed = look.speed;
    system.startSize = look.size;
    system.startRotation = {0.0f, 360.0f};
    system.startColor = look.tint;
    system.gravityModifier = look.gravity;
    // Particles already out keep their place in the world even if the holder moves.
    system.simulationSpace = engine::SimulationSpace::World;
    system.shape = {.shape = engine::EmitterShape::Circle, .radius = 0.15f};
    system.sizeOverLifetimeEnabled = true;
    // Each particle shrinks to a fifth over its life: one that starts at 0.3 ends at 0.06.
    system.sizeOverLifetime = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
    holder.SetActive(false);
    return holder;
}
}  // namespace

MiniGames::Match2::TileBursts PlaceTileBursts(engine::Scene& scene, engine::Object& parent) {
    const engine::Color white = engine::Color::White();
    MiniGames::Match2::TileBursts made;
    made.destroyParticle =
        MakeBurst(scene, parent, {"TilePieces", "Item1", 6, {1.5f, 3.0f}, {0.18f, 0.3f}, 0.6f, 0.6f, white});
    made.secondaryParticle =
        MakeBurst(scene, parent, {"PopSparks", "match2_spark", 5, {0.6f, 1.4f}, {0.15f, 0.25f}, 0.45f, 0.0f, white});
    made.bombSecondaryParticle = MakeBurst(
        scene, parent,
        {"BombSparks", "match2_spark", 14, {2.5f, 5.0f}, {0.2f, 0.4f}, 0.6f, 0.0f, engine::Color::Hex(0xffb347)});
    made.rocketSecondaryParticle = MakeBurst(
        scene, parent,
        {"LineSparks", "match2_spark", 10, {3.0f, 5.5f}, {0.15f, 0.3f}, 0.5f, 0.0f, engine::Color::Hex(0x8fd8ff)});
    return made;
}

}  // namespace scenes::minigames::match2
