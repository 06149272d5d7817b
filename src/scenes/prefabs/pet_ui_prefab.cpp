#include "scenes/prefabs/pet_ui_prefab.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/ui/hud_clearance.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "pets/ui/pet_ui_tuning.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/pet_ui_parts.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/ui/button_on_click.hpp"
#include "shell/ui/pulsate.hpp"

#include <cmath>

namespace scenes::prefabs {
namespace pet_ui {
namespace {
// The fill shows inside the frame's rim.
constexpr float kBarInset = 10.0f;
}  // namespace

TimerBar Bar(engine::RectTransform& parent, std::string name, std::string_view fill, glm::vec2 at, glm::vec2 size,
             float textSize) {
    TimerBar bar;
    bar.frame = &hud::Sliced(parent, name + "Bar", "bar_frame", size, at);
    engine::RectTransform& inner = engine::CreateElement(*bar.frame, "Fill", size - glm::vec2(kBarInset));
    auto& image = inner.object().AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Find(fill);
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillOrigin = engine::FillOrigin::Left;
    image.preserveAspect = false;
    image.raycastTarget = false;
    bar.fill = &image;
    bar.text = &hud::Label(*bar.frame, name + "Time", "00:00", textSize, size, glm::vec2(0.0f), engine::Color::White(),
                           engine::Color::Hex(0x5a3d8a));
    bar.text->raycastTarget = false;
    return bar;
}

}  // namespace pet_ui

namespace {
// One canvas unit is about one pixel of a 720-line window at the pets' depth.
constexpr float kWorldPerCanvasUnit = 0.012f;
// The canvas stands this high over the pet's feet, in its rig's units: about the top of a grown cat's head.
constexpr float kHeadHeight = 1.05f;
// In front of the pet and everything in the room.
constexpr int kCanvasOrder = 1000;
// Over the head and down to the pet's feet.
constexpr glm::vec2 kCanvasSize{440.0f, 640.0f};
// The need bubble floats up and to the right of the head, its little circles pointing at it.
constexpr glm::vec2 kNeedBubble{108.0f, 108.0f};
constexpr glm::vec2 kNeedBubbleAt{84.0f, 18.0f};
constexpr glm::vec2 kNeedIcon{64.0f, 64.0f};
constexpr glm::vec2 kNeedIconAt{6.0f, 8.0f};
// The talk bubble is drawn large and shown at the module's scale.
constexpr glm::vec2 kTalkBubble{440.0f, 340.0f};
constexpr glm::vec2 kTalkBubbleAt{84.0f, 24.0f};
constexpr glm::vec2 kTalkPicture{230.0f, 230.0f};
constexpr glm::vec2 kTalkPictureAt{0.0f, 26.0f};
// The egg's timer and button stand on the front of its cradle, this high over the cradle's foot in the cradle's
// units: eggs wait on a wall shelf, where neighbours sit close side by side and little above them is in view.
constexpr float kEggTimerRise = 0.22f;
// A sleeper's timer hangs on the front of the cushion it lies on, this far under its place, in its rig's units:
// over the sleepers there is no room, since those on the upper bunk reach the top of the view.
constexpr float kSleepTimerHeight = -0.07f;
// A timer's pill, its parts and where they sit on it.
struct TimerLook {
    glm::vec2 pill;
    glm::vec2 bar;
    float barX;
    float textSize;
    // No icon when the kind's picture stands right beside the pill anyway.
    std::string_view icon;
    float iconX;
    float adIcon;
    float adIconX;
};
// Narrower than two bed slots apart, so that only close neighbours need moving.
constexpr TimerLook kSleepTimer{{160.0f, 56.0f}, {92.0f, 36.0f}, 0.0f, 22.0f, "icon_need_sleep", -62.0f, 42.0f, 64.0f};
// The egg stands right over its timer, so the pill leaves the egg's icon out: it is well narrower than two cradles
// apart (about 134 units on screen), so that five or six eggs on the shelf keep their timers clear of each other.
constexpr TimerLook kHatchTimer{{114.0f, 52.0f}, {80.0f, 36.0f}, -14.0f, 20.0f, "", 0.0f, 38.0f, 37.0f};
constexpr glm::vec2 kTimerIcon{42.0f, 42.0f};
constexpr float kRoundButton = 96.0f;
constexpr glm::vec2 kTransitionButtonAt{84.0f, 18.0f};

engine::Image& PictureImage(engine::RectTransform& element) {
    return *element.object().GetComponent<engine::Image>();
}

// A timer: a pill that takes the tap, the kind's icon, the bar and its time, and the ad's picture at the right.
struct Timer {
    engine::RectTransform* root = nullptr;
    engine::Button* button = nullptr;
    pet_ui::TimerBar bar;
    engine::RectTransform* adIcon = nullptr;
};

Timer MakeTimer(engine::RectTransform& canvas, std::string name, const TimerLook& look, std::string_view fill,
                glm::vec2 at) {
    Timer timer;
    timer.root = &engine::CreateElement(canvas, name, look.pill, at);
    auto& pill = timer.root->object().AddComponent<engine::Image>();
    pill.sprite = engine::Sprites::Find("coin_counter");
    pill.type = engine::ImageType::Sliced;
    pill.pixelsPerUnitMultiplier = pet_ui::kKitCornerScale;
    timer.button = &timer.root->object().AddComponent<engine::Button>();
    timer.root->object().AddComponent<ButtonOnClick>();
    if (!look.icon.empty()) hud::Picture(*timer.root, "Icon", look.icon, kTimerIcon, {look.iconX, 0.0f});
    timer.bar = pet_ui::Bar(*timer.root, name, fill, {look.barX, 0.0f}, look.bar, look.textSize);
    timer.adIcon = &hud::Picture(*timer.root, "AdIcon", "icon_video", glm::vec2(look.adIcon), {look.adIconX, 0.0f});
    timer.root->object().SetActive(false);
    return timer;
}

engine::Button& WorldButton(engine::RectTransform& canvas, std::string name, std::string_view disc,
                            std::string_view icon, glm::vec2 at) {
    engine::Button& button = hud::RoundButton(canvas, std::move(name), disc, icon, kRoundButton, glm::vec2(0.5f), at);
    button.object().AddComponent<Pulsate>().autoStart = true;
    button.object().SetActive(false);
    return button;
}

void PlaceNeedBubble(engine::RectTransform& canvas, PetUiModule& module) {
    engine::RectTransform& holder = hud::Picture(canvas, "NeedTagHolder", "bubble_need", kNeedBubble, kNeedBubbleAt);
    PictureImage(holder).raycastTarget = true;
    module.needTagHolder = engine::Ref<engine::Object>(&holder.object());
    module.actionButton = engine::Ref<PointerDownTrigger>(&holder.object().AddComponent<PointerDownTrigger>());
    engine::RectTransform& icon = hud::Picture(holder, "NeedTagIcon", "icon_need_food", kNeedIcon, kNeedIconAt);
    module.needTagIcon = engine::Ref<engine::Image>(&PictureImage(icon));
    holder.object().AddComponent<Pulsate>().autoStart = true;
    // Pets that stand together ask side by side, their bubbles apart.
    holder.object().AddComponent<Pet::HudClearance>().keepApart = true;
    holder.object().SetActive(false);
}

void PlaceTalkBubble(engine::RectTransform& canvas, PetUiModule& module) {
    engine::RectTransform& bubble =
        hud::Picture(canvas, "ConversationBubble", "bubble_speech", kTalkBubble, kTalkBubbleAt);
    bubble.transform().SetLocalScale(0.0f);
    bubble.object().AddComponent<Pet::HudClearance>().keepApart = true;
    module.conversationBubble = engine::Ref<engine::Object>(&bubble.object());
    engine::RectTransform& picture =
        hud::Picture(bubble, "ConversationTag", "pet_talk_fish", kTalkPicture, kTalkPictureAt);
    module.conversationTag = engine::Ref<engine::Image>(&PictureImage(picture));
    for (const char* name : {"pet_talk_fish", "pet_talk_yarn", "pet_talk_mouse", "pet_talk_ball", "pet_talk_sun"})
        module.conversationImages.push_back(engine::Sprites::Find(name));
    for (const char* name : {"emoji_happy", "emoji_laugh", "emoji_love", "emoji_wow"})
        module.emojis.push_back(engine::Sprites::Find(name));
}

// Where, on the canvas standing over the head, a point this high over the pet's feet lies.
glm::vec2 OverFeet(float height, float headHeight) {
    return {0.0f, (height - headHeight) / kWorldPerCanvasUnit};
}

void PlaceTimers(engine::RectTransform& canvas, PetUiModule& module, Pet::PetBehaviour& pet, float headHeight,
                 float rigScale) {
    engine::Ref<PetUiModule> self(&module);
    const PetUiTuning& tuning = PetUiTuning::Packaged();

    // The module keeps the egg's pieces on the front of its cradle.
    module.eggPiecesRise = kEggTimerRise;
    Timer hatch = MakeTimer(canvas, "HatchTimer", kHatchTimer, "bar_fill_orange", glm::vec2(0.0f));
    module.eggPieces.emplace_back(hatch.root);
    // An egg high on its shelf keeps its timer and button out from under the screen's own buttons, and a timer that
    // has to step aside makes its neighbours on the shelf step aside too.
    hatch.root->object().AddComponent<Pet::HudClearance>().keepApart = true;
    module.hatchTimerObject = engine::Ref<engine::Object>(&hatch.root->object());
    module.hatchTimer = engine::Ref<engine::Text>(hatch.bar.text);
    module.hatchTimerBar = engine::Ref<engine::Image>(hatch.bar.fill);
    module.hatchTimerAdIcon = engine::Ref<engine::Object>(&hatch.adIcon->object());
    float hatchSkip = tuning.hatchSkipSeconds;
    hatch.button->onClick.Connect(self, [self, hatchSkip] {
        self->AddHatchTimeButtonListener(hatchSkip);
        self->OpenSkipHatchPanel();
    });

    Timer sleep = MakeTimer(canvas, "SleepTimer", kSleepTimer, "bar_fill_purple",
                            OverFeet(kSleepTimerHeight * rigScale, headHeight));
    module.sleepTimerObject = engine::Ref<engine::Object>(&sleep.root->object());
    module.sleepTimer = engine::Ref<engine::Text>(sleep.bar.text);
    module.sleepTimerBar = engine::Ref<engine::Image>(sleep.bar.fill);
    module.sleepTimerAdIcon = engine::Ref<engine::Object>(&sleep.adIcon->object());
    module.sleepTimerAdButton = engine::Ref<engine::Button>(sleep.button);
    // The short nap's own text: the same place, shown without the ad.
    engine::Text& noAd = hud::Label(*sleep.bar.frame, "SleepTimerNoAd", "00:00", kSleepTimer.textSize, kSleepTimer.bar,
                                    glm::vec2(0.0f), engine::Color::White(), engine::Color::Hex(0x5a3d8a));
    noAd.raycastTarget = false;
    noAd.object().SetActive(false);
    module.sleepTimerNoAd = engine::Ref<engine::Text>(&noAd);
    float sleepSkip = tuning.sleepSkipSeconds;
    sleep.button->onClick.Connect(self, [self, sleepSkip] {
        self->AddSleepTimeButtonListener(sleepSkip);
        self->OpenSkipSleepPanel();
    });

    engine::Ref<Pet::PetBehaviour> owner(&pet);
    engine::Button& hatchButton = WorldButton(canvas, "HatchButton", "button_green", "icon_egg", glm::vec2(0.0f));
    module.eggPieces.emplace_back(hatchButton.object().GetComponent<engine::RectTransform>());
    hatchButton.object().AddComponent<Pet::HudClearance>();
    module.hatchButton = engine::Ref<engine::Object>(&hatchButton.object());
    hatchButton.onClick.Connect(owner, [owner] { owner->SetHatchConfirmed(); });
    engine::Button& transition =
        WorldButton(canvas, "TransitionButton", "button_pink", "icon_cake", kTransitionButtonAt);
    module.transitionButton = engine::Ref<engine::Object>(&transition.object());
    transition.onClick.Connect(owner, [owner] { owner->StartBirthday(); });
}

void WirePanels(PetUiModule& module, const PetSkipPanels& panels) {
    auto object = [](engine::Object* o) { return engine::Ref<engine::Object>(o); };
    module.skipHatchTimePanel = object(panels.hatchPanel);
    module.hatchPanelTimer = engine::Ref<engine::Text>(panels.hatchNow);
    module.hatchPanelTimerBar = engine::Ref<engine::Image>(panels.hatchNowBar);
    module.hatchPanelTimerAfter = engine::Ref<engine::Text>(panels.hatchAfter);
    module.hatchPanelTimerAfterBar = engine::Ref<engine::Image>(panels.hatchAfterBar);
    module.hatchPuppy = object(panels.hatchPuppy);
    module.hatchCradleAfter = object(panels.hatchCradleAfter);
    for (engine::SkeletonGraphic* cradle : panels.cradles)
        module.cradles.emplace_back(cradle);
    module.hatchSkipTimeButton = engine::Ref<engine::Button>(panels.hatchSkip);
    module.skipSleepTimePanel = object(panels.sleepPanel);
    module.sleepPanelTimer = engine::Ref<engine::Text>(panels.sleepNow);
    module.sleepPanelTimerBar = engine::Ref<engine::Image>(panels.sleepNowBar);
    module.skipSleepSleepingPet = engine::Ref<engine::SkeletonGraphic>(panels.sleepingPet);
    module.skipSleepAwakePet = engine::Ref<engine::SkeletonGraphic>(panels.awakePet);
    module.sleepSkipTimeButton = engine::Ref<engine::Button>(panels.sleepSkip);
}

// The scale of the pet's rig in the world: its skeleton's, or the pet object's when it has none yet.
float RigScale(const Pet::PetBehaviour& pet) {
    if (pet.petAnimationsController) return std::abs(pet.petAnimationsController->transform().lossyScale().y);
    return std::abs(pet.transform().lossyScale().y);
}
}  // namespace

PetUiModule& AttachPetUi(Pet::PetBehaviour& pet, const PetSkipPanels& panels) {
    engine::Scene& scene = pet.object().scene();
    engine::Canvas& canvas = engine::CreateCanvas(scene, "PetUiModule", engine::CanvasMode::WorldSpace);
    canvas.worldSize = kCanvasSize;
    canvas.sortingOrder = kCanvasOrder;
    engine::Transform& holder = canvas.transform();
    holder.SetParent(&pet.transform(), false);
    float parentScale = std::max(1e-4f, std::abs(pet.transform().lossyScale().y));
    float rigScale = RigScale(pet);
    float headHeight = kHeadHeight * rigScale;
    holder.SetLocalPosition({0.0f, headHeight / parentScale, 0.0f});
    holder.SetLocalScale(kWorldPerCanvasUnit / parentScale);
    engine::RectTransform& root = engine::CreateElement(canvas, "Root", kCanvasSize);

    auto& module = canvas.object().AddComponent<PetUiModule>();
    module.petBehaviour = engine::Ref<Pet::PetBehaviour>(&pet);
    // Known now, before the module wakes: a pet that starts switched off may be placed before its canvas wakes.
    module.initialLocalPos = holder.localPosition();
    PlaceTalkBubble(root, module);
    PlaceTimers(root, module, pet, headHeight, rigScale);
    PlaceNeedBubble(root, module);
    WirePanels(module, panels);
    pet.petUiModule = engine::Ref<PetUiModule>(&module);
    return module;
}

PetUiModule& AttachTalkBubble(engine::Object& owner, float headHeight) {
    engine::Canvas& canvas = engine::CreateCanvas(owner.scene(), "PetUiModule", engine::CanvasMode::WorldSpace);
    canvas.worldSize = kCanvasSize;
    canvas.sortingOrder = kCanvasOrder;
    engine::Transform& holder = canvas.transform();
    holder.SetParent(&owner.transform(), false);
    float parentScale = std::max(1e-4f, std::abs(owner.transform().lossyScale().y));
    holder.SetLocalPosition({0.0f, headHeight / parentScale, 0.0f});
    holder.SetLocalScale(kWorldPerCanvasUnit / parentScale);
    engine::RectTransform& root = engine::CreateElement(canvas, "Root", kCanvasSize);
    auto& module = canvas.object().AddComponent<PetUiModule>();
    module.initialLocalPos = holder.localPosition();
    PlaceTalkBubble(root, module);
    return module;
}

}  // namespace scenes::prefabs
