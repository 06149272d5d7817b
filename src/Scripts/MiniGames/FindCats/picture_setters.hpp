// Helpers that keep the hidden-cat picture ready every frame. `SpritePositionSetter`, on the picture's root,
// prepares every sprite below it: named after its sprite, drawn only inside the masks, tappable (a collider fitted
// to the sprite and a `Clickable`), and set in depth by its drawing order. `ChildPositionSetter` sets its object and
// everything below it in depth by hierarchy order; `NameSetter` names its object after its sprite.
#pragma once

#include "engine/core/component.hpp"

namespace MiniGames::FindCats {

class SpritePositionSetter : public engine::Component {
public:
    // World z per step of drawing order, toward the camera.
    static constexpr float DEPTH_PER_ORDER = -0.00001f;
    void Update() override;
    // One pass over the picture; the frame step runs it.
    void Prepare();
};

class ChildPositionSetter : public engine::Component {
public:
    static constexpr float DEPTH_PER_CHILD = -0.00001f;
    void Update() override;
};

class NameSetter : public engine::Component {
public:
    void Update() override;
};

}  // namespace MiniGames::FindCats
