// The cats room's hiding bush: it rustles at rest and when tapped, and plays its half of a cat's bush play: the cat
// either scratches it from behind or jumps in, wriggles inside and jumps out again. Its middle layer is drawn in
// front of a cat inside and behind a scratching one; markers give where the cat jumps and scratches.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

class AnimationsController;
class ObjectDragController;
namespace engine {
class Collider;
class Renderer;
class Transform;
}  // namespace engine

class HidingBushController : public MonoSingleton<HidingBushController>,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    static constexpr float SCRATCH_SEQUENCE_CHANCE = 0.4f;
    static constexpr float MIX_DURATION = 0.25f;
    // The middle layer's order in front of a cat inside, and behind a scratching one.
    static constexpr int MIDDLE_IN_FRONT_ORDER = 5;
    static constexpr int MIDDLE_BEHIND_ORDER = -1;
    // How far from the jump-out marker the landing may be moved to stand on the floor.
    static constexpr float JUMP_OUT_SEARCH_RADIUS = 5.0f;

    engine::Ref<ObjectDragController> dragController;
    engine::Ref<engine::Renderer> middleBushRenderer;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Object> placeholderBone;
    engine::Ref<engine::Object> jumpTargetPos;
    engine::Ref<engine::Object> jumpOutPos;
    engine::Ref<engine::Object> scratchPos;
    engine::Ref<engine::Object> scratchFinishPos;
    engine::Ref<engine::Collider> clickCollider;
    float clickTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void PlayIdle();
    void OnClick();
    void StartSequence();
    void FinishSequence();
    bool IsInShelf() const;

    void PrepareForJumpSequence();
    void PrepareForScratchingSequence();
    void PlayJumpIn();
    void PlayJumpOut();
    void PlayBushSequence(int index);
    void PlayScratchSequence();
    glm::vec3 GetJumpTargetPosition() const;
    // The jump-out marker moved onto the floor when the floor lies near it; always on the ground.
    glm::vec3 GetJumpOutPosition() const;
    glm::vec3 GetScratchPosition() const;
    glm::vec3 GetScratchFinishPosition() const;
    engine::Transform* GetPlaceholderBone() const;
    engine::Transform& GetSortingGroupTransform() const;
};
