// Carrying a map pet: a pick cancelled before the lift, or a finger that leaves without its pointer up reaching the
// pet, gives every touch layer and the map's panning back; and the depth range of an override zone holds a little
// beyond its band.
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "map/pets/map_pet_drag_controller.hpp"
#include "map_fixture.hpp"
#include "shell/camera/camera_movement_controller.hpp"

namespace map_testing {
namespace {

constexpr std::uint32_t kEverything = 0xffffffffu;
constexpr std::uint32_t kPetsOnly = 0x4u;

class MapPetCarry : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        engine::Object& eye = scene().Create("Camera");
        eye.transform().SetPosition({0, 7.5f, -12});
        eye.AddComponent<engine::Camera>();
        raycaster = &eye.AddComponent<engine::PhysicsRaycaster>();
        raycaster->eventMask = kEverything;
        engine().FlushWakes();
        Own(Pet::Breed::polarBear);
        pet = &Figure(Pet::Breed::polarBear);
        MapTest::Hold(*pet);
        drag = pet->object().GetComponent<MapPetDragController>();
        drag->activeRaycastLayersOnClick = kPetsOnly;
        CameraMovementController::canMove = true;
        ASSERT_TRUE(RunUntil([&] { return !pet->IsBusy(); }, 10));
    }
    void TearDown() override {
        engine::Input::FeedPointer(0, {0, 0}, false);
        CameraMovementController::canMove = true;
        MapTest::TearDown();
    }
    // A finger down on the pet, held for `seconds`.
    void Press(float seconds) {
        engine::Input::FeedPointer(0, {640, 500}, true);
        engine::PointerEventData event;
        drag->OnPointerDown(event);
        Run(seconds);
    }

    engine::PhysicsRaycaster* raycaster = nullptr;
    MapPetBehaviour* pet = nullptr;
    MapPetDragController* drag = nullptr;
};

TEST_F(MapPetCarry, AFingerSlidingOffBeforeTheLiftGivesEveryLayerBack) {
    Press(0.05f);
    EXPECT_TRUE(drag->clicked);
    EXPECT_EQ(raycaster->eventMask, kPetsOnly) << "while held only the pets take touches";
    engine::PointerEventData event;
    drag->OnPointerExit(event);
    EXPECT_FALSE(drag->clicked);
    EXPECT_EQ(raycaster->eventMask, kEverything);
    EXPECT_TRUE(CameraMovementController::canMove);
    EXPECT_EQ(drag->timeSinceHold, 0);
}

TEST_F(MapPetCarry, AFingerGoneWithoutItsPointerUpEndsTheCarryAsAPointerUpWould) {
    Press(0.5f);
    ASSERT_TRUE(drag->lifted);
    EXPECT_FALSE(CameraMovementController::canMove) << "the map holds still under a carried pet";
    // The finger lifts somewhere the pet never hears of.
    engine::Input::FeedPointer(0, {640, 500}, false);
    Frames(2);
    EXPECT_FALSE(drag->clicked);
    EXPECT_FALSE(drag->lifted);
    EXPECT_TRUE(CameraMovementController::canMove);
    EXPECT_EQ(raycaster->eventMask, kEverything);
}

TEST_F(MapPetCarry, AnOverrideZonesDepthHoldsALittleBeyondItsBand) {
    drag->clampOverrideZones = {ClampOverride{{4, 8}, {1, 2}}};
    struct Step {
        float x;
        glm::vec2 range;
    };
    const glm::vec2 normal{drag->minZ, drag->maxZ};
    for (Step step :
         {Step{3.9f, normal}, Step{4.1f, {1, 2}}, Step{8.1f, {1, 2}}, Step{8.3f, normal}, Step{8.1f, normal}}) {
        pet->transform().SetPosition({step.x, 0, 2});
        EXPECT_EQ(drag->GetCurrentClampValuesRange(), step.range) << step.x;
    }
}

}  // namespace
}  // namespace map_testing
