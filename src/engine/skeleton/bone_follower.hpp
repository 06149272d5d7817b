// Ties objects to bones. A BoneFollower puts its object where a bone of a skeleton is, every frame after the
// skeletons have moved; a BoneDriver does the reverse and moves a bone to where its object is.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <string>
#include <string_view>

namespace engine {

class Skeleton;
class SkeletonAnimation;
class Transform;

class BoneFollower : public Component {
public:
    Ref<SkeletonAnimation> skeletonRenderer;
    std::string boneName;
    bool followPosition = true;
    bool followRotation = false;

    // Binds to the named bone of `skeletonRenderer`; a missing bone is reported and answers false.
    bool SetBone(std::string_view name);
    // Looks the bone up again, as after the skeleton or the name changed.
    bool Initialize();
    bool valid() const { return bone_ >= 0; }
    // Moves the object onto the bone now.
    void Follow();

    void Awake() override;

private:
    int bone_ = -1;
    const void* bound_rig_ = nullptr;
};

class BoneDriver : public Component {
public:
    Ref<SkeletonAnimation> skeletonRenderer;
    std::string boneName;

    // Binds to the skeleton's named bone and lets the skeleton call Drive; a missing bone is reported.
    bool Initialize();
    // Sets the bone's local position so that its world position is this object's, on the skeleton's plane.
    void Drive(Skeleton& skeleton, const Transform& skeleton_transform);

    void Awake() override;

private:
    int bone_ = -1;
};

}  // namespace engine
