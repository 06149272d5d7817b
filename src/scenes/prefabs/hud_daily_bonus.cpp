// The daily bonus window: a week of cards in a row, each with its day, its coins and its looks, and a big green
// button that collects the glowing card.
#include "economy/daily_bonus/daily_bonus_card.hpp"
#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/daily_bonus/daily_bonus_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/hud/popup.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/ui/pulsate.hpp"

#include <fmt/format.h>

namespace scenes::prefabs::hud {
namespace {
constexpr glm::vec2 kCard{112.0f, 172.0f};
constexpr float kCardGap = 8.0f;
constexpr float kCardsY = 40.0f;
// The glow is 20 larger than the card both ways, so it shows as a rim of 10 on each side.
constexpr glm::vec2 kGlow{132.0f, 192.0f};
constexpr float kCoinsIcon = 66.0f;
constexpr glm::vec2 kCoinsAt{0.0f, 2.0f};
constexpr glm::vec2 kAmount{100.0f, 34.0f};
constexpr glm::vec2 kAmountAt{0.0f, -52.0f};
constexpr glm::vec2 kDay{60.0f, 30.0f};
constexpr glm::vec2 kDayAt{0.0f, 62.0f};
constexpr float kLockIcon = 60.0f;
constexpr float kClaimedDisc = 70.0f;
constexpr glm::vec2 kTimer{118.0f, 38.0f};
// The timer spans y -109 to -71 while the card ends at -86, so it hangs 23 below the card's lower
// edge.
constexpr glm::vec2 kTimerAt{0.0f, -90.0f};
constexpr float kCollect = 130.0f;
constexpr glm::vec2 kCollectAt{0.0f, -168.0f};
constexpr glm::vec2 kRibbonSize{460.0f, 100.0f};
constexpr glm::vec2 kRibbonAt{0.0f, 250.0f};
constexpr float kIconShare = 0.58f;
// The collect button springs up a moment after the window.
constexpr float kCollectPopDelay = 0.35f;
const engine::Color kTitle = engine::Color::Hex(0xffffff);
const engine::Color kTitleOutline = engine::Color::Hex(0xb23e70);
const engine::Color kInk = engine::Color::Hex(0x7a52b3);
const engine::Color kWhite = engine::Color::White();
const engine::Color kLockVeil = engine::Color::Hex(0xd9d2ea, 0.75f);
const engine::Color kGold = engine::Color::Hex(0xf08c1a);
const engine::Color kGoldOutline = engine::Color::Hex(0xfff4d6);

engine::Ref<engine::Object> RefOf(engine::RectTransform& element) {
    return engine::Ref<engine::Object>(&element.object());
}

// Builds a card with the parts for all its looks at once, glow, lock, countdown and claimed mark,
// and gives the card component a ref to each. Nothing here picks the look to show. The day counts
// from 1.
DailyBonusCard& Card(engine::RectTransform& row, int day, int coins, glm::vec2 at) {
    engine::RectTransform& element = engine::CreateElement(row, fmt::format("DailyBonusCard{}", day), kCard, at);
    auto& card = element.object().AddComponent<DailyBonusCard>();
    auto& background = element.object().AddComponent<engine::Image>();
    background.sprite = engine::Sprites::Find("card");
    background.type = engine::ImageType::Sliced;
    background.pixelsPerUnitMultiplier = 2.0f;
    // The whole card is a button; its click is connected in PlaceDailyBonus, where the controller
    // is known.
    card.collectButton = engine::Ref<engine::Button>(&element.object().AddComponent<engine::Button>());

    engine::RectTransform& glow = Sliced(element, "AvailableOutline", "card_outline_glow", kGlow, glm::vec2(0.0f));
    glow.object().AddComponent<Pulsate>().autoStart = true;
    card.availableOutline = RefOf(glow);
    card.baseOutline = RefOf(Sliced(element, "BaseOutline", "card_outline_base", kCard, glm::vec2(0.0f)));
    Label(element, "Day", std::to_string(day), 30.0f, kDay, kDayAt, kInk, kWhite);

    // Coins and amount share one parent so that a single ref covers both. The day number is a
    // child of the card instead, so it does not go away with them.
    engine::RectTransform& content = engine::CreateElement(element, "Content", kCard);
    Picture(content, "Coins", "icon_coins", glm::vec2(kCoinsIcon), kCoinsAt);
    Label(content, "Amount", fmt::format("+{}", coins), 34.0f, kAmount, kAmountAt, kGold, kGoldOutline);
    card.contentImage = RefOf(content);

    engine::RectTransform& locked = Sliced(element, "Locked", "card", kCard, glm::vec2(0.0f), kLockVeil);
    Picture(locked, "Lock", "icon_lock", glm::vec2(kLockIcon), glm::vec2(0.0f, 8.0f));
    card.lockedImage = RefOf(locked);

    engine::RectTransform& tomorrow = Sliced(element, "Countdown", "bar_frame", kTimer, kTimerAt);
    Label(tomorrow, "Time", "", 24.0f, kTimer, glm::vec2(0.0f, 1.0f), kWhite, kInk);
    // The ref is to the frame, not the text in it, so switching it shows or hides both.
    card.tomorrowText = RefOf(tomorrow);

    engine::RectTransform& claimed = Picture(element, "Claimed", "button_green", glm::vec2(kClaimedDisc), kCoinsAt);
    Picture(claimed, "Check", "icon_yes", glm::vec2(kClaimedDisc * kIconShare), glm::vec2(0.0f));
    // The leading colons matter: this is the global Popup component, whereas a plain Popup inside
    // this namespace names the function that builds windows.
    claimed.object().AddComponent<::Popup>();
    card.claimedImage = RefOf(claimed);

    // Sixteen stars, 24 to 40 in size and 110 to 220 in speed, shot out from the middle of the
    // card.
    card.collectParticles = engine::Ref<engine::ParticleSystem>(
        StarBurstTemplate(element, "CollectParticles", "particle_star", 16, 40.0f, 220.0f)
            .GetComponent<engine::ParticleSystem>());
    // StarBurstTemplate returns its object switched off. It can be on from the start because
    // playOnAwake is false, so no stars fly until the system is told to play.
    card.collectParticles->object().SetActive(true);
    // The same number is printed on the label above, so what the card shows and what it gives
    // agree.
    card.coinsToGive = coins;
    return card;
}
}  // namespace

// Fills an existing pop-up window with the ribbon, the cards and the collect button, and wires
// them to a controller on an object of its own. The popup must come from Popup, as its window and
// panel are used without a check.
DailyBonusController& PlaceDailyBonus(engine::Scene& scene, PopupWindow& popup) {
    engine::Object& holder = scene.Create("DailyBonus");
    // Kept off during the wiring and switched on as the last step, so the controller first becomes
    // active with its cards, button and sound source in place.
    holder.SetActive(false);
    auto& controller = holder.AddComponent<DailyBonusController>();
    controller.popup = engine::Ref<engine::Object>(&popup.window->object());
    auto& source = holder.AddComponent<engine::AudioSource>();
    controller.dailyBonusAudioSource = engine::Ref<engine::AudioSource>(&source);

    engine::RectTransform& window = *popup.window;
    engine::RectTransform& ribbon = Sliced(window, "Ribbon", "ribbon", kRibbonSize, kRibbonAt);
    Picture(ribbon, "Gift", "icon_gift", glm::vec2(56.0f), glm::vec2(-150.0f, 6.0f));
    Label(ribbon, "Title", "Daily Bonus", 40.0f, {300.0f, 60.0f}, glm::vec2(20.0f, 6.0f), kTitle, kTitleOutline);
    CloseButton(popup);

    const std::vector<int>& coins = DailyBonusData::Packaged().cardCoins;
    float count = float(coins.size());
    // One gap fewer than cards: seven cards take 784 plus 48, so 832.
    float width = count * kCard.x + (count - 1.0f) * kCardGap;
    engine::RectTransform& row = engine::CreateElement(window, "Cards", {width, kCard.y}, {0.0f, kCardsY});
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Centres the row on the window: with seven cards the first is at -360, each next one 120
        // further, the fourth at 0 and the last at 360.
        float x = -width * 0.5f + kCard.x * 0.5f + float(i) * (kCard.x + kCardGap);
        DailyBonusCard& card = Card(row, int(i) + 1, coins[i], {x, 0.0f});
        controller.dailyBonusCards.emplace_back(&card);
        engine::Ref<DailyBonusController> bonus(&controller);
        // A click does not say which card was hit. Each card and the big button make the same
        // call, and the controller decides what is collected.
        card.collectButton->onClick.Connect(bonus, [bonus] {
            if (bonus) bonus->CollectDailyBonus();
        });
    }

    engine::Button& collect =
        RoundButton(window, "CollectDailyBonus", "button_green", "icon_coins", kCollect, glm::vec2(0.5f), kCollectAt);
    // The global Popup component again, here with a delay; it goes on the button's own object,
    // which is also what the controller gets as collectButtonCanvas.
    collect.object().AddComponent<::Popup>().delay = kCollectPopDelay;
    engine::Ref<DailyBonusController> bonus(&controller);
    collect.onClick.Connect(bonus, [bonus] {
        if (bonus) bonus->CollectDailyBonus();
    });
    controller.collectButtonCanvas = engine::Ref<engine::Object>(&collect.object());

    // The coin counter, when this scene has one, shows its count-up over the window.
    if (engine::Object* counter = engine::Engine::Current().Find("CoinCounterCanvas", true))
        if (auto* canvas = counter->GetComponent<engine::Canvas>())
            for (auto& card : controller.dailyBonusCards)
                card->moneyPanelCanvas = engine::Ref<engine::Canvas>(canvas);
    // Has to stay behind the coin counter lookup too, so that the cards already have their canvas
    // when the controller goes live.
    holder.SetActive(true);
    return controller;
}

}  // namespace scenes::prefabs::hud
