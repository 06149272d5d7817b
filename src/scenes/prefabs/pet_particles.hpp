// The room pet's particle effects, each a child of the pet that waits to be played: hearts for a close-up, the
// burst of shell and stars when the egg hatches, the sparkle and confetti of growing up, the bath's bubbles and
// its spray of water.
#pragma once

namespace Pet {
class PetBehaviour;
}

namespace scenes::prefabs {

// Makes the five effects under the pet and gives the pet its references to them. The hatch and growing-up bursts
// are switched-off templates: the pet switches on a copy where the effect happens, which plays once and goes.
void AttachPetParticles(Pet::PetBehaviour& pet);

}  // namespace scenes::prefabs
