/*
 * Copies a bone's pose onto an object, or an object's position onto a bone. Both components look
 * their bone up by name and keep its index, with -1 meaning unbound. The follower also remembers
 * which rig the index belongs to.
 */
#include "engine/skeleton/bone_follower.hpp"

#include "engine/core/engine.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_service.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;

int FindBone(SkeletonAnimation& skeleton, std::string_view name) {
    if (!skeleton.Initialize()) return -1;
    Bone* bone = skeleton.skeleton().FindBone(name);
    return bone ? bone->data().index : -1;
}
}  // namespace

bool BoneFollower::SetBone(std::string_view name) {
    boneName = std::string(name);
    return Initialize();
}

bool BoneFollower::Initialize() {
    bone_ = -1;
    bound_rig_ = nullptr;
    if (!skeletonRenderer || boneName.empty()) return false;
    bone_ = FindBone(*skeletonRenderer, boneName);
    // An index has meaning only within its own rig; Follow compares this address and looks the
    // name up again after a change.
    if (bone_ >= 0) bound_rig_ = &skeletonRenderer->data();
    return bone_ >= 0;
}

void BoneFollower::Awake() {
    Engine::Current().Get<SkeletonService>().Add(*this);
    if (skeletonRenderer && !boneName.empty()) Initialize();
}

void BoneFollower::Follow() {
    SkeletonAnimation* skeleton = skeletonRenderer.get();
    if (!skeleton || !skeleton->valid()) return;
    if (bound_rig_ != &skeleton->data() && !Initialize()) return;
    if (bone_ < 0) return;
    const Bone& bone = skeleton->skeleton().bones()[bone_];
    const Transform& place = skeleton->transform();
    if (followPosition) transform().SetPosition(place.TransformPoint(glm::vec3(bone.worldPosition(), 0.0f)));
    if (followRotation) {
        glm::quat turn = glm::angleAxis(bone.worldRotation() * kDegrees, glm::vec3(0, 0, 1));
        // The bone's turn is about the skeleton's own z axis, so it is applied before the
        // skeleton's rotation.
        transform().SetRotation(place.rotation() * turn);
    }
}

bool BoneDriver::Initialize() {
    bone_ = -1;
    if (!skeletonRenderer || boneName.empty()) return false;
    bone_ = FindBone(*skeletonRenderer, boneName);
    if (bone_ >= 0) skeletonRenderer->AddDriver(*this);
    return bone_ >= 0;
}

void BoneDriver::Awake() {
    if (skeletonRenderer && !boneName.empty()) Initialize();
}

void BoneDriver::Drive(Skeleton& skeleton, const Transform& skeleton_transform) {
    // The index is not looked up again here, so a rig with fewer bones must be ruled out.
    if (bone_ < 0 || bone_ >= int(skeleton.bones().size())) return;
    Bone& bone = skeleton.bones()[bone_];
    glm::vec2 goal = glm::vec2(skeleton_transform.InverseTransformPoint(transform().position()));
    glm::vec2 local = goal;
    if (Bone* parent = bone.parent()) {
        local = parent->WorldToLocal(goal);
    } else {
        // A root bone has no parent to convert by, so the skeleton's offset and scale are undone:
        // goal 10, offset 4 and scale 2 give 3.
        local = {(goal.x - skeleton.x) / skeleton.scaleX, (goal.y - skeleton.y) / skeleton.scaleY};
    }
    bone.x = local.x;
    bone.y = local.y;
}

}  // namespace engine
