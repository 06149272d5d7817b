// Measures the engine on the benchmark scene and on the test scene: logic milliseconds a frame (everything but the
// GL calls) and draw calls, drawing every frame into an offscreen window. It prints one line of JSON per scene and
// fails only when a scene logs an error, never because the machine is slow.
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/render_service.hpp"
#include "scene/parts/engine_scene.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 30;
constexpr int kDefaultFrames = 600;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kMedian = 0.5;
constexpr double kHigh = 0.99;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(share * double(values.size() - 1))];
}

// Returns false when the scene logged errors.
bool Measure(const char* name, engine::SceneBuilder builder, int frames) {
    using Clock = std::chrono::steady_clock;
    engine::ResetCountedErrors();
    engine::Engine engine(engine::EngineOptions{.seed = 1, .virtual_clock = true});
    auto& render = engine.Get<engine::RenderService>();
    render.Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
    engine.Get<engine::EventSystem>();
    engine.RegisterScene(name, 0, std::move(builder));
    engine.LoadScene(name);
    std::vector<double> logic;
    std::vector<double> prepare;
    int draw_calls = 0;
    for (int i = 0; i < kWarmUpFrames + frames; ++i) {
        auto started = Clock::now();
        engine.Frame(kFrame);
        double frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        render.DrawFrame();
        render.Finish();
        if (i < kWarmUpFrames) continue;
        logic.push_back(frame_ms + render.stats().prepareMs);
        prepare.push_back(render.stats().prepareMs);
        draw_calls = std::max(draw_calls, render.drawCalls());
    }
    fmt::print(
        "{{\"scene\": \"{}\", \"logic_ms_p50\": {:.3f}, \"logic_ms_p99\": {:.3f}, \"prepare_ms_p50\": {:.3f}, "
        "\"draw_calls_max\": {}, \"renderers\": {}, \"frames\": {}}}\n",
        name, Percentile(logic, kMedian), Percentile(logic, kHigh), Percentile(prepare, kMedian), draw_calls,
        render.stats().renderers, frames);
    return engine::CountedErrors() == 0;
}
}  // namespace

int main(int argc, char** argv) {
    int frames = kDefaultFrames;
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) frames = std::max(1, std::atoi(argv[2]));
    try {
        scene::UseTestAssets();
        bool clean = Measure("BenchScene", scene::BuildBenchScene, frames);
        clean = Measure("EngineScene", scene::BuildEngineScene, frames) && clean;
        return clean ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "engine-bench: {}\n", error.what());
        return 1;
    }
}
