// The raw input of a frame: fingers (the left mouse button is finger 0), keys and typed text. The window, or a
// scripted run, feeds it; the event system and game code read it.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

struct Input {
    // Fed by the window or a script between frames; applied at the start of the next frame.
    static void FeedPointer(int finger, glm::vec2 position, bool down);
    static void FeedKey(std::string_view key, bool down);
    static void FeedText(std::string_view text);
    // Called by the engine at the start of each frame.
    static void BeginFrame();

    static const std::vector<Touch>& touches();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    // Key names as SDL gives them, lower case: "a", "escape", "left", "f1".
    static bool GetKeyDown(std::string_view key);
    static const std::string& textThisFrame();
    static void Reset();
};

}  // namespace engine
