// The special breeds' effects as a room places them beside its special pet: the special horse's trail of stars
// while it flies, and the special bear's see-through double with its sparkles, its failed puff and the glitter it
// leaves while unseen. The special cat's puff is the cats room's own.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::prefabs {

// After the room's pets: finds the room's special horse or bear and places its effects.
void PlaceSpecialBreedEffects(engine::Scene& scene);

}  // namespace scenes::prefabs
