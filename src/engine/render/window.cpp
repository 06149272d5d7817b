/*
 * Opens the window with its GL context, or a hidden one drawing into a framebuffer, and tells
 * Screen the size to draw at. The constructor goes in a fixed order: video driver, GL attributes,
 * window, context, framebuffer, swap interval, screen size; the destructor undoes the GL and SDL
 * parts in reverse. Offscreen, the size comes from the framebuffer and the SDL window's own size
 * is ignored, which is why sizes are asked for through drawableSize.
 */
#include "engine/render/window.hpp"

#include "engine/render/sprite.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_context.hpp"

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace engine {
namespace {
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kStencilBits = 8;
constexpr int kColorBits = 8;

// The system's video and GL libraries keep allocations for the life of the process, some in modules they unload
// before exit; the leak checker of sanitizer builds is told not to count them.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#endif
};

// Paths of the shared objects in the process right now. The main program is listed with an empty
// name and is skipped; the callback returns 0 because any other value would stop the walk.
std::set<std::string> LoadedLibraries() {
    std::set<std::string> paths;
    auto add = [](dl_phdr_info* info, std::size_t, void* found) {
        if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(add, &paths);
    return paths;
}

// The GL driver and its helpers keep caches made once per process. Closing the last window would unload them and
// orphan those caches (a leak, and work done again), so what opening a window loaded stays loaded for the process.
void KeepLoaded(const std::set<std::string>& before) {
    // RTLD_NOLOAD loads nothing new: it takes one more reference on a library already present. The
    // handle is dropped without a dlclose, so the count cannot fall back to zero when SDL lets go
    // of its own reference.
    for (const std::string& path : LoadedLibraries())
        if (!before.contains(path)) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

// A variable that is set but empty counts as not set.
bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL keeps only its latest error, so this is called before any cleanup that could replace the
// message.
std::string Reason(const std::string& what) {
    return what + ": " + SDL_GetError();
}
}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Offscreen, frames go to a framebuffer of our own, which can take any size.
    GLuint framebuffer = 0;
    GLuint color = 0;
    // Holds depth and stencil together in one packed buffer, despite its name.
    GLuint stencil = 0;
    // Size of the framebuffer in pixels; stays zero for a window on screen, where SDL is asked
    // instead.
    glm::ivec2 size{0};

    // The GL names are made on the first call and reused later, when only their storage is
    // replaced, so a resize leaks nothing. The framebuffer is left bound, which is what sends the
    // following drawing to it.
    void MakeFramebuffer(glm::ivec2 pixels) {
        size = pixels;
        if (!framebuffer) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(1, &color);
            glGenRenderbuffers(1, &stencil);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw WindowError("cannot make an offscreen picture of " + std::to_string(size.x) + "x" +
                              std::to_string(size.y) + " pixels");
    }

    // Needs the context still current. A window on screen never made a framebuffer and returns at
    // once.
    void DropFramebuffer() {
        if (!framebuffer) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &stencil);
    }
};

