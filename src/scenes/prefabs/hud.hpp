// The room HUD: the buttons on the screen's edges, the daily bonus, the arcade pop-up with its mini-games and awards,
// the wardrobe's introduction and the panels' controller that blocks the room while one is open.
#pragma once

#include "shell/game/scenes.hpp"

namespace engine {
class Scene;
}
class ButtonsController;
class DailyBonusController;
class MiniGamesPopUpController;
class PanelsController;

namespace scenes::prefabs {

struct RoomHud {
    ButtonsController* buttons = nullptr;
    DailyBonusController* dailyBonus = nullptr;
    MiniGamesPopUpController* miniGames = nullptr;
    PanelsController* panels = nullptr;
};

// Places the whole HUD of a room scene and gives the scene's sound manager the HUD's clips. Place it after the
// wallet, the shop and the gifts: the coin counter is found by its canvas's name and raised over the daily bonus while
// a claim counts up.
RoomHud PlaceRoomHud(engine::Scene& scene, RoomsEnum room);
// The one-time announcement of new content; before the wallet, which shows it to players past the tutorial and
// takes it away for the others when it wakes.
void PlaceNewContentPanel(engine::Scene& scene);

}  // namespace scenes::prefabs
