// Pieces the pets' canvases and skip panels share: a timer bar with its time written over it, and their sizes.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace scenes::prefabs::pet_ui {

// Kit pictures are drawn at twice their size; their corners are shown at half.
inline constexpr float kKitCornerScale = 2.0f;
inline constexpr glm::vec2 kBarSize{200.0f, 46.0f};
inline constexpr glm::vec2 kTimerIcon{60.0f, 60.0f};
inline constexpr float kTimerTextSize = 30.0f;

struct TimerBar {
    engine::RectTransform* frame = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
};
// A rounded bar that fills from the left in `fill`'s colour, with the time left over it.
TimerBar Bar(engine::RectTransform& parent, std::string name, std::string_view fill, glm::vec2 at,
             glm::vec2 size = kBarSize, float textSize = kTimerTextSize);

}  // namespace scenes::prefabs::pet_ui
