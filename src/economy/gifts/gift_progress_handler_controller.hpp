// Sits in every mini-game scene: wakes the experience handler of the room the player came from (or of the mini-game's
// own room after a fresh launch), so that wins reward that room, and points the scene's room buttons and gift badges
// at it.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "shell/game/scenes.hpp"

#include <string>
#include <vector>

class ButtonOnClick;
class GiftBoxProgressHandler;
class GiftGainedTracker;

class GiftProgressHandlerController : public MonoSingleton<GiftProgressHandlerController> {
public:
    Scenes correspondingScene = Scenes::CatsRoom;
    engine::Ref<GiftBoxProgressHandler> catsGiftProgressHandler;
    engine::Ref<GiftBoxProgressHandler> horsesGiftProgressHandler;
    engine::Ref<GiftBoxProgressHandler> bearsGiftProgressHandler;
    std::vector<engine::Ref<ButtonOnClick>> roomButtons;
    std::vector<engine::Ref<GiftGainedTracker>> giftGainedTrackers;

    void Start() override;
    Scenes GetCorrespondingSceneName() const { return correspondingScene; }
    // The scene's trackers that are not listed; the error that names them is logged when any is missing.
    std::vector<GiftGainedTracker*> Validate() const;
};
