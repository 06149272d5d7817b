// The stolen-items game's screen: the hearts and the level's number at the top left, the stage circles at the top,
// the hint slots along the bottom, the close-ups of the raccoon and the chef that slide into the box, and the cover
// that hides the camera's cut into and out of the box.
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/minigames/findmissing/find_missing_scene.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/pet_rig.hpp"
#include "shell/animation/animations_controller_ui.hpp"

#include <fmt/format.h>

namespace scenes::findmissing {
namespace {
namespace fm = MiniGames::FindMissingObjects;
namespace hud = prefabs::hud;
const engine::Color kInk = engine::Color::Hex(0x7a3d18);
const engine::Color kCoverColour = engine::Color::Hex(0x3a2414);
constexpr int kHintSlots = 4;
// The chute that drops the items stands right of the room button at the top left, on a 4:3 screen about 160
// pixels from the left edge, its top about 75 pixels down on wider ones; the items fall from it straight down onto
// the belt, and up to four stage circles stand in the middle. So the hearts go in a row right of the button, above
// the chute, and the level's number under the button, left of it.
constexpr float kHeart = 48.0f;
constexpr float kHeartGap = 5.0f;
// Clear of the badge on the room button's shoulder, and on a 4:3 screen of four stage circles.
constexpr glm::vec2 kHeartsAt{166.0f, -38.0f};
constexpr glm::vec2 kLevel{150.0f, 44.0f};
constexpr glm::vec2 kLevelAt{75.0f, -150.0f};
// The level's difficulty, under its number.
constexpr glm::vec2 kDifficulty{150.0f, 34.0f};
constexpr glm::vec2 kDifficultyAt{75.0f, -186.0f};
constexpr float kHint = 110.0f;
constexpr float kHintGap = 128.0f;
constexpr float kHintsY = 78.0f;
constexpr glm::vec2 kStagesAt{0.0f, -62.0f};
constexpr float kStage = 70.0f;
constexpr float kStageGap = 96.0f;
constexpr glm::vec2 kCloseUp{300.0f, 330.0f};
constexpr float kCloseUpShownX = 190.0f;
constexpr float kCloseUpHiddenX = -260.0f;
constexpr float kCloseUpY = 150.0f;
constexpr int kCoverOrder = 24;

engine::Object& Marker(engine::RectTransform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at) {
    engine::RectTransform& marker = engine::CreateElement(parent, name, glm::vec2(10.0f));
    marker.SetAnchors(anchor, anchor);
    marker.anchoredPosition = at;
    return marker.object();
}

// A close-up that slides in from its side: the skeleton, its animations and where it hides and shows.
engine::Object& CloseUp(engine::RectTransform& screen, const std::string& name, const std::string& rig, bool left,
                        engine::Object*& hidden, engine::Object*& shown) {
    glm::vec2 anchor{left ? 0.0f : 1.0f, 0.0f};
    float side = left ? 1.0f : -1.0f;
    hidden = &Marker(screen, name + "Hidden", anchor, {side * kCloseUpHiddenX, kCloseUpY});
    shown = &Marker(screen, name + "Shown", anchor, {side * kCloseUpShownX, kCloseUpY});
    engine::RectTransform& spot = engine::CreateElement(screen, name, kCloseUp);
    spot.SetAnchors(anchor, anchor);
    spot.anchoredPosition = {side * kCloseUpHiddenX, kCloseUpY};
    auto& skeleton = spot.object().AddComponent<engine::SkeletonGraphic>(rig);
    skeleton.raycastTarget = false;
    skeleton.loop = true;
    auto& animations = spot.object().AddComponent<AnimationsControllerUI>();
    animations.skeletonGraphic = skeleton;
    return spot.object();
}
}  // namespace

engine::Object& PlaceStageCircle(engine::RectTransform& row, int number) {
    float x = (float(number) - 1.0f) * kStageGap;
    engine::RectTransform& circle =
        hud::Picture(row, fmt::format("Stage{}", number), "fm-stage-circle", glm::vec2(kStage), {x, 0.0f});
    hud::Picture(circle, "Link", "fm-stage-link", {kStageGap - kStage + 12.0f, 20.0f}, {-kStageGap * 0.5f, 0.0f});
    prefabs::AddLabel(circle, "Number", std::to_string(number), glm::vec2(kStage), {0.0f, 2.0f},
                      {.size = 38.0f, .color = kInk, .outline = engine::Color::White(), .outline_width = 3.0f});
    engine::RectTransform& done = hud::Picture(circle, "Done", "fm-stage-done", glm::vec2(kStage), glm::vec2(0.0f));
    done.object().SetActive(false);
    // The row stays centred as circles join it.
    row.anchoredPosition = {kStagesAt.x - x * 0.5f, kStagesAt.y};
    return circle.object();
}

Hud PlaceHud(engine::Scene& scene, const std::string& chefSkin, int hearts) {
    const std::string chefRig = prefabs::PetRigForSkin(chefSkin);
    Hud made;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "FindMissingHud");
    canvas.sortingOrder = minigames::kGameHudOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    screen.Stretch();

