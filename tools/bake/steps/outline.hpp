// The outline of a sprite's opaque area: a convex polygon of few corners that holds every pixel whose alpha is above a
// threshold, so the engine can draw less empty space and shape colliders after the picture.
#pragma once

#include "bake/steps/image.hpp"

#include <vector>

namespace bake {

struct Point {
    double x = 0;
    double y = 0;
};

inline constexpr int kOutlineAlphaThreshold = 8;
inline constexpr int kOutlineMaxCorners = 8;

// Counter-clockwise, in the sprite's pixels with the origin at its bottom left, within 0..width and 0..height. Empty
// when no pixel is opaque enough. With a margin, the polygon keeps that many pixels clear of every such pixel.
std::vector<Point> Outline(const Image& sprite, int alpha_threshold = kOutlineAlphaThreshold,
                           int max_corners = kOutlineMaxCorners, double margin = 0);

// How far the drawn shape keeps from every visible pixel: farther than a picture drawn at a quarter of its size
// blurs them.
inline constexpr double kMeshMargin = 12;
// The shape the game draws instead of the whole rectangle: round every pixel that is not wholly transparent, with
// the margin; empty when it would save too little to be worth its corners.
std::vector<Point> DrawnShape(const Image& sprite);

}  // namespace bake
