// The cats room's fan: it turns slowly at rest, spins up when tapped, and plays its half of a cat's fan play when
// the cat asks. While a cat uses it, it takes no taps and cannot be dragged.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
class ObjectDragController;
namespace engine {
class Collider;
}

class FanController : public MonoSingleton<FanController>,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
public:
    static constexpr float CLICK_MIX_OUT = 0.3f;
    static constexpr float SEQUENCE_MIX_IN = 0.25f;

    engine::Ref<ObjectDragController> dragController;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    float clickTime = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void PlayIdle();
    void OnClick();
    void StartSequence();
    // The fan's own spin for the cat's play number `index`, from 1; it runs until the finish.
    void PlaySequence(int index);
    void FinishSequence();
    bool IsInShelf() const;
};
