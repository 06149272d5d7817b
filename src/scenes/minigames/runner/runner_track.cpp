// The runner's track templates: one water piece (its water body, the wave rig, a bone, a pickup spawner and the two
// whirlpools), the docks to land on or duck under, the rock to jump, the balloons to duck, the hoop of golden bones
// and the bone wave of the easy levels. Farther out the sea turns to a lagoon and then a coral reef: the water, the
// rocks and their little visitors, and the balloons change with it.
#include "Scripts/MiniGames/Runner/collisions_handler.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/runner_data.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "Scripts/MiniGames/Runner/themes.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"

#include <cmath>

namespace scenes::runner {
namespace rn = MiniGames::Runner;
namespace {
// Depth by sorting order: water in front of the backdrop, obstacles over it, the pet over them, bones in front.
constexpr int kWaterOrder = 100;
// One above the water, so the wave rig is drawn over the water body of the same piece and still
// behind the obstacles.
constexpr int kCrestOrder = 101;
constexpr int kObstacleOrder = 200;
constexpr int kPickupOrder = 400;
// Obstacle pictures and triggers are shifted right by this much from their root, which puts them
// over the middle of a piece two units wide.
constexpr float kPieceHalf = 1.0f;
constexpr float kBoneScale = 0.36f;
// The reach of a bone's trigger as it should be on the track, after the bone's own scale; `Bone`
// divides the scale out again.
constexpr float kBoneRadius = 0.28f;
constexpr float kBoneLift = 0.55f;
constexpr float kPickupLift = 2.0f;
constexpr float kPickupScale = 0.7f;
// Must stay above one, because `BoneWave` divides by the count less one. An odd count puts one
// bone exactly at the crest.
constexpr int kWaveBones = 7;
constexpr float kWaveStep = 0.55f;
constexpr float kWaveRise = 1.3f;
// Where the looks change, by travelled distance.
constexpr float kLagoonFrom = 110.0f;
// Has to stay beyond `kLagoonFrom`, since the theme lists below run from the farthest look to the
// nearest.
constexpr float kReefFrom = 220.0f;
// Seconds a bunch of balloons that the pet ran into stays before it drifts off.
constexpr float kBalloonsLinger = 2.0f;

// Hands back the renderer rather than the object, so callers that need more reach the new child
// through `object()`. The scale goes on the child's transform, so it also shrinks any collider put
// on that child later.
engine::SpriteRenderer& AddSprite(engine::Object& parent, std::string name, const char* sprite, glm::vec2 at, int order,
                                  float scale = 1.0f) {
    engine::Object& made = parent.CreateChild(std::move(name));
    made.transform().SetLocalPosition({at.x, at.y, 0.0f});
    made.transform().SetLocalScale(glm::vec3(scale));
    auto& renderer = made.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// The tag goes on the holder itself and replaces the one it had, so parts that need different tags
// need objects of their own. `size` and `centre` are in the holder's local space.
engine::BoxCollider2D& AddTrigger(engine::Object& holder, const char* tag, glm::vec2 size, glm::vec2 centre) {
    holder.SetTag(tag);
    auto& box = holder.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.SetSize(size);
    box.offset = centre;
    return box;
}

// Picture, trigger and coin share one object, so the bone is collected and hidden as a unit. `at`
// is local to the parent, which lets the same function serve the water piece, the hoop, the wave
// and the pickups.
engine::Object& Bone(engine::Object& parent, std::string name, glm::vec2 at, bool extra) {
    engine::SpriteRenderer& picture = AddSprite(parent, std::move(name), "rn-bone", at, kPickupOrder, kBoneScale);
    engine::Object& bone = picture.object();
    auto& circle = bone.AddComponent<engine::CircleCollider2D>();
    circle.isTrigger = true;
    // The object is scaled by 0.36, and its collider with it. A local radius of 0.28 / 0.36, about
    // 0.78, comes out as 0.28 on the track.
    circle.SetRadius(kBoneRadius / kBoneScale);
    auto& coin = bone.AddComponent<rn::Collectables::CoinsCollectable>();
    // The coin gets both pictures and the flag that tells them apart. The renderer itself starts
    // with the plain bone even when `extra` is true.
    coin.normalBone = engine::Sprites::Find("rn-bone");
    coin.extraBone = engine::Sprites::Find("rn-bone-gold");
    coin.isExtra = extra;
    coin.sr = picture;
    return bone;
}

// The pickups made here differ only in picture and in the component named by `Pickup`. They are
// built at full scale; the smaller size they are meant to have travels beside them in the
// spawner's list.
template <class Pickup>
engine::Object& PickupTemplate(engine::Object& holder, const char* name, const char* sprite) {
    engine::SpriteRenderer& picture = AddSprite(holder, name, sprite, {0.0f, 0.0f}, kPickupOrder);
    engine::Object& made = picture.object();
    auto& circle = made.AddComponent<engine::CircleCollider2D>();
    circle.isTrigger = true;
    circle.SetRadius(0.55f);
    made.AddComponent<Pickup>();
    made.SetActive(false);
    return made;
}

// Builds the piece and fills in the references its `Ground` works with: renderers, themes, wave
// rig, bones and the two pits. A part that is added or renamed here must still be assigned to its
// field, as nothing is looked up by name.
engine::Object& Piece(engine::Object& holder, const rn::RunnerData& data) {
    engine::Object& piece = holder.CreateChild("WaterPiece");
    auto& ground = piece.AddComponent<rn::Ground>();
    engine::SpriteRenderer& water = AddSprite(piece, "Water", "rn-water", {0.0f, 0.0f}, kWaterOrder);
    // One renderer fills both roles, so a change made through either reference shows on the same
    // water picture.
    ground.chunkRenderer = water;
    ground.waterRenderer = water;
    // Makes one look of the water: its picture, the distance it starts at and the picture for the
    // seam leading into it. A null seam leaves the transition empty, as for the sea, which has no
    // look before it.
    auto look = [](const char* sprite, float from, const char* seam, const char* name) {
        rn::Themes::GroundTheme theme;
        theme.sprites = {engine::Sprites::Find(sprite)};
        theme.distance = from;
        theme.transitionSprite = seam ? engine::Sprites::Find(seam) : nullptr;
        theme.themeName = name;
        return theme;
    };
    // Listed from the farthest start to the nearest, like the obstacle themes. At distance 150 the
    // first entry already reached is the lagoon, as 150 is short of 220 but past 110. The sea
    // starts at 0, so there is a look from the first metre on.
    ground.themes = {look("rn-water-reef", kReefFrom, "rn-water-to-reef", "reef"),
                     look("rn-water-lagoon", kLagoonFrom, "rn-water-to-lagoon", "lagoon"),
                     look("rn-water", 0.0f, nullptr, "sea")};
    engine::Object& crest = piece.CreateChild("Crest");
    auto& rig = crest.AddComponent<engine::SkeletonAnimation>("surfwater");
    rig.initialSkin = "main";
    rig.sortingOrder = kCrestOrder;
    ground.waterChunk = rig;
    engine::Object& bones = piece.CreateChild("Bones");
    Bone(bones, "Bone", {0.0f, kBoneLift}, false);
    ground.defaultBones = bones;
    // Both pits are thin triggers, 0.25 high and centred on the piece's origin. The bone above has
    // its centre at 0.55 and a radius of 0.28, so its lower edge at 0.27 stays clear of their top
    // at 0.125.
    engine::Object& small = piece.CreateChild("SmallPit");
    AddTrigger(small, "GroundObstacles", {0.7f, 0.25f}, {0.0f, 0.0f});
    ground.smallObstacleHolder = small;
    engine::Object& big = piece.CreateChild("BigPit");
    AddTrigger(big, "GroundObstacles", {1.1f, 0.25f}, {0.0f, 0.0f});
    ground.bigObstacleHolder = big;

    engine::Object& spawner = piece.CreateChild("PowerUps");
    auto& power = spawner.AddComponent<rn::PowerUpSpawner>();
    power.spawnChance = data.tuning.powerUpChance;
    // The pickup templates hang under the holder, beside the piece and not inside it, so they are
    // no part of the piece itself. The spawner reaches them by reference.
    engine::Object& pickups = holder.CreateChild("Pickups");
    pickups.SetActive(false);
    glm::vec3 lift{0.0f, kPickupLift, 0.0f};
    // Each entry is a template, its lift above the piece and its scale. The gold bone repeats
    // `kBoneScale` because its collider radius was worked out for exactly that scale.
    power.powerUps = {
        {&PickupTemplate<rn::Collectables::LifeCollectable>(pickups, "Heart", "rn-heart"), lift, kPickupScale},
        {&PickupTemplate<rn::BoostCollectable>(pickups, "Rocket", "rn-rocket"), lift, kPickupScale},
        {&PickupTemplate<rn::ShieldBoost>(pickups, "Shield", "rn-shield"), lift, kPickupScale},
        {&Bone(pickups, "GoldBone", {0.0f, 0.0f}, true), lift, kBoneScale},
    };
    return piece;
}

// A little visitor on a rock, hidden until the rock's theme picks it.
engine::Ref<engine::Object> Visitor(engine::Object& rock, const char* sprite, glm::vec2 at) {
    // One order above the rock's picture, so the visitor is drawn in front of the rock it sits on.
    // It gets no collider, so it does not change what the pet can hit.
    engine::Object& made = AddSprite(rock, sprite, sprite, at, kObstacleOrder + 1).object();
    made.SetActive(false);
    return &made;
}

// Bundles one look of an obstacle. `pieces` are the extra objects the look may show; it may be
// empty, and it may hold empty references, which stand for showing nothing.
rn::ObstacleTheme Look(std::vector<const char*> sprites, float from, std::vector<engine::Ref<engine::Object>> pieces,
                       bool splash) {
    rn::ObstacleTheme theme;
    for (const char* sprite : sprites)
        theme.sprites.push_back(engine::Sprites::Find(sprite));
    theme.distance = from;
    theme.mainObject = std::move(pieces);
    theme.playSplash = splash;
    return theme;
}

// Obstacles stand at the left edge of their piece; their pictures and colliders sit over its middle.
engine::Object& Rock(engine::Object& holder) {
    engine::Object& rock = holder.CreateChild("Rock");
    engine::SpriteRenderer& picture = AddSprite(rock, "Picture", "rn-rock", {kPieceHalf, -0.05f}, kObstacleOrder);
    // The trigger runs from 0.55 to 1.45 across and from just under the origin to 1.025 up. The
    // visitors on top start about there, so a jump is measured against the rock and not against
    // the gull.
    AddTrigger(rock, "Obstacles", {0.9f, 1.05f}, {kPieceHalf, 0.5f});
    auto& obstacle = rock.AddComponent<rn::Obstacle>();
    obstacle.srs.emplace_back(&picture);
    engine::Ref<engine::Object> gull = Visitor(rock, "rn-gull", {kPieceHalf + 0.12f, 1.08f});
    engine::Ref<engine::Object> crab = Visitor(rock, "rn-crab", {kPieceHalf - 0.04f, 1.1f});
    engine::Ref<engine::Object> star = Visitor(rock, "rn-starfish", {kPieceHalf + 0.32f, 0.55f});
    // An empty entry leaves the rock bare now and then.
    obstacle.themesData = {Look({"rn-rock-coral"}, kReefFrom, {crab, star, {}}, true),
                           Look({"rn-rock-mossy"}, kLagoonFrom, {crab, gull}, true),
                           Look({"rn-rock"}, 0.0f, {gull, {}}, true)};
    return rock;
}

// `pet` may be null; the balloons are then built without a vehicle to react to. The trigger is
// shared: it marks the obstacle and is also the collider that `DestroyAfterCollision` is given.
engine::Object& Balloons(engine::Object& holder, engine::Object* pet) {
    engine::Object& balloons = holder.CreateChild("Balloons");
    engine::SpriteRenderer& picture = AddSprite(balloons, "Picture", "rn-balloons", {kPieceHalf, 0.0f}, kObstacleOrder);
    auto& trigger = AddTrigger(balloons, "Obstacles", {0.95f, 1.25f}, {kPieceHalf, 0.7f});
    auto& obstacle = balloons.AddComponent<rn::Obstacle>();
    obstacle.srs.emplace_back(&picture);
    // There is no look for the reef, so the fish balloons, which start at 110, are also the
    // farthest entry reached beyond 220.
    obstacle.themesData = {Look({"rn-balloons-fish"}, kLagoonFrom, {}, false), Look({"rn-balloons"}, 0.0f, {}, false)};
    auto& knocked = balloons.AddComponent<rn::DestroyAfterCollision>();
    knocked.obstacleCollider = trigger;
    knocked.timeToDestroy = kBalloonsLinger;
    if (pet) knocked.vehicles.emplace_back(pet);
    return balloons;
}

// `width` shapes only the landing edge and does not stretch the picture, so it has to fit the
// sprite passed with it. For the small dock, 3 units wide, the edge runs from 0.1 to 2.9.
engine::Object& Dock(engine::Object& holder, const char* name, const char* sprite, float width) {
    engine::Object& dock = holder.CreateChild(name);
    AddSprite(dock, "Picture", sprite, {0.0f, 0.0f}, kObstacleOrder);
    // The top is an edge the pet lands on; the front side costs a life once.
    engine::Object& top = dock.CreateChild("Top");
    top.SetTag("Platform");
    auto& edge = top.AddComponent<engine::EdgeCollider2D>();
    edge.SetPoints({{0.1f, 0.5f}, {width - 0.1f, 0.5f}});
    // This trigger ends at 0.42, below the landing edge at 0.5, so a pet standing on the deck
    // stays clear of it. It needs its own object because the edge is solid and this box is not.
    engine::Object& side = dock.CreateChild("Side");
    auto& box = AddTrigger(side, "Platform", {0.25f, 0.4f}, {0.15f, 0.22f});
    side.AddComponent<rn::Platform>().col = box;
    return dock;
}

// The bones are children of the hoop and not of its picture, so the picture's 0.9 scale leaves
// them alone. They stand at 0.55, 1.0 and 1.45, centred on the piece.
engine::Object& Hoop(engine::Object& holder) {
    engine::Object& hoop = holder.CreateChild("Hoop");
    AddSprite(hoop, "Picture", "rn-hoop", {kPieceHalf, 0.0f}, kObstacleOrder, 0.9f);
    for (int i = 0; i < 3; ++i)
        Bone(hoop, "GoldBone" + std::to_string(i), {kPieceHalf + (float(i) - 1.0f) * 0.45f, 0.0f}, true);
    return hoop;
}

// Lays the bones along half a sine arc. Bone 0 is at height 0, bone 1 at 0.65, bone 3 at the full
// 1.3 and 1.65 along, and bone 6 is back at about 0, 3.3 along. The middle bone, at the crest, is
// the golden one.
engine::Object& BoneWave(engine::Object& holder) {
    engine::Object& wave = holder.CreateChild("BoneWave");
    for (int i = 0; i < kWaveBones; ++i) {
        float along = float(i) / float(kWaveBones - 1);
        float rise = std::sin(along * 3.14159f) * kWaveRise;
        Bone(wave, "Bone" + std::to_string(i), {float(i) * kWaveStep, rise}, i == kWaveBones / 2);
    }
    return wave;
}
}  // namespace

// Call this after the generator's `pet` is set, because the balloons take their vehicle from it
// while they are built.
void PlaceTrackTemplates(engine::Scene& scene, rn::LevelGenerator& generator) {
    const rn::RunnerData& data = rn::RunnerData::Packaged();
    engine::Object& holder = scene.Create("TrackTemplates");
    // Switched off before anything is made under it, so the templates are built out of sight.
    holder.SetActive(false);
    generator.groundTemplate = Piece(holder, data);
    generator.smallPlatformTemplate = Dock(holder, "SmallDock", "rn-dock-small", 3.0f);
    generator.bigPlatformTemplate = Dock(holder, "BigDock", "rn-dock-big", 5.0f);
    generator.bigRoadObstacleTemplate = Rock(holder);
    generator.smallRoadObstacleTemplate = Balloons(holder, generator.pet.get());
    generator.hoopTemplate = Hoop(holder);
    generator.bonesWavePatternTemplate = BoneWave(holder);
    // Every template root is switched off by itself too, so it does not depend on the holder alone
    // to stay hidden.
    for (engine::Object* made :
         {generator.groundTemplate.get(), generator.smallPlatformTemplate.get(), generator.bigPlatformTemplate.get(),
          generator.bigRoadObstacleTemplate.get(), generator.smallRoadObstacleTemplate.get(),
          generator.hoopTemplate.get(), generator.bonesWavePatternTemplate.get()})
        made->SetActive(false);
    // These two stay active and stand apart from the holder; anything placed under the inactive
    // holder would be hidden with it.
    generator.groundParent = scene.Create("Track");
    generator.platformsParent = scene.Create("TrackObjects");
}

}  // namespace scenes::runner
