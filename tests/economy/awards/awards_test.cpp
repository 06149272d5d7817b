// The awards list: an award's badge waits until its entry has been fully in view, then closes and, for an earned
// award, reveals the picture; the seen state moves forward only; the awards button's badge goes with the last one.
#include "economy/awards/award.hpp"
#include "economy/awards/award_items_button_notification.hpp"
#include "economy/awards/award_items_notification_controller.hpp"
#include "economy/awards/unseen_award_item_notification.hpp"
#include "economy/gifts/gift_item.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// Builds a small awards list by hand: a masked window, a content strip that scrolls inside it, the
// controller, and the badge of the button that opens the list. Entry adds awards to the strip,
// Open shows the list, and the tests then let time run and compare the saved state with the
// badges.
class AwardsTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The hooks are static and outlive a test, so they are cleared before and after; a handler
        // left by an earlier test could otherwise be called on objects that are gone.
        RoomHooks::Clear();
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        list = &engine::CreateElement(canvas, "List", {1280, 720}).object();
        // The list stays inactive while it is put together, so its components start with their
        // references filled in.
        list->SetActive(false);
        // The window spans -200 to 200 across. An entry is 100 wide, so it is wholly in view while
        // its centre lies between -150 and 150.
        engine::RectTransform& window = engine::CreateElement(*list, "Window", {400, 200});
        window.object().AddComponent<engine::RectMask>();
        controller = &list->AddComponent<AwardItemsNotificationController>();
        controller->itemsMaskRect = engine::Ref<engine::RectTransform>(&window);
        controller->hint = engine::Ref<engine::Object>(&engine::CreateElement(*list, "Hint", {40, 40}).object());
        // The strip has the window's size and centre, so an entry's x is also its offset in the
        // window until a test moves the strip.
        content = &engine::CreateElement(window, "Content", {400, 200});
        button = &engine::CreateElement(canvas, "ButtonBadge", {30, 30})
                      .object()
                      .AddComponent<AwardItemsButtonNotification>();
        controller->buttonNotifications.emplace_back(button);
    }
    void TearDown() override {
        RoomHooks::Clear();
        ShellTest::TearDown();
    }

    GiftItem& Gift(const char* name) { return scene().Create(name).AddComponent<GiftItem>(); }

    // An entry of the list at `x` from the window's centre, with its picture and badge.
    UnseenAwardItemNotification& Entry(const char* name, float x, std::initializer_list<GiftItem*> gifts) {
        engine::RectTransform& entry = engine::CreateElement(*content, name, {100, 100}, {x, 0});
        auto& award = entry.object().AddComponent<Award>();
        award.visualImage = engine::Ref<engine::Image>(&entry.object().AddComponent<engine::Image>());
        for (GiftItem* gift : gifts)
            award.correspondingItems.emplace_back(gift);
        engine::Object& badgeObject = engine::CreateElement(entry, "Badge", {20, 20}, {40, 40}).object();
        auto& badge = badgeObject.AddComponent<UnseenAwardItemNotification>();
        badge.iconImage = engine::Ref<engine::Image>(&badgeObject.AddComponent<engine::Image>());
        badge.iconRect = engine::Ref<engine::RectTransform>(badgeObject.GetComponent<engine::RectTransform>());
        badge.award = engine::Ref<Award>(&award);
        badge.containerRect = engine::Ref<engine::RectTransform>(&entry);
        badge.notificationController = engine::Ref<AwardItemsNotificationController>(controller);
        // The button's badge can go off only when the badges listed here are done, so each entry
        // has to be added to it.
        button->unseenItemNotifications.emplace_back(&badge);
        return badge;
    }

    // The list is activated before the controller hears of the opening. The single frame is
    // shorter than the opening delay, so nothing counts as seen when this returns.
    void Open() {
        list->SetActive(true);
        controller->OnItemPanelOpen();
        Frames(1);
    }

    // A stat that was never saved reads as NEVER_SEEN, which is also the state of a new award.
    static int Seen(UnseenAwardItemNotification& badge) {
        return SavedStats::GetStat(badge.award->StatKey(), Award::NEVER_SEEN);
    }

    engine::Object* list = nullptr;
    engine::RectTransform* content = nullptr;
    AwardItemsNotificationController* controller = nullptr;
    AwardItemsButtonNotification* button = nullptr;
};

