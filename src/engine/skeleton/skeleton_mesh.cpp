/*
 * Turns a posed skeleton into textured triangles. Build walks the slots in draw order, places the
 * corners of each visible region attachment and appends them to shared vertex and index buffers,
 * opening a new run whenever the texture changes. Draw order comes first, so one texture may own
 * several runs. Vertices and Indices return views into those buffers, which the next Build
 * invalidates.
 */
#include "engine/skeleton/skeleton_mesh.hpp"

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_mesh.hpp"
#include "engine/skeleton/skeleton.hpp"

#include <algorithm>
#include <span>

namespace engine {

namespace {
// From a point of the part's picture to the world in one step: the attachment's place on its bone, the bone's world
// transform in the skeleton, then the skeleton's placement.
struct PartPlacement {
    glm::vec3 x;
    glm::vec3 y;
    glm::vec3 offset;

    PartPlacement(const Attachment& attachment, const Bone& bone, const glm::mat4& place) {
        glm::mat3 in_skeleton = bone.worldMatrix() * attachment.BoneMatrix();
        // The axes go through with w = 0 and the offset with w = 1, so the translation in `place`
        // is added once, through the offset.
        x = glm::vec3(place * glm::vec4(in_skeleton[0].x, in_skeleton[0].y, 0, 0));
        y = glm::vec3(place * glm::vec4(in_skeleton[1].x, in_skeleton[1].y, 0, 0));
        offset = glm::vec3(place * glm::vec4(in_skeleton[2].x, in_skeleton[2].y, 0, 1));
    }
    glm::vec3 operator()(glm::vec2 point) const { return x * point.x + y * point.y + offset; }
};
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
        // The corner at fraction (0, 0), seen from the pivot: a 40 by 60 picture with pivot (0.5,
        // 0) runs from (-20, 0) to (20, 60).
        glm::vec2 low = -sprite->pivot * size;
        // A part whose picture has a drawn shape leaves out its rectangle's transparent corners.
        std::size_t count = DrawnCornerCount(*sprite);
        glm::u8vec4 packed = PremultipliedBytes(color);
        // Counted from the run's first vertex, so the 16-bit range limits a run and not the whole
        // mesh. After one four-cornered part, the next part of the same run starts at 4.
        auto base = std::uint16_t(vertices_.size() - run.firstVertex);
        const PartPlacement to_world(*attachment, slot->bone(), place);
        for (std::size_t i = 0; i < count; ++i) {
            glm::vec2 fraction = DrawnCorner(*sprite, i);
            glm::vec3 placed = to_world(low + fraction * size);
            vertices_.push_back({placed, SpriteUv(*sprite, fraction), packed});
            // The first corner replaces the zero box; growing that box instead would pull the
            // origin into the bounds.
            if (first_corner) bounds_ = {placed, placed};
            first_corner = false;
            bounds_.Encapsulate(placed);
        }
        AppendFan(indices_, base, count);
        run.vertexCount += count;
        // A fan of n corners has n - 2 triangles: 4 corners add 6 indices, 6 corners add 12.
        run.indexCount += (count - 2) * 3;
    }
}

std::span<const Vertex> SkeletonMesh::Vertices(const SkeletonRun& run) const {
    return {vertices_.data() + run.firstVertex, run.vertexCount};
}

std::span<const std::uint16_t> SkeletonMesh::Indices(const SkeletonRun& run) const {
    return {indices_.data() + run.firstIndex, run.indexCount};
}

}  // namespace engine
