// Runs the skeletons: in the engine's skeleton phase (after routines and tweens) every active skeleton, in the world
// or on a canvas, advances by the frame's time and poses itself, and then every bone follower moves onto its bone.
#pragma once

#include "engine/core/engine.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class BoneFollower;
class Component;
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonPlayer;

class SkeletonService : public Service {
public:
    explicit SkeletonService(Engine& engine);
    ~SkeletonService() override;

    void Add(SkeletonAnimation& skeleton);
    void Add(SkeletonGraphic& skeleton);
    void Add(BoneFollower& follower);
    // One frame of skeletons; the engine calls it.
    void Step();

private:
    Engine& engine_;
    std::uint64_t hook_ = 0;
    // The component is checked before its player is touched: the player dies with it.
    struct Entry {
        Ref<Component> component;
        SkeletonPlayer* player;
    };
    void Add(Component& component, SkeletonPlayer& player);

    std::vector<Entry> skeletons_;
    // This frame's skeletons that take their poses side by side.
    std::vector<Entry> posing_;
    std::vector<Ref<BoneFollower>> followers_;
};

}  // namespace engine
