// The horses room's ice machine: a cart that hums between two idles, rattles when tapped, and serves a horse one of
// five ice treats of its own choosing when the horse plays with it. It can be carried and shelved.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"
#include "pets/stage.hpp"

class AnimationsController;
class ObjectDragController;
namespace engine {
class Collider;
class Transform;
}  // namespace engine

class IceMachineController : public MonoSingleton<IceMachineController>,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    static constexpr int IDLES = 2;
    static constexpr int TREATS = 5;

    engine::Ref<ObjectDragController> dragController;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    float clickTime = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    // One of the two idles, then another, at random, for as long as nothing else plays.
    void PlayIdle();
    void OnClick();
    void StartSequence();
    // A treat drawn at random for a horse of that stage.
    void PlaySequence(Pet::Stage petStage);
    void FinishSequence();
    bool IsInShelf() const;
    engine::Transform& GetSortingGroupTransform() const;
};
