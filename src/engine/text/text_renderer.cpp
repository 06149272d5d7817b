/*
 * Places laid-out text in the world and submits it for drawing. Both Draw and ForceMeshUpdate copy
 * the public text and style into the block first, then update it with the same box and density, so
 * edits to the public fields take effect at the next of these calls.
 */
#include "engine/text/text_renderer.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {
constexpr float kDefaultWorldFontSize = 0.5f;
}  // namespace

TextRenderer::TextRenderer() {
    style.font = Font::Default();
    style.fontSize = kDefaultWorldFontSize;
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
}

glm::vec4 TextRenderer::Box() const {
    // Lower corner, then extent, with the pivot at the local origin: size (4, 1) and pivot (0.5,
    // 0.5) give (-2, -0.5, 4, 1).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds TextRenderer::bounds() const {
    glm::vec4 box = Box();
    Bounds b;
    // Starts from one transformed corner and grows by the other three, so a rotated box is still
    // enclosed. The box counts here, not the glyphs.
    b.min = b.max = transform().TransformPoint({box.x, box.y, 0});
    b.Encapsulate(transform().TransformPoint({box.x + box.z, box.y, 0}));
    b.Encapsulate(transform().TransformPoint({box.x, box.y + box.w, 0}));
    b.Encapsulate(transform().TransformPoint({box.x + box.z, box.y + box.w, 0}));
    return b;
}

TextMesh& TextRenderer::ForceMeshUpdate() {
    block_.text = text;
    block_.style = style;
    block_.ForceMeshUpdate();
    block_.Update(Box(), pixelsPerUnit * Screen::pixelRatio());
    return block_.mesh();
}

void TextRenderer::Draw(DrawContext& context) {
    block_.text = text;
    block_.style = style;
    const TextMesh& laid = block_.Update(Box(), pixelsPerUnit * Screen::pixelRatio());
    if (laid.indices.empty()) return;
    // A copy, because the block's mesh must stay in local space to be reused by later draws.
    std::vector<Vertex> world(laid.vertices);
    const glm::mat4& to_world = transform().localToWorld();
    // The vertex colours are already premultiplied, so the tint must be too; otherwise fading the
    // renderer would lower alpha but leave the colour at full strength.
    glm::vec4 tint{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    for (Vertex& v : world) {
        v.position = glm::vec3(to_world * glm::vec4(v.position, 1));
        v.color = glm::u8vec4(glm::round(glm::vec4(v.color) * tint));
    }
    DrawItem item;
    item.texture = block_.texture();
    item.material = material;
    item.mask = maskInteraction;
    item.key.layer = sortingLayer();
    item.key.order = sortingOrder;
    item.vertices = world;
    item.indices = laid.indices;
    context.Submit(item);
}

}  // namespace engine
