// 3D bodies, their callbacks and rays.
#include "engine/core/object.hpp"
#include "engine/physics3d/physics.hpp"
#include "support/engine_test.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Callbacks on a 3D object are logged by event name alone, so counting is an exact comparison and
// "enter" cannot match "trigger-enter". The contact data of each enter is copied for later checks,
// and react, when set, runs after the entry is stored.
struct Recorder : Component, CollisionHandler, TriggerHandler {
    std::vector<std::string> calls;
    std::vector<Collision> enters;
    std::function<void(Recorder&, Collider&, const std::string&)> react;

    void Note(const std::string& what, Collider& other) {
        calls.push_back(what);
        if (react) react(*this, other, what);
    }
    void OnCollisionEnter(const Collision& c) override {
        enters.push_back(c);
        Note("enter", *c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Note("stay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("exit", *c.collider); }
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
    int Count(const std::string& what) const { return int(std::count(calls.begin(), calls.end(), what)); }
};

class Physics3D : public testing_support::EngineTest {
protected:
    Object& Floor(bool trigger = false) {
        Object& floor = scene().Create("floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        auto& box = floor.AddComponent<BoxCollider>();
        box.SetSize({20, 1, 20});
        box.isTrigger = trigger;
        floor.AddComponent<Recorder>();
        return floor;
    }
    Rigidbody& Ball(glm::vec3 at) {
        Object& ball = scene().Create("ball");
        ball.transform().SetPosition(at);
        ball.AddComponent<SphereCollider>().SetRadius(0.5f);
        ball.AddComponent<Recorder>();
        auto& body = ball.AddComponent<Rigidbody>();
        engine().FlushWakes();
        return body;
    }
};
}  // namespace

TEST_F(Physics3D, BodiesFallRestAndReportEnterStayExit) {
    Object& floor = Floor();
    Rigidbody& ball = Ball({0, 2.5f, 0});
    auto& recorder = *ball.object().GetComponent<Recorder>();
    // The 2 unit fall takes about 0.64 s, which leaves more than a second of rest for stay calls.
    Run(2.0);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    ASSERT_FALSE(recorder.calls.empty());
    EXPECT_EQ(recorder.calls.front(), "enter");
    EXPECT_EQ(recorder.Count("enter"), 1);
    EXPECT_GT(recorder.Count("stay"), 20);
    EXPECT_EQ(floor.GetComponent<Recorder>()->Count("enter"), 1);
    const Collision& hit = recorder.enters.front();
    EXPECT_EQ(hit.object(), &floor);
    EXPECT_EQ(hit.thisCollider.get(), ball.object().GetComponent<Collider>());
    EXPECT_NEAR(glm::length(hit.relativeVelocity), std::sqrt(2 * 9.81f * 2), 0.6f);
    // Relative velocity is the other side's minus one's own: 0 - (-6.26) gives about +6.26 on y
    // for a ball falling onto a still floor.
    EXPECT_GT(hit.relativeVelocity.y, 0) << "the floor comes up at the ball";
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(ball.object().GetComponent<Collider>()->touchingCount(), 1);
    // Lifting the ball breaks the contact without a bounce, so the exit belongs to this move
    // alone.
    ball.transform().SetPosition({0, 5, 0});
    Frames(2);
    EXPECT_EQ(recorder.calls.back(), "exit");
    EXPECT_EQ(recorder.Count("exit"), 1);
}

TEST_F(Physics3D, TriggersSeeBodiesPassThrough) {
    Floor(true);
    Rigidbody& ball = Ball({0, 1, 0});
    // The overlap lasts from y = 0.5 down to -1.5. The ball leaves after falling 2.5 units, about
    // 0.71 s, so one second covers both ends.
    Run(1.0);
    auto& recorder = *ball.object().GetComponent<Recorder>();
    EXPECT_LT(ball.transform().position().y, -1.5f);
    EXPECT_EQ(recorder.Count("trigger-enter"), 1);
    EXPECT_GT(recorder.Count("trigger-stay"), 0);
    EXPECT_EQ(recorder.Count("trigger-exit"), 1);
    EXPECT_EQ(recorder.Count("enter"), 0);
}

TEST_F(Physics3D, KinematicGravityAndFrozenAxes) {
    Rigidbody& ball = Ball({0, 5, 0});
    ball.SetKinematic(true);
    Run(0.5);
    EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-4f);
    ball.transform().SetPosition({1, 5, 0});
    // A frame passes while the body is still kinematic, so the move reaches the simulation before
    // the body turns dynamic.
    Frames(1);
    ball.SetKinematic(false);
    Run(0.5);
    EXPECT_LT(ball.transform().position().y, 4.0f);
    // The jump from x = 0 to 1 must not turn into sideways speed once the body is free to fall.
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-3f);
    ball.SetUseGravity(false);
    // The speed gained while falling would otherwise carry on after gravity is off.
    ball.SetVelocity({0, 0, 0});
    float y = ball.transform().position().y;
    Run(0.5);
    EXPECT_NEAR(ball.transform().position().y, y, 1e-3f);
    // The flags are bits and combine: x and all rotation are held, while y and z stay free.
    ball.SetConstraints(kFreezePositionX | kFreezeRotation);
    ball.AddForce({4, 2, 0}, ForceMode::Impulse);
    EXPECT_NEAR(ball.velocity().y, 2.0f, 1e-4f);
    Run(0.5);
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-3f);
    // The impulse gives 2 / 1 = 2 on y, so half a second adds 1 unit, while the 4 on x is
    // swallowed by the frozen axis.
    EXPECT_NEAR(ball.transform().position().y, y + 1.0f, 0.05f);
}

