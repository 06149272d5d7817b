// The ball-throw game's interface: the goal counters at the top, the level's caption and the balls left at the top
// left, the hint hands that show the drag and the tap, the goals still open on the continue pop-up, and the
// developer's level jump, which shows only while cheats are on.
#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/BubbleShooter/level_spawn_button.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_parts.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/animation/tween_animator.hpp"

namespace scenes::bubble_shooter {
namespace {
using MiniGames::BubbleShooter::LevelManager;

// Sets the slot count of both the counters at the top and the continue pop-up's row. Goals past
// the third get no slot in either.
constexpr int kGoalSlots = 3;
constexpr float kSlot = 112.0f;
constexpr float kSlotStep = 130.0f;
// Negative because the row hangs from the screen's top edge and y grows upwards.
constexpr float kSlotTop = -78.0f;
constexpr float kThumbnail = 80.0f;
constexpr float kBadge = 54.0f;
constexpr glm::vec2 kBadgeAt{40.0f, -38.0f};
constexpr glm::vec2 kCaptionSize{250.0f, 110.0f};
constexpr glm::vec2 kCaptionAt{270.0f, -72.0f};
constexpr float kBallIcon = 64.0f;
constexpr glm::vec2 kBallsAt{110.0f, -180.0f};
constexpr float kHintHand = 110.0f;
constexpr float kPulseUp = 0.12f;
constexpr float kPulseBack = 0.3f;
constexpr glm::vec2 kBrushFromPet{130.0f, 150.0f};
constexpr float kBrushSlide = 180.0f;
// The interface is laid out for a screen this many units high.
constexpr float kReferenceHeight = 720.0f;
constexpr float kLostSlot = 76.0f;
constexpr float kLostStep = 92.0f;
constexpr glm::vec2 kLostRowAt{0.0f, 262.0f};
constexpr glm::vec2 kLostRowSize{320.0f, 104.0f};
// Extra width shared by the two ends of the pop-up's row, beyond one kLostStep per goal.
constexpr float kLostMargin = 40.0f;
const engine::Color kOutline = engine::Color::Hex(0x3d2470);
const engine::Color kCheckGreen = engine::Color::Hex(0x34b45a);
const engine::Color kCaptionText = engine::Color::Hex(0x6a3fc0);

prefabs::LabelStyle Bold(float size, engine::Color color = engine::Color::White()) {
    return {.size = size, .color = color, .outline = kOutline, .outline_width = 4.0f};
}

// A pulse that grows and settles back.
TweenAnimator& AddPulse(engine::Object& object, float grow) {
    // The same factor goes to all three axes, and the animation ends at scale 1, so the pulsed
    // object should rest at that scale.
    return AddSpringBack(object, glm::vec3(grow), kPulseUp, kPulseBack, engine::Ease::OutBack);
}

// The element must already carry an Image, as the result is used unchecked. Turning off
// raycastTarget keeps the picture from catching presses meant for what lies under it.
engine::Image& ImageOf(engine::RectTransform& element) {
    auto* image = element.object().GetComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return *image;
}

// Builds the slots once and adds one entry per slot to four of the manager's lists. Index i means
// the same slot in all four, so entries must be added together and in the same order.
void PlaceGoals(engine::RectTransform& screen, LevelManager& manager) {
    engine::RectTransform& row = engine::CreateElement(screen, "Goals", glm::vec2(kSlotStep * kGoalSlots, kSlot));
    row.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    row.anchoredPosition = {0.0f, kSlotTop};
    std::vector<engine::RectTransform*> slots;
    for (int i = 0; i < kGoalSlots; ++i) {
        engine::RectTransform& holder = engine::CreateElement(row, "Goal" + std::to_string(i), glm::vec2(kSlot));
        prefabs::AddPicture(holder, "Slot", "goal_slot", glm::vec2(kSlot), glm::vec2(0.0f));
        engine::RectTransform& thumbnail =
            prefabs::AddPicture(holder, "Thumbnail", "fruit_watermelon", glm::vec2(kThumbnail), glm::vec2(0, 4));
        engine::RectTransform& badge =
            prefabs::AddRoundButtonFace(holder, "Amount", "button_purple", "icon_plus", kBadge, kBadgeAt);
        // The round button face brings an icon of its own; it is hidden so that the count can
        // stand in its place.
        badge.transform().Find("Icon")->object().SetActive(false);
        engine::Text& count = prefabs::AddLabel(badge, "Count", "0", glm::vec2(kBadge), {0.0f, 2.0f}, Bold(34.0f));
        // Shares the badge's size and place, so it covers the count when shown. It starts hidden.
        engine::RectTransform& check =
            prefabs::AddPicture(holder, "Checkmark", "icon_yes", glm::vec2(kBadge), kBadgeAt);
        check.object().GetComponent<engine::Image>()->color = kCheckGreen;
        check.object().SetActive(false);
        manager.goalsThumbnails.emplace_back(&ImageOf(thumbnail));
        // The pulse sits on the holder, so the slot, thumbnail, badge and check mark grow
        // together.
        manager.goalsAnimators.emplace_back(&AddPulse(holder.object(), 1.25f));
        manager.goalsCheckMarks.emplace_back(&check.object());
        manager.goalsAmountsTexts.emplace_back(&count);
        slots.push_back(&holder);
    }
    // The row centres the goals of each level.
    engine::Ref<LevelManager> owner(&manager);
    // The lambda copies the vector of slots, since the local one ends with this function. Unused
    // slots are hidden rather than destroyed, because a later level may have more goals.
    manager.levelStarted.Connect(owner, [slots, owner] {
        if (!owner || !owner->currentLevel) return;
        int shown = std::min(int(owner->currentLevel->GetGoals().size()), kGoalSlots);
        for (int i = 0; i < kGoalSlots; ++i) {
            slots[std::size_t(i)]->object().SetActive(i < shown);
            // Centres the visible slots on the row: one goal sits at 0, two at -65 and 65, three
            // at -130, 0 and 130.
            slots[std::size_t(i)]->anchoredPosition = {(float(i) - float(shown - 1) * 0.5f) * kSlotStep, 0.0f};
        }
    });
}

// Builds the caption and the ball counter as separate elements and hands their labels to the
// manager, which holds the texts from then on. The starting strings are placeholders for it to
// overwrite.
void PlaceCaption(engine::RectTransform& screen, LevelManager& manager) {
    engine::RectTransform& caption =
        prefabs::AddPanel(screen, "LevelCaption", "panel_inset", kCaptionSize, glm::vec2(0.0f));
    caption.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Replaces the zero position given to AddPanel. The offset counts from the top left corner, so
    // it has to go with the anchors set just before.
    caption.anchoredPosition = kCaptionAt;
    engine::Text& level =
        prefabs::AddLabel(caption, "LevelText", "LEVEL 1", {230.0f, 56.0f}, {0.0f, 18.0f}, Bold(40.0f));
    engine::Text& difficulty = prefabs::AddLabel(caption, "DifficultyText", "(Easy)", {230.0f, 40.0f}, {0.0f, -26.0f},
                                                 {.size = 28.0f, .color = kCaptionText});
    manager.levelTexts.emplace_back(&level);
    manager.difficultyText = difficulty;

    engine::RectTransform& balls = engine::CreateElement(screen, "BallsLeft", glm::vec2(180.0f, 80.0f));
    balls.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    balls.anchoredPosition = kBallsAt;
    ImageOf(prefabs::AddPicture(balls, "BallIcon", "icon_ball", glm::vec2(kBallIcon), {-50.0f, 0.0f}));
    manager.ballsLeftText = prefabs::AddLabel(balls, "BallsLeftText", "0", {100.0f, 70.0f}, {30.0f, 0.0f}, Bold(52.0f));
}

// Keeps its element beside a world object, wherever the screen's shape puts that object.
class BesideInWorld : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    glm::vec2 offset{0.0f};

