// Text standing in the world (a price over a shop item, a floating "+5"): the shared text layout in a box around the
// object, in world units, drawn like any other renderer.
#pragma once

#include "engine/render/drawing.hpp"
#include "engine/text/text_layout.hpp"

namespace engine {

class TextRenderer : public Renderer {
public:
    TextRenderer();

    std::string text;
    // fontSize, outlineWidth and the box are in world units.
    TextStyle style;
    glm::vec2 size{4.0f, 1.0f};
    glm::vec2 pivot{0.5f};
    // Screen pixels per world unit at which glyphs are rasterised.
    float pixelsPerUnit = 100.0f;

    Bounds bounds() const override;
    void Draw(DrawContext& context) override;
    TextMesh& ForceMeshUpdate();
    TextMesh& mesh() { return block_.mesh(); }

private:
    glm::vec4 Box() const;
    TextBlock block_;
};

}  // namespace engine
