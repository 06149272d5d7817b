// A goal counter of a game's HUD: a glow that marks an open goal, the slot with the goal's picture, the number still
// wanted in a purple badge, a green checkmark for a finished goal and the burst of stars that goes with it.
#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/hud/popup.hpp"

#include <string>

namespace scenes::minigames {
namespace {
// Slots of 120 at steps of 140 leave gaps of 20. The glow is 150 wide, so the glows of two
// neighbouring open goals overlap by 10.
constexpr float kSlot = 120.0f;
constexpr float kStep = 140.0f;
// Negative because it runs down from the parent's top edge; the glow's top then lies at -85 + 75 =
// -10, just inside.
constexpr float kTop = -85.0f;
constexpr float kOutline = 150.0f;
constexpr float kThumbnail = 84.0f;
constexpr glm::vec2 kThumbnailAt{0.0f, 6.0f};
constexpr float kBadge = 58.0f;
constexpr glm::vec2 kBadgeAt{42.0f, -42.0f};
constexpr float kAmountText = 36.0f;
constexpr float kPopDelay = 0.3f;
constexpr int kBurstStars = 12;
constexpr float kBurstStarSize = 40.0f;
constexpr float kBurstSpeed = 320.0f;
const engine::Color kCheckGreen = engine::Color::Hex(0x34b45a);
const engine::Color kAmountOutline = engine::Color::Hex(0x3d2470);
}  // namespace

// Expects `index` from 0 to `count` - 1; neither is checked here, and other values only shift the
// counter off the row.
GoalUIContainer& PlaceGoalCounter(engine::RectTransform& parent, int index, int count) {
    // Centres the row on x = 0. Three counters stand at -140, 0 and 140, two at -70 and 70, and a
    // single one at 0.
    float x = (float(index) - float(count - 1) * 0.5f) * kStep;
    engine::RectTransform& holder =
        engine::CreateElement(parent, "Goal" + std::to_string(index), glm::vec2(kSlot), glm::vec2(x, kTop));
    holder.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    auto& pop = holder.object().AddComponent<Popup>();
    // The spring waits to be started, unlike the one on the win panel, which keeps its default.
    pop.autoStart = false;
    pop.delay = kPopDelay;
    // The glow isn't handed to the counter below, so the shared name constant is what ties the two
    // together. It is created first so that the slot draws over it.
    prefabs::AddPicture(holder, GoalUIContainer::OUTLINE_NAME, "goal_outline", glm::vec2(kOutline), glm::vec2(0.0f));
    prefabs::AddPicture(holder, "Slot", "goal_slot", glm::vec2(kSlot), glm::vec2(0.0f));
    engine::RectTransform& thumbnail =
        prefabs::AddPicture(holder, "Thumbnail", "icon_star", glm::vec2(kThumbnail), kThumbnailAt);
    // Goal pictures that aren't square fit inside the 84-unit box without being stretched.
    thumbnail.object().GetComponent<engine::Image>()->preserveAspect = true;
    // Borrows the look of a round button only; no press is connected to it.
    engine::RectTransform& amount =
        prefabs::AddRoundButtonFace(holder, "Amount", "button_purple", "icon_plus", kBadge, kBadgeAt);
    // The badge carries the number, not the plus.
    amount.transform().Find("Icon")->object().SetActive(false);
    engine::Text& number = prefabs::AddLabel(
        amount, "Count", "0", glm::vec2(kBadge), glm::vec2(0.0f, 2.0f),
        {.size = kAmountText, .color = engine::Color::White(), .outline = kAmountOutline, .outline_width = 4.0f});
    // Has the badge's size and place, so it takes over from the number when the goal is done, and
    // it stays hidden until then.
    engine::RectTransform& check = prefabs::AddPicture(holder, "Checkmark", "icon_yes", glm::vec2(kBadge), kBadgeAt);
    check.object().GetComponent<engine::Image>()->color = kCheckGreen;
    check.object().SetActive(false);
    engine::Object& burst =
        prefabs::hud::StarBurstTemplate(holder, "GoalBurst", "particle_star", kBurstStars, kBurstStarSize, kBurstSpeed);

    // Added once its parts exist. It gets the whole badge as well as the number, so that the two
    // can be hidden together.
    auto& goal = holder.object().AddComponent<GoalUIContainer>();
    goal.thumbnail = *thumbnail.object().GetComponent<engine::Image>();
    goal.checkmark = *check.object().GetComponent<engine::Image>();
    goal.amountObject = amount.object();
    goal.goalAmountText = number;
    goal.particles = burst;
    return goal;
}

}  // namespace scenes::minigames
