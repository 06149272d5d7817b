// The wardrobe in a room: the cabinet against the wall, the podium that comes up in front of it while pets are
// dressed, its clothes rows and price bubbles, the not-bought pop-up and the new-clothes badge on the HUD's button.
#pragma once

#include "shell/game/scenes.hpp"

namespace engine {
class Scene;
}

namespace scenes::wardrobe {

// After the HUD, the shop and the pets, which it dresses, sells to and hides.
void PlaceWardrobe(engine::Scene& scene, RoomsEnum room);

}  // namespace scenes::wardrobe
