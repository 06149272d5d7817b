// Carried items: the depth range narrows in bands of x near the walls, blending from the default at a band's inner
// edge, the later of two overlapping bands deciding; a dropped item is pushed just clear of the one it landed on, on
// an allowed side and on the floor, and a push onto a third item's spot goes a little further.
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics3d/collider.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "framework/support/store_test.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/trigger_collision_detector.hpp"
#include "shell/game/game_manager.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ItemDepthRange, BandsNearTheWallsBlendIntoTheirOwnRange) {
    const std::vector<ClampOverride> zones = {{{-10.0f, -6.0f}, {2.0f, 3.0f}}};
    struct Case {
        float x;
        glm::vec2 range;
    };
    const Case cases[] = {{-6.5f, {0.25f, 4.75f}}, {-9.9f, {1.95f, 3.05f}}, {-6.0f, {0.0f, 5.0f}}, {0.0f, {0, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        glm::vec2 range = ObjectDragController::ClampValuesRangeAt(c.x, 0.0f, 5.0f, zones);
        EXPECT_NEAR(range.x, c.range.x, 1e-4f);
        EXPECT_NEAR(range.y, c.range.y, 1e-4f);
    }
    const std::vector<ClampOverride> overlapping = {{{-10.0f, -6.0f}, {2.0f, 3.0f}}, {{-10.0f, -6.0f}, {1.0f, 4.0f}}};
    glm::vec2 later = ObjectDragController::ClampValuesRangeAt(-10.0f + 1e-3f, 0.0f, 5.0f, overlapping);
    EXPECT_NEAR(later.x, 1.0f, 1e-2f);
    EXPECT_NEAR(later.y, 4.0f, 1e-2f);
}

class PushApart : public framework_testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        engine::io::MakeFolders(assets() / "data");
        engine::io::AtomicWrite(assets() / "data" / "game_settings.json", R"({"pets": [], "rooms": []})");
        engine::Object& floor = scene().Create("floor");
        auto& source = floor.AddComponent<engine::NavMeshSource>();
        source.shape = engine::NavMeshSource::Shape::Plane;
        source.size = {20, 0, 20};
        auto& controller = scene().Create("navigation").AddComponent<NavMeshController>();
        controller.defaultSurface = scene().Create("surface").AddComponent<engine::NavMeshSurface>();
        manager = &scene().Create("GameManager").AddComponent<GameManager>();
        engine().FlushWakes();
        controller.RebakeSurfaces();
    }

    // An item with a push trigger of that half-width, standing at x.
    TriggerCollisionDetector& Item(const std::string& name, float x, float halfWidth) {
        engine::Object& object = scene().Create(name);
        object.transform().SetPosition({x, 0.0f, 0.0f});
        auto& drag = object.AddComponent<ObjectDragController>();
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.SetSize({halfWidth * 2.0f, 0.3f, 0.2f});
        auto& detector = object.AddComponent<TriggerCollisionDetector>();
        detector.objectDragController = engine::Ref<ObjectDragController>(&drag);
        engine().FlushWakes();
        return detector;
    }

    void TearDown() override {
        SavedStats::ResetForNewRun();
        StoreTest::TearDown();
    }

    GameManager* manager = nullptr;
};

TEST_F(PushApart, TheDroppedItemMovesJustClearOnAnAllowedSide) {
    TriggerCollisionDetector& standing = Item("Chest", 0.0f, 0.5f);
    TriggerCollisionDetector& dropped = Item("Fan", 0.3f, 0.4f);
    glm::vec3 right = standing.GetOffset(dropped, dropped.transform());
    EXPECT_NEAR(right.x, 0.6f, 1e-3f);
    EXPECT_EQ(right.z, 0.0f) << "the smaller push wins; x wins ties";
    standing.canPlaceToTheRight = false;
    EXPECT_NEAR(standing.GetOffset(dropped, dropped.transform()).x, -1.2f, 1e-3f);
    // Off the floor on the only allowed side: no push at all.
    dropped.transform().SetPosition({9.6f, 0.0f, 0.0f});
    standing.transform().SetPosition({9.9f, 0.0f, 0.0f});
    standing.canPlaceToTheRight = true;
    standing.canPlaceToTheLeft = false;
    standing.canPlaceBehind = false;
    standing.canPlaceInFront = false;
    EXPECT_EQ(standing.GetOffset(dropped, dropped.transform()), glm::vec3(0.0f));
}

TEST_F(PushApart, APushOntoAThirdItemsSpotGoesFurtherAndRecordsTheItem) {
    Item("Chest", 0.9f, 0.5f);
    TriggerCollisionDetector& dropped = Item("Fan", 0.3f, 0.4f);
    ObjectDragController& fan = *dropped.objectDragController;
    // Started, both items are the room's draggable items.
    Frames(1);
    fan.ResetProperlyPlaced();
    EXPECT_TRUE(fan.CanOffset());
    fan.SetOffset({0.6f, 0.0f, 0.0f});
    EXPECT_NEAR(fan.transform().position().x, 1.1f, 1e-4f);
    EXPECT_NEAR(fan.transform().position().z, 0.2f, 1e-4f) << "a zero z counts as forwards";
    EXPECT_TRUE(fan.wasProperlyPlaced);
    EXPECT_FALSE(fan.CanOffset()) << "one push per drop";
}

}  // namespace
