// The ball-throw game's world pieces: the templates of the ball, the path dot and the big-ball pick-up, and the
// layouts of fruit, stones, planks, bouncy decorations and the bottomless basket that the levels name.
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "Scripts/MiniGames/BubbleShooter/trajectory.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_parts.hpp"
#include "shell/animation/tween_animator.hpp"

#include <memory>

namespace scenes::bubble_shooter {
namespace {
using namespace MiniGames::BubbleShooter;

// Picture sizes in world units at scale 1, as drawn.
constexpr float kBallPictureRadius = 0.264f;
// The picture radii and the plank size are divisors: a piece's wanted size over its picture's size
// gives the scale. Redrawing a picture at another size means changing its number here, or it will
// no longer match its collider.
constexpr float kStonePictureRadius = 0.53f;
constexpr glm::vec2 kPlankPicture{2.78f, 0.556f};
constexpr float kMushroomPictureRadius = 0.66f;
constexpr float kFlowerPictureRadius = 0.6f;
constexpr float kFruitRadius = 0.4f;
constexpr float kDotRadius = 0.09f;
constexpr float kPickUpRadius = 0.45f;
constexpr float kDecorationBounciness = 0.9f;
constexpr float kPx = 1.0f / 72.0f;
constexpr float kSquashDuration = 0.07f;
constexpr float kSpringDuration = 0.35f;
// The basket's two walls in picture pixels (its picture is 260 by 110, y down), left then right.
constexpr glm::vec2 kBasketPicture{260.0f, 110.0f};
// Only the left wall is listed; PlaceBasket mirrors it for the right one. The order of the points
// matters, as they are joined into an outline in turn.
const std::vector<glm::vec2> kBasketLeft = {{20, 2}, {38, 16}, {66, 104}, {42, 104}, {4, 16}};

engine::SpriteRenderer& AddPicture(engine::Object& object, std::string_view sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

TweenAnimator& AddWobble(engine::Object& visual, glm::vec3 squash);

engine::Object& Child(engine::Object& parent, std::string name, glm::vec2 at = glm::vec2(0.0f)) {
    engine::Object& child = parent.scene().Create(std::move(name));
    // False keeps the child's local values instead of its world place, so `at` is read relative to
    // the parent.
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(glm::vec3(at, 0.0f));
    return child;
}

// The collider and Target sit on the root, while the pop plays on the Visual child. The burst can
// then grow and fade the picture without enlarging the collider or the shadow.
void PlaceFruit(engine::Object& layout, const FruitPlace& place, int index) {
    engine::Object& root = Child(layout, "Fruit" + std::to_string(index), place.position);
    root.AddComponent<engine::CircleCollider2D>().SetRadius(kFruitRadius);
    engine::Object& shadow = Child(root, "Shadow");
    auto& shadowPicture = AddPicture(shadow, "fruit_shadow", kShadowOrder);
    engine::Object& visual = Child(root, "Visual");
    auto& picture = AddPicture(visual, "fruit_watermelon", kPieceOrder);
    auto& pop = visual.AddComponent<TweenAnimator>();
    TweenData burst = ScaleStep(glm::vec3(1.6f), 0.3f, engine::Ease::OutQuad);
    burst.changeAlpha = true;
    burst.alpha = 0;
    // This step is not set to run on enable, so the fruit stays still until something plays it. It
    // has no step back, so the picture ends at 1.6 times its size and fully transparent.
    pop.data = {burst};
    auto& target = root.AddComponent<Target>();
    target.goalIndex = place.goalIndex;
    target.sprite = picture;
    target.shadowSprite = shadowPicture;
    target.tweenAnimator = pop;
}

// Three nested objects share the work: the root collides and rotates, Visual wobbles, and Picture
// is scaled to fit. The wobble ends at scale 1, so putting the fitted scale on Visual would lose
// it at the first hit.
void PlaceObstacle(engine::Object& layout, const ObstaclePlace& place, int index) {
    engine::Object& root = Child(layout, "Obstacle" + std::to_string(index), place.position);
    root.transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, place.rotation));
    engine::Object& visual = Child(root, "Visual");
    engine::Object& look = Child(visual, "Picture");
    AddPicture(look, place.sprite, kPieceOrder + 1);
    if (place.shape == ObstaclePlace::Shape::Circle) {
        root.AddComponent<engine::CircleCollider2D>().SetRadius(place.radius);
        // A stone of radius 1.06 gives a scale of 2, and the picture's edge meets the collider's.
        look.transform().SetLocalScale(place.radius / kStonePictureRadius);
    } else {
        root.AddComponent<engine::BoxCollider2D>().SetSize(place.size);
        // Width and height scale separately: a plank of 1.39 by 0.556 gets 0.5 by 1.
        look.transform().SetLocalScale(glm::vec3(place.size / kPlankPicture, 1.0f));
    }
    root.AddComponent<IndestructibleTarget>().tweenAnimator = AddWobble(visual, {1.1f, 0.9f, 1.0f});
}

void PlaceDecoration(engine::Object& layout, const DecorationPlace& place, int index) {
    engine::Object& root = Child(layout, "Decoration" + std::to_string(index), place.position);
    auto& collider = root.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(place.radius);
    // Each decoration gets a material of its own, so changing one's bounciness leaves the others
    // alone.
    collider.sharedMaterial = std::make_shared<engine::PhysicsMaterial2D>();
    collider.sharedMaterial->bounciness = kDecorationBounciness;
    engine::Object& visual = Child(root, "Visual");
    engine::Object& look = Child(visual, "Picture");
    AddPicture(look, place.sprite, kPieceOrder + 1);
    // Any sprite other than "mushroom" is measured as a flower, so a decoration drawn at another
    // size needs its own radius here.
    float pictureRadius = place.sprite == "mushroom" ? kMushroomPictureRadius : kFlowerPictureRadius;
    look.transform().SetLocalScale(place.radius / pictureRadius);
    auto& bounce = root.AddComponent<AnimateOnCollision>();
    bounce.soundName = place.sound;
    bounce.tweenAnimator = AddWobble(visual, glm::vec3(1.2f, 0.8f, 1.0f));
}

// Both walls are separate colliders on the one root, with nothing across the gap between them, so
// a ball can drop through.
void PlaceBasket(engine::Object& layout, glm::vec2 at) {
    engine::Object& root = Child(layout, "Basket", at);
    AddPicture(root, "basket", kPieceOrder + 2);
    root.AddComponent<Basket>();
    for (float side : {1.0f, -1.0f}) {
        std::vector<glm::vec2> wall;
        for (glm::vec2 point : kBasketLeft) {
            // Moves the origin to the picture's centre and converts to units; y is negated below
            // because picture rows run downwards. Point (20, 2) becomes (-1.53, 0.74) on the left
            // wall and (1.53, 0.74) on the right.
            glm::vec2 local = (point - kBasketPicture * 0.5f) * kPx;
            wall.push_back({local.x * side, -local.y});
        }
        // Mirroring turns the outline's winding around, and reversing the points restores it, so
        // both walls wind the same way.
        if (side < 0) std::reverse(wall.begin(), wall.end());
        root.AddComponent<engine::PolygonCollider2D>().SetPoints(wall);
    }
}
// A squash on a hit that springs back.
TweenAnimator& AddWobble(engine::Object& visual, glm::vec3 squash) {
    return AddSpringBack(visual, squash, kSquashDuration, kSpringDuration, engine::Ease::OutElastic);
}
}  // namespace

