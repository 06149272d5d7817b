// The hidden-cat search's controls: the goal counter with the level's number at the top left, the hint button with
// its ad badge and pointing hand at the bottom right, the scroll arrows at the sides, and the developer's level jump.
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/minigames/findcats/find_cats_scene.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/console_ui.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/ui/pulsate.hpp"

namespace scenes::findcats {
namespace {
namespace fc = MiniGames::FindCats;
namespace hud = prefabs::hud;
const engine::Color kInk = engine::Color::Hex(0x3d2470);
const engine::Color kGold = engine::Color::Hex(0xffe27a);
const engine::Color kGinger = engine::Color::Hex(0xf7a24e);
constexpr glm::vec2 kGoalPanel{250.0f, 92.0f};
// Beside the room button at the top left, clear of the pause button and the wallet on every screen shape.
constexpr glm::vec2 kGoalAt{290.0f, -62.0f};
constexpr float kGoalIcon = 78.0f;
constexpr glm::vec2 kLevelAt{290.0f, -128.0f};
constexpr float kHintSize = 128.0f;
// Measured from the bottom right corner. With half the button's size at 64, an offset of 96 leaves
// 32 units to both edges.
constexpr glm::vec2 kHintAt{-96.0f, 96.0f};
constexpr float kAdTag = 50.0f;
// Relative to the hint button. The tag reaches 44 + 25 = 69 units out, a little past the button's
// half size of 64, so it sits on the rim.
constexpr glm::vec2 kAdTagAt{44.0f, 44.0f};
constexpr glm::vec2 kHandAt{-150.0f, 190.0f};
constexpr float kHand = 110.0f;
constexpr float kHandBob = 18.0f;
constexpr float kHandBobSeconds = 0.5f;
constexpr float kArrowSize = 92.0f;
// Used as it is for the left arrow and negated for the right one. Half an arrow is 46, so 18 units
// stay free at the screen's edge.
constexpr float kArrowInset = 64.0f;
constexpr float kArrowLift = -40.0f;

constexpr const char* kCheatsStat = "cheats_enabled";
constexpr glm::vec2 kJumpField{120.0f, 44.0f};

// The hand is returned switched off with its endless bobbing already set up, so whoever shows it
// has only to activate the object.
engine::Object& HintHand(engine::RectTransform& screen) {
    engine::RectTransform& hand = hud::Picture(screen, "HintHand", "hint_hand", glm::vec2(kHand), kHandAt);
    hand.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    // An anchored position counts from the anchors. It is set again after they move to the bottom
    // right corner, so that kHandAt is measured from there.
    hand.anchoredPosition = kHandAt;
    // The tween has no end of its own, so its callback holds a reference that it tests on each
    // step instead of a bare pointer to the hand.
    engine::Ref<engine::RectTransform> held(hand);
    // The value runs from 0 to 18 in half a second and back again. The hand goes from (-150, 190)
    // to (-132, 172), right and down towards the hint button at (-96, 96).
    engine::tween::Value(hand.object(), 0.0f, kHandBob, kHandBobSeconds,
                         [held](float lift) {
                             if (held) held->anchoredPosition = kHandAt + glm::vec2(lift, -lift);
                         })
        .Ease(engine::Ease::InOutSine)
        .Loop(-1, engine::LoopType::Yoyo);
    hand.object().SetActive(false);
    return hand.object();
}
// With cheats on: a field for a level number and a button that plays it.
void PlaceLevelJump(engine::RectTransform& screen) {
    namespace ui = prefabs::console_ui;
    // The field and the button share the bottom centre anchor. The field's centre is at x = -60
    // and the button's at 72, both 120 wide, so they span -120 to 0 and 12 to 132 with a gap of 12
    // between them.
    engine::RectTransform& field = engine::CreateElement(screen, "LevelInput", kJumpField);
    field.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    field.anchoredPosition = {-kJumpField.x * 0.5f, kJumpField.y};
    // The component that plays the level sits on the field's object, not on the GO button, which
    // only calls it. Its input must be set for it to have a number to read.
    auto& jump = field.object().AddComponent<fc::LevelSpawnButton>();
    jump.levelInput = ui::Field(field, "level");
    engine::RectTransform& go = engine::CreateElement(screen, "SpawnLevel", kJumpField);
    go.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    go.anchoredPosition = {kJumpField.x * 0.6f, kJumpField.y};
    engine::Ref<fc::LevelSpawnButton> bound(&jump);
    ui::TextButton(go, "GO").onClick.Connect(bound, [bound] {
        if (bound) bound->SpawnLevel();
    });
}
}  // namespace

// Returns plain pointers into the scene, which BuildFindCatsScene passes on to the level manager
// and the camera. The ad tag, the pointing hand and both arrows are handed over switched off. This
// has to run before PlaceCamera, which dereferences the arrows.
Hud PlaceHud(engine::Scene& scene) {
    Hud made;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "FindCatsHud");
    canvas.sortingOrder = minigames::kGameHudOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    screen.Stretch();

