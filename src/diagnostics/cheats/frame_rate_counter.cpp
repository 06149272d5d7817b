/*
 * Measures the frame rate from unscaled frame times, writes it to a label and can cap the engine's
 * target rate. Awake lets one counter become the shared instance, and only that one touches the
 * cap; Update fills a ring of frame times that AverageFps reads.
 */
#include "diagnostics/cheats/frame_rate_counter.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

engine::Ref<FrameRateCounter> FrameRateCounter::instance;

void FrameRateCounter::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = this;
}

void FrameRateCounter::OnDestroy() {
    // A duplicate turned away by Awake must leave the instance and its cap alone when it goes.
    if (instance.get() != this) return;
    instance = nullptr;
    if (engine::Engine::Exists()) engine::Engine::Current().SetTargetFrameRate(0);
}

void FrameRateCounter::OnEnable() {
    ApplyCap();
}

void FrameRateCounter::OnDisable() {
    // A hidden counter leaves the game at its own pace.
    if (instance.get() == this) engine::Engine::Current().SetTargetFrameRate(0);
}

void FrameRateCounter::ApplyCap() {
    // A hidden counter only records its settings; OnEnable applies them once it is shown.
    if (instance.get() != this || !object().activeInHierarchy()) return;
    engine::Engine::Current().SetTargetFrameRate(forceFrameRate ? forcedFps : 0);
}

void FrameRateCounter::SetForceFrameRate(bool _force) {
    forceFrameRate = _force;
    ApplyCap();
}

void FrameRateCounter::SetForcedFrameRate(int _frames_per_second) {
    forcedFps = std::max(1, _frames_per_second);
    ApplyCap();
}

void FrameRateCounter::SetAverageSamples(int _samples) {
    samplesWanted = std::max(1, _samples);
    samples.clear();
    next = 0;
}

float FrameRateCounter::AverageFps() const {
    if (samples.empty()) return 0;
    // Divides frames by total time: frames of 0.01 s and 0.03 s give 2 / 0.04 = 50, not the 67
    // that averaging their two rates would give.
    float seconds = std::accumulate(samples.begin(), samples.end(), 0.0f);
    return seconds > 0 ? float(samples.size()) / seconds : 0.0f;
}

std::string FrameRateCounter::Line(float _current, float _average, int _samples) {
    return fmt::format("FPS {:.0f}   avg {:.1f} ({} frames)", _current, _average, _samples);
}

void FrameRateCounter::Update() {
    float delta = engine::Time::unscaledDelta();
    if (delta <= 0) return;
    if (int(samples.size()) < samplesWanted)
        samples.push_back(delta);
    else
        samples[next] = delta;
    // Advances while the ring fills too, so with 30 samples the 30th push brings it back to 0, the
    // oldest entry.
    next = (next + 1) % std::size_t(samplesWanted);
    sinceRefresh += delta;
    if (sinceRefresh < REFRESH_SECONDS || !label) return;
    sinceRefresh = 0;
    std::string text = Line(1.0f / delta, AverageFps(), samplesWanted);
    if (forceFrameRate) text += fmt::format("   cap {}", forcedFps);
    if (showDeviceInfo)
        text += fmt::format("\nScreen {}x{} at {:.2g}x   time scale {:.2f}", engine::Screen::width(),
                            engine::Screen::height(), engine::Screen::pixelRatio(), engine::Time::scale());
    label->text = text;
}
