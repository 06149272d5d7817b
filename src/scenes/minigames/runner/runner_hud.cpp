// The runner's controls and counters: the bones at the top left beside the room button, the distance and the level at
// the top middle, the big crouch button at the bottom left and the jump button at the bottom right (each with the
// tutorial's pointing hand), the countdown in the middle of the view, and with cheats on the developer's level jump.
#include "Scripts/MiniGames/Runner/presentation.hpp"
#include "Scripts/MiniGames/Runner/tutorial_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/console_ui.hpp"
#include "scenes/prefabs/hud_parts.hpp"

namespace scenes::runner {
namespace {
namespace rn = MiniGames::Runner;
namespace hud = prefabs::hud;
// Outlines the HUD's labels and the countdown digits, so light text stays readable over both the
// pale sky and the sea.
const engine::Color kInk = engine::Color::Hex(0x1f4f7a);
const engine::Color kGold = engine::Color::Hex(0xffe27a);
// The bones panel is anchored to the top left corner, so kBonesAt counts right and down from
// there: 270 across and 60 down.
constexpr glm::vec2 kBonesPanel{220.0f, 86.0f};
constexpr glm::vec2 kBonesAt{270.0f, -60.0f};
constexpr float kBoneIcon = 84.0f;
constexpr glm::vec2 kDistanceAt{0.0f, -48.0f};
constexpr glm::vec2 kLevelAt{0.0f, -96.0f};
constexpr float kActionSize = 176.0f;
// The distance of a button from its bottom corner on both axes. PlaceHud negates x for the right
// corner, so the two buttons mirror each other.
constexpr glm::vec2 kActionInset{130.0f, 130.0f};
constexpr float kHand = 120.0f;
constexpr glm::vec2 kHandOffset{30.0f, 110.0f};
// The hand travels this far down and back again. One way takes kHandBobSeconds, so a full bob
// lasts 0.9 seconds.
constexpr float kHandBob = 20.0f;
constexpr float kHandBobSeconds = 0.45f;
constexpr float kStepSize = 220.0f;
constexpr glm::vec2 kStepAt{0.0f, 60.0f};
constexpr const char* kCheatsStat = "cheats_enabled";
constexpr glm::vec2 kJumpField{120.0f, 44.0f};

// Makes a pointing hand that bobs without end around the offset `at` from its anchor. It is
// returned hidden, and whoever holds the object decides when it shows.
engine::Object& Hand(engine::RectTransform& screen, std::string name, glm::vec2 anchor, glm::vec2 at) {
    engine::RectTransform& hand = hud::Picture(screen, std::move(name), "hint_hand", glm::vec2(kHand), at);
    hand.SetAnchors(anchor, anchor);
    // Set again after the anchors, because the offset is measured from them and the position given
    // to Picture came before they changed.
    hand.anchoredPosition = at;
    // The endless tween keeps its own copy of this reference and tests it before each write, so a
    // step that runs after the hand is gone does nothing.
    engine::Ref<engine::RectTransform> held(hand);
    engine::tween::Value(hand.object(), 0.0f, kHandBob, kHandBobSeconds,
                         [held, at](float lift) {
                             if (held) held->anchoredPosition = at + glm::vec2(0.0f, -lift);
                         })
        .Ease(engine::Ease::InOutSine)
        .Loop(-1, engine::LoopType::Yoyo);
    hand.object().SetActive(false);
    return hand.object();
}

// Puts an ActionButton on the same object as the round Button, so the press handling and the
// picture live and die together. The returned reference is owned by the scene's object, not by the
// caller.
rn::ActionButton& Action(engine::RectTransform& screen, std::string name, const char* disc, const char* icon,
                         glm::vec2 anchor, glm::vec2 at) {
    engine::Button& button = hud::RoundButton(screen, std::move(name), disc, icon, kActionSize, anchor, at);
    return button.object().AddComponent<rn::ActionButton>();
}

// Makes one countdown figure, hidden until the countdown brings it up. With a digit it is a
// coloured disc with the number on it. With a null digit it is the "rn-go" picture, and `disc` is
// not read, so it may be null too.
engine::Object& Step(engine::RectTransform& screen, std::string name, const char* disc, const char* digit,
                     const char* sound, float showFor) {
    engine::RectTransform* face = nullptr;
    if (digit) {
        face = &prefabs::AddRoundButtonFace(screen, name, disc, "icon_plus", kStepSize, kStepAt);
        // The shared button face comes with an icon, which would lie under the digit. This relies
        // on AddRoundButtonFace making a child called "Icon", so a rename there has to be followed
        // here.
        face->transform().Find("Icon")->object().SetActive(false);
        prefabs::AddLabel(*face, "Digit", digit, glm::vec2(kStepSize), {0.0f, 6.0f},
                          {.size = 150.0f, .color = engine::Color::White(), .outline = kInk, .outline_width = 8.0f});
    } else {
        face = &hud::Picture(screen, name, "rn-go", glm::vec2(kStepSize), kStepAt);
    }
    auto& step = face->object().AddComponent<rn::CountdownStep>();
    step.sound = sound;
    step.showFor = showFor;
    face->object().SetActive(false);
    return face->object();
}

// Places a level field and a GO button side by side at the bottom middle. Their centres lie at x
// -60 and +72, which is 132 apart, so two boxes 120 wide leave a gap of 12 between them.
void PlaceLevelJump(engine::RectTransform& screen) {
    namespace ui = prefabs::console_ui;
    engine::RectTransform& field = engine::CreateElement(screen, "LevelInput", kJumpField);
    field.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    field.anchoredPosition = {-kJumpField.x * 0.5f, kJumpField.y};
    auto& jump = field.object().AddComponent<rn::LevelSpawnButton>();
    jump.levelInput = ui::Field(field, "level");
    engine::RectTransform& go = engine::CreateElement(screen, "SpawnLevel", kJumpField);
    go.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    go.anchoredPosition = {kJumpField.x * 0.6f, kJumpField.y};
    // The reference serves twice: as the owner that the click is connected for, and as the
    // captured target that is tested before SpawnLevel is called.
    engine::Ref<rn::LevelSpawnButton> bound(&jump);
    ui::TextButton(go, "GO").onClick.Connect(bound, [bound] {
        if (bound) bound->SpawnLevel();
    });
}
}  // namespace

// Builds the HUD and returns plain pointers to the parts that BuildRunnerScene wires into the pet,
// generator, countdown, tutorial and stats. The scene owns the objects, so Hud is only a parcel
// for the time of building.
Hud PlaceHud(engine::Scene& scene, float countdownFrequency) {
    Hud made;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "RunnerHud");
    canvas.sortingOrder = minigames::kGameHudOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    // The screen element fills the canvas, so the corner and edge anchors of its children mean the
    // real corners and edges of the view.
    screen.Stretch();

