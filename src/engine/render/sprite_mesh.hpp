// The geometry of a sprite as sprite renderers and masks draw it: a simple quad, a nine-slice panel whose borders
// keep their size, or the picture repeated across an area. Shared so that bounds and drawing always agree.
#pragma once

#include "engine/render/drawing.hpp"
#include "engine/render/sprite.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced, Tiled };

struct SpriteShape {
    const Sprite* sprite = nullptr;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    // World units; used by sliced and tiled shapes.
    glm::vec2 size{1.0f};
    bool flipX = false;
    bool flipY = false;

    bool operator==(const SpriteShape&) const = default;
};

struct SpriteMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

// The shape's rectangle in the object's own space, pivot at the origin: lower left and upper right.
void ShapeRect(const SpriteShape& shape, glm::vec2& min, glm::vec2& max);
// The corners a sprite is drawn with, in order round it from its lower left: those of its drawn shape where it has
// one, else its rectangle's; each as a fraction of the rectangle, from its lower left.
std::size_t DrawnCornerCount(const Sprite& sprite);
glm::vec2 DrawnCorner(const Sprite& sprite, std::size_t i);
// Where a fraction of the sprite's rectangle, from its lower left, lies on its page.
glm::vec2 SpriteUv(const Sprite& sprite, glm::vec2 fraction);
// The triangles of a convex polygon of `corners` vertices from `base`, in order round it: a fan from the first.
void AppendFan(std::vector<std::uint16_t>& indices, std::uint16_t base, std::size_t corners);
void BuildSpriteMesh(const SpriteShape& shape, const glm::mat4& to_world, glm::u8vec4 color, SpriteMesh& mesh);
Bounds ShapeBounds(const SpriteShape& shape, const glm::mat4& to_world);
// The world corners of the shape's rectangle, in order round it from its lower left, and the texels across it, when its
// mesh covers the whole rectangle at an even density (not a nine-slice, nor a tiled shape too large for its tiles).
bool ShapeCorners(const SpriteShape& shape, const glm::mat4& to_world, std::array<glm::vec3, 4>& corners,
                  glm::vec2& texels);

}  // namespace engine
