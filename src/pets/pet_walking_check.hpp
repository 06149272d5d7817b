// A check for scripted runs and tests: whether the room's pets have come back to their ordinary life after whatever
// happened to them, with nobody left in a sequence, stuck in a walk or standing off the walkable floor.
#pragma once

namespace Pet {
class PetBehaviour;

// Free: an egg, asleep in bed, or idling or walking on the floor (and not pressing against something for seconds).
bool IsPetFree(const PetBehaviour& _pet);
// How many of the room's pets are not free.
int CountPetsNotFree();

}  // namespace Pet
