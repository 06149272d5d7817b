/*
 * Builds the screen that lies over a game scene at the start and on pause, with separate canvases
 * for the screen, the parental gate, the fade and the pause button. StartScreenController is the
 * hub: it is created early so that the buttons can refer to it, and it gets its screen, fade and
 * panel ad last, once they exist. Play and pause call its two opposite methods, and the privacy
 * button has it hide or show the ad, while the music and sounds switches go straight to the sounds
 * controller. Callbacks hold engine::Ref handles and test them, because they run after the builder
 * has returned.
 */
#include "scenes/prefabs/start_screen.hpp"

#include "ads/panels/panel_ad_controller.hpp"
#include "ads/privacy/parental_gate.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/sound/sounds_ui_controller.hpp"
#include "shell/startup/start_screen_controller.hpp"
#include "shell/ui/button_on_click.hpp"
#include "shell/ui/pulsate.hpp"

#include <algorithm>

namespace scenes::prefabs {
namespace {
// Above the room's interface and its panels, below the scene wipe.
constexpr int kStartScreenOrder = 800;
// Above the gate's 850 as well as the start screen's 800, so that the black covers both.
constexpr int kFadeOrder = 900;
// Over the start screen, under the privacy popup that a right answer opens.
constexpr int kParentalGateOrder = 850;
// With the room's buttons, under every window that dims the room.
constexpr int kPauseButtonOrder = 8;

const engine::Color kVeil{1.0f, 0.94f, 0.97f, 0.45f};
// The title sits on a cloud card with slow sun rays behind it; the play button hangs from the card's lower edge.
constexpr glm::vec2 kCardSize{860.0f, 500.0f};
// Shared by the rays and the card, so that the rays turn about the card's middle. The card, 500
// high, reaches from -180 to 320; the play button, 244 high at -140, reaches from -262 to -18, so
// 82 of it hangs below the card.
constexpr glm::vec2 kCardAt{0.0f, 70.0f};
// Half of this is 380 against the card's half height of 250, so the picture reaches past the card
// above and below.
constexpr glm::vec2 kRaysSize{760.0f, 760.0f};
constexpr float kRaysTurnSeconds = 40.0f;
constexpr float kFullTurn = 360.0f;
constexpr glm::vec2 kLogoSize{580.0f, 299.0f};
constexpr glm::vec2 kLogoAt{0.0f, 150.0f};
constexpr glm::vec2 kPlaySize{236.0f, 244.0f};
constexpr glm::vec2 kPlayAt{0.0f, -140.0f};
constexpr float kPlayPulse = 0.05f;
constexpr float kPlayPulseFrequency = 3.5f;
constexpr float kSwitchSize = 110.0f;
// Measured from the bottom right corner. The two centres lie 124 apart, so switches of 110 leave a
// gap of 14; a larger kSwitchSize needs these moved as well.
constexpr glm::vec2 kMusicAt{-200.0f, 80.0f};
constexpr glm::vec2 kSoundsAt{-76.0f, 80.0f};
constexpr glm::vec2 kPanelAdSize{320.0f, 100.0f};
constexpr glm::vec2 kPanelAdAt{186.0f, 75.0f};
constexpr glm::vec2 kPrivacyAt{76.0f, -76.0f};
constexpr float kPauseSize = 96.0f;
// Measured from the top right corner, which the coin counter also uses: 160 down puts the button's
// middle below the counter.
constexpr glm::vec2 kPauseAt{-66.0f, -160.0f};

constexpr const char* kMusicOn = "icon_music_on";
constexpr const char* kMusicOff = "icon_music_off";
constexpr const char* kSoundsOn = "icon_sound_on";
constexpr const char* kSoundsOff = "icon_sound_off";
constexpr const char* kStartMusic = "music-start-screen";
constexpr const char* kClick = "Click";
constexpr const char* kPrivacyIcon = "icon_privacy";

// Pins an element to one point of its parent. Equal anchors keep its size fixed whatever the
// screen's shape, and the position is then an offset from that point, so it must point inwards:
// negative x at a right corner, negative y at a top one.
engine::RectTransform& Corner(engine::RectTransform& element, glm::vec2 anchor, glm::vec2 at) {
    element.SetAnchors(anchor, anchor);
    element.anchoredPosition = at;
    return element;
}

// A round button that squashes and clicks; `press` runs on its click.
engine::Button& AddPressButton(engine::RectTransform& parent, std::string name, std::string_view disc,
                               std::string_view icon, float size, glm::vec2 at, std::function<void()> press) {
    engine::Button& button = AddRoundButton(parent, std::move(name), disc, icon, size, at);
    button.object().AddComponent<ButtonOnClick>();
    button.onClick.Connect(engine::Ref<engine::Button>(&button), std::move(press));
    return button;
}

// Only for buttons made by AddRoundButton: the child path and its Image must exist, as both are
// dereferenced unchecked.
engine::Image& IconOf(engine::Button& button) {
    return *button.transform().Find("Face/Icon")->object().GetComponent<engine::Image>();
}

// The start screen's own sources: its music, and the effects (button clicks, the transition) heard while it is up.
void AddStartScreenSources(engine::Object& holder, Sounds::SoundsController& sounds) {
    AddSceneClips(holder.scene(), {kClick, StartScreenController::TRANSITION_SOUND, kStartMusic});
    auto& music = holder.AddComponent<engine::AudioSource>();
    music.SetClip(engine::Audio::Current().Load(kStartMusic));
    music.loop = true;
    music.playOnAwake = true;
    sounds.introSoundtrackSources.emplace_back(music);
    // A second source on the same object, so that effects never have to share the looping music's
    // source.
    sounds.introMainSource = holder.AddComponent<engine::AudioSource>();
}

// The buttons are made at a zero offset and then moved by Corner. A press only tells the sounds
// controller; changing the icon is left to the SoundsUiController added below.
void BuildSwitches(engine::RectTransform& screen, Sounds::SoundsController& sounds) {
    engine::Ref<Sounds::SoundsController> held(&sounds);
    engine::Button& music = AddPressButton(screen, "MusicButton", "button_blue", kMusicOn, kSwitchSize, {}, [held] {
        if (held) held->MuteMusic();
    });
    Corner(*music.object().GetComponent<engine::RectTransform>(), {1.0f, 0.0f}, kMusicAt);
    engine::Button& effects =
        AddPressButton(screen, "SoundsButton", "button_purple", kSoundsOn, kSwitchSize, {}, [held] {
            if (held) held->MuteSounds();
        });
    Corner(*effects.object().GetComponent<engine::RectTransform>(), {1.0f, 0.0f}, kSoundsAt);

    // One component on the screen serves both switches, so it needs the icon images of each button
    // as well as the on and off sprites.
    auto& pictures = screen.object().AddComponent<SoundsUiController>();
    pictures.musicButtons = {IconOf(music)};
    pictures.soundsButtons = {IconOf(effects)};
    pictures.enabledMusicImage = engine::Sprites::Find(kMusicOn);
    pictures.disabledMusicImage = engine::Sprites::Find(kMusicOff);
    pictures.enabledSoundsImage = engine::Sprites::Find(kSoundsOn);
    pictures.disabledSoundsImage = engine::Sprites::Find(kSoundsOff);
}

// The privacy policy is for grown-ups: its button waits behind the parental gate, and a right answer opens the
// privacy popup, whose button opens the policy itself. The panel ad steps aside meanwhile, as it would cover the
// sum's answers; a closed or failed gate brings it back.
void BuildPrivacy(engine::RectTransform& screen, StartScreenController& controller) {
    // Made without AddPressButton, since the click has no action of its own to pass: opening the
    // gate belongs to the lock, and hiding the ad is connected separately.
    engine::Button& privacy = AddRoundButton(screen, "PrivacyButton", "button_green", kPrivacyIcon, kSwitchSize, {});
    privacy.object().AddComponent<ButtonOnClick>();
    Corner(*privacy.object().GetComponent<engine::RectTransform>(), {0.0f, 1.0f}, kPrivacyAt);
    engine::Ref<engine::Object> held(&screen.object());
    engine::Ref<StartScreenController> start(&controller);
    // The popup is built only when this callback runs, so the scene is looked up then, through the
    // screen's handle.
    ParentalGateButtonLock& lock = LockBehindGate(privacy, [held] {
        if (held) BuildPrivacyPopup(held->scene());
    });
    privacy.onClick.Connect(start, [start] {
        if (start) start->HidePanelAd();
    });
    lock.onWrongAnswer.Connect(start, [start] {
        if (start) start->ShowPanelAd();
    });
    lock.onClose.Connect(start, [start] {
        if (start) start->ShowPanelAd();
    });
    BuildParentalGate(CreatePanelCanvas(screen.object().scene(), kParentalGateOrder));
}
}  // namespace

StartScreenController& BuildStartScreen(engine::Scene& scene, Sounds::SoundsController& sounds) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "StartScreenCanvas");
    canvas.sortingOrder = kStartScreenOrder;
    // The controller sits on the canvas, not on the "StartScreen" element it is handed below, so
    // switching that element off leaves the controller's own object active.
    auto& controller = canvas.object().AddComponent<StartScreenController>();
    engine::Ref<StartScreenController> held(&controller);
    AddStartScreenSources(canvas.object(), sounds);

    engine::RectTransform& screen = engine::CreateElement(canvas, "StartScreen", glm::vec2(0.0f));
    screen.Stretch();
    // The veil takes the taps meant for the room below.
    auto& veil = screen.object().AddComponent<engine::Image>();
    veil.color = kVeil;
    engine::RectTransform& rays = AddPicture(screen, "Rays", "start_rays", kRaysSize, kCardAt);
    // 360 degrees in 40 seconds is 9 degrees a second. A full turn ends where it began and linear
    // easing keeps the speed even, so the repeats join without a jerk; ignoring the time scale
    // keeps the rays turning even when game time stands still.
    engine::tween::RotateLocal(rays, {0.0f, 0.0f, -kFullTurn}, kRaysTurnSeconds)
        .Ease(engine::Ease::Linear)
        .Loop(engine::tween::kInfinite)
        .IgnoreTimeScale();
    AddPicture(screen, "Card", "start_backdrop", kCardSize, kCardAt);
    AddPicture(screen, "Logo", "logo", kLogoSize, kLogoAt);
    // The button, its click behaviour and its pulse sit on this holder, while the visible picture
    // is a child.
    engine::RectTransform& playHolder = engine::CreateElement(screen, "PlayButton", kPlaySize, kPlayAt);
    auto& play = playHolder.object().AddComponent<engine::Button>();
    // The picture takes the taps for the whole button.
    AddPicture(playHolder, "Face", "start_play", kPlaySize, {}).object().GetComponent<engine::Image>()->raycastTarget =
        true;
    playHolder.object().AddComponent<ButtonOnClick>();
    play.onClick.Connect(engine::Ref<engine::Button>(&play), [held] {
        if (held) held->UnpauseGame();
    });
    auto& pulse = play.object().AddComponent<Pulsate>();
    pulse.amplitude = kPlayPulse;
    pulse.frequency = kPlayPulseFrequency;
    pulse.autoStart = true;
    BuildSwitches(screen, sounds);
    BuildPrivacy(screen, controller);

    engine::RectTransform& slot = engine::CreateElement(screen, "PanelAdSlot", kPanelAdSize);
    Corner(slot, {0.0f, 0.0f}, kPanelAdAt);
    auto& panelAd = slot.object().AddComponent<PanelAdController>();
    // The start screen shows and hides it.
    panelAd.autoShow = false;

    // The image stays solid black and only the group's alpha is meant to change. It starts at 0,
    // and both raycast switches are off, so this full-screen layer never swallows a tap, however
    // dark it gets.
    engine::Canvas& fadeCanvas = engine::CreateCanvas(scene, "FadeCanvas");
    fadeCanvas.sortingOrder = kFadeOrder;
    engine::RectTransform& black = engine::CreateElement(fadeCanvas, "FadeScreen", glm::vec2(0.0f));
    black.Stretch();
    auto& blackImage = black.object().AddComponent<engine::Image>();
    blackImage.color = engine::Color::Black();
    blackImage.raycastTarget = false;
    auto& fade = black.object().AddComponent<engine::CanvasGroup>();
    fade.alpha = 0;
    fade.blocksRaycasts = false;

    // A canvas apart from the start screen's, so that the button belongs to the room: at order 8
    // it lies beneath the veil at 800, which takes its taps while the start screen is up.
    engine::Canvas& hud = engine::CreateCanvas(scene, "PauseCanvas");
    hud.sortingOrder = kPauseButtonOrder;
    engine::RectTransform& hudRoot = engine::CreateElement(hud, "Pause", glm::vec2(0.0f));
    hudRoot.Stretch();
    engine::Button& pause =
        AddPressButton(hudRoot, "PauseButton", "button_yellow", "icon_pause", kPauseSize, {}, [held] {
            if (held) held->PauseGame();
        });
    Corner(*pause.object().GetComponent<engine::RectTransform>(), {1.0f, 1.0f}, kPauseAt);

    // The controller's links are filled in here, after everything is built; code that runs it
    // earlier would find them unset.
    controller.startScreen = engine::Ref<engine::Object>(&screen.object());
    controller.fadeScreen = fade;
    controller.panelAdController = panelAd;
    return controller;
}

}  // namespace scenes::prefabs