    engine::RectTransform& goal = hud::Sliced(screen, "Goal", "panel_mint", kGoalPanel, kGoalAt);
    goal.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    goal.anchoredPosition = kGoalAt;
    // The icon's centre is at -125 + 58 = -67 inside the panel. With half its size at 39, its left
    // edge comes to -106, 19 units inside the panel's own edge at -125.
    engine::RectTransform& icon =
        hud::Picture(goal, "GoalIcon", "hc-head", glm::vec2(kGoalIcon), {-kGoalPanel.x * 0.5f + 58.0f, 0.0f});
    icon.object().GetComponent<engine::Image>()->color = kGinger;
    // The text is only a starting value. The object is kept in the result so that the level
    // manager can be given its Text component.
    engine::Text& count = prefabs::AddLabel(goal, "GoalText", "0/0", {140.0f, 70.0f}, {36.0f, 2.0f},
                                            {.size = 46.0f, .color = kGold, .outline = kInk, .outline_width = 5.0f});
    made.goalText = &count.object();
    engine::Text& level =
        prefabs::AddLabel(screen, "LevelText", "LEVEL 1", {260.0f, 44.0f}, kLevelAt,
                          {.size = 30.0f, .color = engine::Color::White(), .outline = kInk, .outline_width = 4.0f});
    // The label's place is fixed after its creation, because only then can its anchors be moved to
    // the top left corner from which kLevelAt counts.
    auto* levelPlace = level.object().GetComponent<engine::RectTransform>();
    levelPlace->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    levelPlace->anchoredPosition = kLevelAt;
    made.levelText = &level.object();

    engine::Button& hint =
        hud::RoundButton(screen, "HintButton", "button_yellow", "fc-magnifier", kHintSize, {1.0f, 0.0f}, kHintAt);
    auto& pulse = hint.object().AddComponent<Pulsate>();
    pulse.amplitude = 0.08f;
    made.hintButton = &hint;
    // The tag is a child of the button, so it moves and disappears with it, yet it can be switched
    // on and off by itself.
    auto& face = *hint.object().GetComponent<engine::RectTransform>();
    engine::RectTransform& tag = hud::Picture(face, "AdTag", "icon_video", glm::vec2(kAdTag), kAdTagAt);
    tag.object().SetActive(false);
    made.adTag = &tag.object();
    made.hintHand = &HintHand(screen);

    // One pass for each side. The left arrow gets anchor x = 0 and inset 64, the right one anchor
    // x = 1 and inset -64, and both hang 40 units below the middle of the screen's height.
    for (bool left : {true, false}) {
        engine::Button& arrow = hud::RoundButton(
            screen, left ? "LeftArrow" : "RightArrow", "button_blue", left ? "icon_arrow_left" : "icon_arrow_right",
            kArrowSize, {left ? 0.0f : 1.0f, 0.5f}, {left ? kArrowInset : -kArrowInset, kArrowLift});
        arrow.object().AddComponent<fc::ScrollArrow>().toTheLeft = left;
        arrow.object().SetActive(false);
        (left ? made.leftArrow : made.rightArrow) = &arrow.object();
    }
    // The jump is built only when the stat is exactly 1; a stat that was never saved reads as 0.
    // It is read once, while the scene is built, so a change shows the next time the scene is
    // made.
    if (SavedStats::GetStat(kCheatsStat, 0) == 1) PlaceLevelJump(screen);
    return made;
}

}  // namespace scenes::findcats
