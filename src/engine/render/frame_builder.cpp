#include "engine/render/frame_builder.hpp"

#include "engine/render/camera.hpp"

#include <algorithm>
#include <climits>
#include <limits>
#include <numeric>

namespace engine {
namespace {
constexpr int kAddMask = -1;
constexpr int kRemoveMask = 1;
// Pixels at the edge of an opaque picture may mix with its surroundings when drawn smaller, so a cover counts only
// this far inside it.
constexpr float kCoverMargin = 4.0f;
// Drawn smaller than half its size, a picture's texels mix with more of the page than its padding holds.
constexpr float kLeastPixelsPerTexel = 0.5f;
constexpr int kCoverSteps = 10;
// How many batches back a picture looks for one of its state to join.
constexpr std::size_t kMergeLookBack = 48;

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

// Normal, additive and greyscale pictures batch whatever their unused outline fields say.
Material Canonical(Material material) {
    if (material.kind != MaterialKind::Outline) return Material{material.kind};
    return material;
}

bool SameState(const Batch& batch, const Texture* texture, const Material& material, MaskInteraction mask,
               StencilWrite stencil, float cutoff, glm::ivec4 scissor) {
    return batch.texture == texture && batch.material == material && batch.mask == mask && batch.stencil == stencil &&
           batch.alphaCutoff == cutoff && batch.scissor == scissor;
}

// True when every corner sits on one point: a picture shrunk to nothing (a bubble scaled to zero before it pops
// up) covers no pixel, yet would cost a draw call of its own between its neighbours.
bool Collapsed(std::span<const Vertex> vertices) {
    constexpr float kPoint = 1e-6f;
    glm::vec3 low = vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    glm::vec3 size = high - low;
    return size.x < kPoint && size.y < kPoint && size.z < kPoint;
}
}  // namespace

void FrameBuilder::Begin(const Camera& camera, bool overlay) {
    camera_ = &camera;
    overlay_ = overlay;
    view_projection_ = camera.viewProjection();
    glm::vec4 v = camera.viewport;
    float width = float(Screen::width());
    float height = float(Screen::height());
    viewport_ = {int(v.x * width), int(height - (v.y + v.w) * height), int(v.z * width), int(v.w * height)};
    occluders_.clear();
    later_.clear();
    groups_.clear();
    depth_ = 0;
    vertices_.clear();
    indices_.clear();
    sorted_indices_.clear();
    levels_.clear();
    records_.clear();
    batches_.clear();
}

void FrameBuilder::SetSource(std::span<const SortLevel> groups, float depth) {
    groups_.assign(groups.begin(), groups.end());
    depth_ = depth;
}

bool FrameBuilder::ToPixels(glm::vec3 world, glm::vec2& pixel) const {
    glm::vec4 clip = view_projection_ * glm::vec4(world, 1.0f);
    if (clip.w <= 0) return false;
    pixel = PixelOf(clip);
    return true;
}

glm::vec2 FrameBuilder::PixelOf(glm::vec4 clip) const {
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec2(viewport_.x, viewport_.y) + (ndc + 1.0f) * 0.5f * glm::vec2(viewport_.z, viewport_.w);
}

PixelRect FrameBuilder::Extent(std::span<const Vertex> vertices) const {
    PixelRect whole = Whole();
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : vertices) {
        glm::vec2 pixel;
        if (!ToPixels(vertex.position, pixel)) return whole;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Far outside the window, a float no longer fits an int; the window's edges bound it anyway.
    low = glm::clamp(glm::floor(low), glm::vec2(whole.x, whole.y), glm::vec2(whole.z, whole.w));
    high = glm::clamp(glm::ceil(high), glm::vec2(whole.x, whole.y), glm::vec2(whole.z, whole.w));
    return {int(low.x), int(low.y), int(high.x), int(high.y)};
}

bool FrameBuilder::Sharp(glm::vec3 at, glm::vec3 texel_across, glm::vec3 texel_up) const {
    glm::vec2 here, across, up;
    if (!ToPixels(at, here) || !ToPixels(at + texel_across, across) || !ToPixels(at + texel_up, up)) return false;
    return glm::distance(here, across) >= kLeastPixelsPerTexel && glm::distance(here, up) >= kLeastPixelsPerTexel;
}

void FrameBuilder::AddOccluder(const std::array<glm::vec3, 4>& corners, glm::vec2 texels) {
    if (texels.x <= 0 || texels.y <= 0) return;
    glm::vec3 origin = corners[0];
    glm::vec3 across = corners[1] - corners[0];
    glm::vec3 up = corners[3] - corners[0];
    auto at = [&](float u, float v) { return origin + u * across + v * up; };
    auto sharp = [&](float u, float v) { return Sharp(at(u, v), across / texels.x, up / texels.y); };
    // A picture seen at a slant (a floor going away) is drawn ever smaller towards its far side, where its edges mix
    // with what lies beyond them on the page; only the part near enough covers.
    glm::vec2 low{0.0f};
    glm::vec2 high{1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        auto side = [&](float along) {
            return axis == 0 ? sharp(along, low.y) && sharp(along, high.y)
                             : sharp(low.x, along) && sharp(high.x, along);
        };
        bool low_sharp = side(low[axis]);
        bool high_sharp = side(high[axis]);
        if (low_sharp == high_sharp) continue;
        // Halves the distance to where the picture grows too small, from the sharp side.
        float good = low_sharp ? low[axis] : high[axis];
        float bad = low_sharp ? high[axis] : low[axis];
        for (int step = 0; step < kCoverSteps; ++step) {
            float middle = (good + bad) * 0.5f;
            (side(middle) ? good : bad) = middle;
        }
        (low_sharp ? high[axis] : low[axis]) = good;
    }
    if (!(sharp(low.x, low.y) && sharp(high.x, low.y) && sharp(high.x, high.y) && sharp(low.x, high.y))) return;
    std::array<glm::vec2, 4> quad;
    const glm::vec2 fractions[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (int i = 0; i < 4; ++i)
        if (!ToPixels(at(fractions[i].x, fractions[i].y), quad[i])) return;
    if (std::optional<PixelRect> inner = InnerRect(quad, kCoverMargin))
        occluders_.push_back({std::uint32_t(records_.size()), *inner});
}

PixelRect FrameBuilder::Uncovered(PixelRect rect, std::uint32_t place, const std::vector<std::uint32_t>& places) const {
    // One cover can make another span what is left, so they are taken away until nothing changes.
    for (bool changed = true; changed && !Empty(rect);) {
        changed = false;
        for (const Occluder& occluder : occluders_) {
            if (places[occluder.sequence] <= place) continue;
            PixelRect left = Uncover(rect, occluder.rect);
            changed = changed || left != rect;
            rect = left;
        }
        for (const PixelRect& cover : later_) {
            PixelRect left = Uncover(rect, cover);
            changed = changed || left != rect;
            rect = left;
        }
    }
    return rect;
}

void FrameBuilder::AddCovers(std::vector<PixelRect>& covers) const {
    for (const Occluder& occluder : occluders_)
        covers.push_back(occluder.rect);
}

void FrameBuilder::AddRecord(const DrawItem& item, int phase, SortLevel top, std::uint32_t first_index,
                             PixelRect extent) {
    Record record{};
    record.texture = item.texture;
    record.material = Canonical(item.material);
    record.mask = item.writesMask ? MaskInteraction::None : item.mask;
    record.writesMask = item.writesMask;
    record.alphaCutoff = item.writesMask ? item.maskAlphaCutoff : 0.0f;
    record.phase = phase;
    record.levelStart = std::uint32_t(levels_.size());
    if (phase == 0) {
        levels_.insert(levels_.end(), groups_.begin(), groups_.end());
        levels_.push_back(top);
    } else {
        levels_.push_back(top);
    }
    record.levelCount = std::uint32_t(levels_.size()) - record.levelStart;
    record.firstIndex = first_index;
    record.indexCount = std::uint32_t(item.indices.size());
    record.sequence = std::uint32_t(records_.size());
    record.extent = extent;
    records_.push_back(record);
}

void FrameBuilder::Submit(const DrawItem& item) {
    if (item.vertices.empty() || item.indices.empty() || !item.texture || Collapsed(item.vertices)) return;
    auto base = std::uint32_t(vertices_.size());
    auto first_index = std::uint32_t(indices_.size());
    vertices_.insert(vertices_.end(), item.vertices.begin(), item.vertices.end());
    for (std::uint16_t index : item.indices)
        indices_.push_back(base + std::min<std::uint32_t>(index, std::uint32_t(item.vertices.size()) - 1));
    PixelRect extent = Extent(item.vertices);
    if (!item.writesMask) {
        if (item.opaque && item.mask == MaskInteraction::None) AddOccluder(item.opaqueCorners, item.opaqueTexels);
        AddRecord(item, 0, SortLevel{item.key.layer, item.key.order, depth_, 0}, first_index, extent);
        return;
    }
    // A mask counts up where it covers before the first item of its range and down again after the last.
    const MaskRange& range = item.maskRange;
    SortLevel back{range.everything ? INT_MIN : range.backLayer, range.everything ? INT_MIN : range.backOrder};
    SortLevel front{range.everything ? INT_MAX : range.frontLayer, range.everything ? INT_MAX : range.frontOrder};
    AddRecord(item, kAddMask, back, first_index, extent);
    AddRecord(item, kRemoveMask, front, first_index, extent);
}

bool FrameBuilder::Before(const Record& a, const Record& b) const {
    std::uint32_t shared = std::min(a.levelCount, b.levelCount);
    for (std::uint32_t i = 0; i < shared; ++i) {
        const SortLevel& x = levels_[a.levelStart + i];
        const SortLevel& y = levels_[b.levelStart + i];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (i == 0 && a.phase != b.phase) return a.phase < b.phase;
        if (!overlay_ && x.depth != y.depth) return x.depth > y.depth;
        if (x.group != y.group) return x.group < y.group;
    }
    if (a.levelCount != b.levelCount) return a.levelCount < b.levelCount;
    return a.sequence < b.sequence;
}

void FrameBuilder::Finish(std::span<const PixelRect> later) {
    // Only covers that reach into this pass's viewport can hide anything in it.
    PixelRect whole = Whole();
    for (const PixelRect& cover : later) {
        PixelRect inside{std::max(cover.x, whole.x), std::max(cover.y, whole.y), std::min(cover.z, whole.z),
                         std::min(cover.w, whole.w)};
        if (!Empty(inside)) later_.push_back(inside);
    }
    std::vector<std::uint32_t> order(records_.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [this](std::uint32_t a, std::uint32_t b) { return Before(records_[a], records_[b]); });
    // A mask's two stencil passes cost a fill of its whole shape each; with nothing that reads the stencil between
    // them (a veil that is hidden, a scroll view with nothing in it) they change no pixel and are left out.
    std::vector<std::uint32_t> place(records_.size());
    std::vector<std::uint32_t> readers_before(records_.size() + 1, 0);
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        place[order[i]] = i;
        readers_before[i + 1] = readers_before[i] + (records_[order[i]].mask != MaskInteraction::None ? 1u : 0u);
    }
    auto unread = [&](const Record& record) {
        // The two records of a mask are submitted one after the other: adding, then removing.
        std::uint32_t add = record.phase == kAddMask ? record.sequence : record.sequence - 1;
        return readers_before[place[add + 1]] == readers_before[place[add] + 1];
    };
    drawn_.clear();
    spans_.clear();
    for (std::uint32_t at : order) {
        const Record& record = records_[at];
        if (record.writesMask && unread(record)) continue;
        StencilWrite stencil = StencilWrite::None;
        if (record.writesMask) stencil = record.phase == kAddMask ? StencilWrite::Increment : StencilWrite::Decrement;
        // Colour that opaque pictures drawn later paint over is left out; the stencil's counts must stay whole.
        glm::ivec4 scissor = Scissor(whole);
        PixelRect shown = record.extent;
        if (!record.writesMask && (!occluders_.empty() || !later_.empty())) {
            shown = Uncovered(record.extent, place[at], place);
            if (Empty(shown)) continue;
            if (shown != record.extent) scissor = Scissor(shown);
        }
        drawn_.push_back({at, Join(record, stencil, scissor, shown)});
    }
    // Each batch's indices in the order its records were drawn, the batches one after the other.
    sorted_indices_.clear();
    sorted_indices_.reserve(indices_.size());
    std::vector<std::uint32_t> filled(batches_.size(), 0);
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        batches_[i].firstIndex = next;
        next += batches_[i].indexCount;
    }
    sorted_indices_.resize(next);
    for (const Drawn& drawn : drawn_) {
        const Record& record = records_[drawn.record];
        Batch& batch = batches_[drawn.batch];
        std::copy_n(indices_.begin() + record.firstIndex, record.indexCount,
                    sorted_indices_.begin() + batch.firstIndex + filled[drawn.batch]);
        filled[drawn.batch] += record.indexCount;
    }
}

