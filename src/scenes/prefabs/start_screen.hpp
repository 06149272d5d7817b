// The start (pause) screen that every game scene places over itself: the game's title over a soft veil, a big play
// button, the music and sounds switches, the grown-ups' privacy button behind the parental gate, a slot for the panel
// ad, the black fade between the two states, and the pause button that brings the screen back.
#pragma once

namespace engine {
class Scene;
}
namespace Sounds {
class SoundsController;
}
class StartScreenController;

namespace scenes::prefabs {

// `sounds` is the scene's sound manager, built but not yet awake: the start screen's music and effect sources and
// the clips it plays are added to it.
StartScreenController& BuildStartScreen(engine::Scene& scene, Sounds::SoundsController& sounds);

}  // namespace scenes::prefabs
