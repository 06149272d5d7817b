/*
 * Turns a sprite, a draw mode and a size into world-space vertices and triangle indices.
 * BuildSpriteMesh takes the rectangle from ShapeRect and hands a Writer to the routine for the
 * mode, which lays out polygons in local space with picture fractions; the Writer mirrors,
 * transforms and maps them to the page as it appends. ShapeBounds and ShapeCorners start from the
 * same rectangle but mirror it themselves, so a change to flipping has to be made in all three
 * places.
 */
#include "engine/render/sprite_mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {
// Enough for any panel the game draws while staying within 16-bit indices.
constexpr int kMaxTilesPerSide = 120;

struct Corner {
    // In the object's own space, before any flip.
    glm::vec2 local;
    // 0..1 across the sprite's picture, from its lower left.
    glm::vec2 fraction;
};

// Keeps references to the shape, matrix and mesh, so it must not outlive the call that made it.
class Writer {
public:
    Writer(const SpriteShape& shape, const glm::mat4& to_world, glm::u8vec4 color, SpriteMesh& mesh)
        : shape_(shape), to_world_(to_world), color_(color), mesh_(mesh) {}

    // A convex polygon in order round it, as a fan from its first corner.
    void Polygon(std::span<const Corner> corners) {
        // Taken before the corners go in, so that the fan counts from this polygon's first vertex.
        // A full tiled mesh has 120 * 120 * 4 = 57600 vertices, which 16 bits still hold.
        auto base = std::uint16_t(mesh_.vertices.size());
        for (const Corner& corner : corners)
            Add(corner);
        AppendFan(mesh_.indices, base, corners.size());
    }

    void Quad(Corner low, Corner high) {
        const Corner corners[] = {low,
                                  {{high.local.x, low.local.y}, {high.fraction.x, low.fraction.y}},
                                  high,
                                  {{low.local.x, high.local.y}, {low.fraction.x, high.fraction.y}}};
        Polygon(corners);
    }

private:
    void Add(Corner corner) {
        glm::vec2 p = corner.local;
        // Mirrors about the pivot, which is the local origin. The picture fraction stays with its
        // corner, so the picture turns too; a single flip also reverses the winding.
        if (shape_.flipX) p.x = -p.x;
        if (shape_.flipY) p.y = -p.y;
        glm::vec3 world = glm::vec3(to_world_ * glm::vec4(p, 0.0f, 1.0f));
        mesh_.vertices.push_back({world, SpriteUv(*shape_.sprite, corner.fraction), color_});
    }

    const SpriteShape& shape_;
    const glm::mat4& to_world_;
    glm::u8vec4 color_;
    SpriteMesh& mesh_;
};

// Edges of the three columns (or rows) of a nine-slice: positions and picture fractions.
void SliceEdges(float length, float pixels, float low_px, float high_px, float ppu, float* at, float* fraction) {
    // Borders come in picture pixels and are laid out in world units.
    float low = low_px / ppu;
    float high = high_px / ppu;
    // Borders that do not fit shrink together.
    if (low + high > length && low + high > 0) {
        // With a length of 1 and borders of 1 and 3, fit is 0.25: they become 0.25 and 0.75, and
        // the middle has no width left.
        float fit = length / (low + high);
        low *= fit;
        high *= fit;
    }
    at[0] = 0;
    at[1] = low;
    at[2] = length - high;
    at[3] = length;
    fraction[0] = 0;
    // Taken from the unshrunk border, so a shrunk one still shows its whole strip of the picture.
    fraction[1] = low_px / pixels;
    fraction[2] = 1 - high_px / pixels;
    fraction[3] = 1;
}

void Sliced(Writer& writer, const Sprite& sprite, glm::vec2 min, glm::vec2 size) {
    float xs[4], us[4], ys[4], vs[4];
    SliceEdges(size.x, sprite.pixelSize.x, sprite.border.x, sprite.border.z, sprite.pixelsPerUnit, xs, us);
    SliceEdges(size.y, sprite.pixelSize.y, sprite.border.y, sprite.border.w, sprite.pixelsPerUnit, ys, vs);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Skips cells without extent, such as those of a zero border.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            writer.Quad({min + glm::vec2(xs[column], ys[row]), {us[column], vs[row]}},
                        {min + glm::vec2(xs[column + 1], ys[row + 1]), {us[column + 1], vs[row + 1]}});
        }
}

// A simple sprite: its rectangle, or its convex shape where that leaves out the rectangle's transparent corners.
void Simple(Writer& writer, const Sprite& sprite, glm::vec2 min, glm::vec2 size) {
    constexpr std::size_t kMostCorners = 32;
    std::array<Corner, kMostCorners> corners;
    // The array is fixed, so the count is capped before the loop writes to it.
    std::size_t count = std::min(DrawnCornerCount(sprite), kMostCorners);
    for (std::size_t i = 0; i < count; ++i) {
        glm::vec2 fraction = DrawnCorner(sprite, i);
        // One fraction sets both position and picture point, so a left-out corner cuts the picture
        // instead of stretching it.
        corners[i] = {min + fraction * size, fraction};
    }
    writer.Polygon({corners.data(), count});
}

// Tiles across and up that a tiled shape needs to fill its size.
glm::ivec2 TilesNeeded(const Sprite& sprite, glm::vec2 size) {
    glm::vec2 tile = sprite.size();
    // Avoids dividing by zero below.
    if (tile.x <= 0 || tile.y <= 0) return glm::ivec2(0);
    // The slack keeps rounding from adding a sliver of a tile: 3.00003 tiles still give 3, while
    // 3.5 give 4.
    return {int(std::ceil(size.x / tile.x - 1e-4f)), int(std::ceil(size.y / tile.y - 1e-4f))};
}