bool ShowErrorBox(const std::string& title, const std::string& text) {
    if (!HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY")) return false;
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    // SDL can show this box before its video is started, so it also works after a Window failed to
    // open. Zero is SDL's sign of success.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()), offscreen_(options.offscreen) {
    [[maybe_unused]] DriverAllocations driver_allocations;
    // Taken before SDL starts its video driver, so that KeepLoaded can tell by difference what
    // opening the window brought in.
    std::set<std::string> libraries_before = LoadedLibraries();
    // Offscreen wins over the environment; otherwise the environment (or SDL's own choice) decides.
    if (offscreen_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Either way of naming a driver skips both the check for a display here and the refusal of
    // invisible drivers below.
    bool chosen = offscreen_ || HasEnvironment("SDL_VIDEODRIVER");
    if (!chosen && !HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY"))
        throw WindowError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string reason = SDL_GetError();
        throw WindowError("cannot open a window: no display could be reached (" + reason + ")");
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL may fall back to a driver that shows nothing; only scripted runs ask for that.
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when a constructor throws, so the video subsystem started
        // above is given back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot open a window: no display could be reached (set DISPLAY or WAYLAND_DISPLAY)");
    }
    // The GL library stays loaded once loaded: unloading a driver with threads of its own is what leaks.
    static const bool kGlLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kGlLoaded;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!native_->window) {
        std::string reason = Reason("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(reason);
    }
    native_->context = SDL_GL_CreateContext(native_->window);
    if (!native_->context) {
        // The reason is read first, as the two calls after it may change SDL's error. They then
        // undo the window and the subsystem in reverse order.
        std::string reason = Reason("cannot start OpenGL ES 3 drawing");
        SDL_DestroyWindow(native_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(reason);
    }
    SDL_GL_MakeCurrent(native_->window, native_->context);
    // Only now has creating the context pulled in the GL driver; an earlier call would miss it.
    KeepLoaded(libraries_before);
    gl::BeginContext();
    // Vsync where the system offers it; a surface without a display has none.
    if (offscreen_) native_->MakeFramebuffer({std::max(options.width, 1), std::max(options.height, 1)});
    // True only if vsync was asked for, the window is on screen and SDL accepted the interval.
    // When the system refuses, the next line sets the interval to 0, so vsynced_ matches what
    // Present does.
    vsynced_ = options.vsync && !offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsynced_) SDL_GL_SetSwapInterval(0);
    UpdateScreen();
    log::Info("drawing with {} on {} through the {} video driver",
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), driver);
}

Window::~Window() {
    [[maybe_unused]] DriverAllocations driver_allocations;
    // The GL objects go while their context still exists, then the context, then its window, and
    // the subsystem last.
    native_->DropFramebuffer();
    gl::EndContext();
    SDL_GL_DeleteContext(native_->context);
    SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    if (offscreen_) return native_->size;
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

void Window::UpdateScreen() {
    if (offscreen_) {
        Screen::SetSize(native_->size.x, native_->size.y, 1.0f);
        return;
    }
    glm::ivec2 points;
    SDL_GetWindowSize(native_->window, &points.x, &points.y);
    glm::ivec2 pixels = drawableSize();
    // Pixels per point: 2560 pixels over 1280 points gives 2. A width of zero points falls back to
    // 1 instead of dividing by zero.
    float ratio = points.x > 0 ? float(pixels.x) / float(points.x) : 1.0f;
    Screen::SetSize(pixels.x, pixels.y, ratio);
}

void Window::SetIcon(const Sprite& sprite) {
    if (!sprite.texture || offscreen_) return;
    const Texture& page = *sprite.texture;
    // Turns the texture coordinate back into a pixel column. Rounding matters because the float
    // product may land just under a whole number, and truncating 99.99 would start one pixel
    // early.
    int x = int(std::lround(sprite.uvMin.x * float(page.width())));
    int y = int(std::lround(sprite.uvMin.y * float(page.height())));
    int w = int(std::lround(sprite.pixelSize.x));
    int h = int(std::lround(sprite.pixelSize.y));
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > page.width() || y + h > page.height()) return;
    // The system wants straight alpha; atlases keep it premultiplied.
    std::vector<std::uint8_t> straight(std::size_t(w) * std::size_t(h) * 4);
    const auto& pixels = page.pixels();
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            const std::uint8_t* from =
                &pixels[(std::size_t(y + row) * std::size_t(page.width()) + std::size_t(x + column)) * 4];
            std::uint8_t* to = &straight[(std::size_t(row) * std::size_t(w) + std::size_t(column)) * 4];
            // Dividing by alpha undoes the premultiplying: 64 at alpha 128 becomes 64 * 255 / 128
            // = 127. A channel above its alpha, such as 200 at 100, gives 510 and is held at 255
            // rather than wrapping. Alpha 0 has no colour to recover and gives black.
            std::uint8_t alpha = from[3];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = alpha ? std::uint8_t(std::min(255, from[channel] * 255 / alpha)) : 0;
            to[3] = alpha;
        }
    // The surface borrows the memory of `straight`, with w * 4 bytes a row, so it must be freed
    // before that vector goes out of scope.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(native_->window, surface);
    SDL_FreeSurface(surface);
}

// Offscreen the new size holds at once, with sides of at least 1. On screen the system may apply
// it later, and the size event then updates the screen again.
void Window::Resize(int width, int height) {
    if (offscreen_)
        native_->MakeFramebuffer({std::max(width, 1), std::max(height, 1)});
    else
        SDL_SetWindowSize(native_->window, width, height);
    UpdateScreen();
}

void Window::Present() {
    // Offscreen there is nothing to swap; the finished frame stays in the framebuffer.
    if (!offscreen_) SDL_GL_SwapWindow(native_->window);
}

glm::ivec2 Window::pointSize() const {
    glm::ivec2 points;
    SDL_GetWindowSize(native_->window, &points.x, &points.y);
    return points;
}

void Window::WaitEvent(int milliseconds) {
    // Passing null leaves the event in the queue, so PumpEvents still finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