    // Works the place out afresh on each call, so a moving target or a resized screen needs no
    // event. If the camera, target or element is missing, the element stays where it was.
    void LateUpdate() override {
        engine::Camera* camera = engine::Camera::main();
        auto* element = object().GetComponent<engine::RectTransform>();
        if (!camera || !target || !element) return;
        glm::vec3 screen = camera->WorldToScreenPoint(target->transform().position());
        // Converts pixels to layout units; a height of zero falls back to 1 instead of dividing by
        // it.
        float scale = engine::Screen::height() > 0 ? kReferenceHeight / float(engine::Screen::height()) : 1.0f;
        // The flip turns a height counted from the top into one counted from the bottom, so the
        // element must be anchored at the bottom left. On a screen 1080 high, pixel (540, 780)
        // becomes (540, 300), then (360, 200) in layout units, and the offset is added last.
        element->anchoredPosition = glm::vec2(screen.x, float(engine::Screen::height()) - screen.y) * scale + offset;
    }
};

// Uses two nested elements so that two movers do not fight: the holder carries the place, which
// BesideInWorld may rewrite, and the hand inside carries the tween. The returned object is the
// inner hand, so hiding it leaves its holder in place and still following.
engine::Object& PlaceHintHand(engine::RectTransform& screen, std::string name, glm::vec2 anchor, glm::vec2 at,
                              TweenData motion, engine::Object* beside = nullptr) {
    // Must come before the name is moved into the picture below, which leaves the string
    // unspecified.
    engine::RectTransform& holder = engine::CreateElement(screen, name + "Holder", glm::vec2(kHintHand));
    holder.SetAnchors(anchor, anchor);
    holder.anchoredPosition = at;
    // With a target, `at` serves as the offset from that target, and the fixed position set above
    // is soon overwritten.
    if (beside) {
        auto& follow = holder.object().AddComponent<BesideInWorld>();
        follow.target = engine::Ref<engine::Object>(beside);
        follow.offset = at;
    }
    engine::RectTransform& hand = prefabs::AddPicture(holder, std::move(name), "hint_hand", glm::vec2(kHintHand), {});
    ImageOf(hand);
    auto& animator = hand.object().AddComponent<TweenAnimator>();
    // Ties the motion to the hand being shown: whoever activates the object need not start the
    // tween as well.
    motion.performOnEnable = true;
    motion.loopCount = -1;
    animator.data = {motion};
    hand.object().SetActive(false);
    return hand.object();
}

void PlaceHints(engine::RectTransform& screen, LevelManager& manager, AimController& aim) {
    // The drag hint slides sideways beside the pet.
    TweenData slide;
    slide.move = true;
    slide.position = {kBrushSlide, 0.0f, 0.0f};
    slide.duration = 1.2f;
    slide.easeType = engine::Ease::InOutQuad;
    // The aim controller gets the drag hint and the manager gets the tap hint. The zero anchor is
    // required here, since BesideInWorld measures from the bottom left corner.
    aim.hintHandBrush = engine::Ref<engine::Object>(
        &PlaceHintHand(screen, "HintHandBrush", {0.0f, 0.0f}, kBrushFromPet, slide, &aim.object()));
    TweenData tap = ScaleStep(glm::vec3(0.8f), 0.5f, engine::Ease::InOutQuad);
    // Given no target, so it stays at a fixed offset from the screen's centre.
    manager.hintHandTap =
        engine::Ref<engine::Object>(&PlaceHintHand(screen, "HintHandTap", {0.5f, 0.5f}, {-60.0f, -60.0f}, tap));
}

// Fills the pop-up's own pair of lists, again with matching indices. The continue window must
// already exist, as its pointer is followed unchecked.
void PlaceLostGoals(minigames::FramePopups& popups, LevelManager& manager) {
    engine::RectTransform& window = *popups.continueWindow.window;
    engine::RectTransform& row = prefabs::AddPanel(window, "GoalsLeft", "panel_inset", kLostRowSize, kLostRowAt);
    for (int i = 0; i < kGoalSlots; ++i) {
        // A first layout for all three slots, at -92, 0 and 92, which the handler below narrows to
        // the level's goals.
        glm::vec2 at{(float(i) - float(kGoalSlots - 1) * 0.5f) * kLostStep, 4.0f};
        engine::RectTransform& icon =
            prefabs::AddPicture(row, "GoalLeft" + std::to_string(i), "fruit_watermelon", glm::vec2(kLostSlot), at);
        // The count is a child of its icon, so moving the icon is enough to move both.
        engine::Text& count = prefabs::AddLabel(icon, "Count", "0", {60.0f, 44.0f}, {26.0f, -24.0f}, Bold(32.0f));
        manager.goalsThumbnailsLost.emplace_back(&ImageOf(icon));
        manager.goalsAmountsTextsLost.emplace_back(&count);
    }
    // The row fits the goals of each level.
    engine::Ref<LevelManager> owner(&manager);
    // The row belongs to the pop-up's window rather than to the manager, so the handler holds it
    // by a Ref and checks it before use.
    engine::Ref<engine::RectTransform> panel(&row);
    manager.levelStarted.Connect(owner, [owner, panel] {
        if (!owner || !owner->currentLevel || !panel) return;
        int shown = std::min(int(owner->currentLevel->GetGoals().size()), kGoalSlots);
        // Two goals give 2 * 92 + 40 = 224 units, with the icons at -46 and 46. Icons past `shown`
        // are neither moved nor hidden here.
        panel->sizeDelta.x = float(shown) * kLostStep + kLostMargin;
        for (int i = 0; i < shown; ++i)
            if (auto* icon = owner->goalsThumbnailsLost[std::size_t(i)].get())
                icon->object().GetComponent<engine::RectTransform>()->anchoredPosition = {
                    (float(i) - float(shown - 1) * 0.5f) * kLostStep, 4.0f};
    });
}

void PlaceLevelJump(engine::RectTransform& screen) {
    engine::RectTransform& jump = engine::CreateElement(screen, "LevelJump", glm::vec2(260.0f, 70.0f));
    jump.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    jump.anchoredPosition = {-150.0f, 50.0f};
    engine::RectTransform& field = prefabs::AddPanel(jump, "LevelInput", "panel_inset", {150.0f, 60.0f}, {-50.0f, 0});
    auto& input = field.object().AddComponent<engine::InputField>();
    // The field needs its label as textComponent, and the spawn button in turn needs the field, so
    // the three are made in this order.
    input.textComponent =
        prefabs::AddLabel(field, "Text", "", {130.0f, 50.0f}, glm::vec2(0.0f), {.size = 32.0f, .color = kCaptionText});
    auto& spawn = jump.object().AddComponent<MiniGames::BubbleShooter::LevelSpawnButton>();
    spawn.levelInput = input;
    engine::Button& go = prefabs::AddRoundButton(jump, "LevelJumpButton", "button_green", "icon_play", 60.0f, {80, 0});
    engine::Ref<MiniGames::BubbleShooter::LevelSpawnButton> bound(&spawn);
    // The click goes through a Ref, so nothing is called once the spawn button has been destroyed.
    go.onClick.Connect(bound, [bound] {
        if (bound) bound->SpawnLevel();
    });
    // The setting is read once, while the interface is built; a later change shows only when it is
    // built again. A missing setting counts as 0 and keeps the jump hidden.
    jump.object().SetActive(SavedStats::GetStat("cheats_enabled", 0) == 1);
}
}  // namespace

// Call this before the first level starts: both goal rows are arranged only by levelStarted, and a
// start fired earlier would leave them in their first layout. The lists are appended to and never
// cleared, so one manager should get one interface.
void PlaceHud(engine::Scene& scene, LevelManager& manager, minigames::FramePopups& popups, AimController& aim) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "BubbleHud");
    canvas.sortingOrder = minigames::kGameHudOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    screen.Stretch();
    PlaceGoals(screen, manager);
    PlaceCaption(screen, manager);
    PlaceHints(screen, manager, aim);
    PlaceLostGoals(popups, manager);
    PlaceLevelJump(screen);
    manager.coinsEarnedGameOver = popups.consolation;
    // The double-coins part is optional. Without it, these fields of the manager keep whatever
    // they held before.
    if (popups.doubleCoins) {
        manager.doubleCoinsController = popups.doubleCoins;
        manager.coinsEarned = popups.doubleCoins->coinsEarnedText;
        manager.coinVisual = popups.doubleCoins->coinVisual;
        manager.coinsParticles = popups.doubleCoins->coinsParticles;
        manager.coinsParticlesContainer = popups.doubleCoins->coinsParticlesContainer;
    }
}

}  // namespace scenes::bubble_shooter
