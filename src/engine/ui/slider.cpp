/*
 * Holds a number between two bounds and shows it by moving the anchors of the fill and the handle.
 * The setters, the start-up and pointer input all end in Set, which limits the value, stores it,
 * redraws and then tells listeners. The bounds and the direction are plain fields, so changing one
 * moves nothing until the next Set.
 */
#include "engine/ui/slider.hpp"

#include "engine/core/object.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below, so an empty range counts as its start.
    if (maxValue == minValue) return 0;
    // Swapped bounds work too: from 10 down to 0, a value of 4 gives (4 - 10) / (0 - 10) = 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // std::clamp needs its low bound first, and minValue may be the larger one.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    // Compared after clamping and rounding, so a drag that stays within one whole number emits
    // nothing.
    bool changed = value != value_;
    value_ = value;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Emit(value_);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 low = fill->anchorMin;
        glm::vec2 high = fill->anchorMax;
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1. The other axis keeps
        // its anchors.
        low[a] = reversed() ? 1 - n : 0;
        high[a] = reversed() ? 1 : n;
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 low = handle->anchorMin;
        glm::vec2 high = handle->anchorMax;
        low[a] = high[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(low, high);
    }
}

void Slider::Start() {
    // Brings the starting value within the bounds and places the visuals, without an event.
    Set(value_, false);
}

void Slider::FollowPointer(const PointerEventData& event) {
    // The bar is the area the handle (or else the fill) moves in.
    RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    Transform* area_transform = moving ? moving->transform().parent() : &transform();
    auto* area = area_transform ? area_transform->object().GetComponent<RectTransform>() : nullptr;
    if (!area) return;
    glm::vec2 local;
    if (!area->ScreenToLocal(event.position, local)) return;
    Rect rect = area->rect();
    int a = axis();
    // A bar with no length would divide by zero.
    if (rect.size()[a] <= 0) return;
    // With the bar starting at -50 and 200 long, a press at 30 gives 80 / 200 = 0.4.
    float n = (local[a] - rect.min()[a]) / rect.size()[a];
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event);
}

}  // namespace engine
