/*
 * Cuts a triangle mesh to an upright rectangle and offers two small rectangle helpers. ClipMesh
 * copies triangles that lie wholly inside as they are and sends the others through ClipAgainst
 * once per side of the rectangle. What is left is a convex polygon, which it turns back into
 * triangles in a new mesh that replaces the old one at the end.
 */
#include "engine/ui/clipping.hpp"

#include <algorithm>

namespace engine {
namespace {
struct Point {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

Point Mix(const Point& a, const Point& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// Keeps the part of the polygon where `distance` is not negative.
template <class Distance>
std::vector<Point> ClipAgainst(const std::vector<Point>& polygon, Distance distance) {
    // An edge that crosses the line adds its crossing point. With da = 3 and db = -1, t is 3 / 4,
    // three quarters of the way from a to b. The signs differ there, so da - db cannot be zero. An
    // empty polygon skips the loop and stays empty, so the four passes can be chained without
    // checks.
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        float da = distance(a.position);
        float db = distance(b.position);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
    }
    return out;
}

bool Inside(const Rect& clip, glm::vec3 p) {
    return p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.width && p.y <= clip.y + clip.height;
}
}  // namespace

void ClipMesh(UiMesh& mesh, const Rect& clip) {
    UiMesh out;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex* corners[3];
        for (std::size_t k = 0; k < 3; ++k)
            corners[k] = &mesh.vertices[mesh.indices[t + k]];
        if (Inside(clip, corners[0]->position) && Inside(clip, corners[1]->position) &&
            Inside(clip, corners[2]->position)) {
            // Corners are copied per triangle, so vertices that triangles shared in the input are
            // separate in the output.
            auto base = std::uint16_t(out.vertices.size());
            for (const Vertex* v : corners)
                out.vertices.push_back(*v);
            for (std::uint16_t k = 0; k < 3; ++k)
                out.indices.push_back(std::uint16_t(base + k));
            continue;
        }
        // Colours are blended as floats in the 0 to 255 range and rounded back to bytes once,
        // after the last cut.
        std::vector<Point> polygon;
        for (const Vertex* v : corners)
            polygon.push_back({glm::vec2(v->position), v->uv, glm::vec4(v->color)});
        float right = clip.x + clip.width;
        float top = clip.y + clip.height;
        polygon = ClipAgainst(polygon, [&](glm::vec2 p) { return p.x - clip.x; });
        polygon = ClipAgainst(polygon, [&](glm::vec2 p) { return right - p.x; });
        polygon = ClipAgainst(polygon, [&](glm::vec2 p) { return p.y - clip.y; });
        polygon = ClipAgainst(polygon, [&](glm::vec2 p) { return top - p.y; });
        // A triangle wholly beyond one side ends up with no points and is dropped here.
        if (polygon.size() < 3) continue;
        auto base = std::uint16_t(out.vertices.size());
        for (const Point& p : polygon)
            out.vertices.push_back({{p.position, corners[0]->position.z}, p.uv, glm::u8vec4(glm::round(p.color))});
        // The polygon is convex and keeps the triangle's winding, so a fan from its first point
        // covers it: five points give 0 1 2, 0 2 3 and 0 3 4.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            out.indices.push_back(base);
            out.indices.push_back(std::uint16_t(base + k));
            out.indices.push_back(std::uint16_t(base + k + 1));
        }
    }
    mesh = std::move(out);
}

Rect BoundsOf(std::span<const glm::vec2> points) {
    if (points.empty()) return {};
    glm::vec2 low = points[0];
    glm::vec2 high = points[0];
    for (glm::vec2 p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    glm::vec2 low = glm::max(a.min(), b.min());
    glm::vec2 high = glm::min(a.max(), b.max());
    // Rectangles that miss would give a negative size, so it is held at zero: spans 0..10 and
    // 15..20 give x = 15, width 0.
    glm::vec2 size = glm::max(high - low, glm::vec2(0.0f));
    return {low.x, low.y, size.x, size.y};
}

}  // namespace engine
