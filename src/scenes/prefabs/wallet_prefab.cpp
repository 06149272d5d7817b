// The coin counter at the top right of every room and the get-coins offer that opens when money is short.
#include "ads/panels/no_ads_panel.hpp"
#include "economy/player_controller.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "pets/ui/hud_clearance.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/economy_parts.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::prefabs {
namespace {
// The coin of 92 is taller than this counter's 72, so it stands out by 10 above and below.
constexpr glm::vec2 kCounterSize{250.0f, 72.0f};
// From the screen's top right corner to the counter's own, as its pivot is that corner: the
// counter covers 28 to 278 in from the right and 22 to 94 down.
constexpr glm::vec2 kCounterMargin{-28.0f, -22.0f};
constexpr float kCoinIcon = 92.0f;
constexpr glm::vec2 kAmountSize{150.0f, 60.0f};
constexpr float kAmountText = 44.0f;
constexpr float kPlusButton = 58.0f;
// The counter sways this many degrees when money is short, over this long.
constexpr float kShakeDegrees = 9.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kIdleSeconds = 1.8f;
constexpr float kIdleGrow = 1.06f;

constexpr glm::vec2 kOfferWindow{600.0f, 440.0f};
constexpr glm::vec2 kOfferCoinAt{-120.0f, 60.0f};
constexpr float kOfferCoin = 190.0f;
constexpr glm::vec2 kOfferAmountAt{90.0f, 70.0f};
constexpr glm::vec2 kOfferAmount{220.0f, 110.0f};
constexpr float kOfferAmountText = 96.0f;
// The button reaches from -193 to -77, within the window's lower edge at -220; a taller button or
// a shorter window has only 27 to spare.
constexpr glm::vec2 kWatchAt{0.0f, -135.0f};
constexpr glm::vec2 kWatchSize{250.0f, 116.0f};
constexpr float kWatchIcon = 76.0f;

const engine::Color kAmountColor = engine::Color::Hex(0xffc629);
const engine::Color kAmountOutline = engine::Color::Hex(0x8a4d06);
const engine::Color kOfferTint = engine::Color::Hex(0xfff5d6);

// Made on the first call and shared by every later one; it is const because a change would reach
// all its users. The trigger "Play" is the name that code driving the counter's animator has to
// use.
std::shared_ptr<const engine::AnimatorController> CounterShake() {
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimationClip shake;
        shake.name = "CounterShake";
        shake.length = kShakeSeconds;
        shake.loop = false;
        // Six equal steps of about 0.083 seconds. The angles run 9, -9, 5.4, -5.4, 2.25 and back
        // to 0, so the sway dies away and leaves the counter level.
        float step = kShakeSeconds / 6;
        shake.Rotation({{0.0f, glm::vec3(0.0f)},
                        {step, glm::vec3(0, 0, kShakeDegrees)},
                        {step * 2, glm::vec3(0, 0, -kShakeDegrees)},
                        {step * 3, glm::vec3(0, 0, kShakeDegrees * 0.6f)},
                        {step * 4, glm::vec3(0, 0, -kShakeDegrees * 0.6f)},
                        {step * 5, glm::vec3(0, 0, kShakeDegrees * 0.25f)},
                        {kShakeSeconds, glm::vec3(0.0f)}});
        controller->clips.push_back(shake);
        // Has no clip, so the counter rests here until it is triggered.
        controller->states.push_back({.name = "Idle"});
        controller->states.push_back({.name = "Shake", .clip = shake.name});
        controller->parameters.push_back({.name = "Play", .type = engine::ParameterType::Trigger});
        // With canTransitionToSelf, another trigger during a shake can start it again instead of
        // being ignored.
        controller->transitions.push_back(
            {.from = "", .to = "Shake", .conditions = {{.parameter = "Play"}}, .canTransitionToSelf = true});
        // An exit time of 1 is the clip's full length, so the sway plays to its level end before
        // the counter goes idle.
        controller->transitions.push_back({.from = "Shake", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
        controller->defaultState = "Idle";
        return controller;
    }();
    return made;
}

// The coin grows to 1.06 at 0.9 seconds and is back at 1 at 1.8; equal first and last keys hide
// the seam between loops. Shared between calls like the shake.
std::shared_ptr<const engine::AnimatorController> CoinIdle() {
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        engine::AnimationClip idle;
        idle.name = "CoinIdle";
        idle.length = kIdleSeconds;
        idle.Scale({{0.0f, glm::vec3(1.0f)},
                    {kIdleSeconds * 0.5f, glm::vec3(kIdleGrow, kIdleGrow, 1.0f)},
                    {kIdleSeconds, glm::vec3(1.0f)}});
        return LoopingController(std::move(idle));
    }();
    return made;
}

// Returns the window's object, the same one the watch button switches off and the plus button
// switches on, so all of them agree on what "open" means.
engine::Object& BuildGetCoinsPanel(engine::Scene& scene, PlayerController& wallet) {
    hud::PopupWindow popup =
        hud::Popup(scene, "GetCoinsPanel", kGetCoinsCanvasOrder, "panel_mint", kOfferWindow, kOfferTint);
    engine::RectTransform& window = *popup.window;
    AddPicture(window, "Coin", "coin", glm::vec2(kOfferCoin), kOfferCoinAt);
    // The text is made from the wallet's own constant, so the promised amount follows it.
    AddLabel(window, "Amount", "+" + std::to_string(PlayerController::COINS_FOR_AD), kOfferAmount, kOfferAmountAt,
             {.size = kOfferAmountText, .color = kAmountColor, .outline = kAmountOutline, .outline_width = 7.0f});

    engine::Ref<engine::Object> panel(&window.object());
    engine::Ref<PlayerController> walletRef(&wallet);
    engine::Button& watch = AddPressButton(window, "WatchAd", "button_green", kWatchSize, kWatchAt);
    AddPicture(*watch.object().GetComponent<engine::RectTransform>(), "Icon", "icon_video", glm::vec2(kWatchIcon),
               glm::vec2(0.0f));
    // The offer closes before the ad is asked for. The two handles are tested apart, so a vanished
    // panel does not stop the wallet's call.
    watch.onClick.Connect(walletRef, [walletRef, panel] {
        if (panel) panel->SetActive(false);
        if (walletRef) walletRef->AddCoinsForAdCall();
    });
    hud::CloseButton(popup);
    return window.object();
}
}  // namespace

