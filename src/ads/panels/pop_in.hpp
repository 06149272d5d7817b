// Makes a panel pop in: each time its object is shown it grows from a smaller size to its own with a springy ease,
// on real time so that a paused game still sees it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

namespace Norvale {

class PopIn : public engine::Component {
public:
    static constexpr float DEFAULT_FROM = 0.6f;
    static constexpr float DEFAULT_SECONDS = 0.35f;

    float from = DEFAULT_FROM;
    float seconds = DEFAULT_SECONDS;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenId tween_ = 0;
};

}  // namespace Norvale
