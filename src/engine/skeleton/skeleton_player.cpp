/*
 * Sets up a skeleton and its animation state on first need and moves them on. AdvanceState runs
 * the state, whose callbacks may destroy the player; Pose then applies the state, lets bones be
 * driven and computes world transforms last, so that driven bones are included.
 */
#include "engine/skeleton/skeleton_player.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/rigs.hpp"

#include <stdexcept>

namespace engine {

SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : rigName(other.rigName),
      initialSkin(other.initialSkin),
      initialAnimation(other.initialAnimation),
      loop(other.loop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime) {}

SkeletonPlayer::~SkeletonPlayer() {
    *alive_ = false;
}

bool SkeletonPlayer::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return true;
    // An empty rig name equals the initial `missing_rig_`, so it ends here without a search.
    if (!skeleton_ && rigName == missing_rig_) return false;
    std::shared_ptr<const SkeletonData> rig = Rigs::Find(rigName);
    if (!rig) {
        missing_rig_ = rigName;
        return false;
    }
    // Both objects are built before either member is replaced, so an exception in between leaves
    // the previous pair in place.
    auto skeleton = std::make_unique<Skeleton>(rig);
    auto state = std::make_unique<AnimationState>(rig);
    state->SetGuard([this] { return !host().object().destroying(); });
    skeleton_ = std::move(skeleton);
    state_ = std::move(state);
    if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
    if (!initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, loop);
    Pose();
    return true;
}

Skeleton& SkeletonPlayer::skeleton() {
    if (!Initialize()) throw std::runtime_error(fmt::format("skeleton without its rig '{}'", rigName));
    return *skeleton_;
}

AnimationState& SkeletonPlayer::state() {
    skeleton();
    return *state_;
}

const SkeletonData& SkeletonPlayer::data() {
    return skeleton().data();
}

void SkeletonPlayer::Advance(float delta) {
    if (AdvanceState(delta)) Pose();
}

bool SkeletonPlayer::AdvanceState(float delta) {
    if (!Initialize()) return false;
    // The local copy keeps the flag readable if the player dies inside Update. It is tested first,
    // so `skeleton_` is not read from a destroyed player.
    std::shared_ptr<bool> alive = alive_;
    state_->Update(delta * timeScale);
    return *alive && skeleton_;
}

void SkeletonPlayer::Pose() {
    state_->Apply(*skeleton_);
    DriveBones(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

}  // namespace engine
