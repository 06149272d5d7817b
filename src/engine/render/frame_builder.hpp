// Collects what renderers submit while one camera (or one overlay pass) draws, sorts it and merges neighbours that
// share texture, material and mask state into batches. It knows nothing of GL, so tests can read its batches.
#pragma once

#include "engine/render/drawing.hpp"
#include "engine/render/occlusion.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One step of an item's place in the sort: a sorting group the item sits in, or the item itself.
struct SortLevel {
    int layer = 0;
    int order = 0;
    float depth = 0;
    // The group's id; 0 for the item itself.
    std::uint32_t group = 0;
};

enum class StencilWrite : std::uint8_t { None, Increment, Decrement };

// Consecutive indices drawn with one state: one draw call.
struct Batch {
    const Texture* texture = nullptr;
    Material material;
    MaskInteraction mask = MaskInteraction::None;
    StencilWrite stencil = StencilWrite::None;
    float alphaCutoff = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Framebuffer pixels that may change, from the bottom left: x, y, width, height. Less than the pass's viewport
    // where opaque pictures drawn later hide the rest.
    glm::ivec4 scissor{0};
};

class FrameBuilder : public DrawContext {
public:
    // Starts a pass; overlays sort by layer and order only.
    void Begin(const Camera& camera, bool overlay);
    // What follows is submitted from inside these groups (outermost first), at this depth from the camera.
    void SetSource(std::span<const SortLevel> groups, float depth);
    const Camera& camera() const override { return *camera_; }
    bool overlay() const override { return overlay_; }
    void Submit(const DrawItem& item) override;
    // Sorts and batches what was submitted, leaving out what this pass's own opaque pictures hide and what `later`
    // (framebuffer pixels that passes drawn afterwards paint over) hides.
    void Finish(std::span<const PixelRect> later = {});
    // Adds the framebuffer pixels this pass's opaque pictures surely paint over, for the passes drawn before it.
    void AddCovers(std::vector<PixelRect>& covers) const;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return sorted_indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t itemCount() const { return records_.size(); }
    // The pass's viewport in framebuffer pixels from the bottom left: x, y, width, height.
    glm::ivec4 viewport() const { return viewport_; }
    // The pixels the batches fill, each triangle counted within its batch's scissor: the pass's share of the work
    // of painting the frame.
    double PixelsDrawn() const;

private:
    struct Occluder {
        std::uint32_t sequence;
        PixelRect rect;
    };

    struct Record {
        const Texture* texture;
        Material material;
        MaskInteraction mask;
        bool writesMask;
        float alphaCutoff;
        // -1 adds a mask before its range, +1 removes it after; 0 for everything else.
        int phase;
        std::uint32_t levelStart;
        std::uint32_t levelCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        std::uint32_t sequence;
        // The pixels its vertices span, within the viewport.
        PixelRect extent;
    };

    // A drawn record and the batch it joined.
    struct Drawn {
        std::uint32_t record;
        std::uint32_t batch;
    };

    bool Before(const Record& a, const Record& b) const;
    // Adds the record's indices to the latest batch of its state that it may join, or to a new one; returns it.
    std::uint32_t Join(const Record& record, StencilWrite stencil, glm::ivec4 scissor, PixelRect shown);
    void AddRecord(const DrawItem& item, int phase, SortLevel top, std::uint32_t first_index, PixelRect extent);
    // Where the vertices land in framebuffer pixels; false when one lies behind the camera.
    bool ToPixels(glm::vec3 world, glm::vec2& pixel) const;
    // Framebuffer pixels of a point in clip space in front of the camera.
    glm::vec2 PixelOf(glm::vec4 clip) const;
    PixelRect Extent(std::span<const Vertex> vertices) const;
    void AddOccluder(const std::array<glm::vec3, 4>& corners, glm::vec2 texels);
    // True when the texels around this point are drawn no smaller than the atlas's padding keeps whole.
    bool Sharp(glm::vec3 at, glm::vec3 texel_across, glm::vec3 texel_up) const;
    // What is left of the rectangle once the occluders drawn after `place` (in sorted order) are taken away.
    PixelRect Uncovered(PixelRect rect, std::uint32_t place, const std::vector<std::uint32_t>& places) const;
    glm::ivec4 Scissor(const PixelRect& rect) const { return {rect.x, rect.y, rect.z - rect.x, rect.w - rect.y}; }
    // The viewport as a pixel rectangle.
    PixelRect Whole() const { return {viewport_.x, viewport_.y, viewport_.x + viewport_.z, viewport_.y + viewport_.w}; }

    const Camera* camera_ = nullptr;
    bool overlay_ = false;
    glm::mat4 view_projection_{1.0f};
    glm::ivec4 viewport_{0};
    std::vector<Occluder> occluders_;
    std::vector<PixelRect> later_;
    std::vector<SortLevel> groups_;
    float depth_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> sorted_indices_;
    std::vector<SortLevel> levels_;
    std::vector<Record> records_;
    std::vector<Batch> batches_;
    // The pixels each batch's records may change, and the records drawn in order with their batches.
    std::vector<PixelRect> spans_;
    std::vector<Drawn> drawn_;
};

}  // namespace engine
