// A skeleton in the world: loads its rig by name, plays its animation state every frame in the engine's skeleton
// phase and draws itself as a renderer (tint, sorting, masks and materials as every renderer has them).
#pragma once

#include "engine/render/drawing.hpp"
#include "engine/skeleton/skeleton_mesh.hpp"
#include "engine/skeleton/skeleton_player.hpp"

#include <string>
#include <vector>

namespace engine {

class BoneDriver;

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::string rig) : SkeletonPlayer(std::move(rig)) {}
    // A copy takes the settings and sets up a skeleton of its own.
    SkeletonAnimation(const SkeletonAnimation& other) : Renderer(other), SkeletonPlayer(other) {}

    // Skeleton space to world space.
    glm::mat4 placement() const;
    void AddDriver(BoneDriver& driver);
    const Component& host() const override { return *this; }
    bool bonesDriven() const override { return !drivers_.empty(); }

    void Awake() override;
    Bounds bounds() const override;
    void Draw(DrawContext& context) override;
    // Builds the frame's mesh ahead of the gathering, which then uses it for the culling and the drawing.
    bool ReadyToPrepare() override;
    void Prepare() override;

private:
    // The mesh was built for the drawn frame being gathered now.
    bool meshOfThisFrame() const;

    void DriveBones(Skeleton& skeleton) override;

    std::vector<Ref<BoneDriver>> drivers_;
    SkeletonMesh mesh_;
    // The drawn frame for whose gathering the mesh was built; 0 when it was built at any other time.
    std::uint64_t mesh_frame_ = 0;
    glm::mat4 prepared_placement_{1.0f};
};

}  // namespace engine