// Two bodies start with the same linear and angular speed and differ only in drag, so the free one
// shows that nothing else is slowing them.
TEST_F(Physics3D, DragSlowsABodyDownAndSurvivesACopy) {
    Rigidbody& free = Ball({-3, 5, 0});
    Rigidbody& slowed = Ball({3, 5, 0});
    for (Rigidbody* body : {&free, &slowed})
        body->SetUseGravity(false);
    slowed.SetDrag(0.8f);
    slowed.SetAngularDrag(0.8f);
    for (Rigidbody* body : {&free, &slowed}) {
        body->SetVelocity({2, 0, 0});
        body->SetAngularVelocity({0, 0, 3});
    }
    Run(1.0);
    EXPECT_NEAR(free.velocity().x, 2.0f, 1e-3f);
    // Less than a quarter of the starting speed of 2 may remain after a second, but it must stay
    // above 0: drag brakes a body without turning it round.
    EXPECT_LT(slowed.velocity().x, 0.5f);
    EXPECT_GT(slowed.velocity().x, 0.0f);
    EXPECT_LT(std::abs(slowed.angularVelocity().z), 1.0f);
    // The copy is read straight away, before any frame, so the drag values have to come across
    // with the component itself.
    Object& copy = Instantiate(slowed.object());
    EXPECT_FLOAT_EQ(copy.GetComponent<Rigidbody>()->drag(), 0.8f);
    EXPECT_FLOAT_EQ(copy.GetComponent<Rigidbody>()->angularDrag(), 0.8f);
}

TEST_F(Physics3D, IgnoredPairsAndLayersPassThrough) {
    constexpr int kBalls = 8;
    Object& floor = Floor();
    Rigidbody& ignored = Ball({0, 1, 0});
    Rigidbody& layered = Ball({3, 1, 0});
    // The layer changes after the collider has been woken, so the change must reach a shape that
    // is already live.
    layered.object().SetLayer(kBalls);
    Rigidbody& landing = Ball({-3, 1, 0});
    Physics::IgnoreCollision(*ignored.object().GetComponent<Collider>(), *floor.GetComponent<Collider>());
    // The floor is left on its default layer, which this pair counts on being 0. The other two
    // balls stay on that layer as well and are not affected.
    Physics::IgnoreLayerCollision(kBalls, 0);
    Run(1.0);
    EXPECT_LT(ignored.transform().position().y, -1.0f);
    EXPECT_LT(layered.transform().position().y, -1.0f);
    // This ball matches neither rule and must still land, which rules out a floor that simply
    // stopped working.
    EXPECT_NEAR(landing.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Physics3D, RaysReturnTheNearestHitOnTheMask) {
    for (int i = 0; i < 3; ++i) {
        Object& wall = scene().Create("wall" + std::to_string(i));
        wall.SetLayer(i + 1);
        // The centres are at z = 2, 4 and 6 with a depth of 1, so the first face is met at 1.5.
        // The layers are 1, 2 and 3.
        wall.transform().SetPosition({0, 0, 2.0f + 2.0f * i});
        wall.AddComponent<BoxCollider>().SetSize({4, 4, 1});
    }
    engine().FlushWakes();
    RaycastHit3D hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "wall0");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Bit 3 alone is set, so the ray passes wall0 and wall1 and reports wall2. The same hit object
    // is filled again, and the ASSERT keeps a stale result from being read.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, 1u << 3));
    EXPECT_EQ(hit.collider->name(), "wall2");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 1.0f));
    scene().Find("wall0")->GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "wall1");
    // Three walls stand in line, but the disabled one drops out of this query as well.
    EXPECT_EQ(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}).size(), 2u);
}

