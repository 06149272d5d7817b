/*
 * Switches a toggle on or off and keeps the toggles of one group exclusive. Clicks and both
 * setters go through Apply, which calls the group's NotifyOn when the toggle is on; that in turn
 * calls SetIsOn(false) on the others. Their events therefore come before the event of the toggle
 * that came on.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/object.hpp"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    ToggleGroup* owner = group_.get();
    // The last toggle of a group that must keep one on cannot be switched off.
    if (!on && on_ && owner && !owner->allowSwitchOff && owner->activeToggle() == this) on = true;
    // Worked out after the refusal above, so a refused switch-off emits nothing.
    bool changed = on != on_;
    on_ = on;
    if (Graphic* check = graphic.get()) check->SetEnabled(on_);
    if (on_ && owner) owner->NotifyOn(*this);
    if (changed && notify) onValueChanged.Emit(on_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins over the one that was on in the group.
        if (on_) group->NotifyOn(*this);
    }
}

void Toggle::Start() {
    if (Graphic* check = graphic.get()) check->SetEnabled(on_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!on_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group_.get()) owner->Unregister(*this);
}

Toggle* ToggleGroup::activeToggle() const {
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle && toggle->isOn()) return toggle.get();
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref(toggle);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    Ref<Toggle> ref(toggle);
    // References whose toggle is gone are swept out on the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t == ref || !t; });
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    Ref<Toggle> keep(toggle);
    // Loops over a copy, because a listener called from SetIsOn may add or remove toggles of this
    // group.
    for (Ref<Toggle> other : std::vector<Ref<Toggle>>(toggles_)) {
        if (!other || other == keep || !other->isOn()) continue;
        bool allowed = allowSwitchOff;
        // Two toggles are on at this moment, and activeToggle may return the older one; Apply
        // would then refuse to switch it off. The setting is lifted for this one call and put
        // back.
        allowSwitchOff = true;
        other->SetIsOn(false);
        allowSwitchOff = allowed;
    }
}

}  // namespace engine
