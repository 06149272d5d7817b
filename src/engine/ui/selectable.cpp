/*
 * Keeps press and hover flags from pointer events and eases the object's scale towards the
 * matching target; Button adds the click signals. Awake has to run while the object has its normal
 * scale, since the squash multiplies that stored value.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"

#include <cmath>

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(object());
}

void Selectable::Awake() {
    rest_scale_ = transform().localScale();
}

void Selectable::Update() {
    float target = isPressed() && IsInteractable() ? pressedScale : 1.0f;
    if (squash_ == target) return;
    // Covers the same share of the gap per unit of time at any frame rate: speed 25 over 0.02 s
    // closes about 39 percent.
    float step = 1.0f - std::exp(-squashSpeed * Time::unscaledDelta());
    squash_ += (target - squash_) * step;
    // Easing alone only creeps closer; snapping lets the early return above end the work.
    if (std::abs(squash_ - target) < 1e-3f) squash_ = target;
    transform().SetLocalScale(rest_scale_ * squash_);
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    // Update will not finish the spring while disabled, so the normal scale is restored at once.
    if (squash_ != 1.0f) transform().SetLocalScale(rest_scale_);
    squash_ = 1.0f;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    hovered_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

Signal<Button&>& Button::clicked() {
    static Signal<Button&> hook;
    return hook;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // A listener on the shared hook may destroy this button, so the reference is tested before the
    // member onClick is touched.
    Ref<Button> self(this);
    clicked().Emit(*this);
    if (self) onClick.Emit();
}

}  // namespace engine
