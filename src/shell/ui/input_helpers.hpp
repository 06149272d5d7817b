// Additions to the interface's input: a scroll view that announces the start and end of a drag, one that rewinds
// whenever it is shown, the question whether the pointer is over the interface, and a short-tap event.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/scroll_rect.hpp"

#include <functional>
#include <map>

class ScrollRectExtended : public engine::ScrollRect {
public:
    engine::Signal<> onEndDrag;
    engine::Signal<> onBeginDrag;

    // Each event keeps exactly one listener from code: the latest.
    void SubscribeToOnBeginDrag(std::function<void()> action);
    void SubscribeToOnEndDrag(std::function<void()> action);

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
};

class ScrollRectResetOnEnable : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> myScrollRect;

    void Awake() override;
    void OnEnable() override;
};

class ExtendedStandaloneInputModule : public engine::Component {
public:
    static constexpr int LEFT_BUTTON_POINTER = -1;

    engine::Ref<engine::Camera> uiCamera;
    static inline engine::Ref<ExtendedStandaloneInputModule> instance;

    void Awake() override;
    // Whether what the pointer is over is drawn by the interface's camera.
    bool IsPointerOverUI();
    static engine::PointerEventData& GetPointerEventData(int pointerId);

private:
    std::map<int, engine::PointerEventData> pointers_;
};

class OnPointerUpCustomEvent : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler {
public:
    engine::Signal<> onPointerUp;
    // The longest press that counts as a tap, in seconds.
    float cooldown = 0.2f;
    float pointerDownTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
};
