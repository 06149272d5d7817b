// Pieces of the economy's panels: a kit button that squashes and clicks through the game's button feel, and idle
// motions.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct AnimationClip;
struct AnimatorController;
class Button;
class RectTransform;
}  // namespace engine

namespace scenes::prefabs {

// A rounded kit button of the given size, for a picture or label laid on it.
engine::Button& AddPressButton(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 at);

// An animator that plays one clip in a loop for ever (an idle sway, a turn, a rocking cradle).
std::shared_ptr<const engine::AnimatorController> LoopingController(engine::AnimationClip clip);

}  // namespace scenes::prefabs
