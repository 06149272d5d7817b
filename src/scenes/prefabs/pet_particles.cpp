#include "scenes/prefabs/pet_particles.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/ui/one_shot_effect.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>

namespace scenes::prefabs {
namespace {
// Over the pet, under its canvas.
constexpr int kParticleOrder = 60;
// Heights over the pet's feet, in its rig's units; hearts rise from over the head.
constexpr float kHeartsHeight = 1.0f;
constexpr float kBurstHeight = 0.35f;
constexpr float kBathHeight = 0.45f;

// The pet's rig scale in the world: effects are drawn for a pet one rig unit tall and grow with it.
float RigScale(const Pet::PetBehaviour& pet) {
    if (pet.petAnimationsController) return std::abs(pet.petAnimationsController->transform().lossyScale().y);
    return 1.0f;
}

engine::MinMax Scaled(engine::MinMax range, float scale) {
    return engine::MinMax(range.min * scale, range.max * scale);
}

// Sizes, speeds, spread and gravity grow with the pet, so that an effect looks alike at any room scale.
void ScaleEffect(engine::ParticleSystem& system, float scale) {
    system.startSize = Scaled(system.startSize, scale);
    system.startSpeed = Scaled(system.startSpeed, scale);
    system.shape.radius *= scale;
    system.shape.scale *= scale;
    system.gravityModifier *= scale;
    system.speedLimit *= scale;
}

}  // namespace

engine::ParticleSystem& PetEffect(Pet::PetBehaviour& pet, const char* name, float height) {
    engine::Object& holder = pet.object().CreateChild(name);
    holder.transform().SetLocalPosition({0.0f, height * RigScale(pet), 0.0f});
    auto& system = holder.AddComponent<engine::ParticleSystem>();
    system.playOnAwake = false;
    system.sortingOrder = kParticleOrder;
    system.simulationSpace = engine::SimulationSpace::World;
    return system;
}

void PlayOnceOnly(engine::ParticleSystem& system, float count) {
    system.looping = false;
    system.duration = 0.2f;
    system.rateOverTime = 0.0f;
    system.bursts = {engine::Burst{0.0f, count}};
}

namespace {

engine::ParticleSystem& Hearts(Pet::PetBehaviour& pet) {
    engine::ParticleSystem& hearts = PetEffect(pet, "HeartParticles", kHeartsHeight);
    engine::particles::Hearts(hearts, engine::Sprites::Find("particle_heart"));
    // Always running, none at first: the pet sets how many rise a second as the close-up goes on.
    hearts.rateOverTime = 0.0f;
    hearts.looping = true;
    hearts.playOnAwake = true;
    return hearts;
}

// A switched-off template that the pet copies to where the effect happens; the copy plays once and goes.
engine::Object& Template(engine::ParticleSystem& system) {
    engine::Object& holder = system.object();
    holder.AddComponent<OneShotEffect>();
    holder.SetActive(false);
    return holder;
}

// The shell flies apart under a ring of twinkles.
engine::Object& HatchBurst(Pet::PetBehaviour& pet) {
    engine::ParticleSystem& shell = PetEffect(pet, "HatchParticles", kBurstHeight);
    shell.sprites = {engine::Sprites::Find("particle_shell")};
    PlayOnceOnly(shell, 12.0f);
    shell.startLifetime = engine::MinMax(0.7f, 1.1f);
    shell.startSpeed = engine::MinMax(0.8f, 1.5f);
    shell.startSize = engine::MinMax(0.09f, 0.16f);
    shell.startRotation = engine::MinMax(0.0f, 360.0f);
    shell.rotationOverLifetime = engine::MinMax(-240.0f, 240.0f);
    shell.gravityModifier = 0.5f;
    shell.shape.shape = engine::EmitterShape::Cone;
    shell.shape.radius = 0.15f;
    shell.shape.angle = 55.0f;
    shell.shape.rotation = {-90.0f, 0.0f, 0.0f};
    engine::Object& stars = shell.object().CreateChild("HatchSparkles");
    auto& sparkle = stars.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(sparkle, engine::Sprites::Find("particle_sparkle"));
    PlayOnceOnly(sparkle, 14.0f);
    sparkle.playOnAwake = false;
    sparkle.sortingOrder = kParticleOrder + 1;
    return Template(shell);
}

// Stars and confetti shower the pet as it grows up.
engine::Object& TransitionBurst(Pet::PetBehaviour& pet) {
    engine::ParticleSystem& confetti = PetEffect(pet, "TransitionParticles", kHeartsHeight);
    engine::particles::Confetti(confetti, engine::Sprites::Find("particle_confetti_rect"));
    confetti.sprites = {engine::Sprites::Find("particle_confetti_rect"),
                        engine::Sprites::Find("particle_confetti_curl"), engine::Sprites::Find("particle_star")};
    engine::Object& glow = confetti.object().CreateChild("TransitionSparkles");
    auto& sparkle = glow.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(sparkle, engine::Sprites::Find("particle_sparkle"));
    PlayOnceOnly(sparkle, 18.0f);
    sparkle.shape.radius = 0.9f;
    sparkle.playOnAwake = false;
    sparkle.sortingOrder = kParticleOrder + 1;
    return Template(confetti);
}

engine::ParticleSystem& BathBubbles(Pet::PetBehaviour& pet) {
    engine::ParticleSystem& bubbles = PetEffect(pet, "BubblesParticles", kBathHeight);
    engine::particles::Bubbles(bubbles, engine::Sprites::Find("particle_bubble"));
    bubbles.rateOverTime = 10.0f;
    bubbles.shape.scale = {1.2f, 0.2f, 0.2f};
    return bubbles;
}

// Drops and little splashes thrown up out of the tub while the pet is washed.
engine::ParticleSystem& BathWater(Pet::PetBehaviour& pet) {
    engine::ParticleSystem& water = PetEffect(pet, "BathWaterParticles", kBathHeight);
    water.sprites = {engine::Sprites::Find("particle_drop"), engine::Sprites::Find("particle_splash")};
    water.rateOverTime = 14.0f;
    water.startLifetime = engine::MinMax(0.5f, 0.8f);
    water.startSpeed = engine::MinMax(0.7f, 1.2f);
    water.startSize = engine::MinMax(0.06f, 0.12f);
    water.gravityModifier = 0.45f;
    water.shape.shape = engine::EmitterShape::Cone;
    water.shape.radius = 0.5f;
    water.shape.angle = 30.0f;
    water.shape.rotation = {-90.0f, 0.0f, 0.0f};
    return water;
}
}  // namespace

void AttachPetParticles(Pet::PetBehaviour& pet) {
    pet.heartParticles = engine::Ref<engine::ParticleSystem>(&Hearts(pet));
    pet.hatchParticlesPrefab = engine::Ref<engine::Object>(&HatchBurst(pet));
    pet.transitionParticlesPrefab = engine::Ref<engine::Object>(&TransitionBurst(pet));
    pet.bubblesParticleSystem = engine::Ref<engine::ParticleSystem>(&BathBubbles(pet));
    pet.bathWaterParticles = engine::Ref<engine::ParticleSystem>(&BathWater(pet));
    float scale = RigScale(pet);
    for (engine::Object* effect :
         {&pet.heartParticles->object(), pet.hatchParticlesPrefab.get(), pet.transitionParticlesPrefab.get(),
          &pet.bubblesParticleSystem->object(), &pet.bathWaterParticles->object()})
        for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
            ScaleEffect(*system, scale);
}

}  // namespace scenes::prefabs
