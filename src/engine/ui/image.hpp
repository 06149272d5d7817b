// A picture on a canvas: a sprite (or plain colour) drawn whole, as a nine-slice that keeps its corners, or filled
// part-way along a line or round a clock face (timers, progress bars).
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: any of the four.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Sliced images: draw the middle piece too.
    bool fillCenter = true;
    // Simple and filled images keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    // Sliced borders are divided by this: 2 makes the corners half as big.
    float pixelsPerUnitMultiplier = 1;

    void Populate(UiMesh& mesh, const Rect& rect, float pixels_per_unit) override;
    const Texture* texture() const override;
    glm::vec2 preferredSize() const override;
    // Makes the rectangle the sprite's own size.
    void SetNativeSize();

    // Canvas units per sprite pixel at the sprite's own density.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

private:
    void PopulateSliced(UiMesh& mesh, const Rect& rect, glm::u8vec4 tint) const;
    void PopulateFilled(UiMesh& mesh, const Rect& rect, glm::u8vec4 tint) const;
    glm::vec2 Uv(glm::vec2 t) const;
};

}  // namespace engine
