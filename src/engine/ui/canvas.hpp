// The root of a UI: lays out its elements, draws its graphics in hierarchy order and answers what lies under a
// screen point. A screen canvas is drawn over every camera and scales with the window from a reference resolution;
// a world canvas stands in the scene like any renderer.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/render/drawing.hpp"
#include "engine/ui/rect_transform.hpp"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

class Camera;
class Graphic;

enum class CanvasMode : std::uint8_t { ScreenSpaceOverlay, WorldSpace };

struct CanvasScaler {
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    // 0 follows the width, 1 the height; between, a blend of the two.
    float matchWidthOrHeight = 1.0f;
};

class Canvas : public Renderer {
public:
    CanvasMode renderMode = CanvasMode::ScreenSpaceOverlay;
    CanvasScaler scaler;
    // World canvases: their size in canvas units (centred on the object) and the camera that looks at them for
    // pointer picking; null means the main camera.
    glm::vec2 worldSize{400.0f, 300.0f};
    const Camera* worldCamera = nullptr;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's own rectangle in canvas space: from the origin for screen canvases, centred for world ones.
    Rect rootRect() const;
    bool ScreenToCanvas(glm::vec2 screen, glm::vec2& canvas_point) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas_point) const;

    // What the canvas shows this frame, in drawing order.
    struct Entry {
        Graphic* graphic;
        glm::mat4 matrix;
        std::optional<Rect> clip;
        float alpha;
        bool blocksRaycasts;
    };
    // Lays out every element and lists the graphics as they would be drawn now.
    const std::vector<Entry>& Rebuild();

    Bounds bounds() const override;
    void Draw(DrawContext& context) override;
    // Draws a screen canvas into an overlay pass; `order` counts up across canvases.
    void DrawOverlay(DrawContext& context, int& order);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOut(Transform& node, const Rect& parent);
    void Gather(Transform& node, float alpha, bool blocks, std::optional<Rect> clip, const glm::mat4& matrix);
    template <class Emit>
    void Build(Emit emit);

    std::vector<Entry> entries_;
};

// Keeps the list of canvases and draws the screen ones in one overlay pass, lowest sortingOrder first.
class CanvasService : public Service {
public:
    explicit CanvasService(Engine& engine);
    ~CanvasService() override;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // The screen canvases, lowest sortingOrder first (and in the order they came when equal).
    std::vector<Canvas*> screenCanvases() const;
    const Texture* whiteTexture();

    static constexpr int kOverlayOrder = 0;

private:
    void Attach();

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::uint64_t overlay_ = 0;
    std::uint64_t hook_ = 0;
    std::uint64_t layout_hook_ = 0;
    std::shared_ptr<Texture> white_;
};

}  // namespace engine
