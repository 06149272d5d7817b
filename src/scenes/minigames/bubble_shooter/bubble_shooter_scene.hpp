// The ball-throw game's scene: the pet that aims and throws from the lower left, the level's layout of fruit and
// obstacles in a landscape, the path dots, the goal counters and the balls left, and the shared mini-game pop-ups.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::bubble_shooter {

void BuildBubbleShooterScene(engine::Scene& scene);

}  // namespace scenes::bubble_shooter
