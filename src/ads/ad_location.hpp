// Ad locations: the places in the game where an ad may be shown, each named by a keyword. Game code passes one of
// the fixed keyword objects below; the ad services match it by exact string against the locations that the app
// configuration lists. Forced locations show without the player asking and obey the forced-ad timers; soft locations
// (panels) are the only ones the full edition shows.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Norvale {

class AdData;

class AdLocationKeyword {
public:
    explicit AdLocationKeyword(std::string _keyword) : keyword_(std::move(_keyword)) {}

    const std::string& keyword() const { return keyword_; }
    const std::string& getKeyword() const { return keyword_; }
    // Keywords are equal when their strings are (ordinal, case-sensitive).
    bool operator==(const AdLocationKeyword& other) const { return keyword_ == other.keyword_; }

private:
    std::string keyword_;
};

// One configured placement of one ad.
class AdLocation {
public:
    AdLocationKeyword keyword{""};
    int location_id = 0;
    int campaign_id = 0;
    int ad_id = 0;
    // The placement's weight in the fill-rate lottery.
    double fill_rate = 0;
    // Smaller values come first.
    int priority = 0;
    // The unit serving this placement; several placements may share one.
    std::shared_ptr<AdData> ad;

    static inline const AdLocationKeyword KEYWORD_START{"start"};
    static inline const AdLocationKeyword KEYWORD_BETWEEN_SCENES{"between_scenes"};
    static inline const AdLocationKeyword KEYWORD_MOVIE_THEATER{"movie_theater"};
    static inline const AdLocationKeyword KEYWORD_SCENE_BANNER{"scene_banner"};
    static inline const AdLocationKeyword KEYWORD_BRANCH_END{"forced"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_BRANCH{"purchase_branch"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_UNLOCK_ALL{"purchase_unlock_all"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_TIME_LIMIT{"purchase_time_limit"};
    static inline const AdLocationKeyword KEYWORD_DRESS_UP_ITEM{"dressup_item"};
    static inline const AdLocationKeyword KEYWORD_DECORATE_ITEM{"decorate_item"};
    static inline const AdLocationKeyword KEYWORD_DRAWING_COLOR{"drawing_color"};
    static inline const AdLocationKeyword KEYWORD_DRAWING_ITEM{"drawing_item"};
    static inline const AdLocationKeyword KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
    static inline const AdLocationKeyword KEYWORD_MAP_PANEL{"map_panel"};
    static inline const AdLocationKeyword KEYWORD_START_PANEL{"start_panel"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_LIVE{"purchase_live"};
    static inline const AdLocationKeyword KEYWORD_INCREASE_STATUS{"increase_status"};
    static inline const AdLocationKeyword KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
    static inline const AdLocationKeyword KEYWORD_REWARD_COINS{"reward_coins"};
    static inline const AdLocationKeyword KEYWORD_DOUBLE_COINS{"double_coins"};
    static inline const AdLocationKeyword KEYWORD_TOOL_UNLOCK{"tool_unlock"};
    static inline const AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
    static inline const AdLocationKeyword KEYWORD_TIMED_GIFT{"timed_gift"};
    static inline const AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
    static inline const AdLocationKeyword KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
    static inline const AdLocationKeyword KEYWORD_BRANCH_START_END{"branch_start_end"};
    static inline const AdLocationKeyword KEYWORD_DEBUG_CONSOLE{"debug_console"};

    static inline const std::array<AdLocationKeyword, 4> forced_locations{KEYWORD_START, KEYWORD_BETWEEN_SCENES,
                                                                          KEYWORD_BRANCH_END, KEYWORD_BRANCH_START_END};
    static inline const std::array<AdLocationKeyword, 4> soft_locations{KEYWORD_START_PANEL, KEYWORD_MAIN_MAP_PANEL,
                                                                        KEYWORD_MAP_PANEL, KEYWORD_MOVIE_THEATER};
    // Every keyword but the debug console's.
    static inline const std::array<AdLocationKeyword, 26> all_locations{
        KEYWORD_START,           KEYWORD_BETWEEN_SCENES,   KEYWORD_MOVIE_THEATER,       KEYWORD_SCENE_BANNER,
        KEYWORD_BRANCH_END,      KEYWORD_PURCHASE_BRANCH,  KEYWORD_PURCHASE_UNLOCK_ALL, KEYWORD_PURCHASE_TIME_LIMIT,
        KEYWORD_DRESS_UP_ITEM,   KEYWORD_DECORATE_ITEM,    KEYWORD_DRAWING_COLOR,       KEYWORD_DRAWING_ITEM,
        KEYWORD_MAIN_MAP_PANEL,  KEYWORD_MAP_PANEL,        KEYWORD_START_PANEL,         KEYWORD_PURCHASE_LIVE,
        KEYWORD_INCREASE_STATUS, KEYWORD_DRAG_ITEM,        KEYWORD_REWARD_COINS,        KEYWORD_DOUBLE_COINS,
        KEYWORD_TOOL_UNLOCK,     KEYWORD_NOT_ENOUGH_COINS, KEYWORD_TIMED_GIFT,          KEYWORD_CUSTOM_MORE_APPS,
        KEYWORD_WATCH_AD_BUTTON, KEYWORD_BRANCH_START_END};

    static bool IsLocationForced(std::string_view _location);
    static bool IsLocationSoft(std::string_view _location);
};

}  // namespace Norvale
