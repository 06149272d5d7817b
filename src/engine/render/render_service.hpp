// The frame's drawing: every camera's renderers, then the screen-space overlay passes.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/render/drawing.hpp"

#include <cstdint>
#include <functional>

namespace engine {

class RenderService : public Service {
public:
    explicit RenderService(Engine& engine);
    // Screen-space passes, drawn after every camera in ascending `order`, with a pixel projection: origin at the
    // window's top left, x right, y down, z ignored.
    std::uint64_t AddOverlay(int order, std::function<void(DrawContext&)> pass);
    void RemoveOverlay(std::uint64_t id);
    int drawCalls() const;

private:
    struct Overlay {
        std::uint64_t id;
        int order;
        std::function<void(DrawContext&)> pass;
    };
    std::vector<Overlay> overlays_;
    std::uint64_t last_id_ = 0;
};

}  // namespace engine
