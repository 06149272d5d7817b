#include "engine/render/occlusion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// The quad's horizontal extent along the line at height y: where its edges cross it.
glm::vec2 SpanAt(const std::array<glm::vec2, 4>& quad, float y) {
    glm::vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a = quad[i];
        glm::vec2 b = quad[(i + 1) % 4];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        float x = a.y == b.y ? std::min(a.x, b.x) : glm::mix(a.x, b.x, (y - a.y) / (b.y - a.y));
        float x_end = a.y == b.y ? std::max(a.x, b.x) : x;
        span.x = std::min(span.x, x);
        span.y = std::max(span.y, x_end);
    }
    return span;
}

// Cuts the polygon to the side of one edge where `inside` holds; `cross` finds where a side meets the edge.
template <class Inside, class Cross>
std::vector<glm::vec2> Clip(const std::vector<glm::vec2>& polygon, Inside inside, Cross cross) {
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) kept.push_back(cross(a, b));
    }
    return kept;
}

// Cuts the polygon along a vertical (axis 0) or horizontal (axis 1) line, keeping the side below or above it.
std::vector<glm::vec2> ClipAt(const std::vector<glm::vec2>& polygon, int axis, float line, bool keep_above) {
    auto inside = [=](glm::vec2 p) { return keep_above ? p[axis] >= line : p[axis] <= line; };
    auto cross = [=](glm::vec2 a, glm::vec2 b) { return glm::mix(a, b, (line - a[axis]) / (b[axis] - a[axis])); };
    return Clip(polygon, inside, cross);
}
}  // namespace

std::optional<PixelRect> InnerRect(const std::array<glm::vec2, 4>& quad, float margin) {
    std::array<float, 4> ys{quad[0].y, quad[1].y, quad[2].y, quad[3].y};
    std::sort(ys.begin(), ys.end());
    // Between the second lowest and the second highest corner the quad's width shrinks only towards the ends, as
    // its sides are straight; so the narrower of the two ends bounds the rectangle.
    float low = ys[1];
    float high = ys[2];
    if (!(high > low)) return std::nullopt;
    glm::vec2 bottom = SpanAt(quad, low);
    glm::vec2 top = SpanAt(quad, high);
    float left = std::max(bottom.x, top.x) + margin;
    float right = std::min(bottom.y, top.y) - margin;
    PixelRect rect{int(std::ceil(left)), int(std::ceil(low + margin)), int(std::floor(right)),
                   int(std::floor(high - margin))};
    if (Empty(rect)) return std::nullopt;
    return rect;
}

PixelRect Uncover(PixelRect rect, const PixelRect& cover) {
    bool across = cover.x <= rect.x && cover.z >= rect.z;
    bool up = cover.y <= rect.y && cover.w >= rect.w;
    if (across) {
        if (cover.y <= rect.y && cover.w > rect.y)
            rect.y = std::min(rect.w, cover.w);
        else if (cover.w >= rect.w && cover.y < rect.w)
            rect.w = std::max(rect.y, cover.y);
    }
    if (up) {
        if (cover.x <= rect.x && cover.z > rect.x)
            rect.x = std::min(rect.z, cover.z);
        else if (cover.z >= rect.z && cover.x < rect.z)
            rect.z = std::max(rect.x, cover.x);
    }
    return rect;
}

double AreaWithin(std::vector<glm::vec2> polygon, const PixelRect& rect) {
    polygon = ClipAt(polygon, 0, float(rect.x), true);
    polygon = ClipAt(polygon, 0, float(rect.z), false);
    polygon = ClipAt(polygon, 1, float(rect.y), true);
    polygon = ClipAt(polygon, 1, float(rect.w), false);
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[(i + 1) % polygon.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) * 0.5;
}

}  // namespace engine
