// Draws the batches of one pass with GL: one shader for every material, premultiplied blending, the stencil for
// sprite masks. Only the render service uses it, with its window's context current.
#pragma once

#include "engine/render/frame_builder.hpp"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class GlBatcher {
public:
    // Needs a current GL ES 3 context.
    GlBatcher();
    ~GlBatcher();
    GlBatcher(const GlBatcher&) = delete;
    GlBatcher& operator=(const GlBatcher&) = delete;

    // Viewport in framebuffer pixels from the bottom left.
    void BeginPass(glm::ivec4 viewport, bool clear_color, glm::vec4 premultiplied_clear);
    // Returns the number of draw calls made.
    int Draw(const FrameBuilder& frame, const glm::mat4& view_projection);

private:
    static constexpr int kModes = 4;
    struct Program {
        std::uint32_t name = 0;
        int viewProjection = -1;
        int texture = -1;
        int outlineColor = -1;
        int outlineWidth = -1;
        int texelSize = -1;
        int alphaCutoff = -1;
    };

    void ApplyState(const Batch& batch, const glm::mat4& view_projection);

    Program programs_[kModes];
    std::uint32_t vertex_array_ = 0;
    std::uint32_t vertex_buffer_ = 0;
    std::uint32_t index_buffer_ = 0;
    std::uint64_t context_ = 0;
};

}  // namespace engine
