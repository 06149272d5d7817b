/*
 * Pins how location names are sorted into forced and soft and which keywords the full list holds.
 * These are plain lookups on static data, so no fixture or configuration is needed.
 */
#include "ads/ad_location.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Norvale::AdLocation;

// Whole names count, with their case: start is forced but Start is not, and branch_start_end is
// forced while branch_end is not. Unknown and empty names are neither.
TEST(AdLocationTest, ForcedAndSoftCompareKeywordStringsExactly) {
    struct Case {
        const char* location;
        bool forced;
        bool soft;
    };
    const Case cases[] = {
        {"forced", true, false},
        {"branch_end", false, false},
        {"start", true, false},
        {"Start", false, false},
        {"between_scenes", true, false},
        {"branch_start_end", true, false},
        {"movie_theater", false, true},
        {"start_panel", false, true},
        {"reward_coins", false, false},
        {"made_up_place", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdLocation::IsLocationForced(c.location), c.forced) << c.location;
        EXPECT_EQ(AdLocation::IsLocationSoft(c.location), c.soft) << c.location;
    }
}

TEST(AdLocationTest, AllLocationsHoldEveryKeywordButTheConsolesOnce) {
    const auto& all = AdLocation::all_locations;
    // A new keyword in the list has to raise this number.
    EXPECT_EQ(all.size(), 26u);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(),
                             [](const auto& k) { return k.keyword() == AdLocation::KEYWORD_DEBUG_CONSOLE.keyword(); }));
    // Starting j after i compares each pair once.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i].keyword(), all[j].keyword());
    // Member names and texts differ, and placements are matched by the text.
    EXPECT_EQ(AdLocation::KEYWORD_DRESS_UP_ITEM.keyword(), "dressup_item");
    EXPECT_EQ(AdLocation::KEYWORD_DRAG_ITEM.keyword(), "drag_and_drop_item");
    EXPECT_EQ(Norvale::AdLocationKeyword("start"), AdLocation::KEYWORD_START);
}

}  // namespace
