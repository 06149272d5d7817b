#include "scenes/bears_room/bears_room_balls.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/toys/mini_ball.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"

#include <array>
#include <string>

namespace scenes::bears_room {
namespace {
// The colours of the balls, in the order of the pets' carried-ball attachments.
constexpr std::array kColours{"red", "blue", "yellow", "green", "pink", "purple"};
constexpr const char* kPetRig = "bear";
constexpr const char* kTemplateSkin = "clothes";
constexpr const char* kBallSlot = "ball";
// The ball as big as the one a grown bear carries in its mouth.
constexpr float kBallRadius = 0.34f;
constexpr float kBallPictureScale = 3.1f;
constexpr float kBallMass = 1.0f;
constexpr float kBallBounce = 0.55f;
constexpr float kBallFriction = 0.4f;
// A ball slows down as it rolls and comes to rest a few steps on from where it lands.
constexpr float kBallDrag = 0.6f;
constexpr int kBallOrder = 6;
constexpr int kShadowOrder = 1;
// The walls stand round the floor the pets walk on, with room to roll beyond its edge.
constexpr float kBoundsHalfWidth = 19.0f;
constexpr float kBoundsNear = 0.2f;
constexpr float kBoundsFar = 4.8f;
constexpr float kWallHeight = 6.0f;
constexpr float kWallThickness = 1.0f;
// The balls' own layer and that of their walls: neither meets the coins, and taps pass through the walls.
constexpr int kBallsLayer = 14;
constexpr int kBallBoundsLayer = 15;
constexpr int kCoinsLayer = 8;
constexpr int kDefaultLayer = 0;

void Wall(engine::Object& parent, const char* name, glm::vec3 centre, glm::vec3 size) {
    engine::Object& wall = parent.CreateChild(name);
    wall.SetLayer(kBallBoundsLayer);
    wall.transform().SetPosition(centre);
    wall.AddComponent<engine::BoxCollider>().SetSize(size);
}
}  // namespace

std::vector<std::shared_ptr<const SkeletonSlotAttachment>> MiniBallLooks() {
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> looks;
    std::shared_ptr<const engine::SkeletonData> rig = engine::Rigs::Find(kPetRig);
    for (const char* colour : kColours) {
        auto look = std::make_shared<SkeletonSlotAttachment>();
        look->name = std::string("miniBall-") + colour;
        look->skeletonDataAsset = rig;
        look->skinTemplateName = kTemplateSkin;
        SkeletonAttachmentInfo picture;
        picture.SetSpritePath(std::string("toyball-") + colour);
        picture.SetSkinSlotName(kBallSlot);
        picture.skeletonDataAsset = rig;
        look->attachments.push_back(std::move(picture));
        looks.push_back(std::move(look));
    }
    return looks;
}

engine::Object& MiniBallTemplate(engine::Scene& scene) {
    engine::Object& container = scene.Create("MiniBallTemplate");
    container.SetActive(false);
    engine::Object& ball = container.CreateChild("MiniBall");
    ball.SetLayer(kBallsLayer);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(kBallMass);
    body.SetDrag(kBallDrag);
    body.SetAngularDrag(kBallDrag);
    auto& collider = ball.AddComponent<engine::SphereCollider>();
    collider.SetRadius(kBallRadius);
    collider.sharedMaterial = std::make_shared<engine::PhysicsMaterial>(
        engine::PhysicsMaterial{.friction = kBallFriction, .bounciness = kBallBounce});
    auto& source = ball.AddComponent<engine::AudioSource>();
    engine::Object& visual = ball.CreateChild("MiniBallPicture");
    visual.transform().SetLocalScale(kBallPictureScale);
    auto& picture = visual.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find(std::string("toyball-") + kColours[0]);
    picture.sortingOrder = kBallOrder;
    engine::Object& shadow = container.CreateChild("MiniBallShadow");
    shadow.transform().SetLocalScale(kBallPictureScale);
    auto& shade = shadow.AddComponent<engine::SpriteRenderer>();
    shade.sprite = engine::Sprites::Find("toyball-shadow");
    shade.sortingOrder = kShadowOrder;
    auto& mini = ball.AddComponent<MiniBall>();
    mini.containerGO = container;
    mini.rb = engine::Ref<engine::Rigidbody>(&body);
    mini.miniBallCollider = engine::Ref<engine::Collider>(&collider);
    mini.visualTransform = visual;
    mini.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&picture);
    mini.shadowTransform = shadow;
    mini.shadowSpriteRenderer = engine::Ref<engine::SpriteRenderer>(&shade);
    mini.audioSource = engine::Ref<engine::AudioSource>(&source);
    mini.walkTargetOffset = {kBallRadius * 3.0f, 0.0f, -0.1f};
    // A full turn for each roll round the ball's rim.
    mini.rotateSpeed = 360.0f / (2.0f * 3.14159265f * kBallRadius);
    return container;
}

void PlaceBallBounds(engine::Scene& scene) {
    // The balls roll on a floor of their own between the walls, through the pets and the furniture, which
    // would otherwise stop a shot at the first pet standing by the machine.
    engine::Physics::IgnoreLayerCollision(kBallsLayer, kDefaultLayer);
    engine::Physics::IgnoreLayerCollision(kBallsLayer, kCoinsLayer);
    engine::Physics::IgnoreLayerCollision(kBallBoundsLayer, kCoinsLayer);
    engine::Object& bounds = scene.Create("MiniBallBounds");
    const float middleZ = (kBoundsNear + kBoundsFar) / 2;
    const float depth = kBoundsFar - kBoundsNear;
    Wall(bounds, "Floor", {0.0f, -kWallThickness / 2, middleZ}, {kBoundsHalfWidth * 2, kWallThickness, depth});
    Wall(bounds, "Near", {0.0f, kWallHeight / 2, kBoundsNear - kWallThickness / 2},
         {kBoundsHalfWidth * 2, kWallHeight, kWallThickness});
    Wall(bounds, "Far", {0.0f, kWallHeight / 2, kBoundsFar + kWallThickness / 2},
         {kBoundsHalfWidth * 2, kWallHeight, kWallThickness});
    Wall(bounds, "Left", {-kBoundsHalfWidth - kWallThickness / 2, kWallHeight / 2, middleZ},
         {kWallThickness, kWallHeight, depth});
    Wall(bounds, "Right", {kBoundsHalfWidth + kWallThickness / 2, kWallHeight / 2, middleZ},
         {kWallThickness, kWallHeight, depth});
    if (engine::Object* eye = scene.Find("Main Camera", true))
        if (auto* raycaster = eye->GetComponent<engine::PhysicsRaycaster>())
            raycaster->eventMask &= ~(1u << kBallBoundsLayer);
}

}  // namespace scenes::bears_room
