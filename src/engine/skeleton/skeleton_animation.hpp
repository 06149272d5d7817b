// A skeleton in the world: loads its rig by name, plays its animation state every frame in the engine's skeleton
// phase and draws itself as a renderer (tint, sorting, masks and materials as every renderer has them).
#pragma once

#include "engine/render/drawing.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_mesh.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class BoneDriver;

class SkeletonAnimation : public Renderer {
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

    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::string rig) : rigName(std::move(rig)) {}
    // A copy takes the settings and sets up a skeleton of its own.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    // Loads the rig and sets up the skeleton and its state, unless that was done already and `overwrite` is false.
    // A missing rig is reported and answers false.
    bool Initialize(bool overwrite = false);
    bool valid() const { return skeleton_ != nullptr; }
    // Set up on first use; throws when the rig is missing.
    Skeleton& skeleton();
    AnimationState& state();
    const SkeletonData& data();

    // Advances the state by `delta` seconds times the time scale, poses the skeleton and updates world transforms.
    void Advance(float delta);
    // Skeleton space to world space.
    glm::mat4 placement() const;
    void AddDriver(BoneDriver& driver);

    void Awake() override;
    Bounds bounds() const override;
    void Draw(DrawContext& context) override;

private:
    void Pose();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<Ref<BoneDriver>> drivers_;
    SkeletonMesh mesh_;
    // Reported once; asked for again only under another name.
    std::string missing_rig_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
