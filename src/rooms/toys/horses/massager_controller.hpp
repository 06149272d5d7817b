// The horses room's massager: a brush arch that rests still, whirs its brushes when tapped, and plays its half of a
// horse's massage, in which the horse stands under it. It cannot be moved; while a horse uses it, it takes no taps.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
namespace engine {
class Collider;
class Transform;
}  // namespace engine

class MassagerController : public MonoSingleton<MassagerController>,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    static constexpr float MIX_DURATION = 0.25f;

    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    bool sequenceStarted = false;
    float clickTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    // The massager has no idle of its own: it settles back into its setup pose.
    void ResetAnimation();
    void OnClick();
    void StartSequence();
    // The brushes' run for the horse's massage number `index`, from 1.
    void PlaySequence(int index);
    void FinishSequence(bool wasCanceled);
    engine::Transform& GetSortingGroupTransform() const;
};
