// Window curtains that a tap opens and closes, and that remember it: each curtain of each room keeps its own stat,
// "left_curtain_opened" or "right_curtain_opened" followed by the room's scene name, 1 while it is open. A scene
// that starts shows each curtain at rest where it was left. Curtains take taps even while the game blocks input.
//
// `Curtain` plays its skeleton's "open" and "close"; `HorsesCurtain` plays its tween animator's steps (0 closes it,
// 1 opens it).
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

#include <string>

class AnimationsController;
class TweenAnimator;

// What both kinds of curtain share: the stat and the open state.
class CurtainState {
public:
    static constexpr const char* LEFT_STAT = "left_curtain_opened";
    static constexpr const char* RIGHT_STAT = "right_curtain_opened";

    bool isLeft = false;
    bool opened = false;
    std::string statName;

protected:
    // Forms the stat's name by side and reads whether this scene's curtain was left open.
    void ReadState();
    // Flips the open state and stores it under this scene's stat.
    void Flip();
};

class Curtain : public engine::Component, public engine::PointerClickHandler, public CurtainState {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";

    engine::Ref<AnimationsController> animationsController;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void Toggle();
};

class HorsesCurtain : public engine::Component, public engine::PointerClickHandler, public CurtainState {
public:
    static constexpr int CLOSED_TWEEN = 0;
    static constexpr int OPEN_TWEEN = 1;

    engine::Ref<TweenAnimator> tweenAnimator;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void Toggle();
};
