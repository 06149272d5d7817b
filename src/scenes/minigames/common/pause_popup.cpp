// The pause button at the top right, beside the coin counter, and the pause pop-up: a big green button plays on, an
// orange one starts the level again and a blue one goes home.
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/hud/popup_panel.hpp"

namespace scenes::minigames {
namespace {
constexpr float kPauseSize = 100.0f;
// Left of the coin counter in the top right corner.
constexpr glm::vec2 kPauseAt{-345.0f, -62.0f};
// The window is 600 by 400. Taking each piece about its centre, the badge reaches down to 95 - 65
// = 30 and the resume button up to -75 + 80 = 5, which leaves 25 units between them. A larger
// badge or button has to keep that gap.
constexpr glm::vec2 kWindow{600.0f, 400.0f};
constexpr float kBadgeSize = 130.0f;
constexpr glm::vec2 kBadgeAt{0.0f, 95.0f};
constexpr float kResumeSize = 160.0f;
constexpr glm::vec2 kResumeAt{0.0f, -75.0f};
constexpr float kSideSize = 112.0f;
constexpr glm::vec2 kRetryAt{-180.0f, -85.0f};
constexpr glm::vec2 kHomeAt{180.0f, -85.0f};
const engine::Color kTint = engine::Color::Hex(0xeef7ff);

}  // namespace

// Every button made here is bound to one method of the frame and also recorded in made, so that
// the caller can reach it later. The frame itself is given only the pop-up's panel, at the very
// end.
void PlacePausePopup(engine::Scene& scene, FramePopups& made, MiniGames::MiniGameFrame& frame) {
    // The button and the pop-up live on separate canvases, because their sorting orders differ.
    engine::Canvas& hud = engine::CreateCanvas(scene, "MiniGameHudCanvas");
    hud.sortingOrder = kGameHudOrder;
    // The element starts with no size and is then stretched over the canvas, so the button's
    // anchor of (1, 1) means the top right corner and its negative offsets lead inwards.
    engine::RectTransform& screen = engine::CreateElement(hud, "Screen", glm::vec2(0.0f));
    screen.Stretch();
    engine::Button& pause = prefabs::hud::RoundButton(screen, "PauseButton", "button_yellow", "icon_pause", kPauseSize,
                                                      glm::vec2(1.0f, 1.0f), kPauseAt);
    BindToFrame(pause, frame, &MiniGames::MiniGameFrame::Pause);
    made.pauseButton = &pause;

    made.pauseWindow = prefabs::hud::Popup(scene, "PausePopup", kFramePopupOrder, "panel_blue", kWindow, kTint);
    engine::RectTransform& window = *made.pauseWindow.window;
    // The badge is a button's face without a button: nothing is bound to it and no pointer to it
    // is kept.
    prefabs::AddRoundButtonFace(window, "Paused", "button_yellow", "icon_pause", kBadgeSize, kBadgeAt);
    engine::Button& resume =
        prefabs::AddRoundButton(window, "ResumeButton", "button_green", "icon_play", kResumeSize, kResumeAt);
    engine::Button& retry =
        prefabs::AddRoundButton(window, "PauseRetryButton", "button_orange", "icon_retry", kSideSize, kRetryAt);
    engine::Button& home =
        prefabs::AddRoundButton(window, "PauseHomeButton", "button_blue", "icon_home", kSideSize, kHomeAt);
    BindToFrame(resume, frame, &MiniGames::MiniGameFrame::Resume);
    BindToFrame(retry, frame, &MiniGames::MiniGameFrame::Retry);
    BindToFrame(home, frame, &MiniGames::MiniGameFrame::GoHome);
    made.resumeButton = &resume;
    made.pauseRetryButton = &retry;
    made.pauseHomeButton = &home;
    frame.pausePopup = *made.pauseWindow.panel;
}

}  // namespace scenes::minigames
