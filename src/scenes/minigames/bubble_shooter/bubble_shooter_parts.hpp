// The pieces that the ball-throw scene is put together from, each built in its own file.
#pragma once

#include "Scripts/MiniGames/BubbleShooter/level.hpp"
#include "engine/render/color.hpp"
#include "engine/tween/ease.hpp"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Object;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine
namespace scenes::minigames {
struct FramePopups;
}
class AimController;
class AnimationsController;
class TweenAnimator;
struct TweenData;

namespace MiniGames::BubbleShooter {
class LevelManager;
}

namespace scenes::bubble_shooter {

// The game's camera: half the view's height in world units, and where the world's pieces stand.
inline constexpr float kViewHalfHeight = 5.0f;
inline constexpr glm::vec2 kLayoutAt{1.8f, -0.2f};
inline constexpr glm::vec2 kPetAt{-7.1f, -4.05f};
// A ball and the path dots keep to layers of their own, so that the dots notice only what a ball would hit.
inline constexpr int kBallLayer = 8;
inline constexpr int kDotLayer = 9;
// Draw orders of the world.
inline constexpr int kSkyOrder = -100;
inline constexpr int kFarOrder = -90;
inline constexpr int kHillsOrder = -80;
inline constexpr int kPlantsOrder = -70;
inline constexpr int kShadowOrder = -5;
inline constexpr int kPieceOrder = 0;
inline constexpr int kPickUpOrder = 3;
inline constexpr int kDotOrder = 6;
inline constexpr int kPetOrder = 8;
inline constexpr int kBallOrder = 10;

// A tween step that scales to `scale`.
TweenData ScaleStep(glm::vec3 scale, float duration, engine::Ease ease);
// Step 0 squashes or grows the object to `squash`, and step 1 follows it back to its own size with a spring.
TweenAnimator& AddSpringBack(engine::Object& object, glm::vec3 squash, float outDuration, float backDuration,
                             engine::Ease back);

// The inactive templates that the game copies: the ball, a path dot and the big-ball pick-up.
struct Templates {
    engine::Object* ball = nullptr;
    engine::Object* dot = nullptr;
    engine::Object* pickUp = nullptr;
};
Templates PlaceTemplates(engine::Scene& scene, const MiniGames::BubbleShooter::Tuning& tuning);

// A level's fruit, obstacles, decorations and basket under `parent`.
engine::Object& BuildLayout(const MiniGames::BubbleShooter::Level& level, engine::Transform& parent);
// One of the landscapes, at the scene's root; null for a name it does not know.
engine::Object* BuildBackground(engine::Scene& scene, const std::string& name);

struct Pet {
    engine::Object* root = nullptr;
    AnimationsController* animations = nullptr;
    engine::Object* hand = nullptr;
    engine::Object* throwingHand = nullptr;
    AimController* aim = nullptr;
};
// The pet, after the manager, so that the manager's frame step comes first.
Pet PlacePet(engine::Scene& scene, const MiniGames::BubbleShooter::Tuning& tuning);

// The goal counters, the balls left, the level's caption, the hint hands, the continue pop-up's goals and the
// developer's level jump, wired to the manager.
void PlaceHud(engine::Scene& scene, MiniGames::BubbleShooter::LevelManager& manager, minigames::FramePopups& popups,
              AimController& aim);

}  // namespace scenes::bubble_shooter
