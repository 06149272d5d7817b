/*
 * Reports the bear as visible on every call; the remaining functions have empty bodies.
 */
#include "map/pets/invisibility_link.hpp"

namespace map_invisibility {

bool IsInvisible() {
    return false;
}
void SpawnParticles() {}
void SpawnFailedParticles() {}
void Enable() {}
void Disable() {}
void DisableIfNeeded() {}

}  // namespace map_invisibility
