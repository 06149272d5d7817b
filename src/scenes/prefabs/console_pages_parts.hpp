// Shared shapes of the console's page templates: the page itself, its bar of controls along the top and the list
// that fills the rest.
#pragma once

#include "scenes/prefabs/console_ui.hpp"

namespace scenes::prefabs::console_ui {

inline constexpr float kPageMargin = 8.0f;

// A page under the templates, filling the console's page area; the tab bar sets its edges.
engine::RectTransform& PageRoot(engine::Object& templates, std::string name);
// An element anchored and offset in its parent.
engine::RectTransform& Pin(engine::Object& parent, std::string name, glm::vec2 anchor_min, glm::vec2 anchor_max,
                           glm::vec2 offset_min, glm::vec2 offset_max);
// A control in the page's top bar (`bars` rows of it), `from` and `to` from the left edge; negative from the right.
engine::RectTransform& BarItem(engine::Object& page, std::string name, int bar, float from, float to);
// The scrolling list below `bars` rows of controls.
ScrollList PageList(engine::Object& page, int bars);

}  // namespace scenes::prefabs::console_ui
