// The room pet's particle effects, each a child of the pet that waits to be played: hearts for a close-up, the
// burst of shell and stars when the egg hatches, the sparkle and confetti of growing up, the bath's bubbles and
// its spray of water.
#pragma once

namespace engine {
class ParticleSystem;
}
namespace Pet {
class PetBehaviour;
}

namespace scenes::prefabs {

// Makes the five effects under the pet and gives the pet its references to them. The hatch and growing-up bursts
// are switched-off templates: the pet switches on a copy where the effect happens, which plays once and goes.
void AttachPetParticles(Pet::PetBehaviour& pet);

// A waiting effect under the pet, `height` rig units over its feet, drawn over the pet and left behind where it was
// born as the pet moves on.
engine::ParticleSystem& PetEffect(Pet::PetBehaviour& pet, const char* name, float height);
// The system plays once: one burst of `count`.
void PlayOnceOnly(engine::ParticleSystem& system, float count);

}  // namespace scenes::prefabs
