/*
 * Appends quads and fans to a UI mesh and gives graphics their common lookups: rectangle, canvas
 * and default texture. New indices are offset by the vertices already present, so several shapes
 * can share one mesh.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(glm::vec2 low, glm::vec2 high, glm::vec2 uv_low, glm::vec2 uv_high, glm::u8vec4 color) {
    auto base = std::uint16_t(vertices.size());
    vertices.push_back({{low.x, low.y, 0}, {uv_low.x, uv_low.y}, color});
    vertices.push_back({{low.x, high.y, 0}, {uv_low.x, uv_high.y}, color});
    vertices.push_back({{high.x, high.y, 0}, {uv_high.x, uv_high.y}, color});
    vertices.push_back({{high.x, low.y, 0}, {uv_high.x, uv_low.y}, color});
    // Both triangles run clockwise with y up. A second quad in the same mesh uses 4 5 6 and 4 6 7.
    for (std::uint16_t corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(std::uint16_t(base + corner));
}

// Fewer than three points add nothing. `uvs` is read at the same index as `points`, so it must be
// at least as long.
void UiMesh::AddFan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, glm::u8vec4 color) {
    if (points.size() < 3) return;
    auto base = std::uint16_t(vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices.push_back({{points[i], 0}, uvs[i], color});
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(std::uint16_t(base + i));
        indices.push_back(std::uint16_t(base + i + 1));
    }
}

// A missing RectTransform throws, whereas canvas() gives null when there is no canvas above the
// object.
RectTransform& Graphic::rectTransform() const {
    auto* rect = object().GetComponent<RectTransform>();
    if (!rect) throw std::logic_error("a UI graphic needs a RectTransform on " + object().path());
    return *rect;
}

Canvas* Graphic::canvas() const {
    return object().GetComponentInParent<Canvas>();
}

const Texture* Graphic::texture() const {
    return WhiteTexture();
}

const Texture* Graphic::WhiteTexture() {
    return Engine::Current().Get<CanvasService>().whiteTexture();
}

}  // namespace engine
