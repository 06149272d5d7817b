// The storage shelf: a held item takes the nearest free place (the lower one on a tie, its own place counting as
// free for it), the records follow its hops and leaving, and every record is written for the room and read back.
#include "rooms/shelf.hpp"
#include "engine/core/object.hpp"
#include "framework/support/store_test.hpp"
#include "pets/effects/rotate_according_to_movement.hpp"
#include "rooms/object_drag_controller.hpp"

#include <gtest/gtest.h>

namespace {

// Three places stand in a row at x 0, 1 and 2 with the same height and depth, so x alone decides
// which is nearest.
class ShelfTest : public framework_testing::StoreTest {
protected:
    // The places and the parent for shelved items are set before FlushWakes, so the shelf wakes
    // fully wired.
    void SetUp() override {
        StoreTest::SetUp();
        shelf = &scene().Create("Shelf").AddComponent<Shelf>();
        for (int i = 0; i < 3; ++i) {
            engine::Object& place = scene().Create("Place" + std::to_string(i));
            place.transform().SetPosition({float(i), 2.0f, 4.0f});
            shelf->placePoints.emplace_back(&place);
        }
        shelf->itemsReparentTransform = engine::Ref<engine::Object>(&scene().Create("ShelfItems"));
        engine().FlushWakes();
    }

    // Wakes the item but runs no frame, so a test can still set fields before the item starts.
    ObjectDragController& Item(const std::string& name) {
        auto& item = scene().Create(name).AddComponent<ObjectDragController>();
        engine().FlushWakes();
        return item;
    }

    Shelf* shelf = nullptr;
};

TEST_F(ShelfTest, TheNearestFreePlaceWinsAndTheLowerOneOnATie) {
    // Exactly 0.5 from places 0 and 1, so the tie rule decides.
    glm::vec3 between{0.5f, 2.0f, 4.0f};
    EXPECT_EQ(shelf->NearestFreePlace(between), 0);
    shelf->SetShelfItem({"Chimes", {}, true, 0});
    EXPECT_EQ(shelf->NearestFreePlace(between), 1);
    shelf->SetShelfItem({"Pinata", {}, true, 1});
    shelf->SetShelfItem({"Bush", {}, true, 2});
    EXPECT_FALSE(shelf->NearestFreePlace(between)) << "a full shelf offers nothing";
    // A record off the shelf keeps no place.
    shelf->SetShelfItem({"Bush", {}, false, 2});
    // The second Bush record replaces the first. It still names place 2, but its false flag frees
    // it.
    EXPECT_EQ(shelf->NearestFreePlace(between), 2);
}

TEST_F(ShelfTest, AHeldItemHopsBetweenPlacesAndLeavesItsOldPlaceFree) {
    ObjectDragController& fan = Item("Fan");
    // Marks the item as held. IsPositionTaken leaves out the held item's own place, so this must
    // be set before the checks that rely on it.
    shelf->activeObject = engine::Ref<ObjectDragController>(&fan);
    shelf->PlaceToShelf({2.1f, 2.0f, 4.0f}, fan);
    ASSERT_NE(shelf->GetShelfItem("Fan"), nullptr);
    EXPECT_EQ(shelf->GetShelfItem("Fan")->shelfIndex, 2);
    EXPECT_TRUE(fan.inShelf);
    EXPECT_NEAR(fan.transform().position().x, 2.0f, 1e-4f);
    EXPECT_FALSE(shelf->IsPositionTaken(2)) << "its own place is free for the held item";
    // Place 0 is 0.2 away and nearest. The hop rewrites the item's record instead of adding one,
    // which is what frees place 2.
    shelf->PlaceToShelf({-0.2f, 2.0f, 4.0f}, fan);
    EXPECT_EQ(shelf->GetShelfItem("Fan")->shelfIndex, 0);
    EXPECT_EQ(shelf->GetShelfItems().size(), 1u) << "one record per item";
    // Once nothing is held, the item's own place counts as taken again.
    shelf->activeObject = nullptr;
    EXPECT_TRUE(shelf->IsPositionTaken(0));
    EXPECT_FALSE(shelf->IsPositionTaken(2));

    shelf->activeObject = engine::Ref<ObjectDragController>(&fan);
    // Takes no item: it acts on activeObject, which therefore has to be set again first.
    shelf->ExitShelf();
    EXPECT_FALSE(shelf->IsInShelf("Fan"));
    EXPECT_FALSE(fan.inShelf);
    EXPECT_FALSE(shelf->IsInShelf("Nobody"));
}

TEST_F(ShelfTest, AnItemThatRollsFindsItsRollingAndRollsAgainOnceOffTheShelf) {
    engine::Object& object = scene().Create("Ball");
    // Both components are added before FlushWakes, so the drag controller can find the roller when
    // it wakes.
    auto& roll = object.AddComponent<RotateAccordingToMovement>();
    auto& ball = object.AddComponent<ObjectDragController>();
    engine().FlushWakes();
    ASSERT_EQ(ball.rotator.get(), &roll);
    shelf->activeObject = engine::Ref<ObjectDragController>(&ball);
    shelf->PlaceToShelf({0.0f, 2.0f, 4.0f}, ball);
    // Set by hand so that the check below can only pass if ExitShelf clears it.
    roll.SetInShelf(true);
    shelf->ExitShelf();
    EXPECT_FALSE(roll.inShelf);
}

TEST_F(ShelfTest, RecordsAreSavedForTheRoomAndAnItemStartsBackOnItsPlace) {
    shelf->SetShelfItem({"Fan", {1.0f, 2.0f, 4.0f}, true, 1});
    shelf->SetShelfItem({"Chimes", {5.0f, 0.0f, 3.0f}, false, 0});
    shelf->SaveItems();
    // Read through the class, not this shelf, so the answer comes from what SaveItems wrote. An
    // item with no record gives an empty optional.
    std::optional<ShelfItem> fan = Shelf::LoadItem("Fan");
    ASSERT_TRUE(fan);
    EXPECT_TRUE(fan->isInShelf);
    EXPECT_EQ(fan->shelfIndex, 1);
    EXPECT_FLOAT_EQ(fan->pos.y, 2.0f);
    EXPECT_FALSE(Shelf::LoadItem("Pinata"));

    // A fresh room: the item reads its record at start and sits on the shelf, shrunk, taking its place.
    shelf->shelfItems.clear();
    ObjectDragController& item = Item("Fan");
    // Must be set before the frame below, in which the item starts and shrinks from 1 to 0.5.
    item.shelfSizeReduce = 0.5f;
    Frames(1);
    EXPECT_TRUE(item.inShelf);
    EXPECT_FLOAT_EQ(item.transform().localScale().x, 0.5f);
    EXPECT_NEAR(item.transform().position().x, 1.0f, 1e-4f);
    // The records were cleared above, so place 1 is taken only because the starting item entered
    // itself again.
    EXPECT_TRUE(shelf->IsPositionTaken(1));
}

}  // namespace
