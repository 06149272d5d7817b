/*
 * Turns a screen point into a point on the canvas plane and tests it against the canvas's entries
 * from last to first. Each graphic hit gets a priority built from render mode, sorting order and
 * place in the hierarchy.
 */
#include "engine/ui/graphic_raycaster.hpp"

#include "engine/core/object.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

#include <algorithm>

namespace engine {

void GraphicRaycaster::Awake() {
    Engine::Current().Get<EventSystem>();
}

void GraphicRaycaster::Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) {
    auto* canvas = object().GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    glm::vec2 point;
    if (!canvas->ScreenToCanvas(screen_point, point)) return;
    bool screen = canvas->renderMode == CanvasMode::ScreenSpaceOverlay;
    const Camera* camera = screen ? nullptr : (canvas->worldCamera ? canvas->worldCamera : Camera::main());
    glm::vec3 world = screen ? glm::vec3(point, 0) : canvas->transform().TransformPoint({point, 0});
    // The canvas is flat, so its hits share one world point and one distance, which is zero
    // without a camera.
    float distance = camera ? glm::distance(camera->transform().position(), world) : 0.0f;
    int order = std::clamp(canvas->sortingOrder, -kOrderLimit, kOrderLimit) * kOrderStep;
    const auto& entries = canvas->Rebuild();
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Canvas::Entry& entry = entries[i];
        Graphic& graphic = *entry.graphic;
        if (!graphic.raycastTarget || !entry.blocksRaycasts || !graphic.isActiveAndEnabled()) continue;
        if (entry.clip && !entry.clip->Contains(point)) continue;
        // The clip is tested in canvas space, but the rectangle lies in the element's own space,
        // so the point is taken back through the entry's matrix.
        glm::vec2 local = glm::vec2(glm::inverse(entry.matrix) * glm::vec4(point, 0, 1));
        if (!graphic.rectTransform().rect().Contains(local)) continue;
        RaycastHit hit;
        hit.object = Ref<Object>(graphic.object());
        hit.camera = camera;
        hit.ui = true;
        // A screen canvas with sortingOrder 2 gives its entry 5 the priority 400,020,005. Capping
        // the index at 9,999 keeps a large canvas from running into the next sorting order.
        hit.priority = (screen ? kScreenPriority : 0) + order + int(std::min<std::size_t>(i, kOrderStep - 1));
        hit.distance = distance;
        hit.worldPosition = world;
        hits.push_back(hit);
    }
}

}  // namespace engine
