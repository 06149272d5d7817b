// Shows the engine's test scene in a real window, on real time, with the engine's own frame loop: for looking at it
// and touching it by hand.
#include "engine/core/engine.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/app_loop.hpp"
#include "engine/render/render_service.hpp"
#include "scene/parts/engine_scene.hpp"

#include <cstdio>
#include <exception>

namespace {
constexpr int kCannotStart = 1;
}  // namespace

int main() {
    try {
        engine::Engine engine;
        auto& render = engine.Get<engine::RenderService>();
        engine::WindowOptions window;
        window.title = "Engine test scene";
        render.Open(window);
        engine.Get<engine::EventSystem>();
        scene::UseTestAssets();
        engine.RegisterScene("EngineScene", 0, scene::BuildEngineScene);
        engine.LoadScene("EngineScene");
        engine::RunAppLoop(engine, render);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine-scene: %s\n", error.what());
        return kCannotStart;
    }
    return 0;
}
