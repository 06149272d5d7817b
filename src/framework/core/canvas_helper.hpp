// Marks the safe-area rectangle of a canvas and the orientation it was laid out for. It has no behaviour.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Norvale {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class CanvasHelper : public engine::Component {
public:
    engine::Ref<engine::RectTransform> safeAreaRect;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace Norvale
