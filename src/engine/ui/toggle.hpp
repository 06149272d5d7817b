// On/off controls: a toggle shows its check graphic while on; toggles in one group are exclusive, like the tabs of
// a shop, and the group may allow all of them off.
#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void Start() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDestroy() override;

private:
    void Apply(bool on, bool notify);
    bool on_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    Toggle* activeToggle() const;
    bool AnyTogglesOn() const { return activeToggle() != nullptr; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off when `toggle` comes on.
    void NotifyOn(Toggle& toggle);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
