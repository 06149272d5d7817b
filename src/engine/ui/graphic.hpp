// The base of everything a canvas draws (images, texts). A graphic fills a small mesh in its own rectangle; the canvas
// places it, applies group alpha and masks, and hands it to the frame in hierarchy order.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/color.hpp"
#include "engine/render/drawing.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/rect_transform.hpp"

#include <vector>

namespace engine {

struct UiMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void Clear();
    // Corners bottom left, top left, top right, bottom right, with their texture points.
    void AddQuad(glm::vec2 low, glm::vec2 high, glm::vec2 uv_low, glm::vec2 uv_high, glm::u8vec4 color);
    // A fan around the first point.
    void AddFan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, glm::u8vec4 color);
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // Takes pointer hits; decorations turn this off so that touches reach what lies below.
    bool raycastTarget = true;
    Material material;
    // Draws no colour but a shape: where its opaque texels fall, graphics of screen canvases that interact with
    // masks show only inside or only outside it (the hole of a wipe). Give it no raycast target.
    bool writesMask = false;
    // How this graphic meets such mask shapes and the scene's sprite masks.
    MaskInteraction maskInteraction = MaskInteraction::None;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // Fills `mesh` in the element's own space; `pixels_per_unit` is how many screen pixels a canvas unit covers.
    virtual void Populate(UiMesh& mesh, const Rect& rect, float pixels_per_unit) = 0;
    // The picture the mesh samples; a plain white one unless the graphic says otherwise.
    virtual const Texture* texture() const;
    // The size the element would like to have when a layout or a fitter asks; negative when it has no wish.
    virtual glm::vec2 preferredSize() const { return glm::vec2(-1.0f); }

    static const Texture* WhiteTexture();
};

}  // namespace engine
