// The win panel's coin bar: the coin and the number won on a golden bar, and the green watch-ad button at its right
// end that doubles them. Laid out in the bar's own units at half size.
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/hud_parts.hpp"

namespace scenes::minigames {
namespace {
// Children of the holder are laid out in unscaled units and shown at half size, so the bar's
// height of 190 takes 95 units of the win panel. kBarAt is not scaled, because it places the
// holder in the panel itself.
constexpr float kBarScale = 0.5f;
constexpr float kBarHeight = 190.0f;
// Where the bar sits on the raised win panel, and how far left it stands so that it is centred with its button.
constexpr glm::vec2 kBarAt{-130.0f, 215.0f};
constexpr float kCoinSize = 170.0f;
constexpr glm::vec2 kCoinAt{-60.0f, 0.0f};
constexpr glm::vec2 kNumberSize{300.0f, 160.0f};
constexpr glm::vec2 kNumberAt{150.0f, 0.0f};
constexpr float kNumberText = 120.0f;
constexpr float kButtonSize = 210.0f;
constexpr glm::vec2 kButtonAt{650.0f, 0.0f};
constexpr float kBadgeSize = 120.0f;
constexpr glm::vec2 kBadgeAt{75.0f, 70.0f};
constexpr int kBurstCoins = 10;
constexpr float kBurstCoinSize = 80.0f;
constexpr float kBurstSpeed = 700.0f;
const engine::Color kNumber = engine::Color::Hex(0xffc629);
const engine::Color kNumberOutline = engine::Color::Hex(0x8a4d06);
}  // namespace

// Needs `made.gifts` filled in beforehand, since the win panel is used without a null check. The
// caller passes the returned controller on to the frame.
DoubleCoinsController& PlaceDoubleCoinsBar(FramePopups& made, DoubleCoinsController::SceneNameEventPrefix prefix) {
    auto& panel = *made.gifts.winPanel->GetComponent<engine::RectTransform>();
    engine::RectTransform& holder = engine::CreateElement(panel, "CoinsBarHolder", glm::vec2(kBarHeight), kBarAt);
    holder.transform().SetLocalScale(glm::vec3(kBarScale, kBarScale, 1.0f));
    // Added before the bar is drawn, because the bar takes its width and x position from the
    // controller's own fields.
    auto& controller = holder.object().AddComponent<DoubleCoinsController>();
    controller.sceneNameEventPrefix = prefix;
    // The bar starts in its layout with the doubling button.
    engine::RectTransform& bar =
        prefabs::hud::Sliced(holder, "CoinsBar", "coins_bar", {controller.coinsBarWithDoubleCoinsWidth, kBarHeight},
                             {controller.coinsBarWithDoubleCoinsXPos, 0.0f});
    controller.coinsBar = bar;
    // The coin, the number and the burst share this container, which is a sibling of the bar and
    // not its child. The controller can therefore move the contents or resize the bar separately.
    // Being created after the bar, the contents draw over it.
    engine::RectTransform& coins = engine::CreateElement(holder, "CoinsContainer", glm::vec2(kBarHeight));
    controller.coinsContainer = coins.object();
    controller.coinsParticlesContainer = coins.object();
    engine::Object& burst =
        prefabs::hud::StarBurstTemplate(coins, "CoinsBurst", "coin_small", kBurstCoins, kBurstCoinSize, kBurstSpeed);
    // Uses the coin's own offset so that the burst comes out of the coin; move both together.
    burst.GetComponent<engine::RectTransform>()->anchoredPosition = kCoinAt;
    // Coins keep their own gold.
    burst.GetComponent<engine::ParticleSystem>()->startColor = engine::MinMaxColor(engine::Color::White());
    controller.coinsParticles = burst;
    engine::RectTransform& coin = prefabs::hud::Picture(coins, "Coin", "coin", glm::vec2(kCoinSize), kCoinAt);
    controller.coinVisual = coin.object();
    engine::Text& number =
        prefabs::AddLabel(coins, "CoinsEarned", "0", kNumberSize, kNumberAt,
                          {.size = kNumberText, .color = kNumber, .outline = kNumberOutline, .outline_width = 14.0f});
    controller.coinsEarnedText = number;
    engine::Button& button =
        prefabs::AddRoundButton(holder, "DoubleCoinsButton", "button_green", "icon_video", kButtonSize, kButtonAt);
    // The badge overhangs the button's corner: it reaches 75 + 60 = 135 to the right, against the
    // button's half width of 105.
    prefabs::hud::Picture(*button.object().GetComponent<engine::RectTransform>(), "Double", "icon_double_coins",
                          glm::vec2(kBadgeSize), kBadgeAt);
    controller.buttonGO = button.object();
    // BindToFrame only takes frame methods, so this button is connected by hand to the controller,
    // with the same check that makes a press do nothing once its target is gone.
    engine::Ref<DoubleCoinsController> bound(&controller);
    button.onClick.Connect(bound, [bound] {
        if (bound) bound->OnWatchAdClicked();
    });
    made.doubleCoins = &controller;
    made.doubleCoinsButton = &button;
    return controller;
}

}  // namespace scenes::minigames
