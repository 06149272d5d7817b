// The horses room's lantern: it glows and sways at rest, flickers when tapped, and plays its half of a horse's
// lantern play. It can be carried and parked on the shelf; while a horse plays with it, it takes no taps and stays
// put.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
class ObjectDragController;
namespace engine {
class Collider;
}

class LanternController : public MonoSingleton<LanternController>,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    static constexpr float MIX_DURATION = 0.25f;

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
    // The lantern's own swing for the horse's play number `index`, from 1; it idles again when it ends.
    void PlaySequence(int index);
    void FinishSequence();
    bool IsInShelf() const;
};
