// The balls machine's mini ball as the bears room makes it: its six colours (each also the ball a bear carries in
// its mouth), the template the machine copies for every shot, and the room's walls that keep the balls in.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class SkeletonSlotAttachment;
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::bears_room {

// A shot leaves the cannon this hard and lands about four units to its right.
inline constexpr float kShootPower = 6.0f;
// The machine's button answers within this box, in the machine's own units.
inline constexpr glm::vec3 kButtonTapSize{0.52f, 0.42f, 0.2f};
// How far in front of the machine the button's box stands: wholly before the body's own press box, which reaches 0.3
// towards the camera, so that a press on the button never picks the machine up instead.
inline constexpr float kButtonInFront = 0.42f;

// One look per ball colour, in the machine's order: the ball's picture in the pets' template skin's ball slot.
std::vector<std::shared_ptr<const SkeletonSlotAttachment>> MiniBallLooks();
// A switched-off ball: its container with the rolling ball and its shadow.
engine::Object& MiniBallTemplate(engine::Scene& scene);
// The floor's edges that the balls bounce back from; taps and the rest of the room pass through them.
void PlaceBallBounds(engine::Scene& scene);

}  // namespace scenes::bears_room