TEST_F(AwardsTest, AnAwardSeenLockedWaitsForItsGiftsThenRevealsOnce) {
    GiftItem& bowl = Gift("FoodBowl");
    GiftItem& bed = Gift("Bed");
    UnseenAwardItemNotification& badge = Entry("Dinner", 0, {&bowl, &bed});
    EXPECT_EQ(badge.award->StatKey(), "CatsRoom_Dinner_award_item_seen");
    Open();
    EXPECT_TRUE(badge.object().activeSelf()) << "never looked at: the locked badge";
    EXPECT_FALSE(badge.isUnboxed);
    // Long enough for the opening delay to pass, so the entry in view is saved as seen.
    Run(0.3);
    EXPECT_EQ(Seen(badge), Award::SEEN_LOCKED);
    Run(2.0);
    EXPECT_FALSE(badge.object().activeSelf());

    // The first gift opens while the list is closed, the second while it is open, so both ways of
    // hearing about a gift are covered.
    list->SetActive(false);
    bowl.SetUnboxed(true);
    RoomHooks::GiftItemUnboxed("FoodBowl");
    Open();
    EXPECT_FALSE(badge.object().activeSelf()) << "one gift of two is not the award";
    bed.SetUnboxed(true);
    // The flag alone announces nothing; the hook, called with the gift's name, is what tells the
    // listeners. The button's badge reacts at once, and the entry's badge is checked a frame later
    // without reopening the list.
    RoomHooks::GiftItemUnboxed("Bed");
    EXPECT_TRUE(button->object().activeSelf());
    Frames(1);
    EXPECT_TRUE(badge.object().activeSelf());
    EXPECT_TRUE(badge.isUnboxed);
    EXPECT_NE(badge.award->visualImage->color, engine::Color::White()) << "still tinted before the reveal";
    Run(0.3);
    EXPECT_EQ(Seen(badge), Award::SEEN_UNBOXED);
    // The extra second leaves time for the badge to close after the picture's colour has finished
    // changing.
    Run(UnseenAwardItemNotification::AWARD_REVEAL_DURATION + 1.0);
    EXPECT_EQ(badge.award->visualImage->color, engine::Color::White());
    EXPECT_FALSE(badge.object().activeSelf());
    EXPECT_FALSE(button->object().activeSelf()) << "nothing left to see";

    list->SetActive(false);
    Open();
    EXPECT_FALSE(badge.object().activeSelf()) << "seen after earning: never again";
}

// SEEN_LOCKED is a step that can be skipped: an award already earned at its first look is saved as
// SEEN_UNBOXED directly.
TEST_F(AwardsTest, AnAwardEarnedBeforeItWasSeenGoesStraightToSeenEarned) {
    GiftItem& ball = Gift("Ball");
    ball.SetUnboxed(true);
    UnseenAwardItemNotification& badge = Entry("Play", 0, {&ball});
    // At 120 the entry covers 70 to 170, still inside the window's edge at 200, so it is seen
    // along with the first.
    UnseenAwardItemNotification& empty = Entry("Welcome", 120, {});
    Open();
    EXPECT_TRUE(badge.isUnboxed);
    EXPECT_TRUE(empty.isUnboxed) << "an award without gifts is earned";
    Run(0.3);
    EXPECT_EQ(Seen(badge), Award::SEEN_UNBOXED);
    EXPECT_EQ(Seen(empty), Award::SEEN_UNBOXED);
}

TEST_F(AwardsTest, GiftsNamedInTheDataAreFoundWhenTheyAreInTheRoom) {
    UnseenAwardItemNotification& badge = Entry("Tower", 0, {});
    badge.award->correspondingItemNames = {"CatsGiftTower"};
    EXPECT_FALSE(badge.award->GetUnboxed()) << "a gift not in the room is not open";
    GiftItem& tower = Gift("CatsGiftTower");
    EXPECT_FALSE(badge.award->GetUnboxed());
    tower.SetUnboxed(true);
    EXPECT_TRUE(badge.award->GetUnboxed());
    // The name is used up once its gift has been found, so later calls need not search the room
    // for it again.
    EXPECT_TRUE(badge.award->correspondingItemNames.empty());
}

TEST_F(AwardsTest, OnlyAnEntryWhollyInTheWindowCountsAndOnlyAfterTheOpening) {
    UnseenAwardItemNotification& inside = Entry("Inside", 0, {});
    // At 190 the entry covers 140 to 240, so 40 of its 100 units are cut off by the window's edge
    // at 200.
    UnseenAwardItemNotification& half = Entry("Half", 190, {});
    Open();
    EXPECT_EQ(Seen(inside), Award::NEVER_SEEN) << "the list is still opening";
    Run(0.3);
    EXPECT_EQ(Seen(inside), Award::SEEN_UNBOXED);
    EXPECT_EQ(Seen(half), Award::NEVER_SEEN);
    EXPECT_TRUE(controller->hint->activeSelf()) << "more to scroll to";
    EXPECT_TRUE(button->object().activeSelf());

    // Moving the strip by -100 puts the second entry at 40 to 140, wholly in view. The first now
    // covers -150 to -50 and stays in view too.
    content->anchoredPosition.x = -100;
    Run(0.1);
    EXPECT_EQ(Seen(half), Award::SEEN_UNBOXED);
    EXPECT_FALSE(controller->hint->activeSelf());
    Run(2.0);
    EXPECT_FALSE(button->object().activeSelf());
}

}  // namespace
