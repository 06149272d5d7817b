// The arcade pop-up: a "Mini Games" tab whose cards start the mini-games and an "Awards" tab with the room's awards.
// The horses' and the bears' games stay locked until their room has reached its third level.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class MiniGamesPopUpController : public engine::Component {
public:
    // The room level at which a room's mini-games open, and the stats that hold the rooms' levels.
    static constexpr int MIN_LEVEL_FOR_ROOM_GAMES = 3;
    static constexpr const char* HORSES_LEVEL_KEY = "HorsesRoom_gift_box_lvl";
    static constexpr const char* BEARS_LEVEL_KEY = "BearsRoom_gift_box_lvl";

    engine::Ref<engine::Object> horsesLocks;
    engine::Ref<engine::Object> horsesPlayButtons;
    engine::Ref<engine::Object> bearsLocks;
    engine::Ref<engine::Object> bearsPlayButtons;
    engine::Ref<engine::Object> miniGamesTab;
    engine::Ref<engine::Object> awardsTab;
    engine::Ref<engine::Object> miniGamesText;
    engine::Ref<engine::Object> awardsText;
    engine::Ref<engine::Image> miniGamesButton;
    engine::Ref<engine::Image> awardsButton;
    const engine::Sprite* activeMiniGamesButtonSprite = nullptr;
    const engine::Sprite* inactiveMiniGamesButtonSprite = nullptr;
    const engine::Sprite* activeAwardsButtonSprite = nullptr;
    const engine::Sprite* inactiveAwardsButtonSprite = nullptr;

    // Refreshes the locks and shows the mini-games tab; bound to the pop-up's opening.
    void EnableMiniGames();
    void EnableMiniGamesTab();
    void EnableAwardsTab();

private:
    void ShowTab(bool _miniGames);
};
