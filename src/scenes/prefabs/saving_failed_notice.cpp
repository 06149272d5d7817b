/*
 * Builds a canvas holding a dimmed backdrop and a small window with a badge, a message and one
 * close button, then hands the canvas back to the caller. The click on the button destroys the
 * canvas's object, which takes the whole notice with it. Nothing is kept between calls.
 */
#include "scenes/prefabs/saving_failed_notice.hpp"

#include "ads/panels/pop_in.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"

namespace scenes::prefabs {
namespace {
// Above every scene's interface and the ad panels.
constexpr int kNoticeSortingOrder = 950;

// Offsets count from the window's centre, so the parts have to stay within 210 above and below it:
// the badge covers 50 to 190 and the close button reaches down to -205.
constexpr glm::vec2 kWindow{700.0f, 420.0f};
constexpr float kBadge = 140.0f;
constexpr glm::vec2 kBadgeAt{0.0f, 120.0f};
constexpr glm::vec2 kMessage{600.0f, 150.0f};
constexpr glm::vec2 kMessageAt{0.0f, -30.0f};
constexpr float kMessageSize = 32.0f;
constexpr float kClose = 110.0f;
constexpr glm::vec2 kCloseAt{0.0f, -150.0f};

const engine::Color kWindowTint = engine::Color::Hex(0xfff3e0);
const engine::Color kMessageColor = engine::Color::Hex(0x6a4a2f);

constexpr const char* kMessageText =
    "Your game cannot be saved right now. Ask a grown-up to make some room on this device.";
}  // namespace

// Each call makes a new canvas without looking for an earlier one, so showing the notice once is
// up to the caller.
engine::Canvas& ShowSavingFailedNotice(engine::Scene& scene) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, SAVING_FAILED_NOTICE_NAME);
    canvas.sortingOrder = kNoticeSortingOrder;
    auto& root = engine::CreateElement(canvas, "Notice", glm::vec2(0.0f));
    root.Stretch();
    AddDim(root);
    engine::RectTransform& window = AddPanel(root, "Window", "panel_blue", kWindow, glm::vec2(0.0f), kWindowTint);
    window.object().AddComponent<Norvale::PopIn>();
    AddRoundButtonFace(window, "Badge", "button_orange", "icon_info", kBadge, kBadgeAt);
    AddLabel(window, "Message", kMessageText, kMessage, kMessageAt, {.size = kMessageSize, .color = kMessageColor});
    engine::Button& close = AddRoundButton(window, "Close", "button_green", "icon_yes", kClose, kCloseAt);
    // The click handler outlives this function, so it holds a Ref and tests it before destroying.
    engine::Ref<engine::Object> notice(&canvas.object());
    close.onClick.Connect(engine::Ref<engine::Button>(&close), [notice] {
        if (notice) engine::Engine::Current().Destroy(*notice);
    });
    return canvas;
}

}  // namespace scenes::prefabs
