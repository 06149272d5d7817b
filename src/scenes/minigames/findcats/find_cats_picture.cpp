// The hidden-cat search's town, in three layers: the far sky, sun, clouds and hills (drawn only, never tapped); the
// street of cottages, the shop, the tower, the windmill, the barn, trees, ponds and fences; and the front row of
// bushes, hedges and flowers. Every piece shows only inside the level's mask, over a soft veil that stands for the
// part still to come. The cats sit among the pieces, each waiting for its level.
#include "Scripts/MiniGames/FindCats/cat.hpp"
#include "Scripts/MiniGames/FindCats/clickable.hpp"
#include "Scripts/MiniGames/FindCats/find_cats_data.hpp"
#include "Scripts/MiniGames/FindCats/picture_setters.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "scenes/minigames/findcats/find_cats_scene.hpp"

namespace scenes::findcats {
namespace {
namespace fc = MiniGames::FindCats;
// Depth is always the order times this step. The value is taken from SpritePositionSetter so that
// pieces placed here and pieces placed by that component agree.
constexpr float kDepthPerOrder = fc::SpritePositionSetter::DEPTH_PER_ORDER;
constexpr int kVeilOrder = -20;
// The sky stops a little below the hills' foot, where the ground covers it, so that no pixel is painted twice there.
constexpr glm::vec3 kSkyAt{0.0f, 3.5f, 0.0f};
// In world units, not as a scale: PlaceBackdrop works out the scale from the picture's own size.
// Centred on x = 0, the sky covers -36 to 36.
constexpr glm::vec2 kSkySize{72.0f, 12.0f};
constexpr float kHillsY = -2.0f;
// Also the distance between neighbouring ground tiles, so a change moves the hills and the ground
// together.
constexpr float kHillsWidth = 16.6f;
constexpr float kGroundY = -1.7f;
constexpr float kGroundStretch = 2.2f;
constexpr float kSailsTurnSeconds = 9.0f;
constexpr float kCloudDriftSeconds = 14.0f;
constexpr float kCloudDrift = 1.6f;
// The cats answer taps over their whole body and head.
const std::vector<glm::vec2> kCatOutline{{-0.36f, 0.0f}, {0.36f, 0.0f},  {0.42f, 0.6f},
                                         {0.3f, 0.98f},  {-0.3f, 0.98f}, {-0.42f, 0.6f}};
// The trail, the rings and the sparkles share this order, with the tutorial hand above them at
// 520. Both stay under the magician's 600, so the pet is drawn over them.
constexpr int kCatEffectsOrder = 510;
constexpr int kTutorialHandOrder = 520;
constexpr glm::vec3 kHandOffset{0.35f, 1.2f, 0.0f};
constexpr float kHandScale = 1.6f;
constexpr float kHandBob = 0.25f;
constexpr float kHandBobSeconds = 0.6f;

// One cloud's entry. The sprite name also becomes the object's name, and the z of its place is not
// used, since Sprite works out the depth from the order.
struct Backdrop {
    const char* sprite;
    glm::vec3 at;
    glm::vec2 scale;
    int order;
};

// Makes a child whose name is also the key its picture is looked up by, so renaming an object
// changes what it shows. The z in the given place is ignored. Every piece made through here is
// visible only inside the mask.
engine::SpriteRenderer& Sprite(engine::Object& parent, const std::string& name, glm::vec3 at, int order,
                               glm::vec2 scale = glm::vec2(1.0f)) {
    engine::Object& object = parent.CreateChild(name);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<fc::NameSetter>();
    renderer.sprite = engine::Sprites::Find(name);
    renderer.sortingOrder = order;
    renderer.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    object.transform().SetPosition({at.x, at.y, float(order) * kDepthPerOrder});
    object.transform().SetLocalScale({scale.x, scale.y, 1.0f});
    return renderer;
}

// The goal is computed from where the cloud stands at the time of the call, so the cloud must be
// in place first. A negative distance drifts it to the left, and each second run brings it back to
// its start.
void Drift(engine::Object& cloud, float distance, float seconds) {
    engine::tween::MoveX(cloud, cloud.transform().position().x + distance, seconds)
        .Ease(engine::Ease::InOutSine)
        .Loop(-1, engine::LoopType::Yoyo);
}

// Drawn only: the far layer and the ground under the street, set in depth by the order they are placed in and each
// named after its picture.
void PlaceBackdrop(engine::Scene& scene) {
    engine::Object& root = scene.Create("Backdrop");
    root.AddComponent<fc::ChildPositionSetter>();
    engine::SpriteRenderer& sky = Sprite(root, "fc-sky", kSkyAt, 0);
    // The size can only be read from a picture that was found; otherwise the scale stays at 1.
    if (sky.sprite) {
        glm::vec2 natural = sky.sprite->size();
        // The scale is the wanted size over the natural one. A picture of 9 by 6 units would be
        // stretched 8 times across and 2 times up to fill 72 by 12.
        sky.transform().SetLocalScale({kSkySize.x / natural.x, kSkySize.y / natural.y, 1.0f});
    }
    Sprite(root, "fc-sun", {-6.5f, 3.3f, 0.0f}, 2);
    const Backdrop clouds[] = {
        {"fc-cloud-1", {-26.0f, 3.6f, 0.0f}, {1.0f, 1.0f}, 3}, {"fc-cloud-2", {-14.0f, 4.2f, 0.0f}, {0.9f, 0.9f}, 3},
        {"fc-cloud-1", {-1.0f, 4.5f, 0.0f}, {0.8f, 0.8f}, 3},  {"fc-cloud-2", {9.0f, 3.5f, 0.0f}, {1.1f, 1.1f}, 3},
        {"fc-cloud-1", {21.0f, 4.1f, 0.0f}, {1.0f, 1.0f}, 3},  {"fc-cloud-2", {30.0f, 3.3f, 0.0f}, {0.9f, 0.9f}, 3}};
    // The sign flips after every cloud, so neighbours drift in opposite directions: the first goes
    // from x = -26 to -24.4, the second from -14 to -15.6.
    float drift = kCloudDrift;
    for (const Backdrop& cloud : clouds) {
        Drift(Sprite(root, cloud.sprite, cloud.at, cloud.order, cloud.scale).object(), drift, kCloudDriftSeconds);
        drift = -drift;
    }
    // Five tiles centred on zero, from x = -33.2 to 33.2. The far row is moved by 0.3 of a tile,
    // 4.98 units, so that its ridges do not line up with the near row's.
    for (int i = 0; i < 5; ++i) {
        float x = (float(i) - 2.0f) * kHillsWidth;
        Sprite(root, "fc-hills-far", {x + kHillsWidth * 0.3f, kHillsY + 0.6f, 0.0f}, 5);
        Sprite(root, "fc-hills-near", {x, kHillsY, 0.0f}, 8);
    }
    // The remainders of the index give an uneven look that is the same on every build. The x gets
    // 0, 0.4 or 0.8 added, the height switches between -1.7 and -1.35, and the size goes through
    // 0.7, 0.85 and 1.0. Order 10 puts the trees over the hills and under the ground.
    for (int i = 0; i < 22; ++i) {
        float x = -33.0f + float(i) * 3.1f + float(i % 3) * 0.4f;
        float y = kHillsY + 0.3f + float(i % 2) * 0.35f;
        float size = 0.7f + 0.15f * float(i % 3);
        Sprite(root, "fc-tree-far", {x, y, 0.0f}, 10, glm::vec2(size));
    }
    for (int i = 0; i < 5; ++i)
        Sprite(root, "fc-ground", {(float(i) - 2.0f) * kHillsWidth, kGroundY, 0.0f}, 20, {1.0f, kGroundStretch});
    // The pieces run from x = -28 to 29.4, and every second one lies 0.15 lower. Order 22 keeps
    // them on top of the ground's 20.
    for (int i = 0; i < 8; ++i)
        Sprite(root, "fc-path", {-28.0f + float(i) * 8.2f, -3.0f - float(i % 2) * 0.15f, 0.0f}, 22);
}

// The veil outside the uncovered part, and the mask. The veil is the camera's own soft lilac: painting it as a
// picture under the whole town would cost a full screen of pixels every frame.
void PlaceVeilAndMask(engine::Scene& scene, Picture& made) {
    // The object carries a position and no renderer, so it paints nothing. The level manager still
    // receives it as its main background.
    engine::Object& veil = scene.Create("MainBackground");
    veil.transform().SetPosition({0.0f, 0.0f, float(kVeilOrder) * kDepthPerOrder});
    made.mainBackground = &veil;
    // The mask gets its picture here but no size. Each level brings its own mask position and
    // scale, which MakeLevels copies from the data.
    engine::Object& mask = scene.Create("Mask");
    mask.AddComponent<engine::SpriteMask>().sprite = engine::Sprites::Find("fc-mask");
    made.mask = &mask;
}

// Places the street and the front row from the data alone. Each piece gets a Clickable with its
// own sound, which the backdrop's sprites do not have.
void PlacePieces(engine::Scene& scene, const fc::FindCatsData& data, Picture& made) {
    engine::Object& root = scene.Create("Picture");
    root.AddComponent<fc::SpritePositionSetter>();
    made.root = &root;
    for (const fc::PicturePiece& piece : data.picture) {
        engine::SpriteRenderer& renderer =
            Sprite(root, piece.sprite, {piece.x, piece.y, 0.0f}, piece.order, glm::vec2(piece.scale));
        renderer.flipX = piece.flip;
        renderer.object().AddComponent<fc::Clickable>().soundName = piece.sound;
        // The sails are recognised by their picture's name. A full turn of -360 degrees ends at
        // the angle it began with, and the even speed hides the seam between one turn and the
        // next.
        if (piece.sprite == "fc-windmill-sails")
            engine::tween::RotateLocal(renderer.object(), {0.0f, 0.0f, -360.0f}, kSailsTurnSeconds)
                .Ease(engine::Ease::Linear)
                .Loop(-1);
    }
}

// The trail is made once and kept switched off. BuildFindCatsScene gives it to the level manager
// as the particles for flying cats.
engine::Object& PlaceTrail(engine::Scene& scene) {
    engine::Object& trail = scene.Create("CatTrail");
    trail.SetActive(false);
    auto& system = trail.AddComponent<engine::ParticleSystem>();
    // The preset goes first, so that the settings below replace its values and not the other way
    // round.
    engine::particles::Sparkles(system, engine::Sprites::Find("particle_star"));
    // In world space the stars stay where they were let out while the emitter moves on, and this
    // is what draws a trail.
    system.simulationSpace = engine::SimulationSpace::World;
    system.rateOverTime = 36.0f;
    system.startLifetime = {0.35f, 0.6f};
    system.startSize = {0.15f, 0.3f};
    system.sortingOrder = kCatEffectsOrder;
    return trail;
}

// A single ring serves as the template for all cats: PlaceCats stores this same object in each of
// them.
engine::Object& PlaceRing(engine::Scene& scene) {
    engine::Object& ring = scene.Create("HintRing");
    ring.SetActive(false);
    auto& system = ring.AddComponent<engine::ParticleSystem>();
    system.sprites = {engine::Sprites::Find("fc-ring")};
    system.looping = false;
    system.duration = 1.2f;
    // With no steady rate, the burst is the only source: one ring at 0, 0.4 and 0.8 seconds. Each
    // lives 0.9 seconds, so the last one fades out at about 1.7, after the 1.2 seconds of
    // emission.
    system.rateOverTime = 0.0f;
    system.bursts = {{.time = 0.0f, .count = 1.0f, .cycles = 3, .interval = 0.4f}};
    system.startLifetime = 0.9f;
    system.startSpeed = 0.0f;
    system.startSize = 1.6f;
    system.shape = {.shape = engine::EmitterShape::Point};
    system.sizeOverLifetimeEnabled = true;
    // The curve multiplies the start size, so a ring grows from 1.6 * 0.3 = 0.48 to 1.6 * 1.4 =
    // 2.24 units while it fades to clear.
    system.sizeOverLifetime = engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.4f);
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime = engine::Gradient::Between(engine::Color::White(), engine::Color::Clear());
    system.sortingOrder = kCatEffectsOrder;
    return ring;
}

engine::Object& AddHintSparkles(engine::Object& cat) {
    engine::Object& sparkles = cat.CreateChild("HintSparkles");
    sparkles.SetActive(false);
    // Half a unit up is about the middle of the cat, whose outline runs from 0 to 0.98.
    sparkles.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& system = sparkles.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(system, engine::Sprites::Find("particle_sparkle"));
    system.rateOverTime = 14.0f;
    system.startSize = {0.25f, 0.5f};
    system.shape.radius = 0.8f;
    system.sortingOrder = kCatEffectsOrder;
    return sparkles;
}

engine::Object& AddTutorialHand(engine::Object& cat) {
    engine::Object& hand = cat.CreateChild("TutorialHand");
    hand.SetActive(false);
    hand.transform().SetLocalPosition(kHandOffset);
    hand.transform().SetLocalScale(glm::vec3(kHandScale));
    auto& picture = hand.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find("hint_hand");
    picture.sortingOrder = kTutorialHandOrder;
    // The hand bobs between its resting height of 1.2 and 1.45 in the cat's own space. The tween
    // starts from the position set above, so that has to come first.
    engine::tween::MoveLocalY(hand, kHandOffset.y + kHandBob, kHandBobSeconds)
        .Ease(engine::Ease::InOutSine)
        .Loop(-1, engine::LoopType::Yoyo);
    return hand;
}

// Each spot of the data becomes one switched-off cat named after the spot; MakeLevels later finds
// the cats by these names, so they must be unique. The data needs at least one level, because the
// first one decides who gets a tutorial hand. The trail and the ring must already exist.
void PlaceCats(engine::Scene& scene, const fc::FindCatsData& data, Picture& made, engine::Object& trail,
               engine::Object& ring) {
    engine::Object& root = scene.Create("Cats");
    const fc::LevelRecord& first = data.levels.front();
    for (const fc::HiddenCatSpot& spot : data.cats) {
        engine::Object& object = root.CreateChild(spot.name);
        object.SetActive(false);
        object.transform().SetPosition({spot.x, spot.y, float(spot.order) * kDepthPerOrder});
        // A flipped cat is mirrored by a negative x scale, which also mirrors its collider and
        // children. At scale 0.8, the tutorial hand's offset of 0.35 becomes -0.28, on the cat's
        // other side.
        object.transform().SetLocalScale({spot.flip ? -spot.scale : spot.scale, spot.scale, 1.0f});
        object.transform().SetLocalEulerAngles({0.0f, 0.0f, spot.rotation});
        auto& skeleton = object.AddComponent<engine::SkeletonAnimation>("hiddencat");
        skeleton.initialSkin = spot.skin;
        skeleton.sortingOrder = spot.order;
        skeleton.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        // The outline is given in the cat's own units, so the tap area follows its scale, flip and
        // rotation.
        object.AddComponent<engine::PolygonCollider2D>().SetPoints(kCatOutline);
        auto& cat = object.AddComponent<fc::Cat>();
        cat.skeletonAnimation = skeleton;
        cat.hintParticles = AddHintSparkles(object);
        cat.hintRingTemplate = ring;
        // The first level's cats carry the tutorial hand.
        for (const std::string& name : first.cats)
            if (name == spot.name) cat.tutorialHand = AddTutorialHand(object);
        // The order follows the data's list of spots, not the levels.
        made.cats.push_back(&cat);
    }
    made.trail = &trail;
    made.ring = &ring;
}
}  // namespace

// The result holds plain pointers to objects that the scene made. The trail and the ring are
// placed before the cats, since each cat stores the ring as it is made.
Picture PlacePicture(engine::Scene& scene, const fc::FindCatsData& data) {
    Picture made;
    PlaceVeilAndMask(scene, made);
    PlaceBackdrop(scene);
    PlacePieces(scene, data, made);
    engine::Object& trail = PlaceTrail(scene);
    engine::Object& ring = PlaceRing(scene);
    PlaceCats(scene, data, made, trail, ring);
    return made;
}

}  // namespace scenes::findcats
