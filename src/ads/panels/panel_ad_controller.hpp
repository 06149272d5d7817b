// Keeps the start screen's panel ad on screen while the start screen is shown: it asks every frame until a panel ad
// can be shown, shows it once, and hides every panel ad when told (or when it is destroyed).
#pragma once

#include "engine/core/component.hpp"

class PanelAdController : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;
    int state = STATE_DISABLED;
    bool printLogs = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void Hide();
};
