/*
 * Checks how a room's authored gift list is brought together with what a player has already saved.
 * Saved writes the level and the gift names, and Start then builds the handler and the list
 * controller, which settle order, level and visibility as they start. A level counts entries from
 * the front: at level 3 the first three are shown. Later visits are played by saving, destroying
 * both objects and calling Start again.
 */
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_item.hpp"
#include "engine/core/scene.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "gifts_fixture.hpp"

#include <map>
#include <ostream>

namespace {

using gifts_testing::GiftsTest;

// An entry of a room's gift list: the names of its gift items, or none for a clothes gift.
using Entry = std::vector<std::string>;

class GiftListTest : public GiftsTest {
protected:
    void SetUp() override {
        GiftsTest::SetUp();
        // The saved keys begin with the room's name, so the room has to be entered before a
        // handler or controller starts.
        Enter(Scenes::CatsRoom);
    }

    // A saved room: its level and the names of the gifts that appeared and were opened.
    void Saved(int level, std::vector<std::string> spawned, std::vector<std::string> opened = {}) {
        // The three records are independent, so a test can save a level that does not fit the gift
        // names, as after a change of the list. They must be written before Start, which reads
        // them.
        SavedStats::SetStat("CatsRoom_gift_box_lvl", level);
        DataManager::SaveData("CatsRoom_spawned_gift_items", SpawnedGifts{std::move(spawned)});
        DataManager::SaveData("CatsRoom_opened_gift_items", OpenedGifts{std::move(opened)});
    }

    // The room scene starts with this gift list; its handler has one level more than there are entries.
    GiftBoxController& Start(const std::vector<Entry>& entries,
                             std::vector<GiftBoxController::ReachedItem> reached = {}) {
        engine::Object& progress = scene().Create("GiftProgress");
        progress.SetActive(false);
        auto& handler = progress.AddComponent<GiftBoxProgressHandler>();
        // Every level costs 10, so AddXp(10) raises the room by exactly one. For two entries the
        // list is {10, 10, 10}.
        handler.xpNeededForLevel = std::vector<int>(entries.size() + 1, 10);
        engine::Object& holder = scene().Create("Gifts");
        holder.SetActive(false);
        auto& gifts = holder.AddComponent<GiftBoxController>();
        gifts.reachedItems = std::move(reached);
        for (const Entry& names : entries) {
            GiftBox entry;
            entry.isClothes = names.empty();
            for (const std::string& name : names) {
                // The gifts hang under the holder and so go with it when a test destroys "Gifts".
                // They start hidden, so a gift found active was revealed by the controller.
                engine::Object& gift = scene().Create(name, &holder.transform());
                gift.SetActive(false);
                auto& item = gift.AddComponent<GiftItem>();
                // A new Start replaces the pointers of the same names. Until then, those of a
                // destroyed visit must not be used.
                items_[name] = &item;
                entry.rewardObjects.emplace_back(&item);
            }
            gifts.giftBoxes.push_back(std::move(entry));
        }
        // The handler wakes first, because the list controller works with the handler's level when
        // it starts.
        progress.SetActive(true);
        holder.SetActive(true);
        Frames(1);
        return gifts;
    }

    // Names each entry by its first gift, so further gifts of the same entry do not show in the
    // result.
    static std::vector<std::string> Order(const GiftBoxController& gifts) {
        std::vector<std::string> order;
        for (const GiftBox& entry : gifts.giftBoxes)
            order.push_back(entry.isClothes ? "clothes" : entry.rewardObjects.front()->object().name());
        return order;
    }
    bool Shown(const std::string& name) { return items_.at(name)->object().activeSelf(); }

