#include "engine/render/frame_builder.hpp"

#include <algorithm>
#include <climits>
#include <numeric>

namespace engine {
namespace {
constexpr int kAddMask = -1;
constexpr int kRemoveMask = 1;

// Normal, additive and greyscale pictures batch whatever their unused outline fields say.
Material Canonical(Material material) {
    if (material.kind != MaterialKind::Outline) return Material{material.kind};
    return material;
}

bool SameState(const Batch& batch, const Texture* texture, const Material& material, MaskInteraction mask,
               StencilWrite stencil, float cutoff) {
    return batch.texture == texture && batch.material == material && batch.mask == mask && batch.stencil == stencil &&
           batch.alphaCutoff == cutoff;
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
    groups_.clear();
    depth_ = 0;
    vertices_.clear();
    indices_.clear();
    sorted_indices_.clear();
    levels_.clear();
    records_.clear();
    batches_.clear();
}

void FrameBuilder::SetSource(std::vector<SortLevel> groups, float depth) {
    groups_ = std::move(groups);
    depth_ = depth;
}

void FrameBuilder::AddRecord(const DrawItem& item, int phase, SortLevel top, std::uint32_t first_index) {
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
    records_.push_back(record);
}

void FrameBuilder::Submit(const DrawItem& item) {
    if (item.vertices.empty() || item.indices.empty() || !item.texture || Collapsed(item.vertices)) return;
    auto base = std::uint32_t(vertices_.size());
    auto first_index = std::uint32_t(indices_.size());
    vertices_.insert(vertices_.end(), item.vertices.begin(), item.vertices.end());
    for (std::uint16_t index : item.indices)
        indices_.push_back(base + std::min<std::uint32_t>(index, std::uint32_t(item.vertices.size()) - 1));
    if (!item.writesMask) {
        AddRecord(item, 0, SortLevel{item.key.layer, item.key.order, depth_, 0}, first_index);
        return;
    }
    // A mask counts up where it covers before the first item of its range and down again after the last.
    const MaskRange& range = item.maskRange;
    SortLevel back{range.everything ? INT_MIN : range.backLayer, range.everything ? INT_MIN : range.backOrder};
    SortLevel front{range.everything ? INT_MAX : range.frontLayer, range.everything ? INT_MAX : range.frontOrder};
    AddRecord(item, kAddMask, back, first_index);
    AddRecord(item, kRemoveMask, front, first_index);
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

void FrameBuilder::Finish() {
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
    sorted_indices_.reserve(indices_.size());
    for (std::uint32_t at : order) {
        const Record& record = records_[at];
        if (record.writesMask && unread(record)) continue;
        StencilWrite stencil = StencilWrite::None;
        if (record.writesMask) stencil = record.phase == kAddMask ? StencilWrite::Increment : StencilWrite::Decrement;
        auto first = std::uint32_t(sorted_indices_.size());
        sorted_indices_.insert(sorted_indices_.end(), indices_.begin() + record.firstIndex,
                               indices_.begin() + record.firstIndex + record.indexCount);
        if (!batches_.empty() &&
            SameState(batches_.back(), record.texture, record.material, record.mask, stencil, record.alphaCutoff)) {
            batches_.back().indexCount += record.indexCount;
            continue;
        }
        batches_.push_back(
            {record.texture, record.material, record.mask, stencil, record.alphaCutoff, first, record.indexCount});
    }
}

}  // namespace engine
