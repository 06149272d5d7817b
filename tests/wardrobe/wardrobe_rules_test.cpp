// The wardrobe's rules without a room: one item a category, the tuning file's checks, and the new-clothes badge that
// lights for a new item, fades once none is left, and lights whole again for the next.
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/io/json.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/wardrobe/wardrobe_data.hpp"
#include "shell_fixture.hpp"
#include "wardrobe/clothes_category.hpp"
#include "wardrobe/dressup_notification.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using Strings = std::vector<std::string>;

TEST(ClothesCategory, AnItemTakesOffTheFirstOfItsCategoryAndNothingElse) {
    // The category is what follows the dash, however many digits the number has.
    EXPECT_EQ(DressUp::CategoryOf("12-collar"), "collar");
    struct Case {
        Strings worn;
        const char* item;
        Strings left;
    };
    // The new item is not put on the list, it merely gets its room: "12-collar" removes "3-collar"
    // and is itself missing from what is left. With two hats worn just the first goes, an item
    // already worn removes itself, and an outfit finds nothing to remove.
    for (const Case& c :
         {Case{{"3-collar", "1-hat"}, "12-collar", {"1-hat"}}, Case{{"1-hat", "2-hat"}, "3-hat", {"2-hat"}},
          Case{{"1-hat"}, "1-hat", {}}, Case{{"1-hat", "2-glasses"}, "4-outfit", {"1-hat", "2-glasses"}}}) {
        Strings list = c.worn;
        DressUp::MakeRoomFor(list, c.item);
        EXPECT_EQ(list, c.left) << c.item;
    }
}

// Builds the smallest tuning file the parser takes. Rows({{"1-hat"}}) gives {"rows": [{"place":
// "p0", "bone": "b", "items": [{"name": "1-hat", "price": 10}]}], "rooms": []}. Names go in
// unescaped, so they must hold no quotes or backslashes.
std::string Rows(const std::vector<std::vector<std::string>>& rows) {
    std::string text = R"({"rows": [)";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The comma goes before each row but the first, which keeps the list valid JSON for any
        // number of rows. Doubled braces are fmt's way of writing a literal one; the strings that
        // do not pass through fmt use single braces.
        text += fmt::format(R"({}{{"place": "p{}", "bone": "b", "items": [)", r ? "," : "", r);
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            text += fmt::format(R"({}{{"name": "{}", "price": 10}})", i ? "," : "", rows[r][i]);
        text += "]}";
    }
    return text + R"(], "rooms": []})";
}

TEST(WardrobeData, RowsOfEqualLengthWhoseCategoriesNeverSwallowEachOther) {
    const auto four = [](const std::string& category) {
        return std::vector<std::string>{"1-" + category, "2-" + category, "3-" + category, "4-" + category};
    };
    // The accepted file comes first: two rows of four with unrelated categories. The first three
    // bad cases below each break one rule of that shape.
    EXPECT_NO_THROW(scenes::wardrobe::WardrobeData::Parse(Rows({four("hat"), four("collar")})));
    struct Case {
        std::vector<std::vector<std::string>> rows;
        const char* why;
    };
    // "tophat" ends with "hat", so telling categories apart by the end of a name would mix the two
    // up. The check is on the exception's type, and `why` names the case when nothing is thrown.
    for (const Case& c :
         {Case{{four("hat"), four("tophat")}, "a category that ends with another's"},
          Case{{four("hat"), {"1-collar", "2-collar", "3-collar", "4-collar", "5-collar"}}, "rows of unequal length"},
          Case{{{"1-hat", "2-hat", "3-hat"}}, "three slots cannot scroll"},
          Case{{four("hat"), four("hat"), four("collar"), four("glasses"), four("outfit")}, "five rows"}})
        EXPECT_THROW(scenes::wardrobe::WardrobeData::Parse(Rows(c.rows)), engine::io::JsonError) << c.why;
}

TEST(WardrobeData, TheGamesOwnFileHasFourRowsOfSixAndEveryRoom) {
    scenes::wardrobe::WardrobeData data =
        scenes::wardrobe::WardrobeData::Load(scenes::wardrobe::WardrobeData::DefaultFile());
    // Stops here on a wrong count, before the rows are looked at one by one.
    ASSERT_EQ(data.rows.size(), 4u);
    for (const auto& row : data.rows)
        EXPECT_EQ(row.items.size(), 6u) << row.place;
    for (const char* room : {"CatsRoom", "HorsesRoom", "BearsRoom"})
        EXPECT_NE(data.Room(room), nullptr) << room;
}

