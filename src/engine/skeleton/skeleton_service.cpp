#include "engine/skeleton/skeleton_service.hpp"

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
    std::size_t count = skeletons_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = skeletons_[i].component.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        SkeletonPlayer* player = skeletons_[i].player;
        float delta = player->unscaledTime ? unscaled : scaled;
        engine_.Guard(component->id(), [&] { player->Advance(delta); });
    }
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
