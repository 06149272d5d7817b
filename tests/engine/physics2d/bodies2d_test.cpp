// 2D bodies under gravity: materials, kinematic switching, ignored pairs, the layer matrix, masked rays and colliders
// that follow their parents.
#include "engine/core/object.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {
// Small 2D scenes are built, stepped for a set time or number of frames, and then compared with
// positions, speeds and bounds worked out by hand. One helper places a box without a body, the
// other a circle with a dynamic body, and the tests adjust these through the body or the Physics2D
// calls before stepping further. A scene lives between SetUp and TearDown, so a test that wants a
// second fresh world calls that pair itself.
class Bodies2D : public testing_support::EngineTest {
protected:
    // The box is centred on y, so its top lies at y + 0.5 and a ball of radius 0.5 rests at y + 1.
    // Wakes are not flushed here; the Ball call that follows a floor does that for both.
    Object& Floor(float y = 0.0f, int layer = 0) {
        Object& floor = scene().Create("floor");
        floor.SetLayer(layer);
        floor.transform().SetPosition({0, y, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
        return floor;
    }
    // Each ball gets a material of its own, so the bounciness of one leaves the others alone. The
    // flush comes after the last component is added, which lets a test use the returned body
    // before it has run a frame.
    Rigidbody2D& Ball(glm::vec2 at, int layer = 0, float bounciness = 0.0f) {
        Object& ball = scene().Create("ball");
        ball.SetLayer(layer);
        ball.transform().SetPosition({at, 0});
        auto& collider = ball.AddComponent<CircleCollider2D>();
        collider.SetRadius(0.5f);
        collider.sharedMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, bounciness});
        auto& body = ball.AddComponent<Rigidbody2D>();
        engine().FlushWakes();
        return body;
    }
};
}  // namespace

TEST_F(Bodies2D, BallsFallOntoTheFloorAndBounceByTheirMaterial) {
    struct Case {
        float bounciness;
        bool rebounds;
    };
    const Case cases[] = {{0.0f, false}, {0.8f, true}};
    for (const Case& c : cases) {
        // The first case uses the world the test framework has already set up; later cases must
        // replace it, or the old floor and ball would still be in the scene.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        Floor();
        Rigidbody2D& ball = Ball({0, 5}, 0, c.bounciness);
        float lowest = 10;
        float highest_after_low = -10;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            float y = ball.transform().position().y;
            // A new low also resets the high mark, so the height the ball was dropped from cannot
            // pass for a rebound.
            if (y < lowest) lowest = y, highest_after_low = y;
            highest_after_low = std::max(highest_after_low, y);
        }
        EXPECT_NEAR(lowest, 1.0f, 0.1f) << "the ball rests on the floor's top at y 0.5";
        // The ball falls 4 units, from 5 to 1. With bounciness 0.8 it keeps 0.8 squared, or 0.64,
        // of that height and climbs about 2.5, well past the margin of 1; with 0 it stays near its
        // lowest point.
        EXPECT_EQ(highest_after_low > lowest + 1.0f, c.rebounds) << "bounciness " << c.bounciness;
    }
}

TEST_F(Bodies2D, KinematicBodiesIgnoreGravityUntilSwitchedBack) {
    Rigidbody2D& body = Ball({0, 5});
    body.SetKinematic(true);
    body.SetVelocity({1, 0});
    Run(0.5);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f);
    // A kinematic body still moves by its own velocity: 1 unit per second for 0.5 s gives x = 0.5,
    // with some room for how the steps fall.
    EXPECT_NEAR(body.transform().position().x, 0.5f, 0.05f);
    EXPECT_EQ(body.velocity(), glm::vec2(1, 0));
    body.SetKinematic(false);
    EXPECT_EQ(body.velocity(), glm::vec2(1, 0)) << "switching keeps the velocity";
    Run(0.5);
    // Half a second of free fall covers 0.5 * 9.81 * 0.25, about 1.23, so the ball should be near
    // 3.77.
    EXPECT_LT(body.transform().position().y, 4.0f);
    body.SetGravityScale(0);
    // Turning gravity off only stops further acceleration; the speed gained in the fall has to be
    // cleared too, or the body would keep drifting.
    body.SetVelocity({0, 0});
    float y = body.transform().position().y;
    Run(0.5);
    EXPECT_NEAR(body.transform().position().y, y, 1e-4f);
}

