// A small debug component: raises one event when its object becomes enabled and another when it becomes disabled,
// for scenes to wire debug pages and switches to.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

namespace Norvale::Utils::Debug {

class EventTrigger : public engine::Component {
public:
    engine::Signal<> DisabledEvent;
    engine::Signal<> EnabledEvent;

    void OnEnable() override { EnabledEvent.Emit(); }
    void OnDisable() override { DisabledEvent.Emit(); }
};

}  // namespace Norvale::Utils::Debug