TEST_F(Physics3D, CollidersFollowParentScaleAndPlace) {
    Object& parent = scene().Create("parent");
    parent.transform().SetLocalScale(glm::vec3(2, 1, 1));
    Object& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    auto& box = child.AddComponent<BoxCollider>();
    box.SetCenter({0.5f, 0, 0});
    engine().FlushWakes();
    EXPECT_NEAR(box.bounds().size().x, 2.0f, 1e-3f);
    // Both the child's position and the shape's centre are scaled by the parent: 2 * (1 + 0.5) =
    // 3.
    EXPECT_NEAR(box.bounds().center().x, 3.0f, 1e-3f);
    parent.transform().SetLocalScale(glm::vec3(3, 1, 1));
    parent.transform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_NEAR(box.bounds().size().x, 3.0f, 1e-3f);
    // The same sum with the new scale and place: 10 + 3 * 1.5 = 14.5.
    EXPECT_NEAR(box.bounds().center().x, 14.5f, 1e-3f);
    // A mirrored parent mirrors where the shape sits.
    parent.transform().SetLocalScale(glm::vec3(-3, 1, 1));
    // Here 10 - 3 * 1.5 = 5.5, read without running a frame, so the bounds must bring themselves
    // up to date. The width stays a positive 3.
    EXPECT_NEAR(box.bounds().center().x, 5.5f, 1e-3f);
    EXPECT_NEAR(box.bounds().size().x, 3.0f, 1e-3f);
    // The scale is put back so that the body below first takes over an unmirrored shape; mirroring
    // is then tried again on the attached one.
    parent.transform().SetLocalScale(glm::vec3(3, 1, 1));
    // With a body on the parent the shape becomes part of it and falls with it.
    auto& body = parent.AddComponent<Rigidbody>();
    engine().FlushWakes();
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_NEAR(box.bounds().size().x, 3.0f, 1e-3f);
    parent.transform().SetLocalScale(glm::vec3(-3, 1, 1));
    EXPECT_NEAR(box.bounds().center().x, 5.5f, 1e-3f) << "also as part of a body";
    Run(0.5);
    // Half a second of falling covers about 1.23, so the bounds should be well below -0.5.
    EXPECT_LT(box.bounds().center().y, -0.5f);
    RaycastHit3D hit;
    // The box now spans x from 4 to 7, so a ray straight down at 5.5 meets it only if the
    // mirrored, fallen shape is also where queries look.
    ASSERT_TRUE(Physics::Raycast({5.5f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
}

// Six events, each with the ball or the floor destroyed, make 12 worlds. The hook destroys one
// side of the contact and adds a new collider within the same callback, and the simulation has to
// survive both.
TEST_F(Physics3D, HandlersMayDestroyAndCreateInEveryCallback) {
    const std::string events[] = {"enter", "stay", "exit", "trigger-enter", "trigger-stay", "trigger-exit"};
    for (const std::string& event : events) {
        for (bool destroy_self : {false, true}) {
            TearDown();
            SetUp();
            Floor(event.rfind("trigger", 0) == 0);
            // The ball starts 0.1 above its resting height, so it touches after about 0.14 s and
            // has time to settle and report stays.
            Rigidbody& ball = Ball({0, 0.6f, 0});
            Ref<Object> ball_ref(ball.object());
            Ref<Object> floor_ref(scene().Find("floor"));
            int fired = 0;
            ball.object().GetComponent<Recorder>()->react = [&](Recorder& self, Collider& other,
                                                                const std::string& what) {
                // Only the first matching call acts. Later matches raise the counter and return,
                // so a second destroy or create cannot happen.
                if (what != event || fired++) return;
                Destroy(destroy_self ? self.object() : other.object());
                scene().Create("made").AddComponent<SphereCollider>();
            };
            // Over a trigger the ball sinks about 1.23 to -0.63, still above the -1.5 where it
            // would leave, so the lift below is what brings on the exit.
            Run(0.5);
            // The ball may have destroyed itself already, hence the check on the Ref before it is
            // touched.
            if (ball_ref) ball_ref->transform().SetPosition({0, 10, 0});
            Run(0.3);
            EXPECT_GE(fired, 1) << event;
            EXPECT_FALSE(destroy_self ? ball_ref : floor_ref) << event;
            EXPECT_NE(scene().Find("made"), nullptr);
        }
    }
}

TEST_F(Physics3D, MaterialsDecideHowHighABallBouncesAndHowFarItSlides) {
    Floor();
    // The bounciest side of a pair wins; a shared material changed later reaches its colliders at the next step.
    auto bouncy = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.bounciness = 0.8f});
    Rigidbody& plain = Ball({-3, 2.5f, 0});
    Rigidbody& rubber = Ball({3, 2.5f, 0});
    // The material is assigned after the ball was woken, and the floor has none of its own, so the
    // bounce depends on this side alone.
    rubber.object().GetComponent<Collider>()->sharedMaterial = bouncy;
    float plain_peak = 0;
    float rubber_peak = 0;
    // Both balls land after about 0.64 s. Waiting past that keeps the drop height of 2.5 out of
    // the peaks measured next.
    Run(0.7);
    for (double t = 0; t < 1.0; t += kFrame) {
        Frames(1);
        plain_peak = std::max(plain_peak, plain.transform().position().y);
        rubber_peak = std::max(rubber_peak, rubber.transform().position().y);
    }
    EXPECT_LT(plain_peak, 0.6f);
    // The rebound is 0.8 squared, 0.64, of the 2 unit fall, or 1.28, for a peak near 1.78. It
    // comes about 0.5 s after the landing, inside the measured second.
    EXPECT_GT(rubber_peak, 1.5f) << "a bounciness of 0.8 keeps about two thirds of the height";
    // The change is made to the shared object, not to the collider, so the ball can only come to
    // rest if the collider takes up the new value.
    bouncy->bounciness = 0;
    Run(3.0);
    EXPECT_NEAR(rubber.transform().position().y, 0.5f, 0.05f);

    // Friction: on ice a shove carries a box much further than on a rough floor.
    auto ice = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0.0f});
    // Sets a box down in its own lane along z and shoves it along x. The returned pointer stays
    // usable because the body belongs to the scene object, not to the lambda.
    auto Slide = [&](std::shared_ptr<PhysicsMaterial> material, float z) {
        Object& box = scene().Create("box");
        box.transform().SetPosition({0, 0.5f, z});
        box.AddComponent<BoxCollider>().sharedMaterial = std::move(material);
        auto& body = box.AddComponent<Rigidbody>();
        // Without this the shove could tip the box over, and the distance would no longer measure
        // sliding alone.
        body.SetConstraints(kFreezeRotation);
        engine().FlushWakes();
        // A few frames let the contact with the floor form first, so friction acts from the start
        // of the shove.
        Frames(5);
        body.SetVelocity({4, 0, 0});
        return &body;
    };
    Rigidbody* rough = Slide(nullptr, -5);
    Rigidbody* slippery = Slide(ice, 5);
    Run(1.0);
    EXPECT_LT(rough->transform().position().x, 2.0f);
    // Without friction the box covers 4 * 1 s = 4 units, and 3.5 allows for small losses. Only the
    // box is icy, so one slippery side must be enough.
    EXPECT_GT(slippery->transform().position().x, 3.5f);
}

