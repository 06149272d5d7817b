// The frame's drawing: every enabled camera in the order of its depth draws the renderers on its layers, sorted and
// batched, and then the overlay passes draw the screen-space UI in pixels. Without a window it draws nothing, so
// logic runs the same; scripted runs open an offscreen window and draw only when they want a picture.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/frame_builder.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/window.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct SortLevel;
class GlBatcher;

struct FrameStats {
    int drawCalls = 0;
    int cameras = 0;
    // Renderers drawn (after culling) and items they submitted.
    int renderers = 0;
    int items = 0;
    int vertices = 0;
    // The drawing's set-up (finding, culling, sorting and batching, without the GL calls) in the main thread's CPU
    // time; and the GL calls themselves, in wall time.
    double prepareMs = 0;
    double submitMs = 0;
    // Pixels the frame's batches fill, when the service counts them.
    double pixels = 0;
};

class RenderService : public Service {
public:
    explicit RenderService(Engine& engine);
    ~RenderService() override;

    // What shows where no camera clears: the whole window is cleared to it first in each frame.
    Color background = Color::Black();
    // Whether each frame counts the pixels it fills into its stats (a measure for benchmarks; it costs a little).
    bool countPixels = false;
    // Whether a frame that would paint exactly what the window shows already is left undrawn (the window's own
    // loop sets it, so that a still screen rests); drewLastFrame then says whether there is a new picture to show.
    bool skipUnchanged = false;
    bool drewLastFrame() const { return drew_; }
    // Has the next frame drawn whatever it shows.
    void ForgetShown() { shown_valid_ = false; }

    // Opens the window that frames draw into (offscreen when asked). Replaces any window opened before.
    Window& Open(const WindowOptions& options);
    void Close();
    Window* window() const { return window_.get(); }

    // Screen-space passes, drawn after every camera in ascending `order`, with a pixel projection: origin at the
    // window's top left, x right, y down, z ignored. DrawContext::camera() is then the overlay's pixel camera.
    std::uint64_t AddOverlay(int order, std::function<void(DrawContext&)> pass);
    void RemoveOverlay(std::uint64_t id);
    // The camera that overlay passes draw with; it follows the screen size.
    const Camera& overlayCamera();

    // Draws one frame now without showing it (the engine's draw phase calls this); then Capture or Present.
    void DrawFrame();
    void Present();
    // Waits until the GPU has finished what was asked of it.
    void Finish();
    // The window's pixels as last drawn: straight RGBA rows from the top, Screen size.
    std::vector<std::uint8_t> Capture() const;
    void SavePng(const std::filesystem::path& path) const;

    // Draw-call count of the last drawn frame.
    int drawCalls() const { return stats_.drawCalls; }
    const FrameStats& stats() const { return stats_; }
    // Frames drawn so far; renderers drawn in the newest one count as visible.
    static std::uint64_t drawnFrames();
    // True while a frame's sprites are being gathered: nothing moves between a renderer's bounds and its drawing.
    static bool gathering();

    // The benchmark's floor: two blended full-screen pictures and 400 sprites of 64 pixels in one draw call, with
    // the GPU finished. Returns its milliseconds; the frame's picture is left in the window.
    double DrawFloor();

private:
    struct Overlay {
        std::uint64_t id;
        int order;
        std::function<void(DrawContext&)> pass;
    };

    // One camera's (or the overlays') share of the frame, gathered before any of it is drawn.
    struct Pass {
        std::unique_ptr<FrameBuilder> builder;
        glm::mat4 viewProjection{1.0f};
        bool clear = false;
        glm::vec4 clearColor{0.0f};
    };
    // What a pass last showed in the window, to tell a frame that would look the same.
    struct ShownPass {
        glm::ivec4 viewport{0};
        bool clear = false;
        glm::vec4 clearColor{0.0f};
        glm::mat4 viewProjection{1.0f};
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Batch> batches;
    };

    // Gathers a camera's (or the overlays') sprites into the pass.
    void BuildCamera(const Camera& camera, const std::vector<Renderer*>& renderers, Pass& pass);
    void BuildOverlays(Pass& pass);
    // Gathers every pass, then sorts and batches them from the last to the first, so that each leaves out what the
    // passes after it paint over.
    void BuildPasses(const std::vector<Camera*>& cameras, const std::vector<Renderer*>& renderers);
    // Lets go of every page that no pass of the coming frame draws.
    void ReleasePagesLeftBehind();
    void DrawPass(const FrameBuilder& builder, const glm::mat4& view_projection);
    // Whether the gathered frame would paint what the window shows already, and keeping it as what is shown.
    bool LooksAsShown() const;
    void KeepShown();
    // Lets the renderers that can do some of the frame's work alone do it, side by side.
    void Prepare(const std::vector<Renderer*>& renderers);
    // Finds the enabled cameras and renderers again if the hierarchy has changed since they were last found.
    void FindDrawn();

    Engine& engine_;
    std::uint64_t hook_ = 0;
    Connection scene_loaded_;
    // Set by a scene change until its first frame is drawn.
    bool release_pages_ = false;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlBatcher> batcher_;
    std::unique_ptr<FrameBuilder> builder_;
    std::unique_ptr<Scene> overlay_scene_;
    Camera* overlay_camera_ = nullptr;
    std::vector<Overlay> overlays_;
    std::uint64_t last_overlay_ = 0;
    std::vector<Renderer*> preparing_;
    // The enabled cameras in the order found and by depth, and the enabled renderers, as of one structure version.
    std::uint64_t drawn_version_ = 0;
    std::vector<Camera*> found_cameras_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    // The sorting levels of the renderer being gathered, kept to spare an allocation for each.
    std::vector<SortLevel> levels_;
    // The frame's passes (kept from frame to frame with their memory; the first passes_count_ are this frame's),
    // and the framebuffer pixels the later ones paint over.
    std::vector<Pass> passes_;
    std::size_t passes_count_ = 0;
    std::vector<glm::ivec4> covers_;
    std::vector<ShownPass> shown_;
    glm::ivec2 shown_screen_{0};
    glm::vec4 shown_background_{0.0f};
    std::uint64_t shown_textures_ = 0;
    bool shown_valid_ = false;
    bool drew_ = false;
    FrameStats stats_;
    std::shared_ptr<Texture> floor_backdrop_;
    std::shared_ptr<Texture> floor_sprite_;
};

}  // namespace engine
