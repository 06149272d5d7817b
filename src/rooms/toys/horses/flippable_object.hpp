// A room machine that can be turned to face either way: the balloon machine and the balls machine.
#pragma once

#include "engine/core/component.hpp"

class FlippableObject : public engine::Component {
public:
    virtual void FlipRight() = 0;
    virtual void FlipLeft() = 0;
    // The x at which the machine turns round.
    virtual float GetFlipPoint() = 0;
};
