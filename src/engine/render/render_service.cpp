/*
 * Gathers, batches and draws each frame, and reads the picture back on request. The engine's draw
 * phase calls DrawFrame, which refreshes the lists of cameras and renderers, lets ready renderers
 * prepare, fills one pass per camera and a last one for the overlays, and then sends the passes to
 * the batcher from first to last. Drawing waits until the whole frame is gathered, because passes
 * are batched from last to first to leave out hidden pictures, and because the frame may be
 * compared with the one shown before. The frame counter belongs to the process, not to one
 * service, and stamps the renderers found in view.
 */
#include "engine/render/render_service.hpp"

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_builder.hpp"
#include "engine/render/gl_batcher.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/sorting_group.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

namespace engine {
namespace {
constexpr float kOverlayClip = 10000.0f;
constexpr int kChannels = 4;
std::uint64_t g_drawn_frames = 0;
bool g_gathering = false;

// Marks the gathering of a camera's or the overlays' sprites, for renderers that keep work between their bounds
// and their drawing.
struct Gathering {
    Gathering() { g_gathering = true; }
    ~Gathering() { g_gathering = false; }
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The start must be a reading of Time::threadCpuMs() taken on the same thread; time spent waiting
// is not counted.
double CpuMillisecondsSince(double start) {
    return Time::threadCpuMs() - start;
}

// True unless the box lies wholly outside one plane of the view.
bool InView(const Bounds& bounds, const glm::mat4& view_projection) {
    std::array<glm::vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, so it takes max x, min y and max z.
        glm::vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                         i & 4 ? bounds.max.z : bounds.min.z};
        corners[i] = view_projection * glm::vec4(corner, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        bool all_below = true;
        bool all_above = true;
        for (const glm::vec4& c : corners) {
            // Compared with w instead of divided by it, so a corner level with the eye causes no
            // division by zero. The test is strict, so a box that just touches a plane stays in
            // view. A box outside the view but not wholly beyond a single plane also passes, which
            // costs drawing but loses nothing.
            all_below = all_below && c[axis] < -c.w;
            all_above = all_above && c[axis] > c.w;
        }
        if (all_below || all_above) return false;
    }
    return true;
}

float ViewDepth(const glm::mat4& view, glm::vec3 world) {
    return (view * glm::vec4(world, 1.0f)).z;
}

// Half-transparent red (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
glm::vec4 Premultiplied(const Color& c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Textures are compared by address only; a change to a picture's content is caught by
// Texture::changes() in LooksAsShown.
bool SameBatch(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.material == b.material && a.mask == b.mask && a.stencil == b.stencil &&
           a.alphaCutoff == b.alphaCutoff && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
           a.scissor == b.scissor;
}
}  // namespace

bool Renderer::isVisible() const {
    // The counter starts at 0, so without the first test a stamp of 0 would count as visible
    // before any frame was drawn.
    return visible_frame_ != 0 && visible_frame_ == g_drawn_frames;
}

RenderService::RenderService(Engine& engine) : engine_(engine), builder_(std::make_unique<FrameBuilder>()) {
    hook_ = engine_.AddHook(Phase::Draw, [this] { DrawFrame(); });
    // Pictures the new scene does not draw (the old scene's rooms and panels) are let go at its first picture, so
    // memory holds what is on screen rather than everything seen since launch.
    scene_loaded_ = engine_.sceneLoaded.Connect([this](Scene&) { release_pages_ = true; });
}

RenderService::~RenderService() {
    // Both callbacks hold this service's address, so they are cut off before anything they use is
    // torn down.
    engine_.sceneLoaded.Disconnect(scene_loaded_);
    engine_.RemoveHook(hook_);
    Close();
}

Window& RenderService::Open(const WindowOptions& options) {
    Close();
    window_ = std::make_unique<Window>(options);
    batcher_ = std::make_unique<GlBatcher>();
    return *window_;
}

void RenderService::Close() {
    // The reverse of the order in Open: the batcher goes while the window it was made after still
    // exists.
    batcher_.reset();
    window_.reset();
}

std::uint64_t RenderService::drawnFrames() {
    return g_drawn_frames;
}

bool RenderService::gathering() {
    return g_gathering;
}

std::uint64_t RenderService::AddOverlay(int order, std::function<void(DrawContext&)> pass) {
    // Ids start at 1, so 0 never names an overlay. The stable sort keeps overlays of equal order
    // in the sequence they were added, so the later one paints on top.
    overlays_.push_back({++last_overlay_, order, std::move(pass)});
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return last_overlay_;
}

void RenderService::RemoveOverlay(std::uint64_t id) {
    std::erase_if(overlays_, [id](const Overlay& overlay) { return overlay.id == id; });
}

const Camera& RenderService::overlayCamera() {
    if (!overlay_camera_) {
        overlay_scene_ = std::make_unique<Scene>("Overlay", -1);
        Object& holder = overlay_scene_->Create("Overlay Camera");
        overlay_camera_ = &holder.AddComponent<Camera>();
        overlay_camera_->orthographic = true;
        overlay_camera_->nearClip = -kOverlayClip;
        overlay_camera_->farClip = kOverlayClip;
        // Turned over so that y grows downwards, as screen pixels do.
        holder.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0)));
    }
    // The size is read again on each call, so call this each frame rather than keep the result's
    // projection. At 1920 by 1080 the half height is 540 and the centre (960, 540), which puts
    // pixel (0, 0) at the top left corner.
    float w = float(Screen::width());
    float h = float(Screen::height());
    overlay_camera_->orthographicSize = h * 0.5f;
    overlay_camera_->transform().SetLocalPosition({w * 0.5f, h * 0.5f, 0.0f});
    return *overlay_camera_;
}

