// Draws one sprite on its object: as it is, as a nine-slice panel of a given size, or tiled across that size; tinted,
// flipped, with the renderer's material, and optionally only inside or outside sprite masks.
#pragma once

#include "engine/core/unshared.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/sprite_mesh.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World units, for sliced and tiled drawing.
    glm::vec2 size{1.0f};

    SpriteShape shape() const { return {sprite, drawMode, size, flipX, flipY}; }
    Bounds bounds() const override;
    void Draw(DrawContext& context) override;

private:
    // What the mesh and the bounds were last made from: most sprites stand still, and their mesh is kept until
    // they move or change.
    struct Made {
        std::uint64_t version = ~std::uint64_t(0);
        SpriteShape shape;
        glm::u8vec4 tint{0};
        bool operator==(const Made&) const = default;
    };
    SpriteMesh mesh_;
    Unshared<Made> mesh_made_;
    mutable Unshared<Made> bounds_made_;
    mutable Bounds bounds_;
};

// Where it covers (its sprite's opaque texels), renderers that interact with masks show inside or outside it. A
// mask acts on every renderer, or with `customRange` only on those sorted from its back to its front, both included.
class SpriteMask : public Renderer {
public:
    const Sprite* sprite = nullptr;
    // Texels with less alpha do not belong to the mask.
    float alphaCutoff = 0.2f;
    bool customRange = false;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;

    Bounds bounds() const override;
    void Draw(DrawContext& context) override;

private:
    SpriteMesh mesh_;
};

}  // namespace engine