TEST_F(Physics3D, ContactsReachHandlersAndBodiesAddedOrSwitchedDuringThem) {
    // A ball resting in a trigger: what hears its overlap, and which body a collider joins, follow the objects.
    Object& zone = scene().Create("zone");
    auto& area = zone.AddComponent<BoxCollider>();
    area.SetSize({20, 20, 20});
    area.isTrigger = true;
    Rigidbody& ball = Ball({0, 0, 0});
    // Gravity is off so that the ball stays in the zone and one overlap lasts through the whole
    // first half.
    ball.SetUseGravity(false);
    Run(0.2);
    // The overlap began before this handler existed, so it has missed the enter and can only learn
    // of the pair through stay calls.
    auto& late = zone.AddComponent<Recorder>();
    Run(0.2);
    EXPECT_GT(late.Count("trigger-stay"), 0) << "a handler added while the overlap lasts hears it";
    late.SetEnabled(false);
    // The count is kept as it stands, because the overlap goes on and any further stay call would
    // raise it.
    int heard = late.Count("trigger-stay");
    Run(0.2);
    EXPECT_EQ(late.Count("trigger-stay"), heard) << "a switched-off handler hears nothing";

    Collider& shape = *ball.object().GetComponent<Collider>();
    EXPECT_EQ(shape.attachedRigidbody(), &ball);
    ball.SetEnabled(false);
    // Switching the body off releases its collider at once, with no frame in between, and
    // switching it on again takes the same collider back.
    EXPECT_EQ(shape.attachedRigidbody(), nullptr);
    ball.SetEnabled(true);
    EXPECT_EQ(shape.attachedRigidbody(), &ball);
}
