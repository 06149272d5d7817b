// Textures and the sprites cut from them. A texture lives on the GPU when there is one and is only measured
// otherwise, so logic and tests run the same without a display. Atlases are premultiplied and mipmapped.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    // The GL name, or 0 when nothing is drawn.
    std::uint32_t glName() const { return gl_name_; }

protected:
    int width_;
    int height_;
    std::uint32_t gl_name_ = 0;
};

// A picture in an atlas. Sizes are in world units (pixels / pixelsPerUnit); the pivot is 0..1 from the bottom left.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec2 pixelSize{0.0f};
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in pixels: left, bottom, right, top. All zero means the sprite does not slice.
    glm::vec4 border{0.0f};
    // The picture's opaque outline, in the sprite's own pixel space, for pointer picking and masks; may be empty.
    std::vector<glm::vec2> outline;

    glm::vec2 size() const { return pixelSize / pixelsPerUnit; }
    bool sliced() const { return border != glm::vec4(0.0f); }
};

}  // namespace engine
