// The bouncing ball: a sphere body on the ground, its picture, its shadow on the floor and the sparkles of a drop.
#include "engine/particles/presets.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/sprites.hpp"
#include "scene/parts/engine_scene.hpp"
#include "scene/parts/scene_parts.hpp"
#include "scene/parts/scene_pieces.hpp"

#include <memory>

namespace scene {
namespace {
constexpr float kBounciness = 0.72f;
constexpr float kFriction = 0.4f;
constexpr float kMass = 0.5f;
constexpr int kShadowOrder = -90;
// The shadow picture is a flat oval; lying on the floor it is stretched to a round spot.
constexpr glm::vec3 kShadowSize{0.8f, 1.8f, 1.0f};
constexpr float kSparkleSpread = 0.7f;
}  // namespace

void BuildBall(engine::Scene& scene) {
    engine::Object& ball = scene.Create(std::string(names::kBall));
    ball.transform().SetPosition(layout::kBallDrop);
    auto& collider = ball.AddComponent<engine::SphereCollider>();
    collider.SetRadius(layout::kBallRadius);
    collider.sharedMaterial = std::make_shared<engine::PhysicsMaterial>(
        engine::PhysicsMaterial{.friction = kFriction, .bounciness = kBounciness});
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetConstraints(engine::kFreezeRotation);
    auto& bouncing = ball.AddComponent<BouncingBall>();
    bouncing.dropPoint = layout::kBallDrop;
    bouncing.radius = layout::kBallRadius;

    engine::Object& picture = ball.CreateChild("BallPicture");
    picture.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprites::Find("beach-ball");
    bouncing.picture = picture;

    auto& shadow =
        FloorPicture(scene, "BallShadow", "soft-shadow", {layout::kBallDrop.x, 0, layout::kBallDrop.z}, kShadowOrder);
    shadow.transform().SetLocalScale(kShadowSize);
    bouncing.shadow = shadow.object();
    bouncing.shadowSize = kShadowSize;

    engine::Object& burst = ball.CreateChild("BallSparkles");
    auto& sparkles = burst.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(sparkles, engine::Sprites::Find("sparkle"));
    sparkles.rateOverTime = 0;
    sparkles.playOnAwake = false;
    sparkles.simulationSpace = engine::SimulationSpace::World;
    sparkles.shape.radius = kSparkleSpread;
    bouncing.sparkles = sparkles;
}

}  // namespace scene
