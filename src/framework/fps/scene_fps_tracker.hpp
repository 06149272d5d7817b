// Measures the frame rate of one location (a scene or a named place) for ten seconds and reports it once per
// install; while the debug console is open it shows the result on screen instead and saves nothing.
#pragma once

#include "engine/core/component.hpp"

#include <string>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Norvale {

class SceneFPSTracker : public engine::Component {
public:
    static constexpr float DEFAULT_DELAY = 5.0f;
    static constexpr float DEFAULT_MEASURE_DURATION = 10.0f;
    static constexpr float DEFAULT_TEXT_SHOW_DURATION = 10.0f;
    static constexpr const char* DEFAULT_CATEGORY = "FPS";

    static engine::Ref<SceneFPSTracker> instance;

    bool autoStart = true;
    std::string locationName = "default";

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartMeasuring() { StartMeasuring(DEFAULT_DELAY); }
    void StartMeasuring(float customDelay);
    void StartMeasuring(float customDelay, std::string customLocation);
    void StopMeasuring(bool shouldTrack);
    void HideDebugText();

    bool IsAlreadyTracked() const;
    std::string GetTrackingLocation() const;
    std::string GetTrackingActionName() const;
    std::string GetFormattedSaveKey() const;
    std::string GetTrackingPlatform() const;

    bool measuring() const { return measuringInProgress; }
    engine::Text* debugLabel() const;

private:
    engine::Routine Begin(float delay);
    engine::Routine HideLater();
    void Report();
    void EndMeasurement();
    void ShowOnScreen(const std::string& line);

    int framesElapsed = 0;
    float measureTime = 0;
    bool measuringInProgress = false;
    engine::Ref<engine::Text> debugText;
    engine::RoutineHandle hiding;
};

}  // namespace Norvale