TEST_F(Bodies2D, ImpulsesAndForcesFollowTheMass) {
    Rigidbody2D& light = Ball({0, 0});
    Rigidbody2D& heavy = Ball({5, 0});
    light.SetGravityScale(0);
    heavy.SetGravityScale(0);
    heavy.SetMass(4);
    light.AddForce({0, 8}, ForceMode2D::Impulse);
    heavy.AddForce({0, 8}, ForceMode2D::Impulse);
    // An impulse changes the velocity by impulse / mass at once, with no frame in between: 8 / 1 =
    // 8 here and 8 / 4 = 2 for the heavy ball.
    EXPECT_NEAR(light.velocity().y, 8.0f, 1e-4f);
    EXPECT_NEAR(heavy.velocity().y, 2.0f, 1e-4f);
    light.SetVelocity({0, 0});
    light.AddForce({0, 10});
    Frames(2);
    // Two frames run, yet the gain is that of a single step, 10 / 1 * fixedDelta, so the force
    // must not linger into a later step.
    EXPECT_NEAR(light.velocity().y, 10.0f * Time::fixedDelta(), 1e-4f) << "a force acts for one step";
}

TEST_F(Bodies2D, IgnoredPairsAndLayersLetBodiesPassThrough) {
    constexpr int kBalls = 8;
    constexpr int kFloors = 9;
    Object& floor = Floor(0, kFloors);
    Rigidbody2D& ignored = Ball({0, 3});
    Rigidbody2D& layered = Ball({3, 3}, kBalls);
    Rigidbody2D& landing = Ball({-3, 3});
    Physics2D::IgnoreCollision(*ignored.object().GetComponent<Collider2D>(), *floor.GetComponent<Collider2D>());
    Physics2D::IgnoreLayerCollision(kBalls, kFloors);
    // The layers are asked for in the opposite order to the call above, which shows that the
    // matrix is symmetric.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kFloors, kBalls));
    Run(1.5);
    EXPECT_LT(ignored.position().y, -2.0f);
    EXPECT_LT(layered.position().y, -2.0f);
    // This ball shares neither the ignored pair nor the ignored layer, so it proves that the floor
    // still holds everything else.
    EXPECT_NEAR(landing.position().y, 1.0f, 0.1f);
    // Lifting the ignore lets the floor hold the next ball again.
    Physics2D::IgnoreCollision(*ignored.object().GetComponent<Collider2D>(), *floor.GetComponent<Collider2D>(), false);
    ignored.transform().SetPosition({0, 3, 0});
    // Moving the transform does not clear the speed from 1.5 s of falling, roughly 14.7 downwards,
    // so it is zeroed for a clean second drop.
    ignored.SetVelocity({0, 0});
    Run(1.5);
    EXPECT_NEAR(ignored.position().y, 1.0f, 0.1f);
}

TEST_F(Bodies2D, RaysTakeTheNearestColliderOnTheMaskedLayers) {
    for (int i = 0; i < 3; ++i) {
        Object& wall = scene().Create("wall" + std::to_string(i));
        wall.SetLayer(i + 1);
        // The centres are at x = 2, 4 and 6 with a width of 1, so the near faces are at 1.5, 3.5
        // and 5.5. Wall i sits on layer i + 1.
        wall.transform().SetPosition({2.0f + 2.0f * i, 0, 0});
        wall.AddComponent<BoxCollider2D>().SetSize({1, 4});
    }
    engine().FlushWakes();
    RaycastHit2D all = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(all);
    EXPECT_EQ(all.collider->name(), "wall0");
    EXPECT_NEAR(all.distance, 1.5f, 1e-3f);
    EXPECT_EQ(all.normal, glm::vec2(-1, 0));
    // The mask holds one bit per layer: 1 << 2 selects layer 2, which is wall1, and the nearer
    // wall0 on layer 1 is passed over.
    RaycastHit2D masked = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, 1u << 2);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider->name(), "wall1");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    // A ray that starts inside a shape reports that shape at distance 0 instead of skipping to the
    // next one.
    RaycastHit2D inside = Physics2D::Raycast({2, 0}, {1, 0});
    EXPECT_EQ(inside.collider->name(), "wall0");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 3u);
    scene().Find("wall0")->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "wall1");
    EXPECT_EQ(Physics2D::OverlapPoint({6, 1})->name(), "wall2");
    // The circle spans x from 2 to 4 and would touch wall0, which ends at 2.5, but that one is
    // disabled, so wall1 alone counts.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 1.0f).size(), 1u);
}

