// Runs the skeletons: in the engine's skeleton phase (after routines and tweens) every active skeleton advances by
// the frame's time and poses itself, and then every bone follower moves onto its bone.
#pragma once

#include "engine/core/engine.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class SkeletonAnimation;
class BoneFollower;

class SkeletonService : public Service {
public:
    explicit SkeletonService(Engine& engine);
    ~SkeletonService() override;

    void Add(SkeletonAnimation& skeleton);
    void Add(BoneFollower& follower);
    // One frame of skeletons; the engine calls it.
    void Step();

private:
    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
    std::vector<Ref<BoneFollower>> followers_;
};

}  // namespace engine
