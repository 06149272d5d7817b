// What a pet that plays with the balls machine's mini balls keeps: the machine, the balls it can carry in its mouth
// (one per ball colour, in the machine's colour order), its mouth's grab point, how long it carries a ball, and the
// ball it has claimed or carries now. Cats and bears have one; the pet's code reads and writes it.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class MiniBall;
class ObjectDragController;
class SkeletonSlotAttachment;
namespace engine {
class Collider;
class Object;
}  // namespace engine

class BallsMachineData : public engine::Component {
public:
    static constexpr float MINIBALL_ANIM_DURATION_UNTIL_GRAB = 0.58f;
    static constexpr float MINIBALL_DROP_DURATION = 0.668f;
    static constexpr const char* SQUEAK_SOUND_NAME = "QV-bath-toy-click";

    engine::Ref<ObjectDragController> ballsMachineDragController;
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> miniBallAttachments;
    // The pet's collider that its own ball must not push away.
    engine::Ref<engine::Collider> miniBallInteractionCol;
    // The point in the pet's mouth that a grabbed ball flies to.
    engine::Ref<engine::Object> miniBallGrabTransform;
    glm::vec2 miniBallAutoDropDurationRange{3.0f, 100.0f};

    bool hasMiniBall = false;
    bool wantsToDropMiniBall = false;
    int miniBallAutoDropTweenId = 0;
    engine::Ref<MiniBall> assignedMiniBall;
};
