// The triangles of a posed skeleton: one quad per region attachment in draw order, cut into runs that share a
// texture. The world component and the UI form both draw through it, each with its own placement.
#pragma once

#include "engine/render/color.hpp"
#include "engine/render/drawing.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Skeleton;

struct SkeletonRun {
    const Texture* texture = nullptr;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

class SkeletonMesh {
public:
    // Rebuilds from the skeleton's pose; `place` maps skeleton space to the space the vertices are wanted in.
    void Build(const Skeleton& skeleton, const glm::mat4& place, Color tint);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    const std::vector<SkeletonRun>& runs() const { return runs_; }
    // Around every drawn quad; empty (all zero) when nothing is drawn.
    const Bounds& bounds() const { return bounds_; }
    std::span<const Vertex> Vertices(const SkeletonRun& run) const;
    std::span<const std::uint16_t> Indices(const SkeletonRun& run) const;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<SkeletonRun> runs_;
    Bounds bounds_;
};

}  // namespace engine
