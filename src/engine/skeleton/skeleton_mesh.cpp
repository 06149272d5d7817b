#include "engine/skeleton/skeleton_mesh.hpp"

#include "engine/render/sprite.hpp"
#include "engine/skeleton/skeleton.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t kCorners = 4;
}  // namespace

void SkeletonMesh::Build(const Skeleton& skeleton, const glm::mat4& place, Color tint) {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    bool first_corner = true;
    bounds_ = {};
    for (const Slot* slot : skeleton.drawOrder()) {
        const Attachment* attachment = slot->attachment();
        if (!attachment || attachment->kind != AttachmentKind::Region) continue;
        const Sprite* sprite = attachment->sprite();
        if (!sprite) continue;
        Color color = tint * skeleton.color * slot->color * attachment->color;
        if (color.a <= 0) continue;
        const Texture* texture = sprite->texture.get();
        if (runs_.empty() || runs_.back().texture != texture)
            runs_.push_back({texture, vertices_.size(), 0, indices_.size(), 0});
        SkeletonRun& run = runs_.back();
        glm::vec2 size = sprite->size();
        glm::vec2 low = -sprite->pivot * size;
        glm::vec2 high = (glm::vec2(1.0f) - sprite->pivot) * size;
        const glm::vec2 corners[kCorners] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
        // Texture rows run from the top: the picture's bottom is at uvMax.y.
        const glm::vec2 uvs[kCorners] = {{sprite->uvMin.x, sprite->uvMax.y},
                                         {sprite->uvMax.x, sprite->uvMax.y},
                                         {sprite->uvMax.x, sprite->uvMin.y},
                                         {sprite->uvMin.x, sprite->uvMin.y}};
        glm::u8vec4 packed = PremultipliedBytes(color);
        auto base = std::uint16_t(vertices_.size() - run.firstVertex);
        for (std::size_t i = 0; i < kCorners; ++i) {
            glm::vec2 in_skeleton = slot->bone().LocalToWorld(attachment->ToBone(corners[i]));
            glm::vec3 placed = glm::vec3(place * glm::vec4(in_skeleton, 0.0f, 1.0f));
            vertices_.push_back({placed, uvs[i], packed});
            if (first_corner) bounds_ = {placed, placed};
            first_corner = false;
            bounds_.Encapsulate(placed);
        }
        for (std::uint16_t index : kQuad)
            indices_.push_back(std::uint16_t(base + index));
        run.vertexCount += kCorners;
        run.indexCount += std::size(kQuad);
    }
}

std::span<const Vertex> SkeletonMesh::Vertices(const SkeletonRun& run) const {
    return {vertices_.data() + run.firstVertex, run.vertexCount};
}

std::span<const std::uint16_t> SkeletonMesh::Indices(const SkeletonRun& run) const {
    return {indices_.data() + run.firstIndex, run.indexCount};
}

}  // namespace engine
