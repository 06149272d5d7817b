// Small pieces of the runner's presentation: a call made whenever a pop-up opens, a countdown step that pops in with
// its sound and makes way for the next, and the bubble drawn round the pet while its shield is up.
#pragma once

#include "engine/core/component.hpp"

#include <functional>
#include <string>

namespace MiniGames::Runner {

// Runs `onEnabled` each time its object is shown, inside the call that shows it.
class PanelEnableHook : public engine::Component {
public:
    std::function<void()> onEnabled;
    void OnEnable() override;
};

class CountdownStep : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.25f;
    std::string sound;
    // How long it stays before it shrinks away.
    float showFor = 0.7f;
    void OnEnable() override;
};

class ShieldBubble : public engine::Component {
public:
    engine::Ref<engine::Object> bubble;
    void Update() override;
};

}  // namespace MiniGames::Runner
