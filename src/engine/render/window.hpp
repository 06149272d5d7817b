// The game's window with its OpenGL ES 3 context, and the pump that turns the system's events into input and the
// engine's pause, resume and quit. With `offscreen` it needs no display: scripted runs and tests draw into it alike.
#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class Engine;

// The window could not be made: one line that says why.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Norvale Pets";
    // In desktop points; the drawable may have more pixels on HiDPI screens.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Draw without a display, into an invisible surface.
    bool offscreen = false;
};

// Shows `text` in an error box on the desktop, for a failure that a player who started the game from a menu, with no
// terminal to read, must see. Shows nothing without a display, or when a scripted run or a test chose an invisible
// video driver. True when the box was shown and closed again.
bool ShowErrorBox(const std::string& title, const std::string& text);

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds waiting events to the input and the engine. Returns false once the window was asked to close.
    bool PumpEvents(Engine& engine);
    // Blocks until an event arrives or the time is up (used while the game is paused).
    void WaitEvent(int milliseconds);
    void Present();
    // The picture the system shows for the window (title bar, task switcher).
    void SetIcon(const struct Sprite& sprite);
    // Makes the window this size in points (offscreen: in pixels) and updates the screen size.
    void Resize(int width, int height);
    glm::ivec2 drawableSize() const;
    bool offscreen() const { return offscreen_; }
    // True when showing a frame waits for the display's refresh.
    bool vsynced() const { return vsynced_; }
    // True once after the system has shown or resized the window, when the picture in it must be drawn again.
    bool TakeExposed() { return std::exchange(exposed_, false); }
    // True once after any touch, key, typed text or word from the system reached the window.
    bool TakeEvents() { return std::exchange(events_, false); }

private:
    struct Native;
    void UpdateScreen();
    glm::ivec2 pointSize() const;
    void HandleWindowEvent(Engine& engine, const void* event);
    void HandlePointerEvent(const void* event);

    std::unique_ptr<Native> native_;
    bool offscreen_ = false;
    bool vsynced_ = false;
    bool minimised_ = false;
    bool exposed_ = true;
    bool events_ = false;
    std::map<long long, int> fingers_;
    int next_finger_ = 1;
};

}  // namespace engine
