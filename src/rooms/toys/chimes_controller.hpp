// The cats room's wind chimes: they sway at rest, ring when tapped, and play their half of a cat's chimes play, in
// which the cat hangs from their bone "placeholder". While a cat uses them they take no taps and cannot be dragged.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
class ObjectDragController;
namespace engine {
class Collider;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class ChimesController : public MonoSingleton<ChimesController>,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler {
public:
    static constexpr float MIX_DURATION = 0.25f;

    engine::Ref<ObjectDragController> dragController;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    engine::Ref<engine::SkeletonAnimation> skeletonRend;
    float clickTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void PlayIdle();
    void OnClick();
    void StartSequence();
    // The ringing for the cat's play number `index`, from 1, with the placeholder's swing on its own track.
    void PlaySequence(int index);
    // A play that ended normally went back to the idle by itself; a cancelled one is put there now.
    void FinishSequence(bool wasCanceled);
    bool IsInShelf() const;
    engine::SkeletonAnimation* GetSkeletonRenderer() const;
    engine::Transform& GetSortingGroupTransform() const;
};
