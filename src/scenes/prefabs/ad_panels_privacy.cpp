// The privacy popup. Its two buttons are not engine buttons: the popup's own tap callbacks take their presses, and
// each button squashes by a short animation and clicks from its own audio source before it acts.
#include "ads/panels/pop_in.hpp"
#include "ads/panels/ui_sounds.hpp"
#include "ads/privacy/privacy_policy_popup.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/network.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"

namespace scenes::prefabs {
namespace {
// Above every scene's interface and the no-ads panel.
constexpr int kPopupSortingOrder = 900;

constexpr glm::vec2 kWindow{680.0f, 440.0f};
constexpr float kShield = 150.0f;
constexpr glm::vec2 kShieldAt{0.0f, 120.0f};
constexpr glm::vec2 kTitle{600.0f, 64.0f};
constexpr glm::vec2 kTitleAt{0.0f, 10.0f};
constexpr float kTitleSize = 48.0f;
constexpr glm::vec2 kStatus{580.0f, 90.0f};
constexpr glm::vec2 kStatusAt{0.0f, -70.0f};
constexpr float kStatusSize = 28.0f;
constexpr float kTryAgain = 150.0f;
// Minus 220 is half of the window's height of 440, so this button straddles the lower edge; a
// change of kWindow needs a matching change here and in kCloseAt.
constexpr glm::vec2 kTryAgainAt{0.0f, -220.0f};
constexpr float kClose = 110.0f;
constexpr glm::vec2 kCloseAt{320.0f, 200.0f};

// The press: a quick squash of the face, a small overshoot, and rest.
constexpr float kPressSeconds = 0.3f;
// Both factors are relative to the face's resting scale of 1, so the same press suits buttons of
// different sizes.
constexpr float kPressSquash = 0.8f;
constexpr float kPressOvershoot = 1.08f;

const engine::Color kWindowTint = engine::Color::Hex(0xebf8f1);
const engine::Color kTitleColor = engine::Color::Hex(0x2f8f6a);
const engine::Color kStatusColor = engine::Color::Hex(0x4d6a60);

constexpr std::string_view kOnlineStatus = "Read how Norvale Pets looks after your family's privacy.";
// Offline the try-again button opens the packaged copy of the policy, and the text says so.
constexpr std::string_view kOfflineStatus =
    "No internet connection. Tap the green button to read the copy kept in the game.";

// Built on the first call and kept in a function static, so that both buttons share one
// controller. It is handed out as const because a change made for one button would show on the
// other.
std::shared_ptr<const engine::AnimatorController> PressAnimation() {
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimationClip press;
        // The clip and its state take their name from the popup controller's own constant, so that
        // the state it names exists here.
        press.name = std::string(Norvale::PrivacyPolicyPopupController::PRESS_STATE);
        press.length = kPressSeconds;
        press.loop = false;
        // With a press of 0.3 seconds the keys fall at 0, 0.09, 0.21 and 0.3 seconds, with scales
        // 1, 0.8, 1.08 and 1. First and last are equal, so the face ends at the size it had. The
        // target "Face" must match the child name that AddPopupButton gives.
        press.Scale({{0.0f, glm::vec3(1.0f)},
                     {kPressSeconds * 0.3f, glm::vec3(kPressSquash)},
                     {kPressSeconds * 0.7f, glm::vec3(kPressOvershoot)},
                     {kPressSeconds, glm::vec3(1.0f)}},
                    "Face");
        controller->clips.push_back(press);
        // Idle has no clip and is the default state, so a button rests until the press state is
        // asked for.
        controller->states.push_back({.name = "Idle"});
        controller->states.push_back({.name = press.name, .clip = press.name});
        controller->defaultState = "Idle";
        return controller;
    }();
    return made;
}

// Gives a button holder its animator and its click source. It only prepares them: nothing here
// starts the press or the sound.
void AddPressParts(engine::Object& button) {
    auto& animator = button.AddComponent<engine::Animator>();
    animator.controller = PressAnimation();
    // Unscaled time lets the press run to its end even while the game's time scale is zero.
    animator.useUnscaledTime = true;
    auto& source = button.AddComponent<engine::AudioSource>();
    source.SetClip(engine::Audio::Current().Load(Norvale::UI_CLICK_SOUND));
}

// Splits a button in two: the holder has the name, animator and sound and keeps its full size,
// while the child face carries the pictures and is what the press scales. Scaling the holder
// instead would also scale everything later put under it.
engine::RectTransform& AddPopupButton(engine::RectTransform& parent, std::string_view name, std::string_view disc,
                                      std::string_view icon, float size, glm::vec2 at) {
    engine::RectTransform& holder = engine::CreateElement(parent, std::string(name), glm::vec2(size), at);
    engine::RectTransform& face = AddRoundButtonFace(holder, "Face", disc, icon, size, glm::vec2(0.0f));
    // The face is made as a plain picture, so it has to be told to take raycasts before a tap can
    // land on it. The Image is expected on the face object itself, and the pointer is used without
    // a test.
    face.object().GetComponent<engine::Image>()->raycastTarget = true;
    AddPressParts(holder.object());
    return holder;
}
}  // namespace

// Builds the popup from back to front: dim, window, contents, then the two buttons. The
// background, window and buttons are named by the controller's constants, so rename them there and
// not here.
engine::Canvas& BuildPrivacyPopup(engine::Scene& scene) {
    using Popup = Norvale::PrivacyPolicyPopupController;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "PrivacyPolicyPopup");
    canvas.sortingOrder = kPopupSortingOrder;
    auto& root = engine::CreateElement(canvas, "Popup", glm::vec2(0.0f));
    // The zero size given above does not matter, since stretching makes the root fill the canvas.
    root.Stretch();

    AddDim(root, std::string(Popup::BACKGROUND_NAME));
    engine::RectTransform& main =
        AddPanel(root, std::string(Popup::MAIN_NAME), "panel_mint", kWindow, glm::vec2(0.0f), kWindowTint);
    main.object().AddComponent<Norvale::PopIn>();
    AddRoundButtonFace(main, "Shield", "button_green", "icon_privacy", kShield, kShieldAt);
    AddLabel(main, "Title", "Privacy Policy", kTitle, kTitleAt, {.size = kTitleSize, .color = kTitleColor});
    // Read once while building. The status text and the button's icon both follow this one value,
    // so they cannot disagree, but neither changes if the connection comes or goes while the popup
    // is open.
    bool online = engine::io::NetworkReachable();
    AddLabel(main, "Status", std::string(online ? kOnlineStatus : kOfflineStatus), kStatus, kStatusAt,
             {.size = kStatusSize, .color = kStatusColor});
    AddPopupButton(main, Popup::TRY_AGAIN_NAME, "button_green", online ? "icon_play" : "icon_retry", kTryAgain,
                   kTryAgainAt);
    AddPopupButton(main, Popup::CLOSE_NAME, "button_red", "icon_close", kClose, kCloseAt);

    // Added last, so that the named elements already exist when the controller starts.
    canvas.object().AddComponent<Popup>();
    return canvas;
}

}  // namespace scenes::prefabs