    // The close-ups first, so that the hint slots draw over them.
    made.racoonUI = &CloseUp(screen, "RacoonUI", "raccoon", true, made.racoonHidden, made.racoonShown);
    made.chefUI = &CloseUp(screen, "ChefUI", chefRig, false, made.chefHidden, made.chefShown);
    if (auto* chef = made.chefUI->GetComponent<engine::SkeletonGraphic>()) {
        // The chosen pet in its own skin, which its rig has; the orange cat when no pet was chosen.
        chef->initialSkin = prefabs::StartSkinOnRig(chefSkin, "orangeCatAdult");
        chef->initialAnimation = "adult00minigameChefIdle";
    }

    for (int i = 0; i < hearts; ++i) {
        const glm::vec2 at = kHeartsAt + glm::vec2(float(i) * (kHeart + kHeartGap), 0.0f);
        engine::RectTransform& heart =
            hud::Picture(screen, fmt::format("Heart{}", i + 1), "fm-heart", glm::vec2(kHeart), at);
        heart.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        heart.anchoredPosition = at;
        made.hearts.push_back(heart.object().GetComponent<engine::Image>());
    }
    engine::Text& level =
        prefabs::AddLabel(screen, "LevelText", "LEVEL 1", kLevel, kLevelAt,
                          {.size = 30.0f, .color = engine::Color::White(), .outline = kInk, .outline_width = 4.0f});
    auto* levelPlace = level.object().GetComponent<engine::RectTransform>();
    levelPlace->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    levelPlace->anchoredPosition = kLevelAt;
    made.levelText = &level;
    engine::Text& difficulty =
        prefabs::AddLabel(screen, "DifficultyText", "", kDifficulty, kDifficultyAt,
                          {.size = 24.0f, .color = engine::Color::White(), .outline = kInk, .outline_width = 3.0f});
    auto* difficultyPlace = difficulty.object().GetComponent<engine::RectTransform>();
    difficultyPlace->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    difficultyPlace->anchoredPosition = kDifficultyAt;
    made.difficultyText = &difficulty;

    engine::RectTransform& stages = engine::CreateElement(screen, "Stages", glm::vec2(10.0f));
    stages.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    stages.anchoredPosition = kStagesAt;
    made.stages = &stages;

    // The slots in use stand centred in their row.
    engine::RectTransform& hints = engine::CreateElement(screen, "HintSlots", {kHintGap * kHintSlots, kHint});
    hints.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    hints.anchoredPosition = {0.0f, kHintsY};
    auto& line = hints.object().AddComponent<engine::HorizontalLayoutGroup>();
    line.childAlignment = engine::ChildAlignment::MiddleCenter;
    line.spacing = kHintGap - kHint;
    for (int i = 0; i < kHintSlots; ++i) {
        engine::RectTransform& slot =
            hud::Picture(hints, fmt::format("HintSlot{}", i + 1), "fm-hint-slot", glm::vec2(kHint), glm::vec2(0.0f));
        engine::RectTransform& found =
            hud::Picture(slot, "Found", "fm-apple", glm::vec2(kHint * 0.8f), glm::vec2(0.0f));
        found.object().GetComponent<engine::Image>()->preserveAspect = true;
        auto& hint = slot.object().AddComponent<fm::MissingItemHint>();
        hint.hintImage = *slot.object().GetComponent<engine::Image>();
        hint.actualItemImage = *found.object().GetComponent<engine::Image>();
        hint.ResetHint();
        slot.object().SetActive(false);
        made.hints.push_back(&hint);
    }

    made.revealBurst = &hud::StarBurstTemplate(screen, "RevealBurst", "fm-sparkle", 12, 36.0f, 260.0f);

    engine::Canvas& coverCanvas = engine::CreateCanvas(scene, "CoverCanvas");
    coverCanvas.sortingOrder = kCoverOrder;
    engine::RectTransform& cover = engine::CreateElement(coverCanvas, "Cover", glm::vec2(0.0f));
    cover.Stretch();
    auto& dark = cover.object().AddComponent<engine::Image>();
    dark.color = kCoverColour;
    dark.raycastTarget = false;
    cover.object().AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    made.cover = &cover.object();
    return made;
}

}  // namespace scenes::findmissing