// Sets only the scale part of a step. Callers add fades, looping or start-on-enable to the
// returned copy before storing it in an animator.
TweenData ScaleStep(glm::vec3 scale, float duration, engine::Ease ease) {
    TweenData step;
    step.changeScale = true;
    step.scale = scale;
    step.duration = duration;
    step.easeType = ease;
    return step;
}

// Chains two steps through the first one's complete event, so playing step 0 is enough to get the
// whole motion. It ends at scale 1 whatever the scale was before, so the object must rest at 1;
// fitted sizes belong on a child.
TweenAnimator& AddSpringBack(engine::Object& object, glm::vec3 squash, float outDuration, float backDuration,
                             engine::Ease back) {
    auto& animator = object.AddComponent<TweenAnimator>();
    TweenData out = ScaleStep(squash, outDuration, engine::Ease::OutQuad);
    out.performCompleteEvent = true;
    TweenData home = ScaleStep(glm::vec3(1.0f), backDuration, back);
    home.doNotWaitForComplete = true;
    animator.data = {out, home};
    // One entry per step. The lists must be resized before the first entry is indexed below.
    animator.customBeginEvents.resize(2);
    animator.customCompleteEvents.resize(2);
    // The callback is stored in the animator it refers to, so it holds a Ref and checks it before
    // playing the second step.
    engine::Ref<TweenAnimator> self(&animator);
    animator.customCompleteEvents[0].Connect(self, [self] {
        if (self) self->PerformTween(1);
    });
    return animator;
}