    engine::RectTransform& bones = hud::Sliced(screen, "Bones", "panel_mint", kBonesPanel, kBonesAt);
    bones.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    bones.anchoredPosition = kBonesAt;
    hud::Picture(bones, "BoneIcon", "rn-bone", {kBoneIcon, kBoneIcon * 0.5f}, {-kBonesPanel.x * 0.5f + 56.0f, 0.0f});
    made.bones = &prefabs::AddLabel(bones, "BonesCount", "0", {120.0f, 70.0f}, {40.0f, 2.0f},
                                    {.size = 46.0f, .color = kGold, .outline = kInk, .outline_width = 5.0f});
    engine::Text& distance =
        prefabs::AddLabel(screen, "Distance", "0m", {260.0f, 60.0f}, kDistanceAt,
                          {.size = 44.0f, .color = engine::Color::White(), .outline = kInk, .outline_width = 5.0f});
    // The label is first placed with its default anchors, so it is moved to the top middle here
    // and its offset applied anew. The level label below needs the same two steps.
    distance.object().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    distance.object().GetComponent<engine::RectTransform>()->anchoredPosition = kDistanceAt;
    made.distance = &distance;
    engine::Text& level =
        prefabs::AddLabel(screen, "LevelText", "Level: 1", {260.0f, 44.0f}, kLevelAt,
                          {.size = 30.0f, .color = engine::Color::White(), .outline = kInk, .outline_width = 4.0f});
    level.object().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    level.object().GetComponent<engine::RectTransform>()->anchoredPosition = kLevelAt;
    made.level = &level;

    made.crouch = &Action(screen, "CrouchButton", "button_blue", "rn-icon-crouch", {0.0f, 0.0f}, kActionInset);
    made.jump =
        &Action(screen, "JumpButton", "button_green", "rn-icon-jump", {1.0f, 0.0f}, {-kActionInset.x, kActionInset.y});
    // Both buttons must exist by now, as their pointers are dereferenced here. Each is tied to its
    // own action, and swapping the two would make the crouch button jump.
    rn::TutorialController::InstallDefaultEntries(*made.jump, rn::TutorialController::Actions::Jump);
    rn::TutorialController::InstallDefaultEntries(*made.crouch, rn::TutorialController::Actions::Crouch);
    // The hand sits up and to the right of its button: 130 + 30 across and 130 + 110 up gives
    // (160, 240). The jump hand keeps the same rightward shift instead of mirroring it, which
    // gives (-100, 240) from the right corner.
    made.crouchHand = &Hand(screen, "CrouchHand", {0.0f, 0.0f}, kActionInset + kHandOffset);
    made.jumpHand =
        &Hand(screen, "JumpHand", {1.0f, 0.0f}, {-kActionInset.x + kHandOffset.x, kActionInset.y + kHandOffset.y});

    // A share of the same countdownFrequency that the countdown controller gets, so both scale
    // together when the tuning changes. A frequency of 1.0 gives 0.7, for instance.
    float stay = countdownFrequency * 0.7f;
    // The order matters: BuildRunnerScene passes these to the countdown controller just as they
    // stand here, from 3 down to the go picture.
    made.countdownSteps = {&Step(screen, "Count3", "button_purple", "3", "QV-runner-countdown", stay),
                           &Step(screen, "Count2", "button_blue", "2", "QV-runner-countdown", stay),
                           &Step(screen, "Count1", "button_yellow", "1", "QV-runner-countdown", stay),
                           &Step(screen, "CountGo", nullptr, nullptr, "QV-runner-go", stay)};
    // A stat that was never saved reads as 0 and leaves the level jump out. It is read once, while
    // the HUD is built, so a later change shows only when the scene is built again.
    if (SavedStats::GetStat(kCheatsStat, 0) == 1) PlaceLevelJump(screen);
    return made;
}

}  // namespace scenes::runner
