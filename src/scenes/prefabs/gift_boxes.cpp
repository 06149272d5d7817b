/*
 * Builds the gift-box templates under one switched-off parent and puts a wrapping on gifts that
 * already exist. The container with the skeleton is made first, because the visual of each floor
 * box keeps a reference to it as the prefab for its look. The coin box and the clothes box share
 * one builder and differ in entity type, name and shape, and the clothes box then gets its
 * fallback coins and ribbon. A wrapping added to a level gift points at a container in the same
 * way, but its shape, size and paper come from the caller.
 */
#include "scenes/prefabs/gift_boxes.hpp"

#include "economy/gifts/gift_box_entities.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/text/text_renderer.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::prefabs {
namespace {
constexpr const char* kRig = "giftbox";
// The tap area reaches a little past the box on every side.
constexpr float kColliderDepth = 0.6f;
constexpr float kColliderTopSlack = 0.05f;
constexpr float kLabelSize = 0.55f;
// The label starts at height 0.9 and its target stands at 1.9, so the coin text has one unit to
// rise, straight up at the same depth. Both are local to the box.
constexpr glm::vec3 kLabelStart{0.0f, 0.9f, -0.1f};
constexpr glm::vec3 kLabelRise{0.0f, 1.9f, -0.1f};
const engine::Color kLabelGold = engine::Color::Hex(0xffd23f);
const engine::Color kLabelOutline = engine::Color::Hex(0x9a5a00);
constexpr float kLabelOutlineWidth = 0.06f;
constexpr const char* kAuthoredRibbon = "flatRibbonCross";

// Makes the burst as a child that is itself switched off, so it stays off even when the container
// around it is active, until something turns it on.
engine::Object& Confetti(engine::Scene& scene, engine::Transform& parent) {
    engine::Object& burst = scene.Create("OpenParticles", &parent);
    burst.SetActive(false);
    auto& system = burst.AddComponent<engine::ParticleSystem>();
    // The preset runs first and the sprite list is written after it, so the four pictures below
    // are what the system ends up with. In the other order the preset could replace them.
    engine::particles::Confetti(system, engine::Sprites::Find("particle_confetti_rect"));
    system.sprites = {engine::Sprites::Find("particle_confetti_rect"), engine::Sprites::Find("particle_confetti_round"),
                      engine::Sprites::Find("particle_star"), engine::Sprites::Find("particle_confetti_curl")};
    burst.AddComponent<GiftOpenParticles>();
    burst.transform().SetLocalPosition({0.0f, 0.4f, -0.2f});
    return burst;
}

// The skeleton hangs under the inner Container object, while the tap bounds and the confetti hang
// directly under the root. Moving or scaling the inner object therefore carries the skeleton and
// its bone followers along but leaves the collider and the burst where they are. The references
// component on the root is how other code reaches these pieces, so a new piece has to be listed
// there too.
engine::Object& Container(engine::Scene& scene, engine::Transform& templates) {
    engine::Object& root = scene.Create("GiftBoxContainer", &templates);
    auto& refs = root.AddComponent<GiftBoxContainerReferences>();
    engine::Object& container = scene.Create("Container", &root.transform());
    engine::Object& skeletonObject = scene.Create("Skeleton", &container.transform());
    auto& skeleton = skeletonObject.AddComponent<engine::SkeletonAnimation>(kRig);
    skeleton.initialSkin = "shapeSquare";
    auto& anim = skeletonObject.AddComponent<AnimationsController>();
    anim.skeletonAnimation = skeleton;
    engine::Object& bounds = scene.Create("Bounds", &root.transform());
    auto& collider = bounds.AddComponent<engine::BoxCollider>();
    collider.SetSize({1.0f, 1.0f, kColliderDepth});
    refs.animControl = anim;
    refs.container = container;
    refs.boundsCollider = collider;
    refs.particlesParent = root;
    refs.particlesPrefab = Confetti(scene, root.transform());
    // Each shape gets its own area with its own pair of followers, which makes three areas and six
    // follower objects. All of them follow the same two bones, "top" and "bottom", so the areas
    // differ only in their shape tag. A new shape needs an entry in this list to have an area.
    for (GiftBoxVisual::Shape shape :
         {GiftBoxVisual::Shape::shapeSquare, GiftBoxVisual::Shape::shapeRound, GiftBoxVisual::Shape::shapeFlat}) {
        GiftBoxVisual::ColliderArea area;
        area.shape = shape;
        engine::Object& top = scene.Create("Top", &skeletonObject.transform());
        auto& topFollower = top.AddComponent<engine::BoneFollower>();
        topFollower.skeletonRenderer = skeleton;
        topFollower.boneName = "top";
        engine::Object& bottom = scene.Create("Bottom", &skeletonObject.transform());
        auto& bottomFollower = bottom.AddComponent<engine::BoneFollower>();
        bottomFollower.skeletonRenderer = skeleton;
        bottomFollower.boneName = "bottom";
        area.topBoneFollower = topFollower;
        area.botBoneFollower = bottomFollower;
        area.topOffset = kColliderTopSlack;
        refs.colliderAreas.push_back(area);
    }
    return root;
}

// Entity can be any component with the members giftBoxVisual, coinGainText and
// coinGainedTextTargetPos, which are filled in at the end. The label and its target are children
// of the box and not of the wrapping, so they don't take on the wrapping's own movement or scale.
template <class Entity>
engine::Object& FloorBox(engine::Scene& scene, engine::Transform& templates, engine::Object& container,
                         const char* name, GiftBoxVisual::Shape shape) {
    engine::Object& box = scene.Create(name, &templates);
    auto& entity = box.AddComponent<Entity>();
    engine::Object& look = scene.Create("Wrapping", &box.transform());
    auto& visual = look.AddComponent<GiftBoxVisual>();
    visual.shape = shape;
    visual.scale = kGiftBoxScale;
    visual.autoSpawnGiftContainer = true;
    visual.destroyParentAfterUnbox = true;
    visual.giftContainerPrefab = container;
    // The root is the whole box, one level above the object that carries the visual, so it also
    // covers the label and the target.
    visual.rootTransform = box;
    engine::Object& label = scene.Create("CoinGainText", &box.transform());
    label.transform().SetLocalPosition(kLabelStart);
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.style.font = engine::Font::Default();
    text.style.fontSize = kLabelSize;
    text.style.color = kLabelGold;
    text.style.outlineWidth = kLabelOutlineWidth;
    text.style.outlineColor = kLabelOutline;
    engine::Object& target = scene.Create("CoinGainTarget", &box.transform());
    target.transform().SetLocalPosition(kLabelRise);
    entity.giftBoxVisual = visual;
    entity.coinGainText = text;
    entity.coinGainedTextTargetPos = target;
    return box;
}

// The picture sits on a child of its own, so it can be moved or scaled apart from the trail, which
// hangs beside it under the gift.
engine::Object& ClothesGiftPicture(engine::Scene& scene, engine::Transform& templates) {
    engine::Object& gift = scene.Create("ClothesGift", &templates);
    auto& clothes = gift.AddComponent<ClothesGift>();
    engine::Object& visual = scene.Create("Visual", &gift.transform());
    clothes.visualTransform = visual;
    clothes.sp = visual.AddComponent<engine::SpriteRenderer>();
    engine::Object& trail = scene.Create("Trail", &gift.transform());
    auto& sparkles = trail.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(sparkles, engine::Sprites::Find("particle_sparkle"));
    // Written after the preset so that this value is the last word: the sparkles wait until they
    // are started.
    sparkles.playOnAwake = false;
    // One particle system fills both roles, so stopping or changing it through either reference
    // affects the other.
    clothes.trailRenderer = sparkles;
    clothes.particles = sparkles;
    return gift;
}
}  // namespace