class Badge : public shell_testing::ShellTest {
protected:
    // The holder's name is the item's identity: the seen mark of "1-hat" is saved as
    // "1-hat_was_seen". The holder is never activated, so the badge has to judge items whose
    // objects are inactive.
    Purchases::ClothesPurchasable& Item(const std::string& name, bool free) {
        engine::Object& holder = scene().Create(name);
        holder.SetActive(false);
        auto& item = holder.AddComponent<Purchases::ClothesPurchasable>();
        item.isFree = free;
        return item;
    }

    // Wires a badge to its items while it is inactive and then wakes it, because it decides on
    // waking whether to show. Stats and item flags must therefore be set before this call. A
    // second call points `icon` and `shaft` at the newer badge.
    DressUp::DressupNotification& Place(std::vector<Purchases::ClothesPurchasable*> items) {
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        engine::RectTransform& badge = engine::CreateElement(canvas, "Badge", {50, 50});
        badge.object().SetActive(false);
        icon = &engine::CreateElement(badge, "Icon", {50, 50}).object().AddComponent<engine::Image>();
        shaft = &engine::CreateElement(badge, "Shaft", {90, 90}).object().AddComponent<engine::Image>();
        auto& notification = badge.object().AddComponent<DressUp::DressupNotification>();
        notification.iconRect = engine::Ref(icon->object().GetComponent<engine::RectTransform>());
        notification.lightShaftRect = engine::Ref(shaft->object().GetComponent<engine::RectTransform>());
        for (Purchases::ClothesPurchasable* item : items) {
            notification.clothesPurchasable.emplace_back(item);
            // The link runs both ways: the badge goes through its items to see what is new, and an
            // item can reach its badge when it is closed.
            item->dressupNotification = engine::Ref(&notification);
        }
        badge.object().SetActive(true);
        engine().FlushWakes();
        Frames(1);
        return notification;
    }

    engine::Image* icon = nullptr;
    engine::Image* shaft = nullptr;
};

TEST_F(Badge, FadesWhenItsLastNewItemIsSeenAndLightsWholeForTheNext) {
    Purchases::ClothesPurchasable& hat = Item("1-hat", true);
    Purchases::ClothesPurchasable& crown = Item("2-hat", false);
    DressUp::DressupNotification& badge = Place({&hat, &crown});
    ASSERT_TRUE(badge.object().activeSelf()) << "a free item never tried on is new";
    // The crown is on the badge too but is neither free nor unlocked, so it does not count as new
    // and seeing the hat is enough to start the fade.
    hat.CloseNotification();
    Run(0.6);
    EXPECT_TRUE(badge.object().activeSelf()) << "it waits half a second before it fades";
    // 1.2 seconds have now passed in all, which covers the half-second wait and the fade after it.
    Run(0.6);
    EXPECT_FALSE(badge.object().activeSelf());
    EXPECT_EQ(SavedStats::GetStat("1-hat_was_seen", 0), 1);

    // A clothes gift unlocks the crown: the badge comes back with its icon and light shaft whole.
    crown.UnlockClothes();
    DressUp::DressupNotification::ShowAllNotificationsIfAvailable();
    Frames(1);
    EXPECT_TRUE(badge.object().activeSelf());
    // The fade worked on these two images, so showing the badge again must also restore their
    // alpha, or it would come back active but invisible.
    EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
    EXPECT_FLOAT_EQ(shaft->color.a, 1.0f);
}

TEST_F(Badge, ADailyItemIsNewOnlyFromItsDayAndAnEmptyBadgeHides) {
    Purchases::ClothesPurchasable& bow = Item("5-outfit", false);
    bow.isDaily = true;
    bow.dayToGetOn = 2;
    // One claimed reward is short of day 2, so the bow is not new yet. A count equal to the day is
    // enough, as the second SetStat shows.
    SavedStats::SetStat("daily_rewards_claimed", 1);
    DressUp::DressupNotification& badge = Place({&bow});
    EXPECT_FALSE(badge.object().activeSelf());
    SavedStats::SetStat("daily_rewards_claimed", 2);
    // A changed stat does not light the badge by itself; this call makes the badges look at their
    // items again.
    DressUp::DressupNotification::ShowAllNotificationsIfAvailable();
    EXPECT_TRUE(badge.object().activeSelf());
    DressUp::DressupNotification& empty = Place({});
    EXPECT_FALSE(empty.object().activeSelf());
}

}  // namespace
