// The two skip panels that every pet of a room shares, and the room's keeper of the sleep timers' places.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "pets/ui/pet_sleep_ui_pos_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "pets/ui/pet_ui_tuning.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/pet_ui_parts.hpp"
#include "scenes/prefabs/pet_ui_prefab.hpp"
#include "shell/ui/pulsate.hpp"

namespace scenes::prefabs {
namespace {
constexpr glm::vec2 kWindow{700.0f, 430.0f};
const engine::Color kHatchTint = engine::Color::Hex(0xfff4d6);
const engine::Color kSleepTint = engine::Color::Hex(0xe6e0ff);
// The two sides of a panel: now on the left, after the skip on the right, an arrow between.
constexpr float kSideX = 180.0f;
// Shared by both sides and the arrow, so "now" and "after" stay level.
constexpr float kPictureY = 45.0f;
// With centres at -180 and 180, two pictures 190 wide leave a gap of 360 - 190 = 170 between them;
// the 96-wide arrow fits with 37 to spare on each side.
constexpr glm::vec2 kPicture{190.0f, 190.0f};
constexpr glm::vec2 kArrow{96.0f, 96.0f};
constexpr float kBarY = -95.0f;
constexpr glm::vec2 kSkipButton{230.0f, 100.0f};
constexpr float kSkipY = -185.0f;
constexpr glm::vec2 kSkipIcon{70.0f, 70.0f};
constexpr float kSkipIconX = -50.0f;
// The two icon centres are 102 apart, so icons 70 wide keep 32 between them when both show.
constexpr float kAdIconX = 52.0f;
constexpr glm::vec2 kSparkle{56.0f, 56.0f};
constexpr const char* kCradleShadowSlot = "shadow";

// A UI skeleton in a frame of its own on the panel.
engine::SkeletonGraphic& PanelSkeleton(engine::RectTransform& parent, std::string name, const char* rig, glm::vec2 at,
                                       std::string skin, std::string animation) {
    engine::RectTransform& element = engine::CreateElement(parent, std::move(name), kPicture, at);
    auto& graphic = element.object().AddComponent<engine::SkeletonGraphic>(rig);
    // Skin and animation are only stored here, so a caller that builds the skeleton at once, as
    // PanelCradle does, must do so after this function returns.
    graphic.initialSkin = std::move(skin);
    graphic.initialAnimation = std::move(animation);
    graphic.raycastTarget = false;
    return graphic;
}

// A cradle for the panel: a picture on a canvas draws from one atlas, and the floor shadow lives on another.
engine::SkeletonGraphic& PanelCradle(engine::RectTransform& parent, std::string name, glm::vec2 at) {
    engine::SkeletonGraphic& cradle = PanelSkeleton(parent, std::move(name), "cradle", at, "tigerCat", "idle");
    // The skeleton is built now rather than later, because the next line reaches into it to change
    // a slot.
    cradle.Initialize();
    cradle.skeleton().SetAttachment(kCradleShadowSlot, "");
    return cradle;
}

// The green skip button: a skip picture and, as its child "Icon", the ad's picture; it squashes under the finger.
engine::Button& SkipButton(engine::RectTransform& window) {
    engine::RectTransform& holder = engine::CreateElement(window, "SkipButton", kSkipButton, {0.0f, kSkipY});
    auto& face = holder.object().AddComponent<engine::Image>();
    face.sprite = engine::Sprites::Find("button_green");
    face.type = engine::ImageType::Sliced;
    face.pixelsPerUnitMultiplier = pet_ui::kKitCornerScale;
    auto& button = holder.object().AddComponent<engine::Button>();
    hud::Picture(holder, "Skip", "icon_skip", kSkipIcon, {kSkipIconX, 0.0f});
    // Only the Button is handed back, so this icon has to be found as a child by name. The name
    // comes from PetUiModule's constant to keep both sides in step.
    engine::RectTransform& ad =
        hud::Picture(holder, std::string(PetUiModule::SKIP_BUTTON_ICON), "icon_video", kSkipIcon, {kAdIconX, 0.0f});
    // The ad picture starts hidden, and the button shows just the skip picture until the icon is
    // switched on.
    ad.object().SetActive(false);
    holder.object().AddComponent<Pulsate>().autoStart = true;
    return button;
}

// Builds what the two panels have in common: the popup, its close button and the arrow. Callers
// add their own left and right sides to popup.window.
hud::PopupWindow Window(engine::Scene& scene, std::string name, engine::Color tint) {
    hud::PopupWindow popup = hud::Popup(scene, std::move(name), hud::kPopupOrder, "panel_mint", kWindow, tint);
    hud::CloseButton(popup);
    hud::Picture(*popup.window, "Arrow", "icon_arrow_right", kArrow, {0.0f, kPictureY});
    return popup;
}

// The left side shows the wait as it stands. The right side holds two alternatives in one place, a
// cradle with the time that would remain and the hatched picture, each under its own holder so
// that one switch shows or hides it whole.
void PlaceHatchPanel(engine::Scene& scene, PetSkipPanels& panels) {
    hud::PopupWindow popup = Window(scene, "SkipHatchPanel", kHatchTint);
    engine::RectTransform& window = *popup.window;
    panels.hatchPanel = &window.object();
    // The current cradle goes into the list before the later one, and WirePanels copies them to
    // each module in that order.
    panels.cradles.push_back(&PanelCradle(window, "CradleNow", {-kSideX, kPictureY}));
    // Only the text and the fill are kept, since these are the parts that change with the time.
    pet_ui::TimerBar bar = pet_ui::Bar(window, "Now", "bar_fill_orange", {-kSideX, kBarY});
    panels.hatchNow = bar.text;
    panels.hatchNowBar = bar.fill;

    // A holder without size, used for grouping. It sits at height 0, so its children use the same
    // heights as the left side: the cradle at (0, 45) lands at (180, 45), opposite the one at
    // (-180, 45).
    engine::RectTransform& after = engine::CreateElement(window, "CradleAfter", glm::vec2(0.0f), {kSideX, 0.0f});
    panels.hatchCradleAfter = &after.object();
    panels.cradles.push_back(&PanelCradle(after, "Cradle", {0.0f, kPictureY}));
    pet_ui::TimerBar later = pet_ui::Bar(after, "After", "bar_fill_orange", {0.0f, kBarY});
    panels.hatchAfter = later.text;
    panels.hatchAfterBar = later.fill;

    // What the player gets when the skip ends the wait: the egg bursting open.
    engine::RectTransform& puppy = engine::CreateElement(window, "HatchPuppy", glm::vec2(0.0f), {kSideX, kPictureY});
    panels.hatchPuppy = &puppy.object();
    hud::Picture(puppy, "Hatched", "pet_ui_hatched", kPicture, glm::vec2(0.0f));
    for (glm::vec2 at : {glm::vec2(-80.0f, 70.0f), glm::vec2(85.0f, 40.0f), glm::vec2(-60.0f, -70.0f)}) {
        engine::RectTransform& sparkle = hud::Picture(puppy, "Sparkle", "particle_sparkle", kSparkle, at);
        sparkle.object().AddComponent<Pulsate>().autoStart = true;
    }
    // Switching off the holder hides the picture and its three sparkles together, leaving
    // CradleAfter as the side first shown.
    puppy.object().SetActive(false);
    panels.hatchSkip = &SkipButton(window);
}

// Both sides use the same rig and skin and differ only in animation, so the rig passed in needs
// both "adult00sleep1" and "adult00idle1".
void PlaceSleepPanel(engine::Scene& scene, const char* rig, Pet::Species species, PetSkipPanels& panels) {
    hud::PopupWindow popup = Window(scene, "SkipSleepPanel", kSleepTint);
    engine::RectTransform& window = *popup.window;
    panels.sleepPanel = &window.object();
    // Cats alone are given a skin by name; other species leave it empty.
    std::string skin = species == Pet::Species::cat ? "tigerCatAdult" : "";
    panels.sleepingPet = &PanelSkeleton(window, "SleepingPet", rig, {-kSideX, kPictureY}, skin, "adult00sleep1");
    panels.awakePet = &PanelSkeleton(window, "AwakePet", rig, {kSideX, kPictureY}, skin, "adult00idle1");
    pet_ui::TimerBar bar = pet_ui::Bar(window, "Now", "bar_fill_purple", {-kSideX, kBarY});
    panels.sleepNow = bar.text;
    panels.sleepNowBar = bar.fill;
    // Awake has no time left to count, so a sun stands at the height where the left side has its
    // bar.
    hud::Picture(window, "Awake", "pet_talk_sun", pet_ui::kTimerIcon, {kSideX, kBarY});
    panels.sleepSkip = &SkipButton(window);
}

}  // namespace

// Call once per room and pass the result to AttachPetUi for each pet. The struct holds plain
// pointers to objects that live in the scene, so it owns nothing and must not be used after they
// are gone.
PetSkipPanels PlacePetSkipPanels(engine::Scene& scene, RoomsEnum room, Pet::Species species) {
    PetSkipPanels panels;
    std::string rig(Pet::SpeciesName(species));
    PlaceHatchPanel(scene, panels);
    PlaceSleepPanel(scene, rig.c_str(), species, panels);
    engine::Object& keeper = scene.Create("PetSleepUIPosController");
    // The timer places depend on the room alone; the species has no part in them.
    keeper.AddComponent<Pet::PetSleepUIPosController>().posAdjustments = PetUiTuning::Packaged().RowsOf(room);
    return panels;
}

}  // namespace scenes::prefabs
