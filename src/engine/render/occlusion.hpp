// Pixel rectangles for leaving out what opaque pictures hide: the rectangle of pixels a convex quad surely paints, and
// what remains of a rectangle once such a cover is taken away. Rectangles hold x0, y0, x1, y1: lower edges included,
// upper edges excluded.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

namespace engine {

using PixelRect = glm::ivec4;

inline bool Empty(const PixelRect& rect) {
    return rect.x >= rect.z || rect.y >= rect.w;
}

// The largest rectangle of whole pixels inside the convex quad (corners in order round it) that is also `margin`
// pixels from its edges, or nothing when none is left.
std::optional<PixelRect> InnerRect(const std::array<glm::vec2, 4>& quad, float margin);

// The rectangle less the cover, where the cover spans the whole of one of its sides; otherwise the rectangle as it is,
// since what is left would not be a rectangle.
PixelRect Uncover(PixelRect rect, const PixelRect& cover);

// The area in pixels of the part of the convex polygon (corners in order round it) that lies inside the rectangle:
// what drawing it there fills.
double AreaWithin(std::vector<glm::vec2> polygon, const PixelRect& rect);

}  // namespace engine