// The wrapping becomes a child of the gift, in the gift's own scene, and the gift is its root.
// Unlike the floor boxes, it leaves autoSpawnGiftContainer and destroyParentAfterUnbox at their
// defaults. The container is kept by reference as a prefab, so it has to be there when the box is
// made.
GiftBoxVisual& AddWrapping(engine::Object& gift, engine::Object& container, const GiftWrapping& wrapping) {
    engine::Object& look = gift.scene().Create("Wrapping", &gift.transform());
    auto& visual = look.AddComponent<GiftBoxVisual>();
    visual.shape = wrapping.shape;
    visual.width = wrapping.width;
    visual.height = wrapping.height;
    visual.patternSkin = wrapping.paper.pattern;
    visual.bowSkin = wrapping.paper.bow;
    visual.colorAnim = wrapping.paper.color;
    visual.ribbonSkin = wrapping.ribbon;
    visual.scale = kGiftBoxScale;
    visual.giftContainerPrefab = container;
    visual.rootTransform = gift;
    return visual;
}

// The parent is switched off before anything is created under it, so no template is ever active in
// the room. The returned pointers do not own the objects; the scene does.
GiftBoxTemplates BuildGiftBoxTemplates(engine::Scene& scene, glm::vec2 coinsInsteadOfClothes) {
    engine::Object& templates = scene.Create("GiftBoxTemplates");
    templates.SetActive(false);
    GiftBoxTemplates made;
    made.container = &Container(scene, templates.transform());
    made.coinBox = &FloorBox<CoinGiftBoxEntity>(scene, templates.transform(), *made.container, "CoinGiftBox",
                                                GiftBoxVisual::Shape::shapeSquare);
    made.clothesBox = &FloorBox<ClothesGiftBoxEntity>(scene, templates.transform(), *made.container, "ClothesGiftBox",
                                                      GiftBoxVisual::Shape::shapeFlat);
    // The lookup finds the entity that FloorBox has just added to this box, so the pointer can be
    // used directly.
    auto* clothes = made.clothesBox->GetComponent<ClothesGiftBoxEntity>();
    clothes->coinsToGiveInsteadClothes = coinsInsteadOfClothes;
    // A flat box shown again from its record wears this ribbon; a new one draws its own.
    clothes->giftBoxVisual->ribbonSkin = kAuthoredRibbon;
    // The clothes picture needs no container, so its place in this order is free.
    made.clothesGift = &ClothesGiftPicture(scene, templates.transform());
    return made;
}

}  // namespace scenes::prefabs