    std::map<std::string, GiftItem*> items_;
};

TEST_F(GiftListTest, AnEntryInsertedBelowTheLevelMovesUpAndTheLevelFollowsItsLastGift) {
    // The new N stands second, which pushes D from fourth to fifth place. D has already appeared,
    // so the level rises from 4 to 5 to keep it, and N takes the fourth place, behind the older
    // gifts A, B and C.
    Saved(4, {"A", "B", "C", "D"}, {"A", "B"});
    GiftBoxController& gifts = Start({{"A"}, {"N"}, {"B"}, {"C"}, {"D"}});
    EXPECT_EQ(GiftBoxProgressHandler::instance()->GetCurrentLevel(), 5);
    EXPECT_EQ(Order(gifts), (std::vector<std::string>{"A", "B", "C", "N", "D"}));
    for (const char* name : {"A", "B", "C", "N", "D"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_TRUE(items_.at("A")->GetUnboxed());
    EXPECT_FALSE(items_.at("N")->GetUnboxed()) << "the new gift stands wrapped";
    EXPECT_EQ(gifts.spawnedGifts.spawnedItems.back(), "N");
}

TEST_F(GiftListTest, AnAppearedGiftAuthoredHigherMovesDownToTheLevelReached) {
    // X has appeared but is authored sixth, far above level 3. Raising the room to it would hand
    // out C, D and E for nothing, so X moves to third place and the others shift up by one.
    Saved(3, {"A", "B", "X"});
    GiftBoxController& gifts = Start({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"X"}});
    EXPECT_EQ(GiftBoxProgressHandler::instance()->GetCurrentLevel(), 3);
    EXPECT_EQ(Order(gifts), (std::vector<std::string>{"A", "B", "X", "C", "D", "E"}));
    EXPECT_TRUE(Shown("X"));
    EXPECT_FALSE(Shown("C")) << "the new C now belongs to level 4";
}

TEST_F(GiftListTest, AnAppearedGiftAuthoredAtTheNextLevelRaisesTheRoomInstead) {
    // Y is fourth, just one above the saved level 3, and the three entries before it have all
    // appeared. Raising the level to 4 gives nothing else away, so the order can stay as authored.
    Saved(3, {"A", "B", "C", "Y"});
    GiftBoxController& gifts = Start({{"A"}, {"B"}, {"C"}, {"Y"}, {"E"}});
    EXPECT_EQ(GiftBoxProgressHandler::instance()->GetCurrentLevel(), 4);
    EXPECT_EQ(Order(gifts), (std::vector<std::string>{"A", "B", "C", "Y", "E"}));
    EXPECT_TRUE(Shown("Y"));
    EXPECT_FALSE(Shown("E"));
}

TEST_F(GiftListTest, AClothesEntryMakesOneClothesBoxOverAllVisits) {
    Saved(2, {"A"});
    // The clothes entry is the second and lies within the saved level on each of the three visits.
    // Its counter must stay at 1, or every return to the room would add another box.
    for (int visit = 0; visit < 3; ++visit) {
        Start({{"A"}, {}, {"C"}});
        EXPECT_EQ(SavedStats::GetStat("CatsRoom_spawned_clothes_gift_boxes", 0), 1) << visit;
        // Both objects keep their own records, so both are saved before they are destroyed; the
        // next visit starts from these.
        GiftBoxProgressHandler::instance()->SaveClothesGiftBoxesData();
        GiftBoxController::instance()->SaveData();
        for (const char* name : {"GiftProgress", "Gifts"})
            engine().DestroyImmediate(*scene().Find(name));
        Frames(1);
    }
    // Read back from storage, so the check covers what a later visit would load and not just the
    // counter.
    auto saved = DataManager::LoadData<ClothesGiftBoxes>("CatsRoom_gained_clothes_gift_boxes");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->giftBoxes.size(), 1u);
}

TEST_F(GiftListTest, OpeningIsFinalAndAGiftOpenedEarlierShowsItsItemUnwrapped) {
    Saved(1, {});
    GiftBoxController& gifts = Start({{"A"}, {"B"}});
    engine::Object& inside = scene().Create("Bed");
    GiftItem& gift = *items_.at("A");
    gift.item = inside;
    int opened = 0;
    // Counts the calls of the listener: the second Unbox must neither call it nor enter "A" in the
    // opened list again.
    gift.AssignOnUnboxListener([&opened] { ++opened; });
    gift.Unbox();
    gift.Unbox();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(inside.activeSelf());
    EXPECT_EQ(gifts.openedGifts.openedItems, std::vector<std::string>{"A"});
    gifts.SaveData();
    for (const char* name : {"GiftProgress", "Gifts"})
        engine().DestroyImmediate(*scene().Find(name));

    // No call of Saved stands before this Start, so the state of "A" comes from what the first
    // visit stored.
    Start({{"A"}, {"B"}});
    EXPECT_TRUE(items_.at("A")->GetUnboxed()) << "opened on the earlier visit";
    EXPECT_FALSE(items_.at("B")->GetUnboxed());
}

TEST_F(GiftListTest, ALevelUpInTheRoomRevealsTheNextGiftAndKeepsTheOpenedOnes) {
    Saved(1, {});
    GiftBoxController& gifts = Start({{"A"}, {"B"}, {"C"}});
    items_.at("A")->Unbox();
    // The opened gift's wrapping may be gone by now; the level-up goes on with the other gifts.
    GiftBoxProgressHandler::instance()->AddXp(10);
    EXPECT_TRUE(Shown("B"));
    EXPECT_FALSE(items_.at("B")->GetUnboxed());
    EXPECT_FALSE(Shown("C"));
    // The level went from 1 to 2, so "B" joins the record behind "A", and "C", which belongs to
    // level 3, is not in it.
    EXPECT_EQ(gifts.spawnedGifts.spawnedItems, (std::vector<std::string>{"A", "B"}));
}

// What the player's progress says was handed out comes whatever the records hold: the room rises to its level (never
// falls), and an opened one stands unwrapped.
struct ReachedCase {
    const char* what;
    int savedLevel;
    // Gift names from the player's progress, each with whether the gift was opened as well.
    std::vector<GiftBoxController::ReachedItem> reached;
    // The level expected after the start, which is the saved one when that is higher.
    int level;
    std::vector<std::string> unwrapped;
    std::vector<std::string> wrapped;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ReachedCase& c, std::ostream* os) {
    *os << c.what;
}

// Adds the case parameter to the list fixture, so Saved, Start and Shown work here as in the plain
// tests.
class ReachedGiftsTest : public GiftListTest, public testing::WithParamInterface<ReachedCase> {};

TEST_P(ReachedGiftsTest, RaiseTheLevelAndComeOpenedWhenTheProgressSaysSo) {
    const ReachedCase& c = GetParam();
    // No gift names are saved, so whatever stands unwrapped below owes that to the reached items
    // alone.
    Saved(c.savedLevel, {});
    GiftBoxController& gifts = Start({{"Bed"}, {"Arcade"}, {}, {"C"}, {"D"}}, c.reached);
    EXPECT_EQ(GiftBoxProgressHandler::instance()->GetCurrentLevel(), c.level);
    EXPECT_EQ(SavedStats::GetStat("CatsRoom_gift_box_lvl", -1), c.level);
    for (const std::string& name : c.unwrapped)
        EXPECT_TRUE(Shown(name) && items_.at(name)->GetUnboxed()) << name;
    for (const std::string& name : c.wrapped)
        EXPECT_TRUE(Shown(name) && !items_.at(name)->GetUnboxed()) << name;
    // D is fifth, above the highest level in the cases, which is 4, so it must stay hidden in each
    // of them.
    EXPECT_FALSE(Shown("D"));
    gifts.SaveData();
    OpenedGifts saved = DataManager::LoadData<OpenedGifts>("CatsRoom_opened_gift_items").value_or(OpenedGifts{});
    // The opened state must also reach the records, with one name for each unwrapped gift; a later
    // visit then finds them there.
    EXPECT_EQ(saved.openedItems.size(), c.unwrapped.size());
}

// Bed is first and Arcade second, so handing out Arcade lifts a room from level 0 to 2. At saved
// level 4 the third entry is a clothes gift without an item, and C, the fourth, stands wrapped.
// The case names become test names, so they may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachedGiftsTest,
    testing::Values(
        ReachedCase{"FirstStepBed", 0, {{"Bed", false}}, 1, {}, {"Bed"}},
        ReachedCase{"NapDoneArcadeGiven", 0, {{"Bed", true}, {"Arcade", false}}, 2, {"Bed"}, {"Arcade"}},
        ReachedCase{"RoomFurtherOnKeepsItsLevel", 4, {{"Bed", true}, {"Arcade", true}}, 4, {"Bed", "Arcade"}, {"C"}}),
    [](const testing::TestParamInfo<ReachedCase>& info) { return std::string(info.param.what); });

}  // namespace
