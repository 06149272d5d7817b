// What a room with pets gives its sound manager: every sound the pets' animations name in its plain form, the
// species' own voice, and the clips the pets play by name (hatching, heart pops, the bath's squeaky toy).
#pragma once

#include "pets/breed.hpp"

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace scenes::prefabs {

// The baked clips a room of this species' pets plays, by name.
std::vector<std::string> PetSoundClips(Pet::Species species);
// Lets the scene's sound manager play them.
void AddPetSceneSounds(engine::Scene& scene, Pet::Species species);

}  // namespace scenes::prefabs
