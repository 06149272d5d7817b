/*
 * Wraps a piece in an item the player can carry. MakeCarriedItem creates a holder at the piece's
 * place and puts the piece inside; the drag controller sits on the holder and lifts the piece,
 * while the shadow and the push trigger are the holder's other children and so don't rise with it.
 * The layer functions prepare the scene, so that push triggers meet only each other and taps miss
 * the triggers.
 */
#include "scenes/room/room_furniture_items.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "rooms/custom_shadow.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/room_geometry.hpp"
#include "rooms/room_object.hpp"
#include "rooms/trigger_collision_detector.hpp"
#include "scenes/room/room_furniture.hpp"
#include "scenes/room/room_pieces.hpp"

#include <cmath>

namespace scenes::room {
namespace {
constexpr int kLayerCount = 32;
constexpr const char* kShadowPicture = "room_shadow";
// How the finger carries an item: it rises this high over this long, comes down as fast, and follows the finger
// after this hold; finger heights in this band of the screen (from the bottom) map to the depths in front of the
// furniture, and x stays on the floor the pets walk on (the toys' corner reaches a little further right).
constexpr float kLiftHeight = 0.7f;
constexpr float kLiftDuration = 0.18f;
constexpr float kPlaceDuration = 0.22f;
constexpr float kHoldThreshold = 0.15f;
constexpr glm::vec2 kFingerBand{0.2f, 0.45f};
constexpr float kNearestDepth = 0.9f;
constexpr float kFarthestDepth = 3.9f;
constexpr float kItemMinX = room_geometry::WALKABLE_MIN_X;
constexpr float kItemMaxX = 18.0f;
constexpr float kCameraFollowSpeed = 7.0f;
// The push trigger covers the item's foot: this deep, and as wide as the item's middle part.
constexpr float kAreaDepth = 1.1f;
constexpr float kAreaHeight = 0.3f;
constexpr float kAreaWidthShare = 0.7f;
constexpr float kNavmeshMargin = 0.35f;
// The floor shadow: as wide as this part of the item, squashed into an ellipse, and paler as the item rises.
constexpr float kShadowWidthShare = 0.8f;
constexpr float kShadowDepthShare = 0.22f;
constexpr float kShadowFill = 0.8f;
constexpr float kShadowAlphaModifier = 0.25f;
constexpr float kShadowMinAlpha = 0.12f;
constexpr float kShadowMaxAlpha = 0.4f;
constexpr float kObstacleHeight = 2.0f;

// Measures the world width as drawn now, so the result depends on the piece's scale at the time of
// the call; a piece without a renderer counts as 1 wide.
float FootWidth(engine::Object& piece) {
    auto* renderer = piece.GetComponent<engine::Renderer>();
    return renderer ? std::abs(renderer->bounds().size().x) : 1.0f;
}

// If the picture isn't found the scaling is skipped, but CustomShadow is still added, so the
// caller gets a valid reference.
CustomShadow& FloorShadow(engine::Object& item, engine::Object& piece) {
    engine::Object& holder = item.CreateChild("Shadow");
    auto& picture = holder.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find(kShadowPicture);
    picture.sortingOrder = kFloorShadowOrder;
    float width = FootWidth(piece) * kShadowWidthShare;
    if (picture.sprite) {
        // Only 0.8 of the picture counts as shadow, so the whole is drawn larger to make up for
        // it. A piece 2 wide gets a shadow 1.6 wide: a picture 4 wide counts as 3.2 and is given x
        // scale 0.5.
        glm::vec2 natural = picture.sprite->size() * kShadowFill;
        holder.transform().SetLocalScale({width / natural.x, width * kShadowDepthShare / natural.y, 1.0f});
    }
    auto& shadow = holder.AddComponent<CustomShadow>();
    shadow.parentTransform = engine::Ref<engine::Object>(&piece);
    shadow.alphaModifier = kShadowAlphaModifier;
    shadow.minAlpha = kShadowMinAlpha;
    shadow.maxAlpha = kShadowMaxAlpha;
    return shadow;
}

void PushTrigger(engine::Object& item, engine::Object& piece, ObjectDragController& drag) {
    engine::Object& holder = item.CreateChild("AreaCollider");
    holder.SetTag(TriggerCollisionDetector::AREA_COLLIDER_TAG);
    holder.SetLayer(kAreaColliderLayer);
    auto& box = holder.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.SetSize({FootWidth(piece) * kAreaWidthShare, kAreaHeight, kAreaDepth});
    // Raised by half its height, the box rests on the item's own zero level; in depth it reaches
    // 0.55 each way.
    box.SetCenter({0.0f, kAreaHeight * 0.5f, 0.0f});
    auto& detector = holder.AddComponent<TriggerCollisionDetector>();
    detector.objectDragController = engine::Ref<ObjectDragController>(&drag);
    detector.offsetNavmeshMargin = kNavmeshMargin;
}
}  // namespace

// The last argument is true, meaning ignore, for each layer but the trigger layer itself, whose
// pair with itself is kept on. The call takes no scene, as the setting belongs to the physics as a
// whole; repeating it changes nothing.
void KeepAreaCollidersApart() {
    for (int layer = 0; layer < kLayerCount; ++layer)
        engine::Physics::IgnoreLayerCollision(kAreaColliderLayer, layer, layer != kAreaColliderLayer);
}

// Clears just bits 11 and 12 of the camera's mask and keeps the rest. The main camera must already
// exist with its raycaster, or nothing changes.
void LetTapsThroughTriggers(engine::Scene& scene) {
    engine::Object* eye = scene.Find("Main Camera", true);
    auto* raycaster = eye ? eye->GetComponent<engine::PhysicsRaycaster>() : nullptr;
    if (raycaster) raycaster->eventMask &= ~((1u << kRoomTriggerLayer) | (1u << kAreaColliderLayer));
}

// The piece must already stand in the scene with its box, and its action, if it has one, must be
// made first. With a null action the controller's actionObject and boundsCollider keep their
// defaults.
void MakeCarriedItem(engine::Scene& scene, engine::Object& piece, const FurniturePiece& data, ActionObject* action) {
    engine::Object& item = scene.Create(data.name + "Item");
    item.transform().SetPosition(piece.transform().position());
    // The item took the piece's position first, so the piece lies at the item's origin, where the
    // shadow and the trigger are built too.
    piece.transform().SetParent(&item.transform(), true);
    auto& body = item.AddComponent<engine::Rigidbody>();
    // Code moves the item, not forces, so it doesn't fall.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& agent = item.AddComponent<engine::NavMeshAgent>();
    agent.SetEnabled(false);
    auto& obstacle = item.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = {FootWidth(piece) * kAreaWidthShare, kObstacleHeight, kAreaDepth};
    auto& source = item.AddComponent<engine::AudioSource>();

    auto& drag = item.AddComponent<ObjectDragController>();
    drag.objectToLift = engine::Ref<engine::Object>(&piece);
    drag.rendererTransform = engine::Ref<engine::Object>(&piece);
    drag.liftHeight = kLiftHeight;
    drag.liftDuration = kLiftDuration;
    drag.placeDuration = kPlaceDuration;
    drag.holdThreshold = kHoldThreshold;
    drag.yRemap = kFingerBand;
    drag.minZ = kNearestDepth;
    drag.maxZ = kFarthestDepth;
    drag.minX = kItemMinX;
    drag.maxX = kItemMaxX;
    drag.camAdjustmentSpeed = kCameraFollowSpeed;
    // This is the box PlacePiece gave the draggable piece; if the skeleton failed to initialise
    // there is none, and the reference is empty.
    drag.boxCollider = engine::Ref<engine::BoxCollider>(piece.GetComponent<engine::BoxCollider>());
    drag.activeLayersOnClick = 1u << kShelfLayer;
    drag.shelfSizeReduce = data.shelfSize;
    drag.audioSource = engine::Ref<engine::AudioSource>(&source);
    drag.customShadow = engine::Ref<CustomShadow>(&FloorShadow(item, piece));
    if (action) {
        drag.actionObject = engine::Ref<ActionObject>(action);
        drag.boundsCollider = engine::Ref<engine::BoxCollider>(action->object().GetComponent<engine::BoxCollider>());
    }
    // The press handler goes on the piece, which holds the box a finger hits, while its controller
    // sits on the item.
    piece.AddComponent<ObjectDragPress>().controller = engine::Ref<ObjectDragController>(&drag);
    PushTrigger(item, piece, drag);
}

}  // namespace scenes::room
