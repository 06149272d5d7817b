// The system's events as the game hears them: pointers and touches as fingers, keys by name, typed text, and the
// window's minimising, restoring and closing as the engine's pause, resume and quit.
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {
// SDL names keys with capitals, so "A" becomes "a" and "Left Shift" becomes "left shift". The
// lambda takes an unsigned char because tolower is undefined for negative values, which bytes of
// non-ASCII names could be.
std::string LowerKeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}
}  // namespace

void Window::HandleWindowEvent(Engine& engine, const void* raw) {
    const auto& event = *static_cast<const SDL_WindowEvent*>(raw);
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The drawable size may have changed with the window, so Screen is told before the
            // next frame is drawn.
            UpdateScreen();
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // A window nobody can see (minimised, or taken off the screen) pauses the game and draws nothing.
            minimised_ = true;
            engine.Pause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Only a pause that came from hiding the window is lifted here. Maximising a visible
            // window, or its first showing, leaves a pause made elsewhere in place.
            if (minimised_) engine.Pause(false);
            minimised_ = false;
            exposed_ = true;
            break;
        default:
            break;
    }
}

void Window::HandlePointerEvent(const void* raw) {
    const auto& event = *static_cast<const SDL_Event*>(raw);
    glm::ivec2 points = pointSize();
    glm::vec2 pixels = drawableSize();
    // Mouse positions come in points and the input takes pixels: 2560 pixels over 1280 points
    // scales x = 100 to 200. The floor of 1 avoids a division by zero.
    glm::vec2 scale = pixels / glm::max(glm::vec2(points), glm::vec2(1.0f));
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are handled as fingers of their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            // Pointer 0 is the mouse; fingers are numbered from 1, so the two never clash.
            Input::FeedPointer(0, glm::vec2(event.button.x, event.button.y) * scale, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::FeedPointer(0, glm::vec2(event.motion.x, event.motion.y) * scale,
                               (event.motion.state & SDL_BUTTON_LMASK) != 0);
            return;
        default:
            break;
    }
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Mixes device and finger into one key: finger 2 on device 1 gives 65538, on device 2 it gives
    // 131074.
    long long key = (static_cast<long long>(touch.touchId) << 16) ^ static_cast<long long>(touch.fingerId);
    auto found = fingers_.find(key);
    if (found == fingers_.end()) {
        // A move or lift of a finger whose press was not seen is ignored.
        if (event.type != SDL_FINGERDOWN) return;
        found = fingers_.emplace(key, next_finger_++).first;
    }
    // Touches come as fractions of the window, so they multiply the pixel size directly: 0.5 of
    // 2560 is 1280.
    glm::vec2 position = glm::vec2(touch.x, touch.y) * pixels;
    bool down = event.type != SDL_FINGERUP;
    Input::FeedPointer(found->second, position, down);
    if (!down) fingers_.erase(found);
    // Numbers restart only when no finger is left. If 1 lifts while 2 stays down, the next press
    // gets 3, so no two fingers down share a number.
    if (fingers_.empty()) next_finger_ = 1;
}

bool Window::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Set for events that the switch ignores too.
        events_ = true;
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events already waiting are still delivered.
                engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(engine, &event.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.Pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.Pause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                HandlePointerEvent(&event);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats are dropped, so a held key is fed as one press and one release.
                if (!event.key.repeat) Input::FeedKey(LowerKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::FeedText(event.text.text);
                break;
            default:
                break;
        }
    }
    return !engine.quitRequested();
}

}  // namespace engine
