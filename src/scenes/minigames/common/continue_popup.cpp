// The continue pop-up: the countdown ring with the seconds left, a green button that watches an ad for one more
// chance and a red one that gives up. The ring starts once the pop-up has opened; its end is the game over.
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Common/timer_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/hud/popup_panel.hpp"

namespace scenes::minigames {
namespace {
// Sizes and offsets depend on each other. Measured from centres, the ring's lower edge is at 55 -
// 115 = -60 and the continue button's upper edge at -135 + 75 = -60, so their boxes just meet and
// enlarging either makes them overlap.
constexpr glm::vec2 kWindow{560.0f, 440.0f};
constexpr float kRingSize = 230.0f;
constexpr glm::vec2 kRingAt{0.0f, 55.0f};
constexpr glm::vec2 kSecondsBox{120.0f, 110.0f};
constexpr float kSecondsText = 92.0f;
constexpr float kContinueSize = 150.0f;
constexpr glm::vec2 kContinueAt{100.0f, -135.0f};
constexpr float kPlayBadge = 70.0f;
constexpr glm::vec2 kPlayBadgeAt{52.0f, 50.0f};
constexpr float kDeclineSize = 112.0f;
constexpr glm::vec2 kDeclineAt{-115.0f, -140.0f};
const engine::Color kTint = engine::Color::Hex(0xf6f0ff);
const engine::Color kSeconds = engine::Color::Hex(0x6a3fc0);
const engine::Color kSecondsOutline = engine::Color::White();

}  // namespace

// Each part is recorded where it is needed: `made` gives the scene plain pointers, while `frame`
// gets the ring and the panel it works with. The window has to exist first, as the ring and both
// buttons hang under it.
void PlaceContinuePopup(engine::Scene& scene, FramePopups& made, MiniGames::MiniGameFrame& frame, float ringSeconds) {
    made.continueWindow = prefabs::hud::Popup(scene, "ContinuePopup", kFramePopupOrder, "panel_purple", kWindow, kTint);
    engine::RectTransform& window = *made.continueWindow.window;

    engine::RectTransform& ring =
        prefabs::AddPicture(window, "ContinueRing", "timer_ring_back", glm::vec2(kRingSize), kRingAt);
    engine::RectTransform& fillHolder = engine::CreateElement(ring, "RingFill", glm::vec2(kRingSize));
    auto& fill = fillHolder.object().AddComponent<engine::Image>();
    fill.sprite = engine::Sprites::Find("timer_ring_fill");
    // A radial fill from the top lets one sprite show any part of the ring, while a simple image
    // could only be drawn whole.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = engine::FillOrigin::Top;
    // The fill is only a picture and must not catch presses.
    fill.raycastTarget = false;
    // The starting "5" matches the default ringSeconds but isn't derived from it.
    engine::Text& seconds =
        prefabs::AddLabel(ring, "SecondsLeft", "5", kSecondsBox, glm::vec2(0.0f, 4.0f),
                          {.size = kSecondsText, .color = kSeconds, .outline = kSecondsOutline, .outline_width = 6.0f});
    auto& timer = ring.object().AddComponent<TimerController>();
    // Both durations get the same value, so the time left and the full time agree before the first
    // run.
    timer.timerDuration = ringSeconds;
    timer.initialTimerDuration = ringSeconds;
    timer.timerImage = fill;
    timer.timerText = seconds;
    // Both handlers below copy this Ref and test it first, so an event that arrives after the
    // frame is destroyed does nothing.
    engine::Ref<MiniGames::MiniGameFrame> self(&frame);
    timer.timerEndEvent.Connect(self, [self] {
        if (self) self->OnRingEnded();
    });
    made.ring = &timer;
    frame.ring = timer;

    engine::Button& watch =
        prefabs::AddRoundButton(window, "ContinueButton", "button_green", "icon_video", kContinueSize, kContinueAt);
    // The badge hangs over the button's edge on purpose-sized offsets: 52 + 35 = 87 against the
    // button's half width of 75.
    prefabs::AddRoundButtonFace(*watch.object().GetComponent<engine::RectTransform>(), "Again", "button_yellow",
                                "icon_play", kPlayBadge, kPlayBadgeAt);
    BindToFrame(watch, frame, &MiniGames::MiniGameFrame::OnWatchAdClicked);
    engine::Button& decline =
        prefabs::AddRoundButton(window, "DeclineButton", "button_red", "icon_close", kDeclineSize, kDeclineAt);
    BindToFrame(decline, frame, &MiniGames::MiniGameFrame::Decline);
    made.continueButton = &watch;
    made.declineButton = &decline;

    // Starting the ring from the open event keeps the opening animation from using up the player's
    // seconds.
    made.continueWindow.panel->onOpenEvent.Connect(self, [self] {
        if (self) self->StartContinueRing();
    });
    frame.continuePopup = *made.continueWindow.panel;
}

}  // namespace scenes::minigames
