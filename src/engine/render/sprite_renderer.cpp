/*
 * Turns sprite renderers and masks into draw items for the context. SpriteRenderer compares the
 * transform's version, the shape and the tint with those it last built from, and rebuilds its mesh
 * or bounds only when they differ; SpriteMask rebuilds on every draw. Both fill their item through
 * ItemOf, and submit nothing without a sprite and its texture.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/object.hpp"

namespace engine {
namespace {
DrawItem ItemOf(const Renderer& renderer, const SpriteMesh& mesh, const Sprite& sprite) {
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
}  // namespace

Bounds SpriteRenderer::bounds() const {
    const glm::mat4& to_world = transform().localToWorld();
    // The tint stays at its default, so recolouring does not remake the bounds.
    Made now{transform().version(), shape(), {}};
    if (now != bounds_made_) {
        bounds_ = ShapeBounds(now.shape, to_world);
        bounds_made_ = now;
    }
    return bounds_;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !sprite->texture) return;
    const glm::mat4& to_world = transform().localToWorld();
    glm::u8vec4 tint = PremultipliedBytes(color);
    Made now{transform().version(), shape(), tint};
    // The sprite is compared by address, not by contents.
    if (now != mesh_made_) {
        BuildSpriteMesh(now.shape, to_world, tint, mesh_);
        mesh_made_ = now;
    }
    DrawItem item = ItemOf(*this, mesh_, *sprite);
    // Normal and greyscale pictures keep their texels' alpha; a mask may leave parts of the shape undrawn.
    constexpr std::uint8_t kSolid = 255;
    bool keepsAlpha = material.kind == MaterialKind::Normal || material.kind == MaterialKind::Greyscale;
    // ShapeCorners has the last word: it returns false for nine-slices and for tiled areas over
    // the limit.
    if (sprite->opaque && tint.a == kSolid && keepsAlpha && maskInteraction == MaskInteraction::None)
        item.opaque = ShapeCorners(shape(), to_world, item.opaqueCorners, item.opaqueTexels);
    context.Submit(item);
}

Bounds SpriteMask::bounds() const {
    // With only the sprite given, the shape is simple and unflipped, as in Draw.
    return ShapeBounds({sprite}, transform().localToWorld());
}

void SpriteMask::Draw(DrawContext& context) {
    if (!sprite || !sprite->texture) return;
    BuildSpriteMesh({sprite}, transform().localToWorld(), PremultipliedBytes(Color::White()), mesh_);
    DrawItem item = ItemOf(*this, mesh_, *sprite);
    // Replaces the material and mask interaction that ItemOf took from the renderer.
    item.material = Material{};
    item.mask = MaskInteraction::None;
    item.writesMask = true;
    item.maskAlphaCutoff = alphaCutoff;
    item.maskRange.everything = !customRange;
    item.maskRange.backLayer = SortingLayers::IndexOf(backSortingLayerName);
    item.maskRange.backOrder = backSortingOrder;
    item.maskRange.frontLayer = SortingLayers::IndexOf(frontSortingLayerName);
    item.maskRange.frontOrder = frontSortingOrder;
    context.Submit(item);
}

}  // namespace engine
