/*
 * Builds camera-facing ribbons for lines and trails and submits them as ordinary textured items.
 * Both renderers reduce their state to parallel lists of positions, widths and colours, which
 * BuildRibbon turns into a strip of quads in the renderer's own mesh. A line takes its taper from
 * each point's index, a trail from each point's age. Trail points are laid and dropped in
 * LateUpdate, while Draw only reads them.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"

#include <algorithm>

namespace engine {
namespace {
// A ribbon of 16-bit indices holds this many points.
constexpr std::size_t kMaxRibbonPoints = 16000;

DrawItem RibbonItem(const Renderer& renderer, const SpriteMesh& mesh, const Sprite& sprite) {
    DrawItem item;
    item.texture = sprite.texture.get();
    item.material = renderer.material;
    item.mask = renderer.maskInteraction;
    item.key.layer = renderer.sortingLayer();
    item.key.order = renderer.sortingOrder;
    item.vertices = mesh.vertices;
    item.indices = mesh.indices;
    return item;
}

// Needs at least one point. The half width is added on every axis, as the ribbon may turn any way
// to face the camera.
Bounds PointBounds(const std::vector<glm::vec3>& points, float half_width) {
    Bounds bounds{points.front(), points.front()};
    for (glm::vec3 p : points)
        bounds.Encapsulate(p);
    bounds.min -= glm::vec3(half_width);
    bounds.max += glm::vec3(half_width);
    return bounds;
}

// Counts start and end even when keys override them, so the bounds may be roomier than the ribbon.
float WidestOf(const WidthCurve& curve) {
    float widest = std::max(curve.start, curve.end);
    for (glm::vec2 key : curve.keys)
        widest = std::max(widest, key.y);
    return widest;
}
}  // namespace

// Keys must be in ascending order of t; outside their range the nearest end key's width holds.
// With keys (0, 1) and (0.5, 3), t = 0.25 gives 2 and t = 0.8 gives 3.
float WidthCurve::At(float t) const {
    if (keys.empty()) return glm::mix(start, end, t);
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].x) {
            // Two keys at the same t make a step: the earlier one answers at that t, the later one
            // beyond it. The check on span keeps the division from ever being by zero.
            float span = keys[i].x - keys[i - 1].x;
            float along = span > 0 ? (t - keys[i - 1].x) / span : 1.0f;
            return glm::mix(keys[i - 1].y, keys[i].y, along);
        }
    return keys.back().y;
}

// Widths and colours need an entry for each point used. The mesh is emptied first, so fewer than
// two points leave it empty rather than holding the last ribbon.
void BuildRibbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const Camera& camera, const Sprite& sprite, SpriteMesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
    // Each point makes two vertices, so the highest index is 31999, well within 16 bits. Points
    // beyond the limit are not drawn.
    std::size_t count = std::min(points.size(), kMaxRibbonPoints);
    if (count < 2) return;
    glm::vec3 facing = camera.transform().forward();
    for (std::size_t i = 0; i < count; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which shares a
        // corner between both segments. At the ends the point stands in for the missing neighbour.
        glm::vec3 ahead = points[std::min(i + 1, count - 1)];
        glm::vec3 behind = points[i == 0 ? 0 : i - 1];
        glm::vec3 along = ahead - behind;
        glm::vec3 side = glm::cross(along, facing);
        float length = glm::length(side);
        // The cross product vanishes when the ribbon runs straight along the view or the
        // neighbours coincide; a fixed direction then avoids dividing by zero.
        side = length > 1e-6f ? side / length : glm::vec3(0, 1, 0);
        float u = float(i) / float(count - 1);
        glm::vec3 offset = side * (widths[i] * 0.5f);
        glm::u8vec4 color = PremultipliedBytes(colors[i]);
        glm::vec2 low_uv{glm::mix(sprite.uvMin.x, sprite.uvMax.x, u), sprite.uvMax.y};
        glm::vec2 high_uv{low_uv.x, sprite.uvMin.y};
        mesh.vertices.push_back({points[i] - offset, low_uv, color});
        mesh.vertices.push_back({points[i] + offset, high_uv, color});
        if (i == 0) continue;
        // Joins this point's pair of vertices to the previous pair with two triangles: i = 3 has
        // base 4 and gives 4, 5, 7 and 4, 7, 6.
        auto base = std::uint16_t(2 * (i - 1));
        for (std::uint16_t step : {0, 1, 3, 0, 3, 2})
            mesh.indices.push_back(std::uint16_t(base + step));
    }
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (glm::vec3 p : points)
        world.push_back(transform().TransformPoint(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    std::vector<glm::vec3> world = WorldPoints();
    // Without points, an empty box at the object, since PointBounds needs a first point.
    if (world.empty()) return {transform().position(), transform().position()};
    return PointBounds(world, WidestOf(width) * 0.5f);
}

void LineRenderer::Draw(DrawContext& context) {
    std::vector<glm::vec3> world = WorldPoints();
    if (world.size() < 2) return;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < world.size(); ++i) {
        // Goes by index, not distance: five points get 0, 0.25, 0.5, 0.75 and 1 however unevenly
        // they are spaced.
        float t = float(i) / float(world.size() - 1);
        widths.push_back(width.At(t));
        colors.push_back(Lerp(startColor, endColor, t) * color);
    }
    const Sprite& picture = sprite ? *sprite : Sprites::White();
    BuildRibbon(world, widths, colors, context.camera(), picture, mesh_);
    context.Submit(RibbonItem(*this, mesh_, picture));
}

// Old points are dropped before the emitting check, so a trail that has stopped emitting still
// runs out.
void TrailRenderer::LateUpdate() {
    double now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.time > double(time); });
    if (!emitting) return;
    glm::vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    // The object's position keeps the list from being empty and covers the head that Draw adds.
    std::vector<glm::vec3> all{transform().position()};
    for (const Point& p : points_)
        all.push_back(p.position);
    return PointBounds(all, WidestOf(width) * 0.5f);
}

void TrailRenderer::Draw(DrawContext& context) {
    // From the head (the object now) back to the oldest point.
    double now = Time::time();
    std::vector<glm::vec3> positions;
    std::vector<float> ages;
    // The live head closes the gap between the last laid point and the object. Once emitting
    // stops, the trail stays where it was laid.
    if (emitting) {
        positions.push_back(transform().position());
        ages.push_back(0.0f);
    }
    for (auto p = points_.rbegin(); p != points_.rend(); ++p) {
        // A point laid this frame can coincide with the head, and a segment without length has no
        // direction.
        if (!positions.empty() && glm::distance(positions.back(), p->position) < 1e-5f) continue;
        positions.push_back(p->position);
        // The share of its life a point has used: 0.25 s of 0.5 s gives 0.5.
        ages.push_back(time > 0 ? float((now - p->time) / double(time)) : 1.0f);
    }
    if (positions.size() < 2) return;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (float age : ages) {
        // A point can outlive its time between LateUpdate and this call, which would put its age
        // above 1.
        float t = glm::clamp(age, 0.0f, 1.0f);
        widths.push_back(width.At(t));
        colors.push_back(Lerp(startColor, endColor, t) * color);
    }
    const Sprite& picture = sprite ? *sprite : Sprites::White();
    BuildRibbon(positions, widths, colors, context.camera(), picture, mesh_);
    context.Submit(RibbonItem(*this, mesh_, picture));
}

}  // namespace engine
