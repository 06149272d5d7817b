// What the world skeleton and the UI skeleton share: the rig settings, the lazy set-up of the skeleton and its
// animation state, and the update that advances the state and poses the skeleton. The components add how the
// skeleton is placed and drawn.
#pragma once

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"

#include <memory>
#include <string>

namespace engine {

class Component;

class SkeletonPlayer {
public:
    // Settings read when the skeleton is set up.
    std::string rigName;
    std::string initialSkin;
    std::string initialAnimation;
    bool loop = true;
    // Multiplies the frame's time (and the state's own time scale).
    float timeScale = 1;
    // Plays on unscaled time, for what moves while the game is paused.
    bool unscaledTime = false;

    // Loads the rig and sets up the skeleton and its state, unless that was done already and `overwrite` is false.
    // A missing rig is reported and answers false.
    bool Initialize(bool overwrite = false);
    bool valid() const { return skeleton_ != nullptr; }
    // Set up on first use; throws when the rig is missing.
    Skeleton& skeleton();
    AnimationState& state();
    const SkeletonData& data();

    // Advances the state by `delta` seconds times the time scale, poses the skeleton and updates world transforms.
    // Callbacks of the state may destroy the component meanwhile; then nothing more is touched.
    void Advance(float delta);
    // Advance in two halves. The first moves the state on, where its events reach game code, and says whether a
    // pose is due. The second touches nothing but this skeleton unless game code drives its bones, so such
    // skeletons may take their poses side by side.
    bool AdvanceState(float delta);
    void Pose();
    virtual bool bonesDriven() const { return false; }
    // The component that carries this player: its lifetime guards the state's callbacks.
    virtual const Component& host() const = 0;

protected:
    SkeletonPlayer() = default;
    explicit SkeletonPlayer(std::string rig) : rigName(std::move(rig)) {}
    // A copy takes the settings and sets up a skeleton of its own.
    SkeletonPlayer(const SkeletonPlayer& other);
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
    virtual ~SkeletonPlayer();

    // Between the animated pose and the final world transforms: where bones may be moved from outside.
    virtual void DriveBones(Skeleton& /*skeleton*/) {}

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    // Reported once; asked for again only under another name.
    std::string missing_rig_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