void RenderService::DrawPass(const FrameBuilder& builder, const glm::mat4& view_projection) {
    auto start = Clock::now();
    // The stats are added to, not set, so a frame sums its passes; the caller must have reset them
    // first.
    stats_.drawCalls += batcher_->Draw(builder, view_projection);
    stats_.submitMs += MillisecondsSince(start);
    stats_.items += int(builder.itemCount());
    stats_.vertices += int(builder.vertices().size());
    if (countPixels) stats_.pixels += builder.PixelsDrawn();
}

void RenderService::BuildCamera(const Camera& camera, const std::vector<Renderer*>& renderers, Pass& pass) {
    Gathering gathering;
    glm::mat4 view = camera.view();
    glm::mat4 view_projection = camera.viewProjection();
    FrameBuilder& builder = *pass.builder;
    builder.Begin(camera, false);
    for (Renderer* renderer : renderers) {
        if (!camera.SeesLayer(renderer->object().layer())) continue;
        engine_.Guard(renderer->id(), [&] {
            if (!InView(renderer->bounds(), view_projection)) return;
            // Stamped with the current frame once the box passes the view test, before Draw runs;
            // isVisible compares this stamp with the counter. One camera seeing the renderer is
            // enough.
            renderer->visible_frame_ = g_drawn_frames;
            ++stats_.renderers;
            levels_.clear();
            // The groups come outermost first, so the levels compare from the outer group inwards.
            // The list is shared scratch space, which is why renderers are gathered one at a time
            // here.
            for (const SortingGroup* group : renderer->sortingGroups())
                levels_.push_back({group->sortingLayer(), group->sortingOrder,
                                   ViewDepth(view, group->transform().position()), group->id().index});
            builder.SetSource(levels_, ViewDepth(view, renderer->transform().position()));
            renderer->Draw(builder);
        });
    }
    pass.viewProjection = view_projection;
    pass.clear = camera.clearColorBuffer;
    pass.clearColor = Premultiplied(camera.clearColor);
}

void RenderService::BuildOverlays(Pass& pass) {
    const Camera& camera = overlayCamera();
    Gathering gathering;
    FrameBuilder& builder = *pass.builder;
    builder.Begin(camera, true);
    builder.SetSource({}, 0.0f);
    // Copied, so that a pass may add or remove overlays.
    std::vector<Overlay> overlays = overlays_;
    for (Overlay& overlay : overlays)
        engine_.Guard(Id{}, [&] { overlay.pass(builder); });
    pass.viewProjection = camera.viewProjection();
    pass.clear = false;
    pass.clearColor = glm::vec4(0.0f);
}

