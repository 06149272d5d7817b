/*
 * Gathers fed pointer, key and text events and turns them into the input of one frame. The Feed
 * calls only queue; BeginFrame drains the queues into the state that the queries read, so answers
 * hold still until the next BeginFrame. All of it lives in one static state without a lock, so
 * feeding, BeginFrame and queries must not run on several threads at once.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {
struct PendingPointer {
    int finger;
    glm::vec2 position;
    bool down;
};

struct InputState {
    std::vector<PendingPointer> pending_pointers;
    std::vector<std::pair<std::string, bool>> pending_keys;
    std::string pending_text;

    // A lifted finger stays here through the frame that reports its end and is erased by the next
    // BeginFrame.
    std::map<int, Touch> fingers;
    std::vector<Touch> touches;
    std::set<int> began;
    std::set<int> ended;
    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> pressed;
    std::set<std::string, std::less<>> released;
    std::string text;
    glm::vec2 mouse{0.0f};
};

InputState& State() {
    static InputState state;
    return state;
}

std::string Lower(std::string_view key) {
    std::string lower(key);
    // Both fed and queried keys pass through here, so "Space" matches "space". The unsigned char
    // matters because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}
}  // namespace

void Input::FeedPointer(int finger, glm::vec2 position, bool down) {
    State().pending_pointers.push_back({finger, position, down});
}

void Input::FeedKey(std::string_view key, bool down) {
    State().pending_keys.emplace_back(Lower(key), down);
}

void Input::FeedText(std::string_view text) {
    State().pending_text += text;
}

void Input::BeginFrame() {
    InputState& s = State();
    s.began.clear();
    s.ended.clear();
    s.pressed.clear();
    s.released.clear();
    s.text = std::move(s.pending_text);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    s.pending_text.clear();
    // Fingers that ended last frame are gone now; the rest stand still until they move.
    std::erase_if(s.fingers, [](auto& entry) {
        return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
    });
    for (auto& [id, touch] : s.fingers) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = glm::vec2(0.0f);
    }
    for (const PendingPointer& p : s.pending_pointers) {
        auto found = s.fingers.find(p.finger);
        // Finger 0 doubles as the mouse and moves it even while nothing is held down.
        if (p.finger == 0) s.mouse = p.position;
        if (found == s.fingers.end()) {
            // A move or lift of a finger that is not down starts no touch.
            if (!p.down) continue;
            s.fingers[p.finger] = Touch{p.finger, p.position, glm::vec2(0.0f), TouchPhase::Began};
            s.began.insert(p.finger);
            continue;
        }
        Touch& touch = found->second;
        // Several moves in one frame add up: from 10 to 14 and then 20 gives a delta of 10.
        touch.delta += p.position - touch.position;
        touch.position = p.position;
        // A finger that goes down and up between two frames ends up in both began and ended, so
        // its touch lasts one frame.
        if (!p.down) {
            touch.phase = TouchPhase::Ended;
            s.ended.insert(p.finger);
        } else if (touch.phase != TouchPhase::Began) {
            // A finger that begins and moves in the same frame keeps Began, so its start is not
            // lost.
            touch.phase = TouchPhase::Moved;
        }
    }
    s.pending_pointers.clear();
    for (auto& [key, down] : s.pending_keys) {
        // Repeated downs of a held key are ignored, so pressed reports one start per hold.
        // Likewise an up counts only if the key was held.
        if (down && !s.held.contains(key)) {
            s.held.insert(key);
            s.pressed.insert(key);
        } else if (!down && s.held.erase(key)) {
            s.released.insert(key);
        }
    }
    s.pending_keys.clear();
    s.touches.clear();
    for (auto& [id, touch] : s.fingers)
        s.touches.push_back(touch);
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::GetMouseButton(int button) {
    auto& f = State().fingers;
    auto found = f.find(button);
    // The button number is looked up as a finger id. In the frame of the lift this is already
    // false while GetMouseButtonUp is true.
    return found != f.end() && found->second.phase != TouchPhase::Ended;
}

bool Input::GetMouseButtonDown(int button) {
    return State().began.contains(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().ended.contains(button);
}

glm::vec2 Input::mousePosition() {
    return State().mouse;
}

bool Input::GetKeyDown(std::string_view key) {
    return State().pressed.contains(Lower(key));
}

const std::string& Input::textThisFrame() {
    return State().text;
}

void Input::Reset() {
    // Queued events go too, and lost fingers are not reported as ended; EventSystem notices their
    // absence and releases them itself.
    State() = InputState{};
}

}  // namespace engine
