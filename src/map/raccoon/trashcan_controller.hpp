// The map's trashcan: the raccoon's jump-in on its side (it opens, swallows the raccoon and shuts), and a tap that
// rattles it, with a laugh from inside now and then while the raccoon is in there.
#pragma once

#include "engine/input/pointer.hpp"

#include <functional>

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class AnimationsController;
class RacoonBehaviour;

class TrashcanController : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr const char* CLICK_SOUND = "QV-map-trashcan-click";
    static constexpr const char* LAUGH_SOUND = "QV-map-trashcan-click-laugh";

    // Set by the scene.
    engine::Ref<engine::Object> walkPosition;
    // Its first sound source plays the rattle, its second the laugh.
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::SkeletonAnimation> skeletonRenderer;
    engine::Ref<RacoonBehaviour> racoon;
    engine::Ref<engine::Object> sortingGroupTransform;
    bool jumpSequenceIsPlaying = false;

    glm::vec3 GetWalkPosition() const;
    engine::SkeletonAnimation* GetSkeletonRenderer() const { return skeletonRenderer.get(); }
    engine::Object* GetSortingGroupTransform() const { return sortingGroupTransform.get(); }
    void PauseAnimations();
    void ResumeAnimations();
    void PlayJumpInAnim(std::function<void()> _onFinish);
    void PlayClickAnim();
    void OnPointerClick(engine::PointerEventData& _event) override;
};