void RenderService::BuildPasses(const std::vector<Camera*>& cameras, const std::vector<Renderer*>& renderers) {
    std::size_t count = cameras.size() + (overlays_.empty() ? 0 : 1);
    // The list only grows, so builders keep their memory when there are fewer passes. Entries from
    // passes_count_ on are left over from earlier frames and must not be read. Two cameras with
    // overlays present make a count of 3.
    while (passes_.size() < count)
        passes_.push_back({std::make_unique<FrameBuilder>()});
    passes_count_ = count;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        BuildCamera(*cameras[i], renderers, passes_[i]);
    if (!overlays_.empty()) BuildOverlays(passes_[cameras.size()]);
    // The later passes paint over the earlier ones: a camera that clears its viewport hides all of it, and opaque
    // pictures (the interface's too) hide what lies beneath them, whatever pass drew it.
    covers_.clear();
    // Testing before decrementing lets an unsigned index run from count - 1 down to 0 without
    // wrapping.
    for (std::size_t i = count; i-- > 0;) {
        Pass& pass = passes_[i];
        // A pass is finished against the covers of later passes only. Its own covers and its clear
        // rectangle are added afterwards, since its clear happens before its sprites and must not
        // hide them.
        pass.builder->Finish(covers_);
        pass.builder->AddCovers(covers_);
        if (pass.clear) {
            // The viewport is x, y, width, height, while covers are two corners: {100, 50, 640,
            // 360} becomes {100, 50, 740, 410}.
            glm::ivec4 v = pass.builder->viewport();
            covers_.push_back({v.x, v.y, v.x + v.z, v.y + v.w});
        }
    }
}

void RenderService::ReleasePagesLeftBehind() {
    // Needs the finished batches, so it runs after BuildPasses; pictures hidden by later passes
    // and left out of the batches are not kept.
    std::vector<const Texture*> kept;
    for (std::size_t i = 0; i < passes_count_; ++i)
        for (const Batch& batch : passes_[i].builder->batches())
            kept.push_back(batch.texture);
    Texture::ReleasePagesExcept(kept);
}

bool RenderService::LooksAsShown() const {
    if (!shown_valid_ || shown_.size() != passes_count_ ||
        shown_screen_ != glm::ivec2(Screen::width(), Screen::height()) ||
        shown_background_ != Premultiplied(background) || shown_textures_ != Texture::changes())
        return false;
    // Five floats and four colour bytes make 24 bytes with no padding, whose undefined content
    // could make equal vertices differ.
    static_assert(sizeof(Vertex) == sizeof(float) * 5 + sizeof(glm::u8vec4), "vertices compare as bytes");
    for (std::size_t i = 0; i < passes_count_; ++i) {
        const Pass& pass = passes_[i];
        const ShownPass& shown = shown_[i];
        const FrameBuilder& builder = *pass.builder;
        const std::vector<Vertex>& vertices = builder.vertices();
        // The vertex counts are compared before the bytes, so memcmp stays within both arrays, and
        // empty arrays skip it because their data may be null. A byte difference that looks the
        // same, such as 0 against -0, merely causes a redraw.
        bool same = shown.viewport == builder.viewport() && shown.clear == pass.clear &&
                    shown.clearColor == pass.clearColor && shown.viewProjection == pass.viewProjection &&
                    shown.indices == builder.indices() && shown.vertices.size() == vertices.size() &&
                    (vertices.empty() ||
                     std::memcmp(shown.vertices.data(), vertices.data(), vertices.size() * sizeof(Vertex)) == 0) &&
                    std::equal(shown.batches.begin(), shown.batches.end(), builder.batches().begin(),
                               builder.batches().end(), SameBatch);
        if (!same) return false;
    }
    return true;
}

void RenderService::KeepShown() {
    shown_.resize(passes_count_);
    for (std::size_t i = 0; i < passes_count_; ++i) {
        const Pass& pass = passes_[i];
        const FrameBuilder& builder = *pass.builder;
        // Full copies, because the builders are filled anew in the next frame.
        shown_[i] = {builder.viewport(), pass.clear,        pass.clearColor,  pass.viewProjection,
                     builder.vertices(), builder.indices(), builder.batches()};
    }
    shown_screen_ = {Screen::width(), Screen::height()};
    shown_background_ = Premultiplied(background);
    shown_textures_ = Texture::changes();
    shown_valid_ = true;
}

