// The game-over pop-up: the level that was lost, the consolation coins that have just gone into the wallet, a green
// button to try the level again and a blue one home.
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/hud/popup_panel.hpp"

namespace scenes::minigames {
namespace {
// With centred offsets the window reaches 220 up and down. The caption's top is at 168 + 28 = 196
// and the retry button's bottom at -130 - 75 = -205, which leaves margins of 24 and 15, so there
// is little room to enlarge either.
constexpr glm::vec2 kWindow{560.0f, 440.0f};
constexpr glm::vec2 kPileSize{240.0f, 180.0f};
constexpr glm::vec2 kPileAt{-80.0f, 60.0f};
constexpr glm::vec2 kAmountBox{190.0f, 120.0f};
constexpr glm::vec2 kAmountAt{125.0f, 60.0f};
constexpr float kAmountText = 96.0f;
constexpr float kRetrySize = 150.0f;
constexpr glm::vec2 kRetryAt{100.0f, -130.0f};
constexpr float kHomeSize = 120.0f;
constexpr glm::vec2 kHomeAt{-110.0f, -135.0f};
constexpr glm::vec2 kLevelBox{360.0f, 56.0f};
constexpr glm::vec2 kLevelAt{0.0f, 168.0f};
constexpr float kLevelText = 44.0f;
const engine::Color kLevelOutline = engine::Color::Hex(0xc2447a);
const engine::Color kTint = engine::Color::Hex(0xfff2f6);
const engine::Color kAmount = engine::Color::Hex(0xffc629);
const engine::Color kAmountOutline = engine::Color::Hex(0x8a4d06);
}  // namespace

// Builds the parts under one window and gives the frame the two texts and the panel, while `made`
// keeps the buttons for the scene. Nothing is connected to the opening here, unlike the continue
// pop-up, whose ring must start then.
void PlaceGameOverPopup(engine::Scene& scene, FramePopups& made, MiniGames::MiniGameFrame& frame) {
    made.gameOverWindow = prefabs::hud::Popup(scene, "GameOverPopup", kFramePopupOrder, "panel_pink", kWindow, kTint);
    engine::RectTransform& window = *made.gameOverWindow.window;
    prefabs::AddPicture(window, "Consolation", "coins_pile", kPileSize, kPileAt);
    // The "+5" is only a starting text; the frame holds this label so that it can write the real
    // amount.
    engine::Text& amount =
        prefabs::AddLabel(window, "ConsolationAmount", "+5", kAmountBox, kAmountAt,
                          {.size = kAmountText, .color = kAmount, .outline = kAmountOutline, .outline_width = 8.0f});
    made.consolation = &amount;
    // Left empty because the level isn't known while the scene is being built.
    made.gameOverLevel = &prefabs::AddLabel(
        window, "GameOverLevel", "", kLevelBox, kLevelAt,
        {.size = kLevelText, .color = engine::Color::White(), .outline = kLevelOutline, .outline_width = 6.0f});
    frame.gameOverLevelText = *made.gameOverLevel;
    frame.consolationText = amount;
    engine::Button& retry =
        prefabs::AddRoundButton(window, "RetryButton", "button_green", "icon_retry", kRetrySize, kRetryAt);
    engine::Button& home =
        prefabs::AddRoundButton(window, "GameOverHomeButton", "button_blue", "icon_home", kHomeSize, kHomeAt);
    // Both buttons go through BindToFrame, so a press after the frame is destroyed is ignored.
    BindToFrame(retry, frame, &MiniGames::MiniGameFrame::Retry);
    BindToFrame(home, frame, &MiniGames::MiniGameFrame::GoHome);
    made.retryButton = &retry;
    made.gameOverHomeButton = &home;
    // The frame refers to the panel, not to the window inside it, since the panel is what opens
    // and closes.
    frame.gameOverPopup = *made.gameOverWindow.panel;
}

}  // namespace scenes::minigames
