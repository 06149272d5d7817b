// Buttons of the economy's panels: kit shapes that squash and click through the game's button feel.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace scenes::prefabs {

// A rounded kit button of the given size, for a picture or label laid on it.
engine::Button& AddPressButton(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 at);
// A glossy disc with an icon.
engine::Button& AddPressRoundButton(engine::RectTransform& parent, std::string name, std::string_view disc,
                                    std::string_view icon, float size, glm::vec2 at);

}  // namespace scenes::prefabs
