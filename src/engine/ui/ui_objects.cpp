/*
 * Builds scene objects with the components a UI piece needs and returns the component that callers
 * go on to set up; its object() leads back to the object itself.
 */
#include "engine/ui/ui_objects.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/graphic_raycaster.hpp"

namespace engine {

Canvas& CreateCanvas(Scene& scene, std::string name, CanvasMode mode) {
    Object& object = scene.Create(std::move(name));
    auto& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = mode;
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform& CreateElement(Object& parent, std::string name, glm::vec2 size, glm::vec2 position) {
    Object& object = parent.CreateChild(std::move(name));
    // Just size and position are set here; anchors and pivot stay as RectTransform starts them.
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

RectTransform& CreateElement(Component& parent, std::string name, glm::vec2 size, glm::vec2 position) {
    return CreateElement(parent.object(), std::move(name), size, position);
}

}  // namespace engine
