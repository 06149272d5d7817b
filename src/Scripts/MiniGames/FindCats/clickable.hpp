// A tappable piece of the hidden-cat picture: it squashes a little while pressed, springs back when let go, and makes
// its sound (or the plain click) once per bounce. Taps are ignored while the camera moves by itself.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <string>

namespace MiniGames::FindCats {

class Clickable : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr const char* SOUNDS_PREFIX = "JQV-findCats-";
    static constexpr const char* PLAIN_CLICK = "Click";

    int bouncePercentage = 10;
    float bounceDuration = 0.2f;
    std::string soundName;
    bool wasClicked = false;
    glm::vec3 initialScale{1.0f};
    engine::TweenId tweenId = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void AnimateScale(glm::vec3 target);
    void OnClick();

private:
    bool started_ = false;
};

}  // namespace MiniGames::FindCats
