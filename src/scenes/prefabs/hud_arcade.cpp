// The arcade pop-up: two tabs over a window; the games tab holds a card per mini-game in two rows, the rooms' games
// behind their locks until the room is far enough; the awards tab holds the room's awards list.
#include "economy/minigames_popup/mini_game_card.hpp"
#include "economy/minigames_popup/mini_games_pop_up_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/ui/button_on_click.hpp"
#include "shell/ui/pulsate.hpp"

namespace scenes::prefabs::hud {
namespace {
constexpr glm::vec2 kWindow{900.0f, 560.0f};
constexpr glm::vec2 kTab{270.0f, 86.0f};
// The tab centres sit at y 262 and the tabs are 86 high, so they span 219 to 305 and straddle the
// window's top edge at 280.
constexpr glm::vec2 kGamesTabAt{-150.0f, 262.0f};
constexpr glm::vec2 kAwardsTabAt{150.0f, 262.0f};
constexpr float kTabIcon = 56.0f;
constexpr glm::vec2 kTabIconAt{-88.0f, 4.0f};
constexpr glm::vec2 kTabTitle{180.0f, 50.0f};
constexpr glm::vec2 kTabTitleAt{30.0f, 4.0f};
constexpr glm::vec2 kContent{840.0f, 440.0f};
constexpr glm::vec2 kContentAt{0.0f, -30.0f};
constexpr glm::vec2 kCard{252.0f, 196.0f};
// Steps run from centre to centre: 276 leaves 24 between cards 252 wide, and the row step of 212
// leaves 16 between cards 196 high. Three columns take 804 of the content's 840, two rows 408 of
// its 440.
constexpr float kColumnStep = 276.0f;
constexpr float kRowStep = 212.0f;
constexpr glm::vec2 kPicture{236.0f, 180.0f};
constexpr float kPlay = 80.0f;
constexpr glm::vec2 kPlayAt{86.0f, -62.0f};
constexpr float kBadge = 78.0f;
const engine::Color kVeil = engine::Color::Hex(0xd9d2ea, 0.5f);
const engine::Color kTabText = engine::Color::White();
const engine::Color kTabOutline = engine::Color::Hex(0x5a3a8a);

// One entry of the games table. The room doubles as an index into the play and lock layers in
// PlaceArcade, so it has to stay within 0 to 2 unless both arrays there grow with it.
struct Game {
    Scenes scene;
    const char* picture;
    // 0: always open; 1: the horses room's; 2: the bears room's.
    int room;
};
// The order here is the order on screen, filled left to right and then down. Six entries fill both
// rows; a seventh would land at y -318, below the content's lower edge at -220.
constexpr Game kGames[] = {
    {Scenes::Match2, "game_tile_match", 0},      {Scenes::BubbleShooter, "game_ball_fruit", 0},
    {Scenes::FindCats, "game_hidden_cats", 0},   {Scenes::Runner, "game_surf_runner", 1},
    {Scenes::Jumper, "game_platform_jumper", 1}, {Scenes::FindMissingObjects, "game_raccoon_items", 2}};

// Turns a table index into a card centre, measured from the middle of the content. Index 0 gives
// (-276, 106); index 4 is column 1, row 1, so (0, -106).
glm::vec2 CardAt(int index) {
    int column = index % 3;
    int row = index / 3;
    return {float(column - 1) * kColumnStep, kRowStep * 0.5f - float(row) * kRowStep};
}

// An empty layer stretched over its parent. As each layer covers the same area, one CardAt
// position means the same spot in all of them, and a whole group of buttons or locks can be
// switched through a single object.
engine::RectTransform& Overlay(engine::RectTransform& parent, std::string name) {
    engine::RectTransform& overlay = engine::CreateElement(parent, std::move(name), glm::vec2(0.0f));
    overlay.Stretch();
    return overlay;
}

// A game's play button, or its coming-soon star while its scene is not in the build.
void PlayButton(engine::RectTransform& overlay, const Game& game, glm::vec2 at) {
    engine::RectTransform& spot =
        engine::CreateElement(overlay, std::string(SceneName(game.scene)) + "Card", kCard, at);
    // The button and the star are both built, whatever the scene; the card receives the scene and
    // a ref to each.
    auto& card = spot.object().AddComponent<MiniGameCard>();
    card.scene = game.scene;
    card.playButton =
        engine::Ref<engine::Button>(&RoundButton(spot, std::string(SceneName(game.scene)) + "Play", "button_green",
                                                 "icon_play", kPlay, glm::vec2(0.5f), kPlayAt));
    // The star takes the play button's own offset and nearly its size, 78 against 80, so it stands
    // exactly where the button would. The half-clear veil behind it covers the picture's area and
    // lets the picture show through.
    engine::RectTransform& soon = Sliced(spot, "ComingSoon", "card", kPicture, glm::vec2(0.0f), kVeil);
    engine::RectTransform& star = Picture(soon, "Star", "button_yellow", glm::vec2(kBadge), kPlayAt);
    Picture(star, "Icon", "icon_star", glm::vec2(kBadge * 0.62f), glm::vec2(0.0f));
    // The ref goes to the veil, the parent of the star and its icon, so switching that one object
    // takes them along.
    card.comingSoon = engine::Ref<engine::Object>(&soon.object());
}

// Covers one game's picture with a veil of the same size and puts a grey disc of 98 with a lock in
// its middle. It goes in the room's lock layer at the same position as the picture.
void Lock(engine::RectTransform& overlay, glm::vec2 at) {
    engine::RectTransform& veil = Sliced(overlay, "Locked", "card", kPicture, at, kVeil);
    engine::RectTransform& badge = Picture(veil, "Badge", "button_grey", glm::vec2(kBadge + 20.0f), glm::vec2(0.0f));
    Picture(badge, "Lock", "icon_lock", glm::vec2(kBadge * 0.66f), glm::vec2(0.0f, 2.0f));
}

// Builds a tab button and returns its face, which is left without a sprite because the controller
// is given the active and inactive ones. The title is handed back through titleRef, and the click
// is connected by PlaceArcade once the controller's refs are filled.
engine::Image& Tab(engine::RectTransform& window, std::string name, glm::vec2 at, std::string_view icon,
                   std::string title, engine::Ref<engine::Object>& titleRef) {
    engine::RectTransform& holder = engine::CreateElement(window, std::move(name), kTab, at);
    auto& image = holder.object().AddComponent<engine::Image>();
    image.type = engine::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 2.0f;
    holder.object().AddComponent<engine::Button>();
    holder.object().AddComponent<ButtonOnClick>();
    Picture(holder, "Icon", icon, glm::vec2(kTabIcon), kTabIconAt);
    titleRef = engine::Ref<engine::Object>(
        &Label(holder, "Title", std::move(title), 30.0f, kTabTitle, kTabTitleAt, kTabText, kTabOutline).object());
    return image;
}
}  // namespace

// Builds the pop-up from the outside in: window, tab bodies, cards, tab buttons, then the handlers
// that tie them to the controller. The result holds plain pointers to what was built, so they are
// good for as long as those objects live.
Arcade PlaceArcade(engine::Scene& scene, RoomsEnum room) {
    Arcade arcade;
    arcade.popup = Popup(scene, "MiniGamesPopUp", kPopupOrder, "panel_blue", kWindow, engine::Color::Hex(0xeef7ff));
    engine::RectTransform& window = *arcade.popup.window;
    // Popup has already switched the window off, so the controller joins an inactive object and
    // has its refs filled before the window is opened.
    auto& controller = window.object().AddComponent<MiniGamesPopUpController>();
    arcade.controller = &controller;
    CloseButton(arcade.popup);

    // Both tab bodies get the same box, so one can take the other's place when the tabs switch.
    engine::RectTransform& games = engine::CreateElement(window, "MiniGamesTab", kContent, kContentAt);
    engine::RectTransform& awards = engine::CreateElement(window, "AwardsTab", kContent, kContentAt);
    controller.miniGamesTab = engine::Ref<engine::Object>(&games.object());
    controller.awardsTab = engine::Ref<engine::Object>(&awards.object());

    engine::RectTransform& pictures = Overlay(games, "Pictures");
    engine::RectTransform& open = Overlay(games, "CatsPlayButtons");
    engine::RectTransform& horsesPlay = Overlay(games, "HorsesPlayButtons");
    engine::RectTransform& horsesLocks = Overlay(games, "HorsesLocks");
    engine::RectTransform& bearsPlay = Overlay(games, "BearsPlayButtons");
    engine::RectTransform& bearsLocks = Overlay(games, "BearsLocks");
    // Both arrays are indexed by Game::room. Room 0 has no lock layer, hence the null entry and
    // the check in the loop.
    engine::RectTransform* play[] = {&open, &horsesPlay, &bearsPlay};
    engine::RectTransform* locks[] = {nullptr, &horsesLocks, &bearsLocks};
    int index = 0;
    for (const Game& game : kGames) {
        glm::vec2 at = CardAt(index++);
        Picture(pictures, std::string(game.picture), game.picture, kPicture, at);
        // Runner, the fourth entry, has index 3 and room 1: its picture goes to (-276, -106), its
        // button to the horses' play layer and its lock to the horses' lock layer, all at that
        // position.
        PlayButton(*play[game.room], game, at);
        if (locks[game.room]) Lock(*locks[game.room], at);
    }
    // The pictures and the always-open buttons are not handed over; the controller gets the two
    // locked rooms' layers, a play and a lock layer for each.
    controller.horsesLocks = engine::Ref<engine::Object>(&horsesLocks.object());
    controller.horsesPlayButtons = engine::Ref<engine::Object>(&horsesPlay.object());
    controller.bearsLocks = engine::Ref<engine::Object>(&bearsLocks.object());
    controller.bearsPlayButtons = engine::Ref<engine::Object>(&bearsPlay.object());

    engine::Image& gamesTab =
        Tab(window, "MiniGamesTabButton", kGamesTabAt, "icon_minigames", "Mini Games", controller.miniGamesText);
    engine::Image& awardsTab =
        Tab(window, "AwardsTabButton", kAwardsTabAt, "icon_trophy", "Awards", controller.awardsText);
    controller.miniGamesButton = engine::Ref<engine::Image>(&gamesTab);
    controller.awardsButton = engine::Ref<engine::Image>(&awardsTab);
    controller.activeMiniGamesButtonSprite = engine::Sprites::Find("button_orange");
    controller.inactiveMiniGamesButtonSprite = engine::Sprites::Find("button_grey");
    controller.activeAwardsButtonSprite = engine::Sprites::Find("button_purple");
    controller.inactiveAwardsButtonSprite = engine::Sprites::Find("button_grey");

    // The handlers capture this ref by value and test it on each click, so a click that comes
    // after the controller is gone does nothing.
    engine::Ref<MiniGamesPopUpController> popUp(&controller);
    gamesTab.object().GetComponent<engine::Button>()->onClick.Connect(popUp, [popUp] {
        if (popUp) popUp->EnableMiniGamesTab();
    });
    awardsTab.object().GetComponent<engine::Button>()->onClick.Connect(popUp, [popUp] {
        if (popUp) popUp->EnableAwardsTab();
    });
    arcade.popup.panel->onStartOpenEvent.Connect(popUp, [popUp] {
        if (popUp) popUp->EnableMiniGames();
    });
    // RemovePetFromArcade is called without an object, so this handler captures nothing and needs
    // no test of the controller.
    arcade.popup.panel->onCloseEvent.Connect(popUp, [] { RoomHooks::RemovePetFromArcade(); });
    // Comes after the tab's own click is connected, because PlaceAwards looks up the Button on
    // this tab, adds a second handler to it and hangs its badge there.
    PlaceAwards(awards, *awardsTab.object().GetComponent<engine::RectTransform>(), room);
    return arcade;
}

}  // namespace scenes::prefabs::hud
