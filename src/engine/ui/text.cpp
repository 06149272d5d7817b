/*
 * Lays text out through a TextBlock and copies the result into the canvas mesh. The block keeps
 * its own mesh, and the element's colour is applied to the copy alone, so tints don't build up
 * from one Populate to the next.
 */
#include "engine/ui/text.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

Text::Text() {
    style.font = Font::Default();
    raycastTarget = false;
}

void Text::Populate(UiMesh& mesh, const Rect& rect, float pixels_per_unit) {
    block_.text = text;
    block_.style = style;
    const TextMesh& laid = block_.Update({rect.x, rect.y, rect.width, rect.height}, pixels_per_unit);
    // Laid-out indices count from 0, so they are shifted past what the mesh already holds: after 4
    // vertices, index 0 becomes 4.
    std::size_t base = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), laid.vertices.begin(), laid.vertices.end());
    for (std::uint16_t index : laid.indices)
        mesh.indices.push_back(std::uint16_t(base + index));
    if (color != Color::White()) TintVertices(std::span(mesh.vertices).subspan(base), color);
}

const Texture* Text::texture() const {
    return style.font ? style.font->atlasTexture() : WhiteTexture();
}

glm::vec2 Text::preferredSize() const {
    float width = rectTransform().rect().width;
    glm::vec2 free = PreferredTextSize(text, style, 0);
    glm::vec2 wrapped = PreferredTextSize(text, style, width);
    // With no width yet there is nothing to wrap to, so the unwrapped height is used.
    return {free.x, width > 0 ? wrapped.y : free.y};
}

TextMesh& Text::ForceMeshUpdate() {
    Canvas* owner = canvas();
    // The canvas goes first, so that the rectangle and scale factor read below are current.
    if (owner) owner->Rebuild();
    float density = owner && owner->renderMode == CanvasMode::ScreenSpaceOverlay ? owner->scaleFactor() : 1.0f;
    block_.text = text;
    block_.style = style;
    Rect rect = rectTransform().rect();
    block_.ForceMeshUpdate();
    block_.Update({rect.x, rect.y, rect.width, rect.height}, density);
    return block_.mesh();
}

void TintVertices(std::span<Vertex> vertices, const Color& tint) {
    // The vertex colours are premultiplied, so alpha scales red, green and blue as well: white at
    // half alpha turns 255 into 128 in each channel.
    glm::vec4 factor{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    for (Vertex& v : vertices)
        v.color = glm::u8vec4(glm::round(glm::clamp(glm::vec4(v.color) * factor, 0.0f, 255.0f)));
}

}  // namespace engine
