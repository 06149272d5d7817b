// Pieces that the ad and privacy panels are made of: a dim over the screen, a kit panel, pictures, round picture
// buttons that squash and click, outlined labels and the big number buttons of the parental gate.
#pragma once

#include "engine/render/color.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace scenes::prefabs {

struct LabelStyle {
    float size = 36.0f;
    engine::Color color = engine::Color::White();
    engine::Color outline = engine::Color::Black();
    float outline_width = 0.0f;
};

// A dark veil over the whole parent that also catches the taps meant for what lies below.
engine::RectTransform& AddDim(engine::RectTransform& parent, std::string name = "Dim");
engine::RectTransform& AddPanel(engine::RectTransform& parent, std::string name, std::string_view sprite,
                                glm::vec2 size, glm::vec2 at = glm::vec2(0.0f),
                                engine::Color tint = engine::Color::White());
engine::RectTransform& AddPicture(engine::RectTransform& parent, std::string name, std::string_view sprite,
                                  glm::vec2 size, glm::vec2 at);
// A glossy disc with an icon on it, not pressable.
engine::RectTransform& AddRoundButtonFace(engine::RectTransform& parent, std::string name, std::string_view disc,
                                          std::string_view icon, float size, glm::vec2 at);
// A pressable disc with an icon; it squashes and plays the click sound.
engine::Button& AddRoundButton(engine::RectTransform& parent, std::string name, std::string_view disc,
                               std::string_view icon, float size, glm::vec2 at);
engine::Text& AddLabel(engine::RectTransform& parent, std::string name, std::string text, glm::vec2 size, glm::vec2 at,
                       const LabelStyle& style);
// A rounded kit button with a number or word on it and no picture, for grown-ups.
engine::Button& AddTextButton(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                              glm::vec2 at, const LabelStyle& style);

}  // namespace scenes::prefabs
