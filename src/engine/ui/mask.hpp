// Masks cut their children to their own rectangle, in drawing and in pointer picking alike. A Mask also draws its own
// graphic (the panel's background) unless told not to; a RectMask draws nothing of itself.
#pragma once

#include "engine/core/component.hpp"

namespace engine {

class RectMask : public Component {};

class Mask : public RectMask {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