std::uint32_t FrameBuilder::Join(const Record& record, StencilWrite stencil, glm::ivec4 scissor, PixelRect shown) {
    // A record may join an earlier batch of its state when nothing drawn in between touches its pixels: the
    // pixels come out the same, for fewer draw calls. A stencil write in between changes what masked pictures
    // show, so the search stops there.
    for (std::size_t back = 0; back < std::min(batches_.size(), kMergeLookBack); ++back) {
        std::size_t i = batches_.size() - 1 - back;
        Batch& batch = batches_[i];
        if (SameState(batch, record.texture, record.material, record.mask, stencil, record.alphaCutoff, scissor)) {
            batch.indexCount += record.indexCount;
            spans_[i] = Union(spans_[i], shown);
            return std::uint32_t(i);
        }
        if (batch.stencil != StencilWrite::None || stencil != StencilWrite::None || Overlap(spans_[i], shown)) break;
    }
    batches_.push_back(
        {record.texture, record.material, record.mask, stencil, record.alphaCutoff, 0, record.indexCount, scissor});
    spans_.push_back(shown);
    return std::uint32_t(batches_.size() - 1);
}

double FrameBuilder::PixelsDrawn() const {
    constexpr std::uint32_t kCorners = 3;
    // Where the GPU cuts a triangle that reaches behind the camera: just in front of the eye.
    constexpr float kNearestW = 1e-5f;
    double pixels = 0;
    for (const Batch& batch : batches_) {
        PixelRect clip{batch.scissor.x, batch.scissor.y, batch.scissor.x + batch.scissor.z,
                       batch.scissor.y + batch.scissor.w};
        for (std::uint32_t i = 0; i + kCorners <= batch.indexCount; i += kCorners) {
            std::vector<glm::vec4> corners;
            for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
                glm::vec3 world = vertices_[sorted_indices_[batch.firstIndex + i + corner]].position;
                corners.push_back(view_projection_ * glm::vec4(world, 1.0f));
            }
            std::vector<glm::vec2> shape;
            for (std::size_t c = 0; c < corners.size(); ++c) {
                glm::vec4 a = corners[c];
                glm::vec4 b = corners[(c + 1) % corners.size()];
                if (a.w >= kNearestW) shape.push_back(PixelOf(a));
                if ((a.w >= kNearestW) != (b.w >= kNearestW))
                    shape.push_back(PixelOf(glm::mix(a, b, (kNearestW - a.w) / (b.w - a.w))));
            }
            pixels += AreaWithin(shape, clip);
        }
    }
    return pixels;
}

}  // namespace engine
