/*
 * Shows a clamped value by moving the fill's right anchor, then tells the listeners, and last runs
 * the done callback.
 */
#include "shell/startup/progress_bar.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

void ProgressBar::SetValue(float _value) {
    float clamped = std::clamp(_value, 0.0f, 1.0f);
    bool changed = clamped != value_;
    value_ = clamped;
    if (fill) {
        fill->SetAnchors({0.0f, 0.0f}, {value_, 1.0f});
        fill->object().SetActive(value_ > 0.0f);
    }
    if (changed) onValueChanged.Emit(value_);
    if (value_ < 1.0f || doneReported_ || !onDone_) return;
    // Marked before the call, so a nested SetValue can't run the callback twice and a nested
    // SetDoneCallback can still arm a new one.
    doneReported_ = true;
    // The callback may replace itself, so it is copied first.
    auto done = onDone_;
    done();
}

void ProgressBar::SetDoneCallback(std::function<void()> _onDone) {
    onDone_ = std::move(_onDone);
    doneReported_ = false;
}
