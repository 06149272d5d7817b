// What a renderer hands to the frame: triangles with a texture, a material and a place in the sort. The frame sorts
// everything that one camera sees and batches neighbours that share texture, material and mask state.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/unshared.hpp"
#include "engine/render/color.hpp"
#include "engine/render/sprite.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class SortingGroup;

class Camera;

struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    // Premultiplied by the time it reaches the batcher.
    glm::u8vec4 color;
};

enum class MaterialKind : std::uint8_t { Normal, Additive, Greyscale, Outline };

struct Material {
    MaterialKind kind = MaterialKind::Normal;
    Color outlineColor = Color::Black();
    // In texture pixels.
    float outlineWidth = 0;
    bool operator==(const Material&) const = default;
};

enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

// Sorting layers, lowest first. Names are set by the game; "Default" comes first unless the list places it.
struct SortingLayers {
    static int IndexOf(std::string_view name);
    static void Define(std::initializer_list<std::string_view> names);
};

struct SortKey {
    int layer = 0;
    int order = 0;
    // Distance from the camera, filled in by the frame; farther draws first.
    float depth = 0;
};

// The stretch of the sort that a sprite mask acts on, both ends included.
struct MaskRange {
    bool everything = true;
    int backLayer = 0;
    int backOrder = 0;
    int frontLayer = 0;
    int frontOrder = 0;
};

// One piece of geometry for the frame. Vertices are in world space (or canvas space for screen canvases).
struct DrawItem {
    const Texture* texture = nullptr;
    Material material;
    MaskInteraction mask = MaskInteraction::None;
    // Items that write the mask instead of colour (sprite masks); texels under `maskAlphaCutoff` are left out.
    bool writesMask = false;
    float maskAlphaCutoff = 0.2f;
    MaskRange maskRange;
    SortKey key;
    std::span<const Vertex> vertices;
    std::span<const std::uint16_t> indices;
    // Set when the item paints every pixel of this parallelogram (world space, corners in order round its edge) with
    // opaque texels, so that the frame may leave out what it hides; with the texels across its first and second edge.
    bool opaque = false;
    std::array<glm::vec3, 4> opaqueCorners{};
    glm::vec2 opaqueTexels{0.0f};
};

// Passed to renderers while a camera draws.
class DrawContext {
public:
    virtual ~DrawContext() = default;
    virtual const Camera& camera() const = 0;
    // True while an overlay pass draws in screen pixels.
    virtual bool overlay() const { return false; }
    // Copies the geometry; the spans need only live for the call.
    virtual void Submit(const DrawItem& item) = 0;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool Contains(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    void Encapsulate(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// The base of everything that draws: sprites, text, skeletons, particles, lines. Sort fields are public state.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Material material;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Color color = Color::White();

    int sortingLayer() const { return SortingLayers::IndexOf(sortingLayerName); }
    // World-space bounds, valid as soon as the renderer is set up (no frame needs to pass).
    virtual Bounds bounds() const = 0;
    virtual void Draw(DrawContext& context) = 0;
    // Work of a drawn frame that a renderer can do before the cameras gather, beside other renderers' on other
    // threads. ReadyToPrepare runs first, on the main thread, and says whether there is any; Prepare may then touch
    // nothing but the renderer itself.
    virtual bool ReadyToPrepare() { return false; }
    virtual void Prepare() {}
    // True if some camera drew this renderer in the last drawn frame.
    bool isVisible() const;

private:
    friend class RenderService;
    // The enabled sorting groups around it, outermost first; looked up again only once the hierarchy has changed.
    const std::vector<const SortingGroup*>& sortingGroups() const;

    // The groups as found for one version of the hierarchy.
    struct KeptGroups {
        std::uint64_t version = 0;
        std::vector<const SortingGroup*> groups;
    };
    std::uint64_t visible_frame_ = 0;
    mutable Unshared<KeptGroups> groups_;
};

}  // namespace engine
