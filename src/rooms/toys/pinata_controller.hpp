// The cats room's pinata: it hangs and sways, jumps and sprinkles sweets when tapped, and plays its half of a cat's
// pinata play, in which the cat hangs from its bone "placeholder". It cannot be moved; while a cat plays it takes
// no taps, and for a while after the big swing of play 2 it ignores taps.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
namespace engine {
class Collider;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class PinataController : public MonoSingleton<PinataController>,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler {
public:
    static constexpr float MIX_DURATION = 0.25f;
    // Share of the big swing during which taps are ignored.
    static constexpr float BIG_SWING_BLOCK_SHARE = 0.55f;
    static constexpr int BIG_SWING_INDEX = 2;

    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    engine::Ref<engine::SkeletonAnimation> skeletonRenderer;
    engine::Ref<engine::Object> sortingGroupTransform;
    bool sequenceStarted = false;
    float clickTime = 0;
    float clickBlockTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void PlayIdle();
    void OnClick();
    void StartSequence();
    // The swing for the cat's play number `index`, from 1; a kitten gets the gentler child swings.
    void PlaySequence(int index, bool childSequence);
    void FinishSequence(bool wasCanceled);
    engine::SkeletonAnimation* GetSkeletonRenderer() const;
    engine::Transform& GetSortingGroupTransform() const;
};
