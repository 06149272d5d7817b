// A copy of an effect template (the hatch burst, the growing-up shower) that plays where it is put once it is
// switched on, and removes itself when its particles are all gone.
#pragma once

#include "engine/core/component.hpp"

class OneShotEffect : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    bool started_ = false;
};
