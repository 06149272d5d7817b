// The ball-throw game's landscapes: a sky that fills any screen, a sun or a moon, clouds, two rows of hills and
// trees and bushes on the ground, each landscape in its own colours.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_parts.hpp"

#include <array>

namespace scenes::bubble_shooter {
namespace {
// Wide enough for the widest screen the game is played on, with room to spare.
constexpr float kWorldHalfWidth = 16.0f;
// The sky picture is 16 by 256 pixels at 72 per unit.
constexpr glm::vec2 kSkyPicture{16.0f / 72.0f, 256.0f / 72.0f};
// About 14.2 units, the width of one hills picture at scale 1; the rows below are spaced by it.
constexpr float kHillsWidth = 1024.0f / 72.0f;
// The ground is the lower edge of the view, so heights written as kGround plus something are
// measured up from the bottom of the screen.
constexpr float kGround = -kViewHalfHeight;

// One row per landscape: the name it is asked for by, then the sprites for its layers. The last
// flag governs only the trees; clouds and bushes appear in every landscape.
struct Landscape {
    const char* name;
    const char* sky;
    const char* light;
    const char* farHills;
    const char* nearHills;
    bool trees;
};
constexpr std::array<Landscape, 4> kLandscapes = {{
    {"meadow", "sky_day", "sun", "hills_blue", "hills_green", true},
    {"orchard", "sky_day", "sun", "hills_green", "hills_gold", true},
    {"sunset", "sky_sunset", "sun", "hills_gold", "hills_green", false},
    {"dusk", "sky_dusk", "moon", "hills_blue", "hills_green", true},
}};

// The sprite's name also names the object. Place and scale are local to the parent, so the whole
// landscape can be moved through its root.
engine::Object& Piece(engine::Object& parent, std::string_view sprite, glm::vec2 at, glm::vec2 scale, int order) {
    engine::Object& piece = parent.scene().Create(std::string(sprite), &parent.transform());
    piece.transform().SetLocalPosition(glm::vec3(at, 0.0f));
    piece.transform().SetLocalScale(glm::vec3(scale, 1.0f));
    auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return piece;
}
}  // namespace

// An unknown name returns null before anything is created, so the scene stays as it was. Otherwise
// the caller gets the root that holds all the pieces.
engine::Object* BuildBackground(engine::Scene& scene, const std::string& name) {
    const Landscape* chosen = nullptr;
    for (const Landscape& landscape : kLandscapes)
        if (name == landscape.name) chosen = &landscape;
    if (!chosen) return nullptr;
    engine::Object& root = scene.Create("Background");
    // Two units taller than the view, which leaves one spare above and one below.
    float skyHeight = kViewHalfHeight * 2.0f + 2.0f;
    // Dividing the wanted size by the picture's own gives the scale: 32 units across over 16/72
    // makes 144.
    Piece(root, chosen->sky, glm::vec2(0.0f), {kWorldHalfWidth * 2.0f / kSkyPicture.x, skyHeight / kSkyPicture.y},
          kSkyOrder);
    Piece(root, chosen->light, {-3.6f, 3.4f}, glm::vec2(1.0f), kFarOrder);
    Piece(root, "cloud", {-8.5f, 3.6f}, glm::vec2(0.9f), kFarOrder + 1);
    Piece(root, "cloud", {1.5f, 4.1f}, glm::vec2(0.7f), kFarOrder + 1);
    Piece(root, "cloud", {10.5f, 3.2f}, glm::vec2(1.0f), kFarOrder + 1);
    // Five copies per row, set 0.98 of a width apart, about 13.9 units, so that neighbours overlap
    // by some 0.28 and show no seam. The outer copies are centred near 27.9 on either side, well
    // past the 16 of the sky.
    for (int i = -2; i <= 2; ++i) {
        Piece(root, chosen->farHills, {float(i) * kHillsWidth * 0.98f, kGround + 0.2f}, {1.0f, 1.15f}, kHillsOrder);
        // The near row is shifted 3 to the right so that its joins do not line up with those of
        // the far row, and it sits lower and flatter, leaving the far hills visible above it.
        Piece(root, chosen->nearHills, {float(i) * kHillsWidth * 0.98f + 3.0f, kGround - 0.6f}, {1.0f, 0.9f},
              kHillsOrder + 1);
    }
    if (chosen->trees) {
        Piece(root, "tree", {-11.5f, kGround + 0.2f}, glm::vec2(1.1f), kPlantsOrder);
        Piece(root, "tree", {9.6f, kGround + 0.1f}, glm::vec2(0.95f), kPlantsOrder);
        Piece(root, "tree", {13.5f, kGround + 0.3f}, glm::vec2(1.2f), kPlantsOrder);
    }
    // One order above the trees, so a bush covers a trunk where they meet, as near x -13 and
    // -11.5.
    Piece(root, "bush", {-4.8f, kGround + 0.05f}, glm::vec2(1.0f), kPlantsOrder + 1);
    Piece(root, "bush", {6.8f, kGround}, glm::vec2(1.2f), kPlantsOrder + 1);
    Piece(root, "bush", {-13.0f, kGround}, glm::vec2(1.1f), kPlantsOrder + 1);
    return &root;
}

}  // namespace scenes::bubble_shooter
