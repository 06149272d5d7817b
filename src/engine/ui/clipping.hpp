// Cuts UI triangles to a rectangle, as masks and scroll views show their content: what sticks out is cut away on the
// CPU, with texture points and colours carried along the cut edges.
#pragma once

#include "engine/ui/graphic.hpp"

#include <span>

namespace engine {

// `mesh` is in the same space as `clip`, z ignored.
void ClipMesh(UiMesh& mesh, const Rect& clip);
// The smallest rectangle holding the points, and the overlap of two rectangles (empty when they miss).
Rect BoundsOf(std::span<const glm::vec2> points);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
