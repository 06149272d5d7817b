// What scripted runs and tests ask of the room's pets: whether they have come back to their ordinary life after
// whatever happened to them (nobody left in a sequence, stuck in a walk or standing off the walkable floor), and a
// way to grow every hatched pet at once.
#pragma once

#include <string>

namespace Pet {
class PetBehaviour;

// On the walkable floor (a standing pet's own footprint, cut out of the floor, counts as floor), at its height.
bool StandsOnFloor(const PetBehaviour& _pet);
// Free: an egg, asleep in bed, waiting for petting in its close-up, or idling or walking on the floor (and not
// pressing against something for seconds).
bool IsPetFree(const PetBehaviour& _pet);
// How many of the room's pets are not free.
int CountPetsNotFree();
// How many of the room's pets sleep lying on their own bed place.
int CountPetsOnTheirBedPlaces();
// How many states of the room's shared list of what is in use no pet is in: an object left occupied by nobody.
int CountStatesLeftOccupied();
// Grounded: whatever it does, a pet that idles or walks does so on the floor, not stuck in its walk.
bool IsPetGrounded(const PetBehaviour& _pet);
int CountPetsNotGrounded();
// Where on screen ("X,Y" in pixels) to touch a pet that waits in its close-up for petting and is not being petted
// now; empty when no pet waits.
std::string PetWaitingForPetting();
// Every hatched room pet takes this age (0 to 1); from the child-to-adult age on it is a confirmed grown pet.
void SetRoomPetsAge(float _ageAlpha);

}  // namespace Pet
