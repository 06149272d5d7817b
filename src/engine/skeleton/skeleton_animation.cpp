#include "engine/skeleton/skeleton_animation.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_service.hpp"

#include <stdexcept>

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Renderer(other),
      rigName(other.rigName),
      initialSkin(other.initialSkin),
      initialAnimation(other.initialAnimation),
      loop(other.loop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime) {}

SkeletonAnimation::~SkeletonAnimation() {
    *alive_ = false;
}

bool SkeletonAnimation::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return true;
    if (!skeleton_ && rigName == missing_rig_) return false;
    std::shared_ptr<const SkeletonData> rig = Rigs::Find(rigName);
    if (!rig) {
        missing_rig_ = rigName;
        return false;
    }
    auto skeleton = std::make_unique<Skeleton>(rig);
    auto state = std::make_unique<AnimationState>(rig);
    state->SetGuard([this] { return !object().destroying(); });
    skeleton_ = std::move(skeleton);
    state_ = std::move(state);
    if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
    if (!initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, loop);
    Pose();
    return true;
}

Skeleton& SkeletonAnimation::skeleton() {
    if (!Initialize()) throw std::runtime_error(fmt::format("skeleton without its rig '{}'", rigName));
    return *skeleton_;
}

AnimationState& SkeletonAnimation::state() {
    skeleton();
    return *state_;
}

const SkeletonData& SkeletonAnimation::data() {
    return skeleton().data();
}

void SkeletonAnimation::Awake() {
    Engine::Current().Get<SkeletonService>().Add(*this);
    if (!rigName.empty()) Initialize();
}

void SkeletonAnimation::Advance(float delta) {
    if (!Initialize()) return;
    std::shared_ptr<bool> alive = alive_;
    state_->Update(delta * timeScale);
    if (!*alive || !skeleton_) return;
    Pose();
}

void SkeletonAnimation::Pose() {
    state_->Apply(*skeleton_);
    bool driven = false;
    for (Ref<BoneDriver>& driver : drivers_) {
        BoneDriver* live = driver.get();
        if (!live || !live->isActiveAndEnabled()) continue;
        if (!driven) skeleton_->UpdateWorldTransform();
        driven = true;
        live->Drive(*skeleton_, transform());
    }
    std::erase_if(drivers_, [](const Ref<BoneDriver>& driver) { return !driver; });
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::AddDriver(BoneDriver& driver) {
    for (Ref<BoneDriver>& known : drivers_)
        if (known == &driver) return;
    drivers_.emplace_back(driver);
}

glm::mat4 SkeletonAnimation::placement() const {
    return transform().localToWorld();
}

Bounds SkeletonAnimation::bounds() const {
    auto& self = const_cast<SkeletonAnimation&>(*this);
    if (!self.Initialize()) return {transform().position(), transform().position()};
    self.mesh_.Build(*skeleton_, placement(), color);
    return mesh_.bounds();
}

void SkeletonAnimation::Draw(DrawContext& context) {
    if (!Initialize()) return;
    mesh_.Build(*skeleton_, placement(), color);
    for (const SkeletonRun& run : mesh_.runs()) {
        DrawItem item;
        item.texture = run.texture;
        item.material = material;
        item.mask = maskInteraction;
        item.key.layer = sortingLayer();
        item.key.order = sortingOrder;
        item.vertices = mesh_.Vertices(run);
        item.indices = mesh_.Indices(run);
        context.Submit(item);
    }
}

}  // namespace engine
