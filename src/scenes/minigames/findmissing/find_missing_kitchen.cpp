// The kitchen of the stolen-items game: the wall and window, the chute that drops the items, the conveyor on the
// table with its gears, the bread box on its shelf with the raccoon and its claw, the juicer with its glass, the chef
// beside the table, and the inside of the bread box far off on its own layer. Also the makers of the two items.
#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_creator.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/racoon_controller.hpp"
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"
#include "Scripts/MiniGames/FindMissingObjects/tuning.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scenes/minigames/findmissing/find_missing_scene.hpp"
#include "scenes/prefabs/pet_rig.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"

namespace scenes::findmissing {
namespace {
namespace fm = MiniGames::FindMissingObjects;
// Drawing order from back to front: wall and window 0 to 1, furniture, belt and gears 5 to 7,
// items with their shadows, chef, juicer, chute and glass 19 to 27, the bread box 30 with its claw
// rod at 32, and the particles 60. The gaps leave room for the small offsets added below, so a
// changed offset must stay inside its band.
constexpr int kWallOrder = 0;
constexpr int kFurnitureOrder = 5;
constexpr int kItemOrder = 20;
constexpr int kBoxOrder = 30;
constexpr int kEffectsOrder = 60;
constexpr float kItemScale = 0.9f;
// The hand's target and the claw rod are offsets from this point and follow it, but the shelf and
// kBoxMouth are separate numbers and must be moved along with the box.
constexpr glm::vec3 kBreadBoxAt{1.6f, 2.05f, 0.0f};
constexpr float kBreadBoxScale = 0.85f;
// 0.75 above the box's own position. Table items fall to it, the camera goes to it on entering,
// and the dropped items' flight starts from it, so the three stay in step through this one value.
constexpr glm::vec3 kBoxMouth{1.6f, 2.8f, 0.0f};
constexpr glm::vec3 kJuicerAt{7.5f, -1.55f, 0.0f};
constexpr float kJuicerScale = 0.85f;
constexpr glm::vec3 kGlassAt{9.2f, -1.9f, 0.0f};
constexpr glm::vec3 kChefAt{-8.3f, -3.4f, 0.0f};
constexpr float kChefScale = 2.4f;
constexpr float kBeltY = -1.45f;
constexpr float kChuteY = 3.9f;
// 0.7 above kBeltY, so that the items stand on the belt; move the two together.
constexpr float kItemY = -0.75f;
constexpr const char* kDefaultSkin = "orangeCatAdult";

// Eight fruits in the same order as kJuiceColours, so index 3 is the grapes here and the purple
// 0xa060e0 there. Add or move an entry in both lists together.
const std::vector<std::string> kItemSprites = {"fm-apple",      "fm-orange", "fm-lemon", "fm-grapes",
                                               "fm-strawberry", "fm-kiwi",   "fm-pear",  "fm-banana"};
const std::vector<std::string> kFillerSprites = {"fm-spoon", "fm-mug", "fm-sock", "fm-key", "fm-button", "fm-yarn"};
const std::vector<std::uint32_t> kJuiceColours = {0xff5a5a, 0xffa030, 0xffe45a, 0xa060e0,
                                                  0xff5a80, 0x9ad040, 0xd0e860, 0xffe890};

// Makes a child with a sprite on it. The position is set in the world and the scale is local, so a
// part that must sit at an offset from its parent gets a SetLocalPosition after this call. The
// layer isn't set here, which leaves the box's parts to set their own.
engine::SpriteRenderer& Sprite(engine::Object& parent, const std::string& name, const std::string& sprite, glm::vec3 at,
                               int order, float scale = 1.0f) {
    engine::Object& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.transform().SetLocalScale(glm::vec3(scale));
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Makes a one-shot effect: ten sparkles at once, none after, and the last gone by 0.7 seconds. The
// object is switched off before the particle system is added, so that nothing plays while the
// scene is being built.
engine::Object& Burst(engine::Object& parent, const std::string& name, const std::string& sprite, int layer) {
    engine::Object& burst = parent.CreateChild(name);
    burst.SetActive(false);
    burst.SetLayer(layer);
    auto& system = burst.AddComponent<engine::ParticleSystem>();
    // The preset goes on first, because the lines after it override parts of it.
    engine::particles::Sparkles(system, engine::Sprites::Find(sprite));
    system.looping = false;
    system.duration = 0.5f;
    system.rateOverTime = 0.0f;
    system.bursts = {{.time = 0.0f, .count = 10.0f}};
    system.startLifetime = {0.4f, 0.7f};
    system.startSize = {0.2f, 0.4f};
    system.startSpeed = {1.5f, 3.0f};
    system.sortingOrder = kEffectsOrder;
    return burst;
}

// One source per animation track, so that an animation's own sound has somewhere to play.
std::vector<engine::Ref<engine::AudioSource>> Voices(engine::Scene& scene, engine::Object& holder, int tracks) {
    // The sources all sit on the holder, and their place in the list is the track's index.
    std::vector<engine::Ref<engine::AudioSource>> made;
    for (int i = 0; i < tracks; ++i) {
        auto& source = holder.AddComponent<engine::AudioSource>();
        prefabs::AddSceneEffectSource(scene, source);
        made.emplace_back(&source);
    }
    return made;
}

// Pairs each x with the same y: Row({-1.3f, 1.3f}, -0.75f) gives (-1.3, -0.75) and (1.3, -0.75).
std::vector<glm::vec2> Row(std::initializer_list<float> xs, float y) {
    std::vector<glm::vec2> made;
    for (float x : xs)
        made.emplace_back(x, y);
    return made;
}

// Turns an offset from the middle of the box's interior into a world position, so that the table
// of dropped items still holds when kBoxInsideAt changes.
glm::vec2 InBox(float x, float y) {
    return kBoxInsideAt + glm::vec2(x, y);
}

// Puts the LevelCreator on the holder and fills it with sprites, colours, positions and the two
// item makers. No item exists until a maker is called.
void PlaceCreator(engine::Object& holder, fm::LevelManager& manager, engine::Object& effects) {
    auto& creator = holder.AddComponent<fm::LevelCreator>();
    for (const std::string& name : kItemSprites)
        creator.itemSprites.push_back(engine::Sprites::Find(name));
    for (const std::string& name : kFillerSprites)
        creator.fillerSprites.push_back(engine::Sprites::Find(name));
    // Fruit first, then fillers: 14 entries, of which only the first eight have a colour at the
    // same index in itemColors.
    creator.availableSprites = creator.itemSprites;
    creator.availableSprites.insert(creator.availableSprites.end(), creator.fillerSprites.begin(),
                                    creator.fillerSprites.end());
    for (std::uint32_t colour : kJuiceColours)
        creator.itemColors.push_back(engine::Color::Hex(colour));
    using P = fm::InitialPosEnum;
    // Each key has as many points as its number, centred on x = 0. The spacing shrinks from 2.6
    // for two or three items to 2.4 for four and 2.2 for five, which keeps the widest row within
    // 4.4 either side.
    creator.initialItemPlacements = {{P::Count1, Row({0.0f}, kItemY)},
                                     {P::Count2, Row({-1.3f, 1.3f}, kItemY)},
                                     {P::Count3, Row({-2.6f, 0.0f, 2.6f}, kItemY)},
                                     {P::Count4, Row({-3.6f, -1.2f, 1.2f, 3.6f}, kItemY)},
                                     {P::Count5, Row({-4.4f, -2.2f, 0.0f, 2.2f, 4.4f}, kItemY)}};
    using D = fm::DroppedPosEnum;
    // Neighbours alternate between a high and a low row, so they can stand closer in x than in a
    // single line. The tightest pair, with eight items, is 1.4 apart in x and 2.2 in y, about 2.6
    // in all, while two colliders of radius 0.66 need 1.32. Mind that distance when moving a
    // point, or one click could fall on two items.
    creator.droppedItemPlacements = {
        {D::Count5, {InBox(-4.5f, 0.4f), InBox(-2.0f, 2.0f), InBox(0.3f, 0.2f), InBox(2.6f, 1.9f), InBox(4.6f, 0.1f)}},
        {D::Count6,
         {InBox(-5.0f, 1.7f), InBox(-3.0f, -0.3f), InBox(-0.9f, 2.1f), InBox(1.1f, -0.1f), InBox(3.1f, 2.0f),
          InBox(5.1f, 0.0f)}},
        {D::Count7,
         {InBox(-5.2f, 2.0f), InBox(-3.6f, -0.2f), InBox(-1.8f, 2.2f), InBox(0.0f, 0.1f), InBox(1.8f, 2.1f),
          InBox(3.6f, -0.3f), InBox(5.2f, 1.8f)}},
        {D::Count8,
         {InBox(-5.4f, 2.1f), InBox(-4.0f, -0.1f), InBox(-2.5f, 2.3f), InBox(-1.0f, 0.1f), InBox(0.6f, 2.2f),
          InBox(2.2f, -0.2f), InBox(3.7f, 2.1f), InBox(5.3f, 0.0f)}}};
    // One burst is shared by all table items. The maker captures it by value, as a Ref, because it
    // can be called after this function has returned.
    engine::Ref<engine::Object> hit(&Burst(effects, "HitParticles", "fm-sparkle", 0));
    // Builds a new item on each call instead of copying a model, with the shadow and the picture
    // as children so that the item's scale covers both.
    creator.initialItemTemplate = [hit](engine::Transform& parent) -> fm::InitialItem& {
        engine::Object& item = parent.object().CreateChild("TableItem");
        engine::SpriteRenderer& shadow = Sprite(item, "Shadow", "fm-shadow", glm::vec3(0.0f), kItemOrder - 1);
        // Sprite put the shadow at the world's origin; this ties it half a unit under the item, or
        // 0.45 after the item's 0.9 scale.
        shadow.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
        engine::SpriteRenderer& picture = Sprite(item, "Picture", "fm-apple", glm::vec3(0.0f), kItemOrder, 1.0f);
        picture.transform().SetLocalPosition(glm::vec3(0.0f));
        item.transform().SetLocalScale(glm::vec3(kItemScale));
        auto& initial = item.AddComponent<fm::InitialItem>();
        initial.shadow = shadow.object();
        initial.itemSpriteRend = picture;
        initial.fallTarget = kBoxMouth;
        initial.hitParticles = hit;
        // 29, one below the bread box, so that a falling item passes behind it rather than over
        // it.
        initial.flyDownSortingOrder = kBoxOrder - 1;
        return initial;
    };
    engine::Ref<fm::LevelManager> held(&manager);
    // The maker for items inside the box, which adds a tick and a collider. Each part is put on
    // kBoxLayer itself, because the camera's mask for the inside of the box draws that layer alone
    // and would leave out a part on another one.
    creator.droppedItemTemplate = [](engine::Transform& parent) -> fm::DroppedItem& {
        engine::Object& item = parent.object().CreateChild("BoxItem");
        item.SetLayer(kBoxLayer);
        engine::SpriteRenderer& shadow = Sprite(item, "Shadow", "fm-shadow", glm::vec3(0.0f), kItemOrder - 1);
        shadow.transform().SetLocalPosition({0.0f, -0.55f, 0.0f});
        shadow.object().SetLayer(kBoxLayer);
        engine::SpriteRenderer& picture = Sprite(item, "Picture", "fm-apple", glm::vec3(0.0f), kItemOrder, 1.0f);
        picture.transform().SetLocalPosition(glm::vec3(0.0f));
        picture.object().SetLayer(kBoxLayer);
        engine::SpriteRenderer& tick = Sprite(item, "Checkmark", "fm-check", glm::vec3(0.0f), kItemOrder + 2, 0.6f);
        tick.transform().SetLocalPosition({0.4f, 0.4f, 0.0f});
        tick.object().SetLayer(kBoxLayer);
        tick.object().SetActive(false);
        item.transform().SetLocalScale(glm::vec3(1.1f));
        // The camera's Physics2DRaycaster needs a collider to hit; the table items are given none
        // here. The radius scales with the item: 0.6 times 1.1 is 0.66.
        item.AddComponent<engine::CircleCollider2D>().SetRadius(0.6f);
        auto& dropped = item.AddComponent<fm::DroppedItem>();
        dropped.shadow = shadow.object();
        dropped.itemSpriteRend = picture;
        dropped.checkmark = tick.object();
        dropped.soringOrderAfterFlyingUp = kItemOrder;
        // Zero at both ends and -1.2 halfway, so whatever it drives ends where it began. The
        // middle key has to be in before SmoothTangents, which would otherwise have only a flat
        // line to work on.
        dropped.flyUpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
        dropped.flyUpCurve.AddKey({0.5f, -1.2f});
        dropped.flyUpCurve.SmoothTangents();
        return dropped;
    };
    // Must equal kHintSlots in the HUD, which makes the four MissingItemHint slots that the
    // manager gets.
    creator.hintSlots = 4;
    manager.itemPlacedParticles = Burst(effects, "PlacedParticles", "fm-sparkle", 0);
}
}  // namespace

// Builds the scenery in world positions and hands the working parts to the manager, the transition
// or a controller made here. The Hud has to be complete first, because its burst, its close-ups
// and their slide markers are dereferenced here.
void PlaceKitchen(engine::Scene& scene, fm::LevelManager& manager, fm::TransitionController& transition, const Hud& hud,
                  const std::string& petSkin, const fm::FindMissingTuning& tuning) {
    engine::Object& kitchen = scene.Create("Kitchen");
    Sprite(kitchen, "Wall", "fm-wall", {0.0f, 0.5f, 0.0f}, kWallOrder, 1.5f);
    Sprite(kitchen, "Window", "fm-window", {-2.4f, 3.4f, 0.0f}, kWallOrder + 1, 1.2f);
    Sprite(kitchen, "Shelf", "fm-shelf", {1.6f, 1.2f, 0.0f}, kFurnitureOrder, 1.4f);
    // The items drop out of the chute, wherever the tuning has them drop.
    Sprite(kitchen, "Chute", "fm-chute", {tuning.conveyor.dropPosX, kChuteY, 0.0f}, kItemOrder + 5, 1.1f);
    Sprite(kitchen, "Table", "fm-table", {-0.6f, -2.6f, 0.0f}, kFurnitureOrder, 2.2f);
    Sprite(kitchen, "Belt", "fm-belt", {-0.6f, kBeltY, 0.0f}, kFurnitureOrder + 1, 2.1f);
    // Drawn at order 7, over the belt's 6. The manager takes the gears because it also holds
    // conveyorGearRotateSpeed.
    for (float x : {-6.4f, -2.2f, 2.0f, 5.2f}) {
        engine::SpriteRenderer& gear =
            Sprite(kitchen, "Gear", "fm-gear", {x, kBeltY - 0.05f, 0.0f}, kFurnitureOrder + 2, 0.55f);
        manager.conveyorGears.emplace_back(gear.object());
    }
    engine::Object& effects = scene.Create("Effects");
    PlaceCreator(manager.object(), manager, effects);
    // This burst belongs to the HUD's canvas, where the hint slots are; the two made in
    // PlaceCreator are world particles.
    manager.itemRevealParticles = *hud.revealBurst;

    // The bread box with the raccoon, its claw and the hand's target.
    engine::Object& box = kitchen.CreateChild("BreadBox");
    box.transform().SetPosition(kBreadBoxAt);
    box.transform().SetLocalScale(glm::vec3(kBreadBoxScale));
    auto& boxSkeleton = box.AddComponent<engine::SkeletonAnimation>("breadbox");
    boxSkeleton.initialAnimation = "breadBoxClosedIdle1";
    boxSkeleton.sortingOrder = kBoxOrder;
    auto& boxAnimations = box.AddComponent<AnimationsController>();
    boxAnimations.skeletonAnimation = boxSkeleton;
    // Goes with the clips that PlaceSound lists as QV-racoon- plus an animation's name, such as
    // breadBoxClosedIdle1. Keep the prefix and that list in step.
    boxAnimations.soundsPrefix = "racoon-";
    boxAnimations.audioSources = Voices(scene, box, 2);
    auto& racoon = kitchen.AddComponent<fm::RacoonController>();
    racoon.animControl = boxAnimations;
    engine::Object& hand = kitchen.CreateChild("HandIK");
    // The hand is a child of the kitchen, not of the box, so the offset isn't shrunk by the box's
    // 0.85 and the hand starts at (2.5, 2.65).
    hand.transform().SetPosition(kBreadBoxAt + glm::vec3(0.9f, 0.6f, 0.0f));
    auto& driver = hand.AddComponent<engine::BoneDriver>();
    driver.skeletonRenderer = boxSkeleton;
    driver.boneName = "hand";
    auto& follower = hand.AddComponent<engine::BoneFollower>();
    follower.skeletonRenderer = boxSkeleton;
    follower.boneName = "hand";
    racoon.handIK = hand;
    racoon.handDriver = driver;
    racoon.handFollower = follower;
    engine::SpriteRenderer& rod =
        Sprite(kitchen, "ClawRod", "fm-claw-rod", kBreadBoxAt + glm::vec3(0.75f, 0.45f, 0.0f), kBoxOrder + 2);
    // Replaces the even scale that Sprite set, so the rod is shortened without getting thinner.
    rod.transform().SetLocalScale({1.0f, 0.6f, 1.0f});
    racoon.clawRod = rod.object();
    racoon.clawHeight = 0.4f;
    racoon.baseClawExtendDuration = tuning.racoon.baseClawExtendDuration;
    racoon.baseAimDuration = tuning.racoon.baseAimDuration;
    racoon.clawTargetYOffset = tuning.racoon.clawTargetYOffset;
    racoon.moveSpeedInBox = tuning.racoon.moveSpeedInBox;
    // Ties the skeleton's claw bone to the rod, which is a separate sprite outside the skeleton.
    auto& claw = rod.object().AddComponent<engine::BoneDriver>();
    claw.skeletonRenderer = boxSkeleton;
    claw.boneName = "claw";
    racoon.racoonUI = *hud.racoonUI;
    racoon.initialBoxPos = *hud.racoonHidden;
    racoon.targetBoxPos = *hud.racoonShown;
    // CloseUp puts this component on the object, so the branch is taken for a Hud that PlaceHud
    // made. The close-up's sound source sits on the HUD object, apart from the two on the bread
    // box.
    if (auto* ui = hud.racoonUI->GetComponent<AnimationsControllerUI>()) {
        ui->audioSources = Voices(scene, *hud.racoonUI, 1);
        racoon.animControlUI = *ui;
    }

    // The juicer with its glass.
    engine::Object& juicer = kitchen.CreateChild("Juicer");
    juicer.transform().SetPosition(kJuicerAt);
    juicer.transform().SetLocalScale(glm::vec3(kJuicerScale));
    auto& juicerSkeleton = juicer.AddComponent<engine::SkeletonAnimation>("juicer");
    juicerSkeleton.initialAnimation = "idle";
    juicerSkeleton.sortingOrder = kItemOrder + 4;
    auto& juicerAnimations = juicer.AddComponent<AnimationsController>();
    juicerAnimations.skeletonAnimation = juicerSkeleton;
    juicerAnimations.soundsPrefix = "juicer-";
    juicerAnimations.audioSources = Voices(scene, juicer, 1);
    engine::Object& glass = kitchen.CreateChild("Glass");
    glass.transform().SetPosition(kGlassAt);
    // The fill at 26 lies behind the glass front at 27. Both are given the glass's own position
    // because Sprite takes world coordinates, and as its children they travel with it.
    engine::SpriteRenderer& fill = Sprite(glass, "Fill", "fm-glass-fill", kGlassAt, kItemOrder + 6, 0.9f);
    Sprite(glass, "GlassFront", "fm-glass", kGlassAt, kItemOrder + 7, 0.9f);
    auto& cup = glass.AddComponent<fm::Glass>();
    cup.fill = fill.object();
    cup.fillRenderers.emplace_back(&fill);
    engine::Object& spot = kitchen.CreateChild("GlassFillTarget");
    // Comes to (8.74, -1.9), level with the glass's start at (9.2, -1.9), so the way between them
    // is a straight 0.46 to the left. Moving the juicer up or down moves this point but not the
    // glass.
    spot.transform().SetPosition(kJuicerAt + glm::vec3(1.24f, -0.35f, 0.0f));
    transition.juicerAnimControl = juicerAnimations;
    transition.glasses.emplace_back(&cup);
    transition.glassFillTarget = spot;

    // The chef, in the chosen pet's skin or the orange cat's.
    engine::Object& chef = kitchen.CreateChild("Chef");
    chef.transform().SetPosition(kChefAt);
    chef.transform().SetLocalScale(glm::vec3(kChefScale));
    // The same rig and starting skin as the chef's close-up in the HUD, so that both views show
    // the same pet. For that, kDefaultSkin has to stay equal to the name written there.
    auto& chefSkeleton = chef.AddComponent<engine::SkeletonAnimation>(prefabs::PetRigForSkin(petSkin));
    chefSkeleton.initialSkin = prefabs::StartSkinOnRig(petSkin, kDefaultSkin);
    chefSkeleton.initialAnimation = fm::CatController::DEFAULT_ANIM;
    chefSkeleton.sortingOrder = kItemOrder + 3;
    auto& chefAnimations = chef.AddComponent<AnimationsController>();
    chefAnimations.skeletonAnimation = chefSkeleton;
    auto& cat = kitchen.AddComponent<fm::CatController>();
    cat.animControl = chefAnimations;
    cat.catUI = *hud.chefUI;
    cat.initialBoxPos = *hud.chefHidden;
    cat.targetBoxPos = *hud.chefShown;
    cat.moveSpeedInBox = tuning.chefMoveSpeedInBox;
    if (auto* ui = hud.chefUI->GetComponent<AnimationsControllerUI>()) cat.animControlUI = *ui;
    // Given both the kitchen's skeleton and the close-up's, so that a change of skin can reach the
    // two together.
    auto& skins = chef.AddComponent<BasePetsSkinController>();
    skins.correspondingScene = int(Scenes::FindMissingObjects);
    skins.defaultPetSkin = prefabs::StartSkinOnRig(petSkin, kDefaultSkin);
    skins.skeletonAnimationList.emplace_back(&chefSkeleton);
    if (auto* graphic = hud.chefUI->GetComponent<engine::SkeletonGraphic>())
        skins.skeletonGraphicList.emplace_back(graphic);

    // The inside of the bread box, on its own layer.
    engine::Object& inside = scene.Create("InsideBox");
    inside.SetLayer(kBoxLayer);
    engine::SpriteRenderer& floor =
        Sprite(inside, "BoxInterior", "fm-box-inside", {kBoxInsideAt, 0.0f}, kWallOrder, 1.45f);
    floor.object().SetLayer(kBoxLayer);
    engine::Object& dust = inside.CreateChild("Dust");
    dust.SetLayer(kBoxLayer);
    dust.transform().SetPosition({kBoxInsideAt, 0.0f});
    auto& dustSystem = dust.AddComponent<engine::ParticleSystem>();
    engine::particles::DustPuff(dustSystem, engine::Sprites::Find("fm-sparkle"));
    // This object stays active, unlike the bursts, so the dust itself must be kept from playing as
    // soon as the scene opens.
    dustSystem.playOnAwake = false;
    dustSystem.sortingOrder = kEffectsOrder;
    transition.insideBox = inside;
    transition.dustParticles = dust;
    transition.enterBoxCamPos = kBoxMouth;
    transition.insideBoxCamPos = {kBoxInsideAt, 0.0f};
    transition.droppedItemFlyStartPos = glm::vec2(kBoxMouth);
    // 2.5 above the juicer's position, at (7.5, 0.95), and moves with it.
    manager.juicerInsidePos = {kJuicerAt.x, kJuicerAt.y + 2.5f};
}

}  // namespace scenes::findmissing
