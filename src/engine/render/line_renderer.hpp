// Ribbons that face the camera: a line through given points, and a trail that follows its object and fades over
// time. Both taper by width and colour from start to end.
#pragma once

#include "engine/render/drawing.hpp"
#include "engine/render/sprite_mesh.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// Widths along a ribbon: keys of (t from 0 at the start to 1 at the end, width), straight between keys. With no
// keys the width runs from `start` to `end`.
struct WidthCurve {
    std::vector<glm::vec2> keys;
    float start = 0.1f;
    float end = 0.1f;

    float At(float t) const;
};

class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> points;
    // Points are world positions; otherwise they move with the object.
    bool useWorldSpace = true;
    WidthCurve width;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // The picture stretched along the line; plain colour when null.
    const Sprite* sprite = nullptr;

    Bounds bounds() const override;
    void Draw(DrawContext& context) override;

private:
    std::vector<glm::vec3> WorldPoints() const;
    SpriteMesh mesh_;
};

class TrailRenderer : public Renderer {
public:
    // Seconds a point of the trail lasts.
    float time = 0.5f;
    WidthCurve width{{}, 0.2f, 0.0f};
    // A new point is laid once the object has moved this far from the last one.
    float minVertexDistance = 0.05f;
    bool emitting = true;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    const Sprite* sprite = nullptr;

    void Clear() { points_.clear(); }
    std::size_t positionCount() const { return points_.size(); }

    void LateUpdate() override;
    Bounds bounds() const override;
    void Draw(DrawContext& context) override;

private:
    struct Point {
        glm::vec3 position;
        double time;
    };
    std::vector<Point> points_;
    SpriteMesh mesh_;
};

// A ribbon through `points` (at least two) with the width and colour of each point, turned to face the camera.
void BuildRibbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const Camera& camera, const Sprite& sprite, SpriteMesh& mesh);

}  // namespace engine
