// What every mini-game scene carries for the rooms' gifts: one inactive experience handler per room (the one the
// player came from wakes), the controller that picks it, a room button whose badge counts the gifts gained here, and
// the win panel, authored hidden, whose gift pops up after a won level and flies to the room button.
#pragma once

#include "shell/game/scenes.hpp"

namespace engine {
class Button;
class Object;
class Scene;
}  // namespace engine
class ButtonOnClick;
class GiftGainedTracker;
class GiftProgressBar;
class GiftProgressHandlerController;

namespace scenes::prefabs {

struct MiniGameGifts {
    GiftProgressHandlerController* controller = nullptr;
    GiftProgressBar* bar = nullptr;
    engine::Object* winPanel = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Button* nextLevelButton = nullptr;
    engine::Button* giftButton = nullptr;
    ButtonOnClick* roomButton = nullptr;
    GiftGainedTracker* tracker = nullptr;
};

// `room` is the mini-game's own room, which gets the experience when no room was visited before it.
MiniGameGifts PlaceMiniGameGifts(engine::Scene& scene, Scenes room);

}  // namespace scenes::prefabs
