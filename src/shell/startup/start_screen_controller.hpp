// The start (pause) screen over a game scene: it is up at launch, the play button takes it down and the pause button
// brings it back, each time through a short black fade. While it is up the game counts as paused, the panel ad may
// show, the start screen's music plays, and the time spent there is given to the pets when play resumes.
#pragma once

#include "engine/core/time.hpp"
#include "framework/core/mono_singleton.hpp"

#include <functional>

namespace engine {
class CanvasGroup;
}
class PanelAdController;

class StartScreenController : public MonoSingleton<StartScreenController> {
public:
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr const char* TRANSITION_SOUND = "JQV-transition";

    engine::Ref<engine::Object> startScreen;
    engine::Ref<engine::CanvasGroup> fadeScreen;
    engine::Ref<PanelAdController> panelAdController;

    engine::WallClock::TimePoint pauseTime{};
    bool fading = false;
    bool startScreenActive = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PauseGame();
    void UnpauseGame();
    bool IsStartScreenActive() const { return startScreenActive; }
    // Whether the scene's start screen is up; false in a scene without one.
    static bool StartScreenShown();
    void ShowPanelAd();
    void HidePanelAd();

private:
    void PauseActions(bool _immediate);
    // The black fade's alpha to `_alpha`, in real time.
    void FadeTo(float _alpha, float _duration, std::function<void()> _onDone);
};