void RenderService::Prepare(const std::vector<Renderer*>& renderers) {
    preparing_.clear();
    for (Renderer* renderer : renderers) {
        // Stays false unless ReadyToPrepare returns true, so a check that does not complete leaves
        // its renderer out.
        bool ready = false;
        engine_.Guard(renderer->id(), [&] { ready = renderer->ReadyToPrepare(); });
        if (ready) preparing_.push_back(renderer);
    }
    // The checks above run one after another; the Prepare calls may overlap, so they must not rely
    // on each other's order or change shared state unguarded.
    engine_.GuardSideBySide(
        preparing_.size(), [this](std::size_t i) { return preparing_[i]->id(); },
        [this](std::size_t i) { preparing_[i]->Prepare(); });
}

void RenderService::FindDrawn() {
    // Components coming or going and switching on or off all move the structure version.
    if (drawn_version_ == StructureVersion()) return;
    found_cameras_.clear();
    for (Camera* camera : engine_.FindAll<Camera>())
        if (camera->enabled()) found_cameras_.push_back(camera);
    renderers_.clear();
    for (Renderer* renderer : engine_.FindAll<Renderer>())
        if (renderer->enabled()) renderers_.push_back(renderer);
    drawn_version_ = StructureVersion();
}

void RenderService::DrawFrame() {
    // Without a window the frame counter stands still too, and the last stats remain.
    if (!window_) return;
    // Moved before gathering, because BuildCamera stamps renderers with it. It also moves for a
    // frame later left undrawn, so visibility stays current on a still screen.
    ++g_drawn_frames;
    stats_ = {};
    drew_ = false;
    double start = Time::threadCpuMs();
    FindDrawn();
    // A camera's depth is its own setting, free to change in any frame.
    cameras_ = found_cameras_;
    // Cameras of equal depth keep the order they were found in, so their layering does not flicker
    // between frames.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Prepare(renderers_);
    BuildPasses(cameras_, renderers_);
    if (release_pages_) {
        // The new scene's first picture: what the old scene drew and this one does not goes before this one's
        // pages are read, so the two scenes' pictures are never in memory together.
        release_pages_ = false;
        ReleasePagesLeftBehind();
    }
    bool unchanged = skipUnchanged && LooksAsShown();
    if (skipUnchanged && !unchanged) KeepShown();
    stats_.prepareMs += CpuMillisecondsSince(start);
    // Leaves the window as it is: the stats then show gathered renderers and set-up time, but no
    // cameras or draw calls.
    if (unchanged) return;
    drew_ = true;
    // Clears the whole window before any camera, as cameras may cover only part of it or not clear
    // at all.
    batcher_->BeginPass({0, 0, Screen::width(), Screen::height()}, true, Premultiplied(background));
    for (std::size_t i = 0; i < passes_count_; ++i) {
        const Pass& pass = passes_[i];
        batcher_->BeginPass(pass.builder->viewport(), pass.clear, pass.clearColor);
        DrawPass(*pass.builder, pass.viewProjection);
    }
    stats_.cameras = int(cameras_.size());
}

void RenderService::Present() {
    if (window_) window_->Present();
}

void RenderService::Finish() {
    if (window_) glFinish();
}

std::vector<std::uint8_t> RenderService::Capture() const {
    if (!window_) throw std::logic_error("nothing to capture without a window");
    int width = Screen::width();
    int height = Screen::height();
    std::size_t row = std::size_t(width) * kChannels;
    std::vector<std::uint8_t> flipped(row * height);
    // Asks for rows without padding, matching the row size used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    std::vector<std::uint8_t> pixels(flipped.size());
    // GL returns the bottom row first, so the rows are turned over: at a height of 1080, output
    // row 0 comes from row 1079.
    for (int y = 0; y < height; ++y)
        std::copy_n(flipped.begin() + std::ptrdiff_t(row) * (height - 1 - y), row,
                    pixels.begin() + std::ptrdiff_t(row) * y);
    // The frame holds premultiplied colour; pictures are stored straight.
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        unsigned alpha = pixels[i + 3];
        // Alpha 0 would divide by zero, and at 255 straight and premultiplied colour are the same.
        if (alpha == 0 || alpha == 255) continue;
        // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // A channel above its alpha would pass 255 and wrap in a byte, so it is capped.
        for (std::size_t c = 0; c < 3; ++c)
            pixels[i + c] = std::uint8_t(std::min(255u, (pixels[i + c] * 255u + alpha / 2) / alpha));
    }
    return pixels;
}

void RenderService::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> pixels = Capture();
    // The size is read again here and must still be the one Capture used, or the rows would not
    // match the pixels.
    WritePng(path, Screen::width(), Screen::height(), pixels);
}

}  // namespace engine
