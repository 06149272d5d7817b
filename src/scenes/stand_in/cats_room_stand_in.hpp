// A bare cats room that stands in for the furnished one until it arrives: the room's wall colour and music, the
// game state, the wallet and the start screen, so that a launch has a first scene to open.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildCatsRoomStandIn(engine::Scene& scene);

}  // namespace scenes
