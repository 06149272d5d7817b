// Routes the raw fingers of each frame to game objects and UI. After the raw input is read, it asks every active
// raycaster what lies under each finger, takes the first hit (UI before the world) and sends down, up and click, enter
// and exit, and drags to the nearest object up the hierarchy that handles them. Objects are held by Ref, so handlers
// may destroy anything, themselves included.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/input/pointer.hpp"

#include <map>
#include <vector>

namespace engine {

// Told when the keyboard focus (the selected object) moves away, as an input field stops editing.
struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class EventSystem : public Service {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    // How far (in screen points) a finger moves before a press becomes a drag.
    float dragThreshold = 10.0f;
    // Switched off, fingers reach nothing (a full-screen ad holds the game).
    bool enabled = true;

    // Is the finger on a UI element now (or was it when it lifted this frame)?
    bool IsPointerOverUI(int finger = 0) const;
    // Every hit under a screen point, best first.
    std::vector<RaycastHit> RaycastAll(glm::vec2 screen_point) const;

    Object* selected() const { return selected_.get(); }
    void SetSelected(Object* object);

    // Runs once a frame from the input phase; tests may call it after feeding input by hand.
    void Process();

    static constexpr int kHookOrder = 0;

private:
    struct Pointer {
        PointerEventData data;
        Ref<Object> hovered;
        Ref<Object> dragTarget;
        bool eligibleForClick = false;
        bool overUI = false;
        bool live = false;
    };

    void Press(Pointer& pointer, Object* hit);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, Object* hit);
    void Hover(Pointer& pointer, Object* hit);

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::map<int, Pointer> pointers_;
    Ref<Object> selected_;
};

}  // namespace engine
