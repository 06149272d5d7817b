// Controls that a child presses: they squash while held and spring back, and listen only while interactable (by
// themselves and by every canvas group above). Button is the plain one; its clicks are also announced on a shared
// hook, which is where the game plays its click sound.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerExitHandler,
                   public PointerEnterHandler {
public:
    bool interactable = true;
    // The squash while pressed, as a share of the normal scale; 1 turns it off.
    float pressedScale = 0.9f;
    // How fast the squash follows the finger, per second of real time.
    float squashSpeed = 25.0f;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && hovered_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

private:
    glm::vec3 rest_scale_{1.0f};
    float squash_ = 1;
    bool pressed_ = false;
    bool hovered_ = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;
    // Every button's click, before its own handlers run.
    static Signal<Button&>& clicked();

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
