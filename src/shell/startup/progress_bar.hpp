// A bar that fills from left to right: its value runs from 0 to 1, it tells whoever listens when the value changes,
// and it calls its done callback once the shown value has reached full.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

#include <functional>

namespace engine {
class RectTransform;
}

class ProgressBar : public engine::Component {
public:
    // The fill, stretched inside its parent from the left edge to the value's share of the width.
    engine::Ref<engine::RectTransform> fill;
    engine::Signal<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1 and shows it; the done callback runs on the first value at full after it was set.
    void SetValue(float _value);
    // Replaces the done callback; a bar that is already full calls the new one at its next value.
    void SetDoneCallback(std::function<void()> _onDone);

private:
    float value_ = 0;
    std::function<void()> onDone_;
    bool doneReported_ = false;
};
