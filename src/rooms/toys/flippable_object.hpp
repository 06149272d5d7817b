// A toy machine that can stand turned either way in the room: the balloon machine and the balls machine.
#pragma once

#include "engine/core/component.hpp"

class FlippableObject : public engine::Component {
public:
    virtual void FlipRight() = 0;
    virtual void FlipLeft() = 0;
    virtual float GetFlipPoint() = 0;
};
