/*
 * Finds the special pets of a scene and gives each what its trick needs. The cat gets only sounds,
 * the horse sounds and a trail handed to a flying controller, and the bear sounds, a second
 * skeleton and three particle systems handed to an invisibility controller. The pets and the
 * scene's sound manager must be placed before, since a missing pet is passed over and clips
 * without a manager are dropped. The particle systems are made stopped, so the controllers that
 * receive them decide when they play.
 */
#include "scenes/prefabs/special_breed_effects.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/breed.hpp"
#include "pets/effects/invisibility_controller.hpp"
#include "pets/flying_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/room_geometry.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"

#include <string>
#include <vector>

namespace scenes::prefabs {
namespace {
constexpr int kEffectOrder = 60;
// Heights over the pet's feet, in world units at the rooms' pet scale.
constexpr float kBodyHeight = 0.45f * room_geometry::PET_SCALE;
constexpr float kFeetHeight = 0.05f * room_geometry::PET_SCALE;
// The unseen bear: its own body fades to a shimmer and this glassy double shows through.
constexpr engine::Color kGlassyDouble = engine::Color::Hex(0xe4d2ff, 0.42f);
constexpr engine::Color kGlitterPink = engine::Color::Hex(0xffb2e6);
constexpr engine::Color kGlitterLilac = engine::Color::Hex(0xc9b2ff);
constexpr engine::Color kFizzle = engine::Color::Hex(0xd8d0e0, 0.9f);
constexpr engine::Color kStarGold = engine::Color::Hex(0xfff1a0);
constexpr engine::Color kStarBlue = engine::Color::Hex(0xa8e6ff);
// Each trick's own sounds: the sound of the pet's animation of that name.
const std::vector<std::string> kTeleportSounds = {"QV-adult00teleportOut", "QV-adult00teleportIn",
                                                  "QV-child00teleportOut"};
const std::vector<std::string> kFlightSounds = {"QV-adult00flyStart", "QV-adult00flyEnd", "QV-child00flying1"};
const std::vector<std::string> kInvisibilitySounds = {"QV-adult00invisibility", "QV-adult00idleSpecialGlitterBunny"};

// The search covers the whole engine, so the scene is compared as well; otherwise a pet of the
// same breed in another scene could be taken. The first match is returned, or null when there is
// none.
Pet::PetBehaviour* FindPet(engine::Scene& scene, Pet::Breed breed) {
    for (Pet::PetBehaviour* pet : engine::Engine::Current().FindAll<Pet::PetBehaviour>(true))
        if (&pet->object().scene() == &scene && pet->breed == breed) return pet;
    return nullptr;
}

engine::ParticleSystem& Effect(engine::Object& parent, const char* name, float height) {
    engine::Object& holder = parent.CreateChild(name);
    // The holder is the pet's child, so the place of emission moves with the pet.
    holder.transform().SetLocalPosition({0.0f, height, 0.0f});
    auto& system = holder.AddComponent<engine::ParticleSystem>();
    system.playOnAwake = false;
    system.sortingOrder = kEffectOrder;
    // In world space the particles already emitted stay where they were born instead of being
    // dragged along by the moving pet.
    system.simulationSpace = engine::SimulationSpace::World;
    return system;
}

// With no steady rate and a single burst at time zero, each play gives `count` particles at once.
// Call it after the preset, so that these values are the ones that stand.
void OnceOnly(engine::ParticleSystem& system, float count) {
    system.looping = false;
    system.duration = 0.3f;
    system.rateOverTime = 0.0f;
    system.bursts = {engine::Burst{0.0f, count}};
}

// Stars stream from the flying horse's back and drift down where it passed.
void PlaceFlight(engine::Scene& scene, Pet::PetBehaviour& horse) {
    engine::ParticleSystem& trail = Effect(horse.object(), "FlightTrail", kBodyHeight);
    // The preset comes first and the lines below adjust it; in the other order it could overwrite
    // them.
    engine::particles::Sparkles(trail, engine::Sprites::Find("particle_star"));
    // At 36 stars a second living 1.1 seconds on average, about 40 are in the air during a long
    // flight. Rate and lifetime together set that number.
    trail.rateOverTime = 36.0f;
    trail.startLifetime = {0.8f, 1.4f};
    trail.startSize = {0.25f, 0.5f};
    trail.gravityModifier = 0.04f;
    trail.startColor = {kStarGold, kStarBlue};
    trail.shape.radius = 0.7f;
    scene.Create("FlyingController").AddComponent<FlyingController>().flyingParticles = trail;
}

// Needs the bear's animations controller with a skeleton on the same object. Without either it
// returns before creating anything, so no half-built double is left behind.
void PlaceInvisibility(engine::Scene& scene, Pet::PetBehaviour& bear) {
    AnimationsController* own = bear.petAnimationsController.get();
    auto* found = own ? own->object().GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!found) return;
    engine::SkeletonAnimation& body = *found;
    // The double stands where the body stands, in the same rig and skin, and is drawn over it.
    engine::Object& rig = body.object().transform().parent()->object().CreateChild("InvisibleRig");
    rig.transform().SetLocalPosition(body.transform().localPosition());
    rig.transform().SetLocalScale(body.transform().localScale());
    auto& twin = rig.AddComponent<engine::SkeletonAnimation>(body.rigName);
    twin.initialSkin = body.initialSkin;
    twin.color = kGlassyDouble;
    // One above the body's order, so it has to be read from the body and not fixed here.
    twin.sortingOrder = body.sortingOrder + 1;
    auto& twinControl = rig.AddComponent<AnimationsController>();
    twinControl.skeletonAnimation = twin;
    // Ties the double to the bear's own controller, while the invisibility controller below gets
    // the double's controller as well.
    own->syncedSkeleton = twin;

