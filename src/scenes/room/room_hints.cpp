// A room's camera hints: round arrow buttons at the middle of the screen's left and right edges. The upper
// pair points where the pets' tutorial wants the player to look (with a gift badge when it asks for one); the lower
// pair, each with a gift on it, points at the nearest gift box out of view. All start hidden.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/room/room_prefabs.hpp"
#include "shell/camera/camera_position_hints.hpp"
#include "shell/camera/camera_tuning.hpp"
#include "shell/camera/gift_position_hints.hpp"
#include "shell/ui/button_on_click.hpp"
#include "shell/ui/pulsate.hpp"

#include <functional>

namespace scenes::room {
namespace {
// Below the start screen and the HUD's panels, above the room.
constexpr int kHintsCanvasOrder = 4;
constexpr float kArrowSize = 112.0f;
constexpr float kEdgeInset = 84.0f;
constexpr float kTutorialArrowY = 30.0f;
// The pairs' heights lie 150 apart (30 to -120). With arrows 112 high, that leaves 38 between an
// upper and a lower one; enlarging kArrowSize eats into this gap.
constexpr float kGiftArrowY = -120.0f;
constexpr float kBadgeSize = 54.0f;
constexpr glm::vec2 kBadgeAt{34.0f, 40.0f};
constexpr float kPulseAmplitude = 0.07f;

enum class Side { Left, Right };

// What sets one pair of arrows apart from the other. `name` is a prefix: Arrow turns "HintArrow"
// into "HintArrowLeft" and "HintArrowRight".
struct ArrowStyle {
    const char* name;
    const char* disc;
    float y;
};

// The badge hangs on the arrow's holder, beside the face that Pulsate is given rather than under
// it. It is returned so that a caller can hand it to its hints component.
engine::RectTransform& Badge(engine::RectTransform& arrow, std::string name) {
    return prefabs::AddPicture(arrow, std::move(name), "icon_gift", glm::vec2(kBadgeSize), kBadgeAt);
}

// Builds one arrow, complete but switched off. Both its anchors sit on the screen edge it belongs
// to, and the inset changes sign with the side: the left arrow gets anchor 0 and x 84, the right
// one anchor 1 and x -84.
engine::RectTransform& Arrow(engine::Canvas& canvas, const ArrowStyle& style, Side side,
                             std::function<void()> onClick) {
    bool left = side == Side::Left;
    std::string name = std::string(style.name) + (left ? "Left" : "Right");
    engine::RectTransform& holder = engine::CreateElement(canvas, name, glm::vec2(kArrowSize));
    float anchor = left ? 0.0f : 1.0f;
    holder.SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
    holder.anchoredPosition = {left ? kEdgeInset : -kEdgeInset, style.y};
    auto& button = holder.object().AddComponent<engine::Button>();
    button.onClick.Connect(holder.object().id(), std::move(onClick));
    engine::RectTransform& face = prefabs::AddRoundButtonFace(
        holder, "Face", style.disc, left ? "icon_arrow_left" : "icon_arrow_right", kArrowSize, glm::vec2(0.0f));
    // The button is on the holder, which is given no image here, so the face's image has to catch
    // the tap.
    face.object().GetComponent<engine::Image>()->raycastTarget = true;
    auto& pulse = holder.object().AddComponent<Pulsate>();
    pulse.pulsateContainer = face.object();
    pulse.amplitude = kPulseAmplitude;
    pulse.autoStart = true;
    holder.object().AddComponent<ButtonOnClick>();
    holder.object().SetActive(false);
    return holder;
}

void PlaceTutorialHints(engine::Scene& scene, engine::Canvas& canvas, const CameraTuning& tuning) {
    engine::Object& holder = scene.Create("CameraPositionHints");
    // The holder is switched off while its component is added and filled, and on again at the end,
    // so that the hints start work with their arrows, icons and tuning in place.
    holder.SetActive(false);
    auto& hints = holder.AddComponent<CameraPositionHints>();
    engine::Ref<CameraPositionHints> held(hints);
    // Both arrows run this same action. It passes no side, since the component knows its target,
    // and a tap after the component is gone does nothing.
    auto move = [held] {
        if (held) held->MoveCameraToTarget();
    };
    const ArrowStyle style{"HintArrow", "button_orange", kTutorialArrowY};
    engine::RectTransform& left = Arrow(canvas, style, Side::Left, move);
    engine::RectTransform& right = Arrow(canvas, style, Side::Right, move);
    hints.leftArrow = left.object();
    hints.rightArrow = right.object();
    // Left before right, as with the arrows above. The component needs these badges because the
    // tutorial does not ask for a gift at every step.
    hints.giftIcons.emplace_back(Badge(left, "GiftIcon").object());
    hints.giftIcons.emplace_back(Badge(right, "GiftIcon").object());
    tuning.ApplyTo(hints);
    holder.SetActive(true);
}

void PlaceGiftHints(engine::Scene& scene, engine::Canvas& canvas, const CameraTuning& tuning) {
    engine::Object& holder = scene.Create("GiftPositionHints");
    holder.SetActive(false);
    auto& hints = holder.AddComponent<GiftPositionHints>();
    engine::Ref<GiftPositionHints> held(hints);
    auto move = [held] {
        if (held) held->MoveCameraToTarget();
    };
    const ArrowStyle style{"GiftArrow", "button_pink", kGiftArrowY};
    engine::RectTransform& left = Arrow(canvas, style, Side::Left, move);
    engine::RectTransform& right = Arrow(canvas, style, Side::Right, move);
    // The returned badges are not handed to the hints: a gift belongs on these arrows whenever
    // they show.
    Badge(left, "Gift");
    Badge(right, "Gift");
    hints.leftArrow = left.object();
    hints.rightArrow = right.object();
    tuning.ApplyTo(hints);
    holder.SetActive(true);
}
}  // namespace

// Both pairs share one canvas and so one sorting order, but each has its own hints component and
// holder.
void PlaceHints(engine::Scene& scene, const CameraTuning& tuning) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "HintsCanvas");
    canvas.sortingOrder = kHintsCanvasOrder;
    PlaceTutorialHints(scene, canvas, tuning);
    PlaceGiftHints(scene, canvas, tuning);
}

}  // namespace scenes::room
