// What every mini-game scene carries of the shared frame: the win pop-up (the room's gift with the double-coins bar),
// the continue pop-up with its countdown ring, the game-over pop-up with its consolation, the pause button and the
// pause pop-up, the wallet's counter and the no-ads panel, all wired to the scene's frame. The scene places its sound
// manager first and gives the frame's manager the returned gift bar.
#pragma once

#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "scenes/prefabs/gift_win_panel.hpp"
#include "scenes/prefabs/hud_parts.hpp"

#include <glm/glm.hpp>

#include <string>

class GoalUIContainer;
class TimerController;
namespace MiniGames {
class MiniGameFrame;
}

namespace scenes::minigames {

// Canvas orders: the game's HUD, its pop-ups (under the no-ads panel, which must show over them), the effects.
inline constexpr int kGameHudOrder = 8;
inline constexpr int kWinOrder = 26;
inline constexpr int kFramePopupOrder = 28;

struct FrameLook {
    // The room whose gift the win brings when no room came before.
    Scenes room = Scenes::CatsRoom;
    DoubleCoinsController::SceneNameEventPrefix prefix = DoubleCoinsController::SceneNameEventPrefix::match2;
    // Seconds the continue ring takes to run out.
    float ringSeconds = 5.0f;
};

struct FramePopups {
    prefabs::MiniGameGifts gifts;
    // "LEVEL n" over the win panel's gift, written by the game's level manager.
    engine::Text* winLevel = nullptr;
    DoubleCoinsController* doubleCoins = nullptr;
    engine::Button* doubleCoinsButton = nullptr;
    prefabs::hud::PopupWindow continueWindow;
    engine::Button* continueButton = nullptr;
    engine::Button* declineButton = nullptr;
    TimerController* ring = nullptr;
    prefabs::hud::PopupWindow gameOverWindow;
    engine::Button* retryButton = nullptr;
    engine::Button* gameOverHomeButton = nullptr;
    engine::Text* consolation = nullptr;
    // "LEVEL n" over the game-over pop-up, written by the frame as it opens.
    engine::Text* gameOverLevel = nullptr;
    engine::Button* pauseButton = nullptr;
    prefabs::hud::PopupWindow pauseWindow;
    engine::Button* resumeButton = nullptr;
    engine::Button* pauseRetryButton = nullptr;
    engine::Button* pauseHomeButton = nullptr;
};

FramePopups PlaceMiniGameFrame(engine::Scene& scene, MiniGames::MiniGameFrame& frame, const FrameLook& look);

// The button runs `action` on the frame while the frame is there.
void BindToFrame(engine::Button& button, MiniGames::MiniGameFrame& frame, void (MiniGames::MiniGameFrame::*action)());

// The pieces, each in its own file.
DoubleCoinsController& PlaceDoubleCoinsBar(FramePopups& made, DoubleCoinsController::SceneNameEventPrefix prefix);
void PlaceContinuePopup(engine::Scene& scene, FramePopups& made, MiniGames::MiniGameFrame& frame, float ringSeconds);
void PlaceGameOverPopup(engine::Scene& scene, FramePopups& made, MiniGames::MiniGameFrame& frame);
void PlacePausePopup(engine::Scene& scene, FramePopups& made, MiniGames::MiniGameFrame& frame);

// One goal counter of a game's HUD, anchored at the top middle of `parent`: the picture, its number, a checkmark and
// a burst for when it is done. `index` counts from the left of a row of `count`.
GoalUIContainer& PlaceGoalCounter(engine::RectTransform& parent, int index, int count);

}  // namespace scenes::minigames