WalletParts BuildWallet(engine::Scene& scene) {
    AddSceneClips(
        scene, {"QV-ui-purchase", "QV-ui-not-enough-money", "QV-coins-appear", "QV-coins-click", "QV-coins-collected"});
    engine::Object& holder = scene.Create("PlayerController");
    // Kept inactive while it is put together, so that the wallet does not wake before its text,
    // animator and panel are set; the holder is switched on at the end. Any new field the wallet
    // needs on waking must be filled in between.
    holder.SetActive(false);
    auto& wallet = holder.AddComponent<PlayerController>();

    engine::Canvas& canvas = engine::CreateCanvas(scene, "CoinCounterCanvas");
    canvas.sortingOrder = kCoinCounterCanvasOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    screen.Stretch();
    engine::RectTransform& counter = AddPanel(screen, "CoinCounter", "coin_counter", kCounterSize);
    counter.SetAnchors(glm::vec2(1.0f), glm::vec2(1.0f));
    counter.pivot = glm::vec2(1.0f);
    counter.anchoredPosition = kCounterMargin;
    // The counter's background lets taps through to the room; the plus button on it is a separate
    // element.
    counter.object().GetComponent<engine::Image>()->raycastTarget = false;
    counter.object().SetTag(Pet::HudClearance::OBSTACLE_TAG);
    auto& shake = counter.object().AddComponent<engine::Animator>();
    shake.controller = CounterShake();

    engine::RectTransform& coin = AddPicture(counter, "CoinIcon", "coin", glm::vec2(kCoinIcon),
                                             glm::vec2(-kCounterSize.x / 2 + kCoinIcon * 0.3f, 0.0f));
    // Tagged apart from the counter because it sticks out of it: its middle is at -125 + 27.6 =
    // -97.4, so its left edge is at -143.4, 18.4 beyond the counter's.
    coin.object().SetTag(Pet::HudClearance::OBSTACLE_TAG);
    // A second animator, on the child: the coin's scaling and the counter's rotation act on
    // different transforms, so they can run together without overwriting each other.
    auto& idle = coin.object().AddComponent<engine::Animator>();
    idle.controller = CoinIdle();
    engine::Text& amount =
        AddLabel(counter, "CoinAmount", "0", kAmountSize, glm::vec2(12.0f, 2.0f),
                 {.size = kAmountText, .color = kAmountColor, .outline = kAmountOutline, .outline_width = 6.0f});

    wallet.playerMoneyTextField = engine::Ref<engine::Text>(&amount);
    wallet.moneyTextAnimator = engine::Ref<engine::Animator>(&shake);
    engine::Object& panel = BuildGetCoinsPanel(scene, wallet);
    wallet.getCoinsPanel = engine::Ref<engine::Object>(&panel);
    engine::Ref<engine::Object> panelRef(&panel);
    // Its middle is at (121, -28) from the counter's centre, so it straddles the lower right
    // corner.
    engine::Button& plus = hud::RoundButton(counter, "MoreCoins", "button_green", "icon_plus", kPlusButton,
                                            glm::vec2(0.5f), {kCounterSize.x / 2 - 4.0f, -kCounterSize.y / 2 + 8.0f});
    plus.onClick.Connect(panelRef, [panelRef] {
        if (panelRef) panelRef->SetActive(true);
    });

    // The panel is built only if the search finds none, so calling this again does not add a
    // second one.
    if (!engine::Engine::Current().FindFirst<NoAdsPanel>(true))
        BuildNoAdsPanel(CreatePanelCanvas(scene, kNoAdsCanvasOrder));
    holder.SetActive(true);
    // Hands back the pieces that other builders may need to attach to, now that the wallet is
    // active.
    return {wallet, coin, panel, screen};
}

}  // namespace scenes::prefabs
