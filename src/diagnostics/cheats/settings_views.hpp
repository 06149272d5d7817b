// The rows of the console's "Settings" page: each shows one developer switch as a toggle and flips it, and a helper
// that logs when its object is turned off.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Toggle;
}

namespace Testing {

class DebugTabView : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;

    virtual void OnToggleOn() = 0;
    virtual void OnToggleOff() = 0;
    // What the toggle's change runs.
    void Toggle();

    void Awake() override;
    // The toggle shows the switch's state without running it.
    void Start() override;

protected:
    virtual bool StateShown() const = 0;
};

class CheatsView : public DebugTabView {
public:
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

class MarketingView : public DebugTabView {
public:
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

class FpsTrackingView : public DebugTabView {
public:
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

class AgeChangerView : public DebugTabView {
public:
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

class LoggingView : public DebugTabView {
public:
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

}  // namespace Testing

class RewardedsView : public Testing::DebugTabView {
public:
    static constexpr const char* HIDE_STAT = "hide_rewarded";
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

class InterstitialsView : public Testing::DebugTabView {
public:
    static constexpr const char* HIDE_STAT = "hide_interstitials";
    void OnToggleOn() override;
    void OnToggleOff() override;

protected:
    bool StateShown() const override;
};

class LogMsgOnDisable : public engine::Component {
public:
    void OnDisable() override;
};
