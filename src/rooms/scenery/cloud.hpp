// A cloud that drifts to the right across the sky at its own speed and, past the farthest point the camera can show,
// comes round again from beyond the left edge. Its course spans what the view shows at the cloud's depth over the
// camera's whole pan, and it starts at a random place along it.
#pragma once

#include "engine/core/component.hpp"

class Cloud : public engine::Component {
public:
    // Units a second.
    float speed = 1;
    // How far beyond the view's edges the course reaches, so that a cloud never pops in or out in sight.
    float placementOffset = 2.3f;
    float startX = 0;
    float endX = 0;

    void Start() override;
    void Update() override;

private:
    // The world x where the view's edge (viewport x 0 or 1) meets the cloud's depth, pushed outwards beyond the
    // camera's pan and the offset.
    float RangePoint(float viewportX) const;
};
