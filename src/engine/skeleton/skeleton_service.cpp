/*
 * Runs the skeleton phase in stages: states advance one after another, poses that touch only their
 * own skeleton are taken side by side, and bone followers move last, onto finished poses. The hook
 * added by the constructor calls Step until the destructor removes it.
 */
#include "engine/skeleton/skeleton_service.hpp"

#include "engine/core/parallel.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"

namespace engine {

SkeletonService::SkeletonService(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(Phase::Skeletons, [this] { Step(); });
}

SkeletonService::~SkeletonService() {
    engine_.RemoveHook(hook_);
}

void SkeletonService::Add(SkeletonAnimation& skeleton) {
    Add(skeleton, skeleton);
}

void SkeletonService::Add(SkeletonGraphic& skeleton) {
    Add(skeleton, skeleton);
}

void SkeletonService::Add(Component& component, SkeletonPlayer& player) {
    skeletons_.push_back({Ref<Component>(component), &player});
}

void SkeletonService::Add(BoneFollower& follower) {
    followers_.emplace_back(follower);
}

void SkeletonService::Step() {
    float scaled = Time::delta();
    float unscaled = Time::unscaledDelta();
    // Callbacks may add skeletons, which can move the vector's storage. The loop therefore goes by
    // index and stops at the count taken here; newcomers wait for the next step.
    std::size_t count = skeletons_.size();
    posing_.clear();
    // The workers wake while the states move on; the renderer's meshes follow the poses within the frame.
    parallel::Warm();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = skeletons_[i].component.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        SkeletonPlayer* player = skeletons_[i].player;
        float delta = player->unscaledTime ? unscaled : scaled;
        // Starts false, so a guarded call that ends before the assignment leads to no pose.
        bool due = false;
        engine_.Guard(component->id(), [&] { due = player->AdvanceState(delta); });
        if (!due) continue;
        // Driven bones run game code, so these poses are taken here, one at a time, and stay out
        // of the side-by-side batch.
        if (player->bonesDriven())
            engine_.Guard(component->id(), [&] { player->Pose(); });
        else
            posing_.push_back(skeletons_[i]);
    }
    // The state's callbacks may have taken some away since.
    std::erase_if(posing_,
                  [](const Entry& entry) { return !entry.component || !entry.component->isActiveAndEnabled(); });
    engine_.GuardSideBySide(
        posing_.size(), [this](std::size_t i) { return posing_[i].component->id(); },
        [this](std::size_t i) { posing_[i].player->Pose(); }, true);
    // Dead entries are dropped only now, because erasing inside the loop would shift the entries
    // still to be visited.
    std::erase_if(skeletons_, [](const Entry& entry) { return !entry.component; });
    count = followers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        BoneFollower* follower = followers_[i].get();
        if (!follower || !follower->isActiveAndEnabled()) continue;
        engine_.Guard(follower->id(), [&] { follower->Follow(); });
    }
    std::erase_if(followers_, [](const Ref<BoneFollower>& follower) { return !follower; });
}

}  // namespace engine