Templates PlaceTemplates(engine::Scene& scene, const Tuning& tuning) {
    Templates made;
    engine::Object& ball = scene.Create("BallTemplate");
    // Switched off before any component is added, so the template takes no part in the game
    // itself. Its copies have to be activated.
    ball.SetActive(false);
    ball.SetTag(Ball::TAG);
    ball.SetLayer(kBallLayer);
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled by gravity, so a new ball stays where it is put until its
    // body type is changed.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetMass(tuning.ballMass);
    body.SetGravityScale(tuning.gravityScale);
    // Both materials are built here, but only the normal one is put on the body and collider. Ball
    // receives the two of them, which gives it what it needs to switch and to switch back.
    auto normal = std::make_shared<engine::PhysicsMaterial2D>(
        engine::PhysicsMaterial2D{.friction = tuning.ballFriction, .bounciness = tuning.ballBounciness});
    auto big = std::make_shared<engine::PhysicsMaterial2D>(
        engine::PhysicsMaterial2D{.friction = tuning.ballFriction, .bounciness = tuning.bigBallBounciness});
    body.sharedMaterial = normal;
    auto& collider = ball.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(tuning.ballRadius);
    collider.sharedMaterial = normal;
    engine::Object& visual = Child(ball, "Visual");
    engine::Object& look = Child(visual, "Picture");
    AddPicture(look, "ball", kBallOrder);
    // Fits the picture to the tuned radius on the innermost object, clear of the wobble on Visual:
    // a radius of 0.528 gives a scale of 2.
    look.transform().SetLocalScale(tuning.ballRadius / kBallPictureRadius);
    auto& component = ball.AddComponent<Ball>();
    component.visualAnimator = AddWobble(visual, glm::vec3(1.2f, 0.82f, 1.0f));
    component.bigBallScaleModifier = tuning.bigBallScaleModifier;
    component.bigBallDuration = tuning.bigBallDuration;
    component.ballMaterial = normal;
    component.bigBallMaterial = big;
    component.maxVelocity = tuning.maxVelocity;
    made.ball = &ball;

    engine::Object& dot = scene.Create("PathDotTemplate");
    dot.SetActive(false);
    dot.SetLayer(kDotLayer);
    // A body of its own, cheap to move each frame.
    dot.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& sensor = dot.AddComponent<engine::CircleCollider2D>();
    sensor.SetRadius(kDotRadius);
    // As a trigger, the dot reports overlaps without pushing or stopping anything.
    sensor.isTrigger = true;
    AddPicture(dot, "path_dot", kDotOrder);
    dot.AddComponent<TrajectoryPoint>().ignoredLayer = kBallLayer;
    made.dot = &dot;

    engine::Object& pickUp = scene.Create("BigBallPowerUpTemplate");
    pickUp.SetActive(false);
    pickUp.SetTag(Ball::POWER_UP_TAG);
    pickUp.AddComponent<engine::CircleCollider2D>().SetRadius(kPickUpRadius);
    AddPicture(pickUp, "power_up", kPickUpOrder);
    auto& glow = pickUp.AddComponent<TweenAnimator>();
    TweenData appear = ScaleStep(glm::vec3(1.0f), 0.45f, engine::Ease::OutBack);
    appear.performOnEnable = true;
    TweenData taken = ScaleStep(glm::vec3(2.0f), 0.35f, engine::Ease::OutQuad);
    taken.changeAlpha = true;
    taken.alpha = 0;
    taken.doNotWaitForComplete = true;
    // The order is part of the contract: step 0 plays by itself on enable, and step 1, which grows
    // and fades the pick-up, has to be played by index.
    glow.data = {appear, taken};
    // The small starting scale is what the first step grows from; at scale 1 the pick-up would
    // appear with no visible growth.
    pickUp.transform().SetLocalScale(0.3f);
    made.pickUp = &pickUp;
    return made;
}

// Hangs all of the level's pieces under one new object, so the caller can move or remove them
// together. Positions are relative to `parent`, and the index given to each piece only makes its
// name distinct within its kind.
engine::Object& BuildLayout(const Level& level, engine::Transform& parent) {
    engine::Object& layout = parent.object().scene().Create("Layout");
    layout.transform().SetParent(&parent, false);
    const Layout& pieces = level.GetLayout();
    for (std::size_t i = 0; i < pieces.fruit.size(); ++i)
        PlaceFruit(layout, pieces.fruit[i], int(i));
    for (std::size_t i = 0; i < pieces.obstacles.size(); ++i)
        PlaceObstacle(layout, pieces.obstacles[i], int(i));
    for (std::size_t i = 0; i < pieces.decorations.size(); ++i)
        PlaceDecoration(layout, pieces.decorations[i], int(i));
    // The basket is optional, and a level without one simply gets none.
    if (pieces.basket) PlaceBasket(layout, *pieces.basket);
    return layout;
}

}  // namespace scenes::bubble_shooter