void Tiled(Writer& writer, const Sprite& sprite, glm::vec2 min, glm::vec2 size) {
    glm::vec2 tile = sprite.size();
    glm::ivec2 needed = TilesNeeded(sprite, size);
    // Beyond the limit the area stays bare, which is why ShapeCorners refuses such a shape.
    int across = std::min(kMaxTilesPerSide, needed.x);
    int up = std::min(kMaxTilesPerSide, needed.y);
    for (int j = 0; j < up; ++j)
        for (int i = 0; i < across; ++i) {
            glm::vec2 low = glm::vec2(i, j) * tile;
            // With tiles 1 wide and a size of 2.5, the third runs from 2 to 2.5 and shows
            // fractions 0 to 0.5.
            glm::vec2 high = glm::min(low + tile, size);
            // The last row and column are cut, not squeezed.
            writer.Quad({min + low, {0, 0}}, {min + high, (high - low) / tile});
        }
}
}  // namespace

void ShapeRect(const SpriteShape& shape, glm::vec2& min, glm::vec2& max) {
    if (!shape.sprite) {
        min = max = glm::vec2(0.0f);
        return;
    }
    // Simple mode ignores the shape's size; in the others a negative size counts as zero.
    glm::vec2 size = shape.mode == SpriteDrawMode::Simple ? shape.sprite->size() : glm::max(shape.size, glm::vec2(0));
    min = -shape.sprite->pivot * size;
    max = min + size;
}

std::size_t DrawnCornerCount(const Sprite& sprite) {
    constexpr std::size_t kRectangle = 4;
    return sprite.mesh.empty() ? kRectangle : sprite.mesh.size();
}

glm::vec2 DrawnCorner(const Sprite& sprite, std::size_t i) {
    if (!sprite.mesh.empty()) return sprite.mesh[i] / sprite.pixelSize;
    // Indices 0 to 3 give (0,0), (1,0), (1,1), (0,1).
    return {i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f};
}

glm::vec2 SpriteUv(const Sprite& sprite, glm::vec2 fraction) {
    // Texture rows run from the top, so the picture's bottom is at uvMax.y.
    return {glm::mix(sprite.uvMin.x, sprite.uvMax.x, fraction.x), glm::mix(sprite.uvMax.y, sprite.uvMin.y, fraction.y)};
}

void AppendFan(std::vector<std::uint16_t>& indices, std::uint16_t base, std::size_t corners) {
    // Four corners give 0,1,2 and 0,2,3; fewer than three give nothing.
    for (std::size_t i = 2; i < corners; ++i)
        for (std::size_t corner : {std::size_t(0), i - 1, i})
            indices.push_back(std::uint16_t(base + corner));
}

void BuildSpriteMesh(const SpriteShape& shape, const glm::mat4& to_world, glm::u8vec4 color, SpriteMesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
    if (!shape.sprite) return;
    glm::vec2 min, max;
    ShapeRect(shape, min, max);
    Writer writer(shape, to_world, color, mesh);
    const Sprite& sprite = *shape.sprite;
    // A sprite without slices falls through to Simple, yet over the shape's own size, so it is
    // stretched.
    if (shape.mode == SpriteDrawMode::Sliced && sprite.sliced())
        Sliced(writer, sprite, min, max - min);
    else if (shape.mode == SpriteDrawMode::Tiled)
        Tiled(writer, sprite, min, max - min);
    else
        Simple(writer, sprite, min, max - min);
}

bool ShapeCorners(const SpriteShape& shape, const glm::mat4& to_world, std::array<glm::vec3, 4>& corners,
                  glm::vec2& texels) {
    if (!shape.sprite || (shape.mode == SpriteDrawMode::Sliced && shape.sprite->sliced())) return false;
    glm::vec2 min, max;
    ShapeRect(shape, min, max);
    if (max.x <= min.x || max.y <= min.y) return false;
    texels = shape.sprite->pixelSize;
    if (shape.mode == SpriteDrawMode::Tiled) {
        glm::ivec2 needed = TilesNeeded(*shape.sprite, max - min);
        if (needed.x < 1 || needed.y < 1 || needed.x > kMaxTilesPerSide || needed.y > kMaxTilesPerSide) return false;
        // The picture repeats, so 3 units at 100 pixels a unit count as 300 texels.
        texels = (max - min) * shape.sprite->pixelsPerUnit;
    }
    // Mirrored corners keep their index: corner 0 stays the picture's lower left, wherever a flip
    // puts it.
    glm::vec2 mirror{shape.flipX ? -1.0f : 1.0f, shape.flipY ? -1.0f : 1.0f};
    const glm::vec2 rect[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (int i = 0; i < 4; ++i)
        corners[i] = glm::vec3(to_world * glm::vec4(rect[i] * mirror, 0.0f, 1.0f));
    return true;
}

Bounds ShapeBounds(const SpriteShape& shape, const glm::mat4& to_world) {
    glm::vec2 min, max;
    ShapeRect(shape, min, max);
    glm::vec2 mirror{shape.flipX ? -1.0f : 1.0f, shape.flipY ? -1.0f : 1.0f};
    auto world = [&](glm::vec2 corner) { return glm::vec3(to_world * glm::vec4(corner * mirror, 0.0f, 1.0f)); };
    // Starts from one corner, so that nothing outside the shape is included. Under rotation any
    // corner may be the outermost, hence all four.
    Bounds bounds{world(min), world(min)};
    for (glm::vec2 corner : {glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)})
        bounds.Encapsulate(world(corner));
    return bounds;
}

}  // namespace engine
