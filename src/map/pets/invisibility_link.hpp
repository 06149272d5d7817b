// The special bear's invisibility as the map pet reaches it: through the scene's one invisibility controller.
#pragma once

namespace map_invisibility {

bool IsInvisible();
void SpawnParticles();
void SpawnFailedParticles();
void Enable();
void Disable();
void DisableIfNeeded();

}  // namespace map_invisibility
