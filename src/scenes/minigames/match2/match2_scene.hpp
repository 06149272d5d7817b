// The tile-match game's scene: the board under its own camera with the backdrop, the goals and turns over it, the
// chosen pet with its bowl beside it, and the shared frame's pop-ups.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace scenes::minigames {

void BuildMatch2Scene(engine::Scene& scene);
// The cell a scripted player taps next ("Tile_L_C"): the best move, or with `worst` the poorest; none while the board
// takes no tap.
std::optional<std::string> Match2BotMove(bool worst);

}  // namespace scenes::minigames
