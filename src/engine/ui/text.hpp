// Text on a canvas: the shared text layout in the element's rectangle, rasterised at the canvas's pixel density. Game
// code may edit the laid-out mesh (per-glyph effects) after ForceMeshUpdate; the edits last until the text changes.
#pragma once

#include "engine/text/text_layout.hpp"
#include "engine/ui/graphic.hpp"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    Text();

    std::string text;
    TextStyle style;

    void Populate(UiMesh& mesh, const Rect& rect, float pixels_per_unit) override;
    const Texture* texture() const override;
    // As wide as the text wants unwrapped; as high as it needs wrapped at the present width.
    glm::vec2 preferredSize() const override;

    // Lays the text out now (with the canvas's present layout) so that its mesh can be read or edited.
    TextMesh& ForceMeshUpdate();
    TextMesh& mesh() { return block_.mesh(); }

private:
    TextBlock block_;
};

// Multiplies premultiplied vertex colours by a straight tint.
void TintVertices(std::span<Vertex> vertices, const Color& tint);

}  // namespace engine
