#include "bake/steps/outline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {

namespace {

constexpr double kParallel = 1e-9;

double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain; counter-clockwise, without collinear corners.
std::vector<Point> Hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Point> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// Where the line through a and b meets the line through c and d, if they are not parallel.
bool Intersect(Point a, Point b, Point c, Point d, Point& meet) {
    double rx = b.x - a.x;
    double ry = b.y - a.y;
    double sx = d.x - c.x;
    double sy = d.y - c.y;
    double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < kParallel) return false;
    double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    meet = {a.x + t * rx, a.y + t * ry};
    return true;
}

// Drops one edge by extending its two neighbours until they meet, choosing the edge whose removal adds the least area.
// The polygon only grows, so it still holds every opaque pixel.
bool DropCheapestEdge(std::vector<Point>& polygon) {
    std::size_t n = polygon.size();
    double best_area = std::numeric_limits<double>::max();
    std::size_t best = n;
    Point best_meet;
    for (std::size_t i = 0; i < n; ++i) {
        Point before = polygon[(i + n - 1) % n];
        Point a = polygon[i];
        Point b = polygon[(i + 1) % n];
        Point after = polygon[(i + 2) % n];
        Point meet;
        if (!Intersect(before, a, after, b, meet)) continue;
        // The neighbours must meet beyond the edge, on its outer side.
        if (Cross(a, b, meet) > 0) continue;
        double area = std::abs(Cross(a, b, meet)) / 2;
        if (area < best_area) {
            best_area = area;
            best = i;
            best_meet = meet;
        }
    }
    if (best == n) return false;
    polygon[best] = best_meet;
    polygon.erase(polygon.begin() + std::ptrdiff_t((best + 1) % n));
    return true;
}

// Sutherland-Hodgman against one side of the sprite's rectangle.
std::vector<Point> ClipSide(const std::vector<Point>& polygon, bool vertical, double limit, bool keep_below) {
    auto inside = [&](Point p) {
        double value = vertical ? p.x : p.y;
        return keep_below ? value <= limit : value >= limit;
    };
    auto cut = [&](Point a, Point b) {
        double t = vertical ? (limit - a.x) / (b.x - a.x) : (limit - a.y) / (b.y - a.y);
        return Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    std::vector<Point> result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i];
        Point b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) result.push_back(a);
        if (inside(a) != inside(b)) result.push_back(cut(a, b));
    }
    return result;
}

}  // namespace

std::vector<Point> Outline(const Image& sprite, int alpha_threshold, int max_corners, double margin) {
    // Each opaque row adds the outer corners of its leftmost and rightmost opaque pixels.
    std::vector<Point> corners;
    for (int row = 0; row < sprite.height; ++row) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < sprite.width; ++x) {
            if (sprite.Alpha(x, row) <= alpha_threshold) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left < 0) continue;
        double bottom = sprite.height - row - 1;
        for (double y : {bottom - margin, bottom + 1 + margin}) {
            corners.push_back({double(left) - margin, y});
            corners.push_back({double(right + 1) + margin, y});
        }
    }
    if (corners.empty()) return {};
    std::vector<Point> polygon = Hull(corners);
    while (int(polygon.size()) > max_corners && DropCheapestEdge(polygon)) {
    }
    polygon = ClipSide(polygon, true, 0, false);
    polygon = ClipSide(polygon, true, sprite.width, true);
    polygon = ClipSide(polygon, false, 0, false);
    polygon = ClipSide(polygon, false, sprite.height, true);
    return polygon;
}

std::vector<Point> DrawnShape(const Image& sprite) {
    // Below this share of the rectangle saved, the extra corners cost more than the pixels.
    constexpr double kLeastSaving = 0.1;
    std::vector<Point> shape = Outline(sprite, 0, kOutlineMaxCorners, kMeshMargin);
    if (shape.size() < 3) return {};
    double area = 0;
    for (std::size_t i = 0; i < shape.size(); ++i)
        area += Cross({0, 0}, shape[i], shape[(i + 1) % shape.size()]);
    if (area / 2 > (1 - kLeastSaving) * sprite.width * sprite.height) return {};
    return shape;
}

}  // namespace bake
