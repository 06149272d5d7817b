// The bed hands a sleeper the nearest free slot (the first of equal ones; slot 0, shared, when all are taken) and a
// pet jumping out lands beside the bed on the floor, on the walkable floor when it is near and on the floor beside
// the bed when it is not, never at the room's origin. The bath sponge works only during a bath and glides home when
// let go.
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/bath_sponge.hpp"
#include "rooms/bed_controller.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

class BedTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        beds = &scene().Create("Bed").AddComponent<BedController>();
        for (float x : {3.0f, 2.0f, -2.0f}) {
            engine::Object& slot = scene().Create("slot");
            slot.transform().SetPosition({x, 1.0f, 0.0f});
            beds->bedSlots.push_back({.slot = engine::Ref<engine::Object>(&slot)});
        }
        engine().FlushWakes();
    }

    NavMeshController& Floor(glm::vec3 at, glm::vec3 size) {
        engine::Object& floor = scene().Create("floor");
        floor.transform().SetPosition(at);
        auto& source = floor.AddComponent<engine::NavMeshSource>();
        source.shape = engine::NavMeshSource::Shape::Plane;
        source.size = size;
        auto& controller = scene().Create("navigation").AddComponent<NavMeshController>();
        controller.defaultSurface = scene().Create("surface").AddComponent<engine::NavMeshSurface>();
        engine().FlushWakes();
        controller.RebakeSurfaces();
        return controller;
    }

    BedController* beds = nullptr;
};

TEST_F(BedTest, TheNearestFreeSlotWinsTheFirstOfEqualOnesAndAFullBedSharesSlotZero) {
    glm::vec3 pet{0.0f, 1.0f, 0.0f};
    EXPECT_EQ(beds->NearestFreeSlot(pet), 1) << "distances 3, 2 and 2";
    beds->OccupyBed(1);
    EXPECT_EQ(beds->NearestFreeSlot(pet), 2);
    beds->OccupyBed(0);
    beds->OccupyBed(2);
    EXPECT_EQ(beds->NearestFreeSlot(pet), 0);
    beds->FreeBed(-1);
    beds->OccupyBed(-1);
    beds->FreeBed(7);
    for (const BedSlot& slot : beds->bedSlots)
        EXPECT_TRUE(slot.IsOccupied());
    EXPECT_EQ(beds->GetBedTransform(-1), nullptr);
    EXPECT_EQ(beds->GetBedRotation(-1), Pet::Rotation::None);
}

TEST_F(BedTest, AJumpOutOfBedLandsOnTheFloorBesideTheBedEvenWithNoWalkableFloorNear) {
    glm::vec3 inBed{-14.0f, 1.3f, 4.2f};
    // No walkable floor anywhere: beside the bed, on the floor.
    glm::vec3 alone = BedController::JumpOutLanding(inBed, 1.5f, 9.0f);
    EXPECT_NEAR(alone.x, -12.5f, 1e-4f);
    EXPECT_EQ(alone.y, 0.0f);
    EXPECT_NEAR(alone.z, 4.2f, 1e-4f);
    // Walkable floor far away, out of the search: the same spot, not the room's origin.
    Floor({40.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 4.0f});
    glm::vec3 far = BedController::JumpOutLanding(inBed, -1.2f, 9.0f);
    EXPECT_NEAR(far.x, -15.2f, 1e-4f);
    EXPECT_EQ(far.y, 0.0f);
}

TEST_F(BedTest, AJumpOutOfBedLandsOnTheNearestWalkablePoint) {
    Floor({-13.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 3.0f});
    glm::vec3 landed = BedController::JumpOutLanding({-14.0f, 1.3f, 4.2f}, 1.5f, 9.0f);
    EXPECT_NEAR(landed.x, -12.5f, 0.2f);
    EXPECT_LE(landed.z, 3.6f) << "on the floor in front of the bed";
    EXPECT_NEAR(landed.y, 0.0f, 0.1f);
}

class SpongeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& holder = scene().Create("Sponge");
        holder.transform().SetPosition({1.0f, 1.0f, 3.0f});
        sponge = &holder.AddComponent<BathSponge>();
        Frames(1);
    }
    BathSponge* sponge = nullptr;
};

TEST_F(SpongeTest, PressesCountOnlyDuringABathAndADisabledSpongeGlidesHome) {
    sponge->SetClicked(true);
    EXPECT_FALSE(sponge->IsClicked()) << "before a bath a press does nothing";
    sponge->SaveSpongeInitialPos();
    sponge->SetClicked(true);
    EXPECT_TRUE(sponge->IsClicked());
    sponge->transform().SetPosition({3.0f, 1.5f, 3.0f});
    sponge->Disable();
    EXPECT_FALSE(sponge->IsClicked());
    Run(0.25);
    EXPECT_GT(sponge->transform().position().x, 1.05f) << "still gliding";
    Run(0.4);
    EXPECT_NEAR(sponge->transform().position().x, 1.0f, 1e-3f);
    sponge->SetClicked(true);
    EXPECT_FALSE(sponge->IsClicked()) << "disabled until the next bath";
}

}  // namespace
