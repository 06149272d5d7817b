// The game's baked interface atlases hold every picture that its screens ask for by name, their nine-slice borders
// fit inside their sprites, and touchable buttons are big enough for small fingers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pixels that the artwork is drawn for: one unit of ppu 100 is one pixel of a 720-line screen.
constexpr double kDesignPpu = 100;
// The smallest a button may be drawn at 720 lines, so that a child's finger finds it.
constexpr double kMinButtonSide = 72;

struct Sprite {
    int w = 0;
    int h = 0;
    double ppu = 0;
    std::vector<int> border;  // left, bottom, right, top
};

fs::path BakedAtlases() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets" / "atlases";
}

std::map<std::string, Sprite> ReadAtlas(const fs::path& description) {
    std::ifstream in(description);
    nlohmann::json root = nlohmann::json::parse(in);
    std::map<std::string, Sprite> sprites;
    for (const auto& sprite : root.at("sprites")) {
        sprites[sprite.at("name").get<std::string>()] = {sprite.at("w").get<int>(), sprite.at("h").get<int>(),
                                                         sprite.at("ppu").get<double>(),
                                                         sprite.at("border").get<std::vector<int>>()};
    }
    return sprites;
}

// What the screens look up, page by page: panels and icons share one page, effects share the pets'.
const std::vector<std::pair<std::string, std::vector<std::string>>> kKit = {
    {"interface",
     {"button_green",  "button_red",    "button_grey",     "button_pink",     "button_orange",  "button_blue",
      "button_purple", "button_yellow", "panel_pink",      "panel_blue",      "panel_purple",   "panel_mint",
      "panel_inset",   "card",          "ribbon",          "bar_frame",       "bar_fill_green", "bar_fill_orange",
      "bar_fill_blue", "bar_fill_pink", "bar_fill_yellow", "bar_fill_purple", "badge_dot",      "badge_new",
      "coin",          "coin_small",    "coin_counter",    "hint_hand"}},
    {"interface",
     {"icon_home", "icon_back", "icon_close", "icon_yes", "icon_no", "icon_plus", "icon_play", "icon_pause",
      "icon_skip", "icon_settings", "icon_music_on", "icon_music_off", "icon_sound_on", "icon_sound_off", "icon_shop",
      "icon_wardrobe", "icon_minigames", "icon_map", "icon_arrow_left", "icon_arrow_right", "icon_arrow_up",
      "icon_arrow_down", "icon_info", "icon_retry", "icon_privacy", "icon_gift", "icon_video", "icon_coins",
      "icon_lock", "icon_unlock", "icon_timer", "icon_star", "icon_trophy", "icon_heart", "icon_egg", "icon_cake",
      "icon_need_food", "icon_need_water", "icon_need_toilet", "icon_need_bath", "icon_need_sleep", "icon_need_play",
      "emoji_happy", "emoji_laugh", "emoji_love", "emoji_wow",
      // The pets' own canvas draws from this one atlas alone, so a pet and its bubble cost two draws.
      "bubble_need", "bubble_speech", "pet_talk_fish", "pet_talk_yarn", "pet_talk_mouse", "pet_talk_ball",
      "pet_talk_sun", "pet_ui_hatched"}},
    {"pets",
     {"particle_sparkle", "particle_star", "particle_heart", "particle_bubble", "particle_drop", "particle_glow",
      "particle_dust", "particle_confetti_rect", "particle_confetti_round", "particle_confetti_curl",
      "particle_confetti_tri", "particle_z", "particle_note"}},
    {"logo", {"logo"}},
    {"wipe", {"wipe_paw", "wipe_heart", "wipe_star", "wipe_cloud"}},
    {"start", {"start_play", "start_backdrop", "start_rays"}},
    {"intro_sky", {"intro_sky"}},
    {"appicon", {"icon"}},
};

TEST(UiKit, EveryNamedPictureIsBaked) {
    for (const auto& [atlas, names] : kKit) {
        fs::path description = BakedAtlases() / (atlas + ".json");
        ASSERT_TRUE(fs::exists(description)) << description;
        std::map<std::string, Sprite> sprites = ReadAtlas(description);
        for (const std::string& name : names)
            EXPECT_TRUE(sprites.contains(name)) << atlas << " has no sprite \"" << name << "\"";
    }
}

TEST(UiKit, NineSliceBordersFitTheirSprites) {
    int atlases = 0;
    for (const auto& entry : fs::directory_iterator(BakedAtlases())) {
        if (entry.path().extension() != ".json") continue;
        ++atlases;
        for (const auto& [name, sprite] : ReadAtlas(entry.path())) {
            ASSERT_EQ(sprite.border.size(), 4u) << name;
            for (int side : sprite.border)
                EXPECT_GE(side, 0) << name;
            EXPECT_LE(sprite.border[0] + sprite.border[2], sprite.w) << name << ": left and right overlap";
            EXPECT_LE(sprite.border[1] + sprite.border[3], sprite.h) << name << ": bottom and top overlap";
        }
    }
    EXPECT_GE(atlases, int(kKit.size()));
}

TEST(UiKit, ButtonsAreBigEnoughToTouch) {
    std::map<std::string, Sprite> sprites = ReadAtlas(BakedAtlases() / "interface.json");
    std::set<std::string> buttons;
    for (const auto& [name, sprite] : sprites) {
        if (!name.starts_with("button_")) continue;
        buttons.insert(name);
        EXPECT_GE(sprite.w * kDesignPpu / sprite.ppu, kMinButtonSide) << name;
        EXPECT_GE(sprite.h * kDesignPpu / sprite.ppu, kMinButtonSide) << name;
        // Bigger pictures than the screen needs keep them sharp on a display of twice the lines.
        EXPECT_GE(sprite.ppu, 2 * kDesignPpu) << name;
    }
    EXPECT_EQ(buttons.size(), 8u);
}

}  // namespace
