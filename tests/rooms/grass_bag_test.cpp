// The bears' grass bag: a tap opens a closed bag and closes an open one with its sound, the bag comes back as the
// player left it, and a pet's play shows a closed bag open for the play and closes it again at the end without
// touching the saved state in between.
#include "engine/core/object.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/toys/bears/grass_bag_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class GrassBagTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Sounds({GrassBagController::OPEN_SOUND, GrassBagController::CLOSE_SOUND});
    }

    GrassBagController& Place() {
        engine::Object& holder = scene().Create("GrassBag");
        holder.AddComponent<engine::SkeletonAnimation>("grassbag");
        collider = &holder.AddComponent<engine::BoxCollider>();
        control = &holder.AddComponent<AnimationsController>();
        auto& bag = holder.AddComponent<GrassBagController>();
        bag.animControl = engine::Ref<AnimationsController>(control);
        bag.clickCollider = engine::Ref<engine::Collider>(collider);
        engine().FlushWakes();
        Frames(2);
        return bag;
    }

    std::string Playing() {
        engine::TrackEntry* entry = control->skeletonAnimation->state().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    void Tap(GrassBagController& bag) {
        bag.OnPointerDown(event);
        Run(0.05);
        bag.OnPointerUp(event);
        Run(1.0);
    }

    engine::PointerEventData event;
    engine::BoxCollider* collider = nullptr;
    AnimationsController* control = nullptr;
};

TEST_F(GrassBagTest, TwoTapsOpenAndCloseTheBagAndTheBagComesBackAsLeft) {
    GrassBagController& bag = Place();
    Run(1.0);
    EXPECT_EQ(Playing(), "closed") << "a new room's bag is closed";
    Tap(bag);
    EXPECT_EQ(Playing(), "opened");
    EXPECT_EQ(SavedStats::GetStat(GrassBagController::OPEN_STAT, 0), 1);
    Tap(bag);
    EXPECT_EQ(Playing(), "closed");
    EXPECT_EQ(SavedStats::GetStat(GrassBagController::OPEN_STAT, 0), 0);
    Tap(bag);
    engine::Destroy(bag.object());
    Frames(1);
    GrassBagController& again = Place();
    Run(1.0);
    EXPECT_FALSE(again.isClosed);
    EXPECT_EQ(Playing(), "opened");
}

TEST_F(GrassBagTest, APlayShowsAClosedBagOpenAndClosesItAtTheEnd) {
    GrassBagController& bag = Place();
    Run(1.0);
    bag.StartSequence();
    EXPECT_EQ(Playing(), "open");
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(SavedStats::GetStat(GrassBagController::OPEN_STAT, 0), 0) << "the play leaves what is saved";
    Run(GrassBagController::SEQUENCE_OPEN_DURATION + 0.1);
    bag.FinishSequence();
    EXPECT_TRUE(collider->enabled());
    Run(1.0);
    EXPECT_EQ(Playing(), "closed");
    // An open bag stays open through a play.
    Tap(bag);
    bag.StartSequence();
    bag.FinishSequence();
    Run(1.0);
    EXPECT_EQ(Playing(), "opened");
}

}  // namespace
