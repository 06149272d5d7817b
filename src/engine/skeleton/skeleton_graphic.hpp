// A skeleton on a canvas (shop previews, overlays): plays its rig with the same animation state, skins, tint and
// callbacks as the world skeleton, updated in the engine's skeleton phase. Its picture is fitted into the element's
// rectangle by the rig's setup-pose bounds, keeping the proportions, so the figure keeps one size while it moves;
// groups and masks of the canvas apply to it as to every graphic.
#pragma once

#include "engine/skeleton/skeleton_mesh.hpp"
#include "engine/skeleton/skeleton_player.hpp"
#include "engine/ui/graphic.hpp"

#include <optional>
#include <string>

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(std::string rig) : SkeletonPlayer(std::move(rig)) {}
    // A copy takes the settings and sets up a skeleton of its own.
    SkeletonGraphic(const SkeletonGraphic& other) : Graphic(other), SkeletonPlayer(other) {}

    // Skeleton space to the element's own space for `rect`: the setup pose's bounds centred in it, as large as fits.
    // None while the rectangle or the pose has no area.
    std::optional<glm::mat4> Placement(const Rect& rect);
    const Component& host() const override { return *this; }

    void Awake() override;
    void Populate(UiMesh& mesh, const Rect& rect, float pixels_per_unit) override;
    const Texture* texture() const override;

private:
    // The setup pose's bounds in skeleton space, measured again when the skin or the mirroring changes.
    const Bounds& SetupBounds();

    SkeletonMesh mesh_;
    const Texture* texture_ = nullptr;
    Bounds setup_bounds_;
    const Skin* measured_skin_ = nullptr;
    const SkeletonData* measured_rig_ = nullptr;
    glm::vec2 measured_scale_{0.0f};
    // A graphic draws from one texture: the atlas holding most of the picture. Pictures on any other atlas are left
    // out; reported once.
    bool reported_atlases_ = false;
};

}  // namespace engine
