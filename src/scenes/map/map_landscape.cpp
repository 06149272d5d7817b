// The map's landscape, from the back forwards: the sky, two rows of hills, the meadow with sandy paths to the houses,
// the pond with its duck house at the front left, trees round the houses and along the river, bushes, flowers, rocks,
// a fence and the paved spot where the raccoon's trashcan stands. Trees, bushes and the duck house bounce when
// tapped; the big trees at the front corners frame the view.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "scenes/room/room_pieces.hpp"

#include <array>

namespace scenes::map {
namespace {
using room::Bouncing;
using room::Picture;
using room::Standing;

// Back to front; what stands on the meadow sorts by depth at order 0.
constexpr int kSkyOrder = -300;
// Higher orders draw later. The far hills therefore cover the sky, the near hills cover the far
// ones, and on the ground the pond at -96 covers any path patch at -98 that reaches under it.
constexpr int kFarHillsOrder = -290;
constexpr int kNearHillsOrder = -280;
constexpr int kGroundOrder = -100;
constexpr int kPathOrder = -98;
constexpr int kPondOrder = -96;

// The depths agree with the sorting orders: the sky at z 70, the far hills at 48 and the near
// hills at 34. Keep both in step when moving a layer.
constexpr glm::vec3 kSkyAt{0.0f, -6.0f, 70.0f};
constexpr glm::vec2 kSkySize{260.0f, 60.0f};
constexpr glm::vec3 kFarHillsAt{0.0f, -5.0f, 48.0f};
constexpr glm::vec3 kNearHillsAt{0.0f, -4.0f, 34.0f};
constexpr float kHillsWidth = 180.0f;
constexpr float kFarHillsHeight = 9.0f;
constexpr float kNearHillsHeight = 8.0f;
// Flat pictures are lifted by this much so that they do not share the meadow's plane. The pond
// uses twice the lift, which puts it above the paths as well.
constexpr float kOnGround = 0.01f;

// One row of the tables below: the sprite, the point where it stands and its size factor. For
// trees and bushes the factor also widens the shadow.
struct Placed {
    const char* sprite;
    glm::vec3 at;
    float scale;
};

// The trees: a row along the river, a few between the houses and big ones at the front corners.
constexpr std::array kTrees{
    Placed{"map_tree_pine", {-27.0f, 0.0f, 16.5f}, 1.1f},   Placed{"map_tree_round", {-21.5f, 0.0f, 15.5f}, 1.0f},
    Placed{"map_tree_apple", {-12.5f, 0.0f, 15.8f}, 1.0f},  Placed{"map_tree_pine", {-2.0f, 0.0f, 16.2f}, 1.0f},
    Placed{"map_tree_blossom", {10.5f, 0.0f, 15.6f}, 1.0f}, Placed{"map_tree_round", {21.0f, 0.0f, 16.0f}, 1.1f},
    Placed{"map_tree_pine", {28.5f, 0.0f, 15.2f}, 1.0f},    Placed{"map_tree_blossom", {-13.0f, 0.0f, 9.5f}, 0.9f},
    Placed{"map_tree_round", {0.0f, 0.0f, 11.0f}, 0.8f},    Placed{"map_tree_apple", {10.2f, 0.0f, 9.0f}, 0.85f},
    Placed{"map_tree_pine", {21.5f, 0.0f, 10.0f}, 0.9f},    Placed{"map_tree_round", {-29.0f, 0.0f, 4.0f}, 1.3f},
    Placed{"map_tree_blossom", {29.0f, 0.0f, 2.5f}, 1.3f},  Placed{"map_tree_apple", {-23.5f, 0.0f, -3.2f}, 1.4f},
    Placed{"map_tree_round", {24.5f, 0.0f, -3.5f}, 1.4f},
};
// Objects are named by their place in the table, Bush1, Bush2 and so on, so a row put in the
// middle renames those after it.
constexpr std::array kBushes{
    Placed{"map_bush", {-10.5f, 0.0f, 7.0f}, 1.0f},  Placed{"map_bush_berry", {-3.2f, 0.0f, 7.4f}, 0.9f},
    Placed{"map_bush", {7.5f, 0.0f, 7.8f}, 0.9f},    Placed{"map_bush_berry", {12.8f, 0.0f, 6.8f}, 1.0f},
    Placed{"map_bush", {19.0f, 0.0f, 7.2f}, 1.0f},   Placed{"map_bush_berry", {-19.5f, 0.0f, 8.5f}, 1.1f},
    Placed{"map_bush", {-18.0f, 0.0f, -2.0f}, 1.2f}, Placed{"map_bush_berry", {17.5f, 0.0f, -2.6f}, 1.2f},
    Placed{"map_bush", {26.0f, 0.0f, 12.0f}, 1.0f},
};
// Small decoration is placed as plain pictures, with no bounce and no shadow.
constexpr std::array kSmall{
    Placed{"map_flowers_pink", {-8.5f, 0.0f, 5.2f}, 1.0f},   Placed{"map_flowers_yellow", {-1.5f, 0.0f, 4.6f}, 1.0f},
    Placed{"map_flowers_blue", {3.0f, 0.0f, 6.0f}, 1.0f},    Placed{"map_flowers_pink", {9.5f, 0.0f, 4.5f}, 1.0f},
    Placed{"map_flowers_yellow", {15.0f, 0.0f, 5.6f}, 1.0f}, Placed{"map_flowers_blue", {20.5f, 0.0f, 3.5f}, 1.0f},
    Placed{"map_flowers_pink", {-12.0f, 0.0f, -1.8f}, 0.8f}, Placed{"map_flowers_yellow", {6.0f, 0.0f, -1.9f}, 0.8f},
    Placed{"map_flowers_blue", {-5.0f, 0.0f, -2.0f}, 0.8f},  Placed{"map_flowers_pink", {13.0f, 0.0f, -2.1f}, 0.8f},
    Placed{"map_rock", {-6.5f, 0.0f, 12.5f}, 1.0f},          Placed{"map_rock", {16.5f, 0.0f, 12.0f}, 0.8f},
    Placed{"map_rock", {-11.8f, 0.0f, 1.2f}, 0.9f},          Placed{"map_mushroom", {-20.0f, 0.0f, 3.0f}, 1.0f},
    Placed{"map_mushroom", {22.5f, 0.0f, 5.0f}, 1.0f},       Placed{"map_mushroom", {1.8f, 0.0f, 12.8f}, 1.0f},
};
// Paths from the front of the meadow to each house's door, as overlapping patches of sand along straight lines.
constexpr glm::vec3 kPathStart{2.0f, 0.0f, -4.0f};
// Each end must lie at least kPathStep away from kPathStart. A nearer one would give zero steps in
// PlaceGround, and the division by steps would then yield no usable position.
constexpr std::array kPathEnds{glm::vec3{-7.0f, 0.0f, 8.6f}, glm::vec3{4.5f, 0.0f, 9.1f}, glm::vec3{15.5f, 0.0f, 8.1f},
                               glm::vec3{-15.0f, 0.0f, 3.0f}};
// The wanted distance between patches. It has to stay well under the patch size of 2.6 by 2.0, or
// gaps would show in the sand.
constexpr float kPathStep = 1.1f;
constexpr glm::vec2 kPathPatchSize{2.6f, 2.0f};
// The picture is one unit larger than the pond's own extent both ways, which leaves half a unit of
// bank on every side.
constexpr glm::vec2 kPondSize{2.0f * kPondHalfSize.x + 1.0f, 2.0f * kPondHalfSize.y + 1.0f};
// Shadow widths for a scale of 1. A tree of scale 1.4 gets 3.2 * 1.4 = 4.48.
constexpr float kTreeShadow = 3.2f;
constexpr float kBushShadow = 2.4f;

void PlaceBackdrop(engine::Scene& scene) {
    auto& sky = Picture(scene, "Sky", "map_sky", kSkyAt, kSkyOrder);
    // The stretch is worked out from the sprite's own size, so it is skipped when no sprite was
    // found. A sprite 13 units wide would be scaled by 260 / 13 = 20, with the height worked out
    // separately.
    if (sky.sprite) {
        glm::vec2 natural = sky.sprite->size();
        sky.transform().SetLocalScale({kSkySize.x / natural.x, kSkySize.y / natural.y, 1.0f});
    }
    auto& far = Picture(scene, "FarHills", "map_hills_far", kFarHillsAt, kFarHillsOrder);
    // Tiled mode repeats the hills across the 180 units, where scaling one picture that far would
    // smear it.
    far.drawMode = engine::SpriteDrawMode::Tiled;
    far.size = {kHillsWidth, kFarHillsHeight};
    auto& near = Picture(scene, "NearHills", "map_hills_near", kNearHillsAt, kNearHillsOrder);
    near.drawMode = engine::SpriteDrawMode::Tiled;
    near.size = {kHillsWidth, kNearHillsHeight};
}

void PlaceGround(engine::Scene& scene) {
    room::FloorPicture(scene, "Ground", "map_grass", {0.0f, 0.0f, kGroundCentreZ}, kGroundOrder, kGroundHalfSize * 2.0f,
                       true);
    // The count runs on through all the paths, so no two patches share a name.
    int index = 0;
    for (glm::vec3 end : kPathEnds) {
        glm::vec3 way = end - kPathStart;
        // Rounding down makes the real spacing equal to kPathStep or slightly wider. For the first
        // end the way is (-9, 0, 12.6), about 15.48 long; 15.48 / 1.1 gives 14 steps, spaced about
        // 1.106 apart.
        int steps = static_cast<int>(glm::length(way) / kPathStep);
        // Both ends are included, so 14 steps lay 15 patches, the first on kPathStart and the last
        // exactly at the door.
        for (int step = 0; step <= steps; ++step) {
            glm::vec3 at = kPathStart + way * (static_cast<float>(step) / static_cast<float>(steps));
            room::FloorPicture(scene, "Path" + std::to_string(++index), "map_path", at + glm::vec3(0, kOnGround, 0),
                               kPathOrder, kPathPatchSize);
        }
    }
    room::FloorPicture(scene, "Pond", "map_pond", kPondCentre + glm::vec3(0, 2 * kOnGround, 0), kPondOrder, kPondSize);
    room::FloorPicture(scene, "TrashcanPaving", "map_paving", kTrashcanSpot + glm::vec3(0, kOnGround, 0), kPathOrder,
                       {4.4f, 2.2f});
    // An object without a picture that marks the place by name. It stays at the unlifted position,
    // unlike the paving under it.
    scene.Create("TrashcanSpot").transform().SetPosition(kTrashcanSpot);
}

void PlaceStanding(engine::Scene& scene) {
    // Numbering restarts for each table, and the differing prefixes keep the names apart.
    int index = 0;
    for (const Placed& tree : kTrees)
        Bouncing(scene, "Tree" + std::to_string(++index), tree.sprite, tree.at, tree.scale, kTreeShadow * tree.scale,
                 BounceAnimType::BottomPivot);
    index = 0;
    for (const Placed& bush : kBushes)
        Bouncing(scene, "Bush" + std::to_string(++index), bush.sprite, bush.at, bush.scale, kBushShadow * bush.scale,
                 BounceAnimType::BottomPivotSmall);
    index = 0;
    for (const Placed& small : kSmall)
        Picture(scene, "Decor" + std::to_string(++index), small.sprite, small.at, room::kStandingOrder, small.scale);
    Bouncing(scene, "PondHouseArt", "map_pond_house", kPondHouse, 1.0f, 1.6f, BounceAnimType::BottomPivotSmall);
    // The lamp is placed relative to the trashcan's spot, so it follows when that spot moves.
    Standing(scene, "Lamp", "map_lamp", kTrashcanSpot + glm::vec3(-1.6f, 0.0f, 0.6f), 1.0f, 0.8f);
    auto& fence = Picture(scene, "Fence", "map_fence", {-15.0f, 0.0f, 12.0f}, room::kStandingOrder);
    // The fence repeats its picture over 10.6 units, so a longer fence needs only a larger width.
    fence.drawMode = engine::SpriteDrawMode::Tiled;
    fence.size = {10.6f, 2.0f};
}
}  // namespace

// The backdrop, ground and standing things can be built independently. What covers what between
// these layers is settled by the sorting orders, not by the order of these calls.
void PlaceLandscape(engine::Scene& scene) {
    PlaceBackdrop(scene);
    PlaceGround(scene);
    PlaceStanding(scene);
}

}  // namespace scenes::map
