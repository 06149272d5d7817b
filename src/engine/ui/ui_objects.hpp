// Short ways to make UI objects in code: a canvas that can be touched, and elements with a rectangle.
#pragma once

#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string>

namespace engine {

// A canvas with its raycaster.
Canvas& CreateCanvas(Scene& scene, std::string name, CanvasMode mode = CanvasMode::ScreenSpaceOverlay);
// A child element, anchored at its parent's centre, `size` big and `position` from the centre.
RectTransform& CreateElement(Object& parent, std::string name, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
RectTransform& CreateElement(Component& parent, std::string name, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

}  // namespace engine