TEST_F(Bodies2D, CollidersFollowTheScaleAndPlaceOfTheirParents) {
    Object& parent = scene().Create("parent");
    parent.transform().SetLocalScale(2.0f);
    Object& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    auto& box = child.AddComponent<BoxCollider2D>();
    box.offset = {0.5f, 0};
    engine().FlushWakes();
    EXPECT_NEAR(box.bounds().size().x, 2.0f, 1e-3f);
    // The parent's scale applies to both the child's place and the offset: 2 * (1 + 0.5) = 3.
    EXPECT_NEAR(box.bounds().center().x, 3.0f, 1e-3f);
    parent.transform().SetLocalScale(glm::vec3(3, 1, 1));
    parent.transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_NEAR(box.bounds().size().x, 3.0f, 1e-3f);
    EXPECT_NEAR(box.bounds().size().y, 1.0f, 1e-3f);
    // Now 10 + 3 * (1 + 0.5) = 14.5, and with a width of 3 the box covers 13 to 16, which is why
    // the point at 15.9 lies inside.
    EXPECT_NEAR(box.bounds().center().x, 14.5f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({15.9f, 0}), &box);
    parent.transform().SetLocalScale(glm::vec3(-3, 1, 1));
    // The bounds are read with no frame in between, so they must follow the transform on demand:
    // 10 - 4.5 = 5.5. The size stays positive under a negative scale.
    EXPECT_NEAR(box.bounds().center().x, 5.5f, 1e-3f) << "a mirrored parent mirrors where the shape sits";
    EXPECT_NEAR(box.bounds().size().x, 3.0f, 1e-3f);
    parent.transform().SetLocalScale(glm::vec3(3, 1, 1));
    // A body on the parent carries the child's shape, and falls with it.
    auto& body = parent.AddComponent<Rigidbody2D>();
    engine().FlushWakes();
    EXPECT_EQ(box.attachedRigidbody(), &body);
    Run(0.5);
    EXPECT_LT(box.bounds().center().y, -0.5f);
    EXPECT_NEAR(child.transform().position().y, parent.transform().position().y, 1e-4f);
}

TEST_F(Bodies2D, MovedBodiesArriveInOneStepAndUnsimulatedOnesDropOut) {
    Rigidbody2D& platform = Ball({0, 0});
    platform.SetBodyType(RigidbodyType2D::Kinematic);
    platform.MovePosition({1, 2});
    Frames(2);
    EXPECT_NEAR(platform.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(platform.transform().position().y, 2.0f, 1e-4f);
    EXPECT_EQ(platform.velocity(), glm::vec2(0.0f)) << "the move leaves no velocity behind";
    // This move is only 0.3 long, against more than 2 for the first one; both must arrive and
    // leave the velocity at zero.
    platform.MovePosition({1.3f, 2});
    Frames(2);
    EXPECT_NEAR(platform.position().x, 1.3f, 1e-4f) << "a short move sweeps there in one step";
    EXPECT_EQ(platform.velocity(), glm::vec2(0.0f));

    Rigidbody2D& ball = Ball({5, 5});
    ball.SetSimulated(false);
    Run(0.5);
    EXPECT_EQ(ball.transform().position().y, 5.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    ball.SetSimulated(true);
    // Simulation takes effect for queries as soon as it is switched, before any step has run.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), ball.object().GetComponent<Collider2D>());
    Run(0.5);
    EXPECT_LT(ball.transform().position().y, 4.5f);
}
