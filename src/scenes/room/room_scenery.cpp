/*
 * Sets up the scenery at the wall and beyond the windows: sun and clouds, curtains, neon signs and
 * the decorations outside. The functions do not call one another; each creates its objects, fills
 * in their components and leaves movement and taps to those components. Things in the view go
 * through one helper, which gives them a common sorting order and shows them only inside a sprite
 * mask, so the windows must supply the masks. Depth in the view is counted from one shared plane
 * just in front of the backdrop.
 */
#include "scenes/room/room_scenery.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "rooms/object_bounce.hpp"
#include "rooms/scenery/background_objects.hpp"
#include "rooms/scenery/cloud.hpp"
#include "rooms/scenery/curtain.hpp"
#include "rooms/scenery/neon_sign_controller.hpp"
#include "rooms/scenery/sun.hpp"
#include "scenes/room/room_backdrop.hpp"
#include "scenes/room/room_pieces.hpp"
#include "shell/animation/animations_controller.hpp"

#include <string>

namespace scenes::room {
namespace {
// What moves in the view stands a little in front of it.
constexpr float kOutsideThingsZ = kWallZ + kOutsideBehindWall - 0.02f;
// High in the big window's view, a little right of its middle.
constexpr glm::vec2 kSunAt{1.2f, 5.4f};
constexpr float kSunScale = 1.0f;
// There is no x here: PlaceSky puts every cloud at x 0 and hands its speed to the Cloud component.
struct CloudPlace {
    const char* sprite;
    float y;
    float scale;
    float speed;
};
// The order of the rows matters: it numbers the clouds and sets which passes in front, later rows
// being nearer. Two sprites serve all six, varied by height, scale and speed.
constexpr CloudPlace kClouds[] = {{"room_cloud_puffy", 5.9f, 1.0f, 0.45f}, {"room_cloud_long", 5.3f, 0.9f, 0.3f},
                                  {"room_cloud_puffy", 6.2f, 0.7f, 0.6f},  {"room_cloud_long", 5.6f, 1.1f, 0.38f},
                                  {"room_cloud_puffy", 5.0f, 0.8f, 0.52f}, {"room_cloud_long", 6.0f, 0.75f, 0.42f}};

// The curtains hang from the rod over the big window, each rooted at its outer top corner.
constexpr float kCurtainRootX = 2.92f;
// The same height as the rod's y below; move both together or the curtains part from their rod.
constexpr float kCurtainTop = 5.95f;
constexpr glm::vec3 kCurtainRod{0.0f, 5.95f, kWallZ - 0.06f};
// A curtain answers taps on its gathered part, which it covers open or shut, in the rig's units.
constexpr glm::vec3 kCurtainTapSize{1.94f, 5.0f, 0.2f};
// Minus half the tap size in x and y, so the box runs from the root at the top corner: x -1.94 to
// 0 and y -5 to 0. A change of size needs a matching change here.
constexpr glm::vec3 kCurtainTapCentre{-0.97f, -2.5f, 0.0f};

// The view's strip of decorations: across both windows' views, from the foot of the view.
constexpr glm::vec3 kStripAt{0.0f, 0.0f, kOutsideThingsZ};
constexpr glm::vec2 kStripX{-8.0f, 28.0f};
constexpr int kDecorationsLimit = 60;
constexpr glm::vec2 kDecorationFootprint{0.5f, 0.4f};
// Joins the decorations to the clearing: the templates carry this tag and the destroyer is given
// it.
constexpr const char* kClearTag = "OutsideDecoration";

engine::SpriteRenderer& Outside(engine::Scene& scene, const std::string& name, const char* sprite, glm::vec3 at,
                                float scale) {
    auto& picture = Picture(scene, name, sprite, at, kOutsideThingsOrder, scale);
    picture.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    return picture;
}
}  // namespace

void PlaceSky(engine::Scene& scene) {
    Outside(scene, "Sun", "room_sun", {kSunAt, kOutsideThingsZ}, kSunScale).object().AddComponent<Sun>();
    int index = 0;
    for (const CloudPlace& place : kClouds) {
        std::string name = "Cloud" + std::to_string(++index);
        // Each cloud a little nearer than the one before, so that they pass in front of each other in one order.
        glm::vec3 at{0.0f, place.y, kOutsideThingsZ - 0.01f * float(index)};
        // The index starts at 1, so "Cloud1" lies 0.01 in front of the sun's plane and "Cloud6"
        // 0.06.
        auto& cloud = Outside(scene, name, place.sprite, at, place.scale).object().AddComponent<Cloud>();
        cloud.speed = place.speed;
    }
}

void PlaceCurtains(engine::Scene& scene, const char* skin, const char* rod) {
    // One order above the curtains (-57 against -58), so that the rod is drawn over their top
    // edge.
    Picture(scene, "CurtainRod", rod, kCurtainRod, kCurtainOrder + 1, kWindowScale);
    for (bool left : {true, false}) {
        engine::Object& holder = scene.Create(left ? "CurtainLeft" : "CurtainRight");
        holder.transform().SetPosition(OnWall(left ? -kCurtainRootX : kCurtainRootX, kCurtainTop, 2));
        // One rig serves both sides. The negative x scale mirrors the left curtain together with
        // its tap box, so that both reach from their outer corner towards the window's middle.
        holder.transform().SetLocalScale({left ? -kWindowScale : kWindowScale, kWindowScale, kWindowScale});
        auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>("curtain");
        skeleton.initialSkin = skin;
        skeleton.sortingOrder = kCurtainOrder;
        auto& area = holder.AddComponent<engine::BoxCollider>();
        area.SetSize(kCurtainTapSize);
        area.SetCenter(kCurtainTapCentre);
        auto& control = holder.AddComponent<AnimationsController>();
        auto& curtain = holder.AddComponent<Curtain>();
        curtain.isLeft = left;
        curtain.animationsController = engine::Ref<AnimationsController>(&control);
    }
}

// Builds on Bouncing, with shadow 0 because the sign hangs on the wall. A tap both bounces the
// sign and changes its glow.
void PlaceNeonSign(engine::Scene& scene, const std::string& name, const char* sign, const char* glow, glm::vec2 at,
                   float scale) {
    engine::SpriteRenderer& tubes =
        Bouncing(scene, name, sign, OnWall(at.x, at.y), scale, 0.0f, BounceAnimType::Pulsate);
    // Bouncing sorts its picture with the standing furniture at order 0; a sign has to go back
    // among the wall's pictures.
    tubes.sortingOrder = kWallPictureOrder;
    engine::Object& art = tubes.object();
    // Bouncing returns the renderer on the "Art" child, while the bounce and the tap area are on
    // its parent, so the parent is fetched here.
    engine::Object& holder = art.transform().parent()->object();
    // As a child of the animated art, the glow moves with the tubes; its order of -59 puts it over
    // them and still behind the curtains.
    auto& light = art.CreateChild("Glow").AddComponent<engine::SpriteRenderer>();
    light.sprite = engine::Sprites::Find(glow);
    light.sortingOrder = kWallPictureOrder + 1;
    auto& neon = holder.AddComponent<NeonSignController>();
    neon.glowOnSr = engine::Ref<engine::SpriteRenderer>(&light);
    engine::Ref<NeonSignController> held(neon);
    holder.GetComponent<ObjectBounce>()->bounceStartEvent.Connect(held, [held] {
        if (held) held->ChangeGlowState();
    });
}

// Prepares one template per kind for the generator, which fills the strip, and a clearing around
// `clearAt` that is kept free of decorations.
void PlaceOutsideDecorations(engine::Scene& scene, std::span<const OutsideDecoration> kinds, glm::vec2 clearAt,
                             glm::vec2 clearSize) {
    engine::Object& strip = scene.Create("OutsideDecorations");
    strip.transform().SetPosition(kStripAt);
    engine::Object& generatorHolder = scene.Create("OutsideDecorationsGenerator");
    auto& generator = generatorHolder.AddComponent<BackgroundObjectsGenerator>();
    generator.parent = engine::Ref<engine::Object>(&strip);
    for (const OutsideDecoration& kind : kinds) {
        // The template waits switched off; its copies are the decorations.
        engine::SpriteRenderer& picture = Outside(scene, kind.name, kind.sprite, kStripAt, 1.0f);
        engine::Object& held = picture.object();
        held.SetActive(false);
        held.SetTag(kClearTag);
        auto& footprint = held.AddComponent<engine::BoxCollider2D>();
        // A trigger reports overlaps without pushing, so decorations may touch one another and the
        // clearing.
        footprint.isTrigger = true;
        footprint.SetSize(kDecorationFootprint);
        // The clearing gets no body, so the decorations bring one; being kinematic, it is not
        // pulled down by gravity.
        held.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
        auto& decoration = held.AddComponent<BackgroundObject>();
        decoration.minMaxPosX = kStripX;
        decoration.minMaxPosY = kind.heights;
        // The pair is passed on as it stands, so `kind.scales` must already be in the order this
        // field expects.
        decoration.maxMinScale = kind.scales;
        decoration.distanceBetweenObjects = kind.steps;
        decoration.canBeFlipped = kind.canBeFlipped;
        decoration.priority = kind.priority;
        decoration.limit = kDecorationsLimit;
        generator.backgroundObjects.emplace_back(&decoration);
    }
    engine::Object& clearing = scene.Create("OutsideClearing");
    // The strip stands at x 0, y 0, so `clearAt` counts from the same origin as places along the
    // strip. With `clearAt` (10, 1) and `clearSize` (4, 2), the clearing covers x 8 to 12 and y 0
    // to 2.
    clearing.transform().SetPosition({clearAt, kOutsideThingsZ});
    clearing.AddComponent<engine::BoxCollider2D>().SetSize(clearSize);
    clearing.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    clearing.AddComponent<TaggedObjectsDestroyer>().tags = {kClearTag};
}

}  // namespace scenes::room
