// Pointer picking of 2D and 3D colliders through a camera whose event mask changes between casts.
#include "engine/core/object.hpp"
#include "engine/input/event_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/physics2d_raycaster.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {
// Middle of the 1280x720 screen that SetUp sets, so a ray through it runs straight along the view
// axis. If the screen size changes, this must change with it.
constexpr glm::vec2 kCentre{640, 360};

class Picking : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
    }
    Object& CameraAt(bool orthographic) {
        Object& eye = scene().Create("camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>().orthographic = orthographic;
        return eye;
    }
    // Casts into a fresh list and keeps only the names, in the order the raycaster wrote them, so
    // comparisons check order as well as content.
    std::vector<std::string> Picked(Raycaster& raycaster, glm::vec2 at = kCentre) {
        std::vector<RaycastHit> hits;
        raycaster.Raycast(at, hits);
        std::vector<std::string> names;
        for (auto& hit : hits)
            names.push_back(hit.object->name());
        return names;
    }
};
using Names = std::vector<std::string>;
}  // namespace

// One camera and two boxes go through a chain of filters, and each step builds on the state the
// last one left, so the order of the checks matters.
TEST_F(Picking, ThreeDimensionalCollidersNearestFirstUnderTheMask) {
    auto& raycaster = CameraAt(false).AddComponent<PhysicsRaycaster>();
    for (int i = 0; i < 2; ++i) {
        Object& box = scene().Create("box" + std::to_string(i));
        box.SetLayer(i + 1);
        box.transform().SetPosition({0, 0, 4.0f * i});
        box.AddComponent<BoxCollider>();
    }
    engine().FlushWakes();
    std::vector<RaycastHit> hits;
    raycaster.Raycast(kCentre, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "box0");
    // The camera stands at z = -10 and the near face of box0 at z = -0.5, hence 10 - 0.5 = 9.5.
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hits[0].worldPosition.z, -0.5f, 1e-3f);
    // Layers are i + 1, so bit 2 is box1 alone, though box0 stands in front of it.
    raycaster.eventMask = 1u << 2;
    EXPECT_EQ(Picked(raycaster), Names{"box1"});
    raycaster.eventMask = ~0u;
    scene().Find("box1")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Picked(raycaster), Names{"box0"});
    EXPECT_EQ(Picked(raycaster, {10, 10}), Names{}) << "off to the side";
    // The event mask is fully open and box1 is still off, so only the culling mask can take box0,
    // on layer 1, out of the result.
    scene().Find("camera")->GetComponent<Camera>()->cullingMask = 1u << 2;
    EXPECT_EQ(Picked(raycaster), Names{}) << "the camera does not see layer 1";
}

TEST_F(Picking, AColliderOfHigherPickPriorityTakesThePressBeforeNearerOnes) {
    CameraAt(false).AddComponent<PhysicsRaycaster>();
    const float depths[] = {0.0f, 4.0f, 8.0f};
    for (int i = 0; i < 3; ++i) {
        Object& box = scene().Create("box" + std::to_string(i));
        box.transform().SetPosition({0, 0, depths[i]});
        box.AddComponent<BoxCollider>();
    }
    // By distance alone the order would be box0, box1, box2. The priority lifts box1 to the front,
    // and the two left at the default stay nearest first.
    scene().Find("box1")->GetComponent<Collider>()->pickPriority = 1;
    engine().FlushWakes();
    Names order;
    for (const RaycastHit& hit : engine().Get<EventSystem>().RaycastAll(kCentre))
        order.push_back(hit.object->name());
    EXPECT_EQ(order, (Names{"box1", "box0", "box2"}));
}

TEST_F(Picking, TwoDimensionalCollidersOnTheirPlanes) {
    auto& raycaster = CameraAt(true).AddComponent<Physics2DRaycaster>();
    const float depths[] = {3.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        Object& box = scene().Create("tile" + std::to_string(i));
        box.SetLayer(i + 1);
        // The offset of 0.2 and 0.1 keeps both tiles under the centre ray without being centred on
        // it. The later tile is the nearer one, at z = 1 against 3, so creation order cannot pass
        // for depth order.
        box.transform().SetPosition({0.2f, 0.1f, depths[i]});
        box.AddComponent<BoxCollider2D>();
    }
    engine().FlushWakes();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Picked(raycaster), (Names{"tile1", "tile0"}));
    raycaster.eventMask = 1u << 1;
    EXPECT_EQ(Picked(raycaster), Names{"tile0"});
    raycaster.eventMask = ~0u;
    scene().Find("tile1")->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Picked(raycaster), Names{"tile0"});
    EXPECT_EQ(Picked(raycaster, {1200, 700}), Names{});
}
