// The on-screen frame-rate counter of the developer's frame-rate tools: the current rate and the average over a chosen
// number of frames, an optional line about the screen and time scale, and an optional cap on the frame rate. One
// counter serves the run; it works only while shown.
#pragma once

#include "engine/core/component.hpp"

#include <vector>

namespace engine {
class Text;
}

class FrameRateCounter : public engine::Component {
public:
    static constexpr int DEFAULT_FORCED_FPS = 60;
    static constexpr int DEFAULT_AVERAGE_SAMPLES = 30;
    static constexpr float REFRESH_SECONDS = 0.25f;

    static engine::Ref<FrameRateCounter> instance;

    engine::Ref<engine::Text> label;

    void SetForceFrameRate(bool _force);
    void SetForcedFrameRate(int _frames_per_second);
    void SetShowDeviceInfo(bool _show) { showDeviceInfo = _show; }
    void SetAverageSamples(int _samples);
    bool forcesFrameRate() const { return forceFrameRate; }
    int forcedFrameRate() const { return forcedFps; }
    bool showsDeviceInfo() const { return showDeviceInfo; }
    int averageSamples() const { return samplesWanted; }
    // Frames per second over the kept samples; 0 before the first frame.
    float AverageFps() const;
    // What the label reads for these numbers.
    static std::string Line(float _current, float _average, int _samples);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ApplyCap();

    bool forceFrameRate = false;
    int forcedFps = DEFAULT_FORCED_FPS;
    bool showDeviceInfo = false;
    int samplesWanted = DEFAULT_AVERAGE_SAMPLES;
    std::vector<float> samples;
    std::size_t next = 0;
    float sinceRefresh = REFRESH_SECONDS;
};
