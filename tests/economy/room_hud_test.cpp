// The room HUD as the scenes place it: its buttons keep to the screen's edges and leave the room's middle free, and
// its windows fit on the screen, at 4:3, 16:9 and 22:9.
#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/economy_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_data.hpp"
#include "pets/pet_hatched_event_notification.hpp"
#include "scenes/prefabs/hud.hpp"
#include "shell/hud/panels_controller.hpp"

#include <gtest/gtest.h>

namespace {

// Places the room HUD through its prefab in a registered scene, lets it wake and run, and then
// measures its elements in screen rectangles. RectOf finds an element and insists that it is
// visible, and Inside and Overlap judge the rectangles it returns. The first case repeats the
// measurements at three screen shapes; the second prepares eggs and rooms before the scene loads
// and looks at the hatch badges. Screen size and sprites are engine-wide state, so the fixture
// loads the atlases before a scene is built and restores both afterwards.
class RoomHudTest : public economy_testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Sprites::Clear();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
    }
    void TearDown() override {
        // The first case ends at 1760x720; without this the next test would start on that wide
        // screen.
        engine::Screen::SetSize(1280, 720);
        engine::Sprites::Clear();
        EconomyTest::TearDown();
    }

    // The true lets Find return inactive objects too, as the dark bears badge below shows, so a
    // hidden element is reported as hidden and not as missing. A missing one fails and gives an
    // empty rectangle, so the measuring goes on without a null access. EXPECT is used because a
    // fatal ASSERT cannot stand in a function that returns a value.
    engine::Rect RectOf(const char* path) {
        engine::Object* found = engine().Find(path, true);
        EXPECT_NE(found, nullptr) << path;
        if (!found) return {};
        EXPECT_TRUE(found->activeInHierarchy()) << path;
        return found->GetComponent<engine::RectTransform>()->screenRect();
    }
};

// Touching the border counts as inside: a right edge at 960 fits a screen 960 wide.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Strict comparisons, so neighbours that only share an edge do not overlap: 0 to 72 and 72 to 144
// are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(RoomHudTest, ButtonsKeepToTheEdgesAndWindowsFitOnEveryScreen) {
    SavedStats::SetStat("tutorial_progress", 5);
    engine().RegisterScene("CatsRoom", 1,
                           [](engine::Scene& scene) { scenes::prefabs::PlaceRoomHud(scene, RoomsEnum::CatsRoom); });
    engine().LoadScene("CatsRoom");
    // Gives the HUD time to wake and open the daily bonus, whose window is measured below and must
    // be active for RectOf.
    Run(1.0);
    auto* panels = PanelsController::instance();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->popupPanels.size(), 3u) << "daily bonus, arcade and wardrobe introduction";
    EXPECT_TRUE(panels->AnyPanelEnabled()) << "the first day's bonus is open";
    ASSERT_NE(DailyBonusController::instance(), nullptr);
    EXPECT_EQ(DailyBonusController::instance()->dailyBonusCards.size(), 7u);

    // 960/720 is 4:3, 1280/720 is 16:9 and 1760/720 is 22:9; only the width changes.
    for (glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1760, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        engine::Screen::SetSize(size.x, size.y);
        // The layout needs frames to follow the new size; measured at once, the rectangles could
        // still belong to the previous one.
        Frames(2);
        engine::Rect screen{0, 0, float(size.x), float(size.y)};
        // The central half of each side: at 960x720 it spans 240 to 720 across and 180 to 540 in
        // height.
        engine::Rect middle{size.x * 0.25f, size.y * 0.25f, size.x * 0.5f, size.y * 0.5f};
        std::vector<engine::Rect> buttons;
        for (const char* name : {"MapButton", "ArcadeButton", "ShopButton"}) {
            engine::Rect button = RectOf(name);
            EXPECT_TRUE(Inside(button, screen)) << name;
            EXPECT_FALSE(Overlap(button, middle)) << name << " covers the room's middle";
            // 72 is a tenth of the height, which is 720 at all three sizes.
            EXPECT_GE(button.width, 72.0f) << name;
            // Each button is compared with those measured before it, so every pair is checked
            // once.
            for (const engine::Rect& other : buttons)
                EXPECT_FALSE(Overlap(button, other)) << name;
            buttons.push_back(button);
        }
        engine::Rect window = RectOf("DailyBonusCanvas/DailyBonus");
        EXPECT_TRUE(Inside(window, screen))
            << window.x << "," << window.y << " " << window.width << "x" << window.height;
        engine::Rect close = RectOf("DailyBonusCanvas/DailyBonus/Close");
        EXPECT_TRUE(Inside(close, screen)) << close.x << "," << close.y << " " << close.width << "x" << close.height;
        EXPECT_TRUE(Inside(RectOf("DailyBonusCard7"), window)) << "every card inside the window";
    }
}

TEST_F(RoomHudTest, AnotherRoomsButtonCarriesAHatchBadgeForARipeEggOnceThatRoomIsBuilt) {
    SavedStats::SetStat("tutorial_progress", 10);
    PetSnapshot egg;
    // A hatch time below zero has already run out, so the egg is ripe when the scene loads.
    egg.curHatchTime = -5;
    // Both rooms get the same ripe egg, so the difference between their badges can only come from
    // the state of the room.
    ASSERT_TRUE(PetData(egg).Save(Pet::Breed::gazelleHorse));
    ASSERT_TRUE(PetData(egg).Save(Pet::Breed::pandaBear));
    PlayerController::UnlockRoom(RoomsEnum::HorsesRoom, 0);
    PlayerController::SetRoomToBuilt(RoomsEnum::HorsesRoom);
    // Unlocked with 100 seconds to build and never set to built, so the half second run below
    // leaves it unfinished.
    PlayerController::UnlockRoom(RoomsEnum::BearsRoom, 100);
    engine().RegisterScene("CatsRoom", 1,
                           [](engine::Scene& scene) { scenes::prefabs::PlaceRoomHud(scene, RoomsEnum::CatsRoom); });
    engine().LoadScene("CatsRoom");
    Run(0.5);
    engine::Object* horses = engine().Find("HorsesRoomHatchBadge", true);
    engine::Object* bears = engine().Find("BearsRoomHatchBadge", true);
    ASSERT_NE(horses, nullptr);
    ASSERT_NE(bears, nullptr);
    EXPECT_TRUE(horses->activeInHierarchy());
    EXPECT_FALSE(bears->activeSelf()) << "the bears room is still being built";
    // RectOf also requires both to be visible, so this holds only for a lit badge that sits on its
    // own room's button.
    EXPECT_TRUE(Overlap(RectOf("HorsesRoomHatchBadge"), RectOf("HorsesRoomButton")));
    for (engine::Object* badge : {horses, bears})
        for (Pet::Breed breed : badge->GetComponent<PetHatchedEventNotification>()->breeds) {
            // A badge that listed a breed of another species would light for an egg that lies in a
            // different room.
            EXPECT_EQ(Pet::SpeciesOf(breed), badge == horses ? Pet::Species::horse : Pet::Species::bear);
        }
}

}  // namespace
