// The plain pieces the developer console is made of: dark translucent boxes, labels in the kit's font, flat text
// buttons, one-line fields, switches, choice lists and scrolling lists. It is a tool for grown-ups, so nothing here
// squashes, clicks or carries pictures.
#pragma once

#include "engine/render/color.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class Dropdown;
class InputField;
class Object;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
enum class HorizontalAlign : std::uint8_t;
}  // namespace engine

namespace scenes::prefabs::console_ui {

inline constexpr engine::Color kBackdrop = engine::Color::Hex(0x0d0b14, 0.86f);
inline constexpr engine::Color kPage = engine::Color::Hex(0x1c1928, 0.7f);
inline constexpr engine::Color kRow = engine::Color::Hex(0x2a2638, 0.92f);
inline constexpr engine::Color kButton = engine::Color::Hex(0x4a4266);
inline constexpr engine::Color kField = engine::Color::Hex(0x09080e, 0.95f);
inline constexpr engine::Color kInk = engine::Color::Hex(0xefeaf8);
inline constexpr engine::Color kDim = engine::Color::Hex(0xa49cba);
inline constexpr float kBodySize = 17.0f;
inline constexpr float kSmallSize = 15.0f;
inline constexpr float kLineHeight = 30.0f;
inline constexpr float kBarHeight = 40.0f;

// Anchors the element in its parent and sets its edges' offsets from them (x right, y up).
engine::RectTransform& Anchor(engine::RectTransform& rect, glm::vec2 anchor_min, glm::vec2 anchor_max,
                              glm::vec2 offset_min, glm::vec2 offset_max);
// An element filling its parent less a margin.
engine::RectTransform& Fill(engine::Object& parent, std::string name, float margin = 0.0f);
// A plain coloured box that takes touches.
engine::RectTransform& Box(engine::Object& parent, std::string name, engine::Color color);
// A line of the list: as wide as the list, `height` high.
engine::RectTransform& Line(engine::Object& list, std::string name, float height);
engine::Text& Label(engine::RectTransform& rect, std::string text, float size = kBodySize);
// A label filling `parent` less a margin.
engine::Text& FillLabel(engine::Object& parent, std::string name, std::string text, float size = kBodySize);
engine::Button& TextButton(engine::RectTransform& rect, std::string label, engine::Color color = kButton);
engine::InputField& Field(engine::RectTransform& rect, std::string placeholder);
engine::Toggle& Switch(engine::RectTransform& rect, std::string label);
engine::Dropdown& Choice(engine::RectTransform& rect);
// A bar with a fill and a handle that follows the value.
engine::Slider& Bar(engine::RectTransform& rect);

struct ScrollList {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};
// A clipped view over a column that grows with its lines and scrolls up and down.
ScrollList List(engine::RectTransform& view, float spacing = 4.0f);

// A holder that keeps templates out of play; what is made under it never wakes.
engine::Object& Templates(engine::Object& parent);

}  // namespace scenes::prefabs::console_ui
