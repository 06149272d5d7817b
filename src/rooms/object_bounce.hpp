// A tap bounce for room decorations: a tap plays a short squash on the decoration's animated child, with a click and
// an optional shadow, and ignores further taps until it is over. The animator rests switched off between bounces.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"

#include <memory>
#include <string_view>

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

// Also the name of the animator trigger and of the clip that plays it.
enum class BounceAnimType : int { BottomPivot = 0, BottomPivotSmall = 1, TopPivot = 2, Pulsate = 3 };

std::string_view BounceAnimName(BounceAnimType type);

// The four bounce clips, each behind a trigger of its own name; the animated child rests at unit scale, no rotation.
std::shared_ptr<const engine::AnimatorController> BounceAnimatorController();

class ObjectBounce : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr const char* CLICK_SOUND = "Click";

    bool disable = false;
    // The animated child; it must sit at zero local position, unit scale and no rotation.
    engine::Ref<engine::Animator> animator;
    BounceAnimType bounceType = BounceAnimType::BottomPivot;
    engine::Ref<engine::Object> shadow;
    bool useShadow = false;
    engine::Signal<> bounceStartEvent;
    engine::Signal<> bounceFinishEvent;
    float animLength = 0;
    bool isPlaying = false;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    // What a tap does when taps are allowed.
    void Bounce();

private:
    engine::Routine SwitchOff(float seconds);
};