    engine::Object& holder = scene.Create("InvisibilityController");
    // Inactive until all its references are set, so it does not wake half wired.
    holder.SetActive(false);
    auto& controller = holder.AddComponent<InvisibilityController>();
    controller.petBehaviour = bear;
    controller.animControl = *own;
    controller.animControlDuplicate = twinControl;

    engine::ParticleSystem& vanish = Effect(bear.object(), "InvisibilitySparkles", kBodyHeight);
    engine::particles::Sparkles(vanish, engine::Sprites::Find("particle_glitter"));
    // Between the preset and the bear's own values: 40 glitters in one burst for a successful
    // vanishing.
    OnceOnly(vanish, 40.0f);
    vanish.startSpeed = {0.6f, 1.6f};
    vanish.startSize = {0.25f, 0.55f};
    vanish.startColor = {kGlitterPink, kGlitterLilac};
    vanish.shape.radius = 1.0f;
    controller.particles = vanish;

    engine::ParticleSystem& fizzle = Effect(bear.object(), "InvisibilityFizzle", kBodyHeight);
    engine::particles::DustPuff(fizzle, engine::Sprites::Find("particle_dust"));
    // A smaller burst of 14 for the failed try, kept as a system of its own so that its look can
    // change without touching the sparkles.
    OnceOnly(fizzle, 14.0f);
    fizzle.startSize = {0.4f, 0.7f};
    fizzle.startSpeed = {0.4f, 1.0f};
    fizzle.startColor = kFizzle;
    controller.failedParticles = fizzle;

    engine::ParticleSystem& glitter = Effect(bear.object(), "InvisibleSteps", kFeetHeight);
    engine::particles::Sparkles(glitter, engine::Sprites::Find("particle_glitter"));
    // This one keeps the steady rate and skips OnceOnly, because it has to go on for as long as it
    // is played. With lifetimes of 0.8 to 1.6 seconds about 17 glitters lie behind the bear at a
    // time.
    glitter.rateOverTime = 14.0f;
    glitter.startLifetime = {0.8f, 1.6f};
    glitter.startSize = {0.18f, 0.32f};
    glitter.startColor = {kGlitterPink, kGlitterLilac};
    glitter.shape.radius = 0.5f;
    controller.walkParticles = glitter;
    holder.SetActive(true);
}
}  // namespace

// Each breed is looked for on its own, so a room with none of them is left unchanged. The clips
// are added before the effects that go with them.
void PlaceSpecialBreedEffects(engine::Scene& scene) {
    if (FindPet(scene, Pet::Breed::specialCat)) AddSceneClips(scene, kTeleportSounds);
    if (Pet::PetBehaviour* horse = FindPet(scene, Pet::Breed::specialHorse)) {
        AddSceneClips(scene, kFlightSounds);
        PlaceFlight(scene, *horse);
    }
    if (Pet::PetBehaviour* bear = FindPet(scene, Pet::Breed::specialBear)) {
        AddSceneClips(scene, kInvisibilitySounds);
        PlaceInvisibility(scene, *bear);
    }
}

}  // namespace scenes::prefabs
