// Finds the canvas's graphics under a screen point, topmost first: the canvas's side of pointer picking. Graphics
// cut away by a mask, or under a group that does not block raycasts, are not hit.
#pragma once

#include "engine/input/pointer.hpp"

namespace engine {

class GraphicRaycaster : public Raycaster {
public:
    void Awake() override;
    void Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) override;

    // Screen canvases come before world canvases, higher sortingOrder first, then later in the hierarchy first.
    static constexpr int kScreenPriority = 400'000'000;
    // Orders up to the limit stay apart (the overlays of the game's developer tools sit in the tens of thousands);
    // a canvas ranks at most a step of its own graphics.
    static constexpr int kOrderStep = 10'000;
    static constexpr int kOrderLimit = 32'000;
};

}  // namespace engine
