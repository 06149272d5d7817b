/*
 * Prepares the state that economy tests share and puts it back afterwards. SetUp resets the static
 * player, the game manager, the room hooks and the ads, then listens to the log, from which it
 * collects the names of analytics events for Sent. Wallet builds a working player controller, and
 * a test must call it before Counter. AdsAnswer replaces the ad functions, so that a shown ad
 * waits in pendingAd until the test finishes it.
 */
#include "economy_fixture.hpp"

#include "economy/shop/notification.hpp"
#include "engine/animator/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"

#include "engine/io/files.hpp"

#include <unistd.h>
#include <algorithm>
#include <filesystem>

namespace economy_testing {
namespace {
const std::vector<std::string> kClips = {"QV-ui-purchase", "QV-ui-not-enough-money", "QV-coins-appear",
                                         "QV-coins-click", "QV-coins-collected"};
// The analytics log line names the event first, in colour tags.
constexpr std::string_view kEventLine = "Sending event ";
}  // namespace

void EconomyTest::SetUp() {
    ShellTest::SetUp();
    // The counter separates the tests within one process and the process id separates processes,
    // so no two running tests share a folder.
    static int folders = 0;
    dataFolder = std::filesystem::temp_directory_path() /
                 ("norvale-economy-" + std::to_string(::getpid()) + "-" + std::to_string(++folders));
    // A folder can be left over from a killed run whose process id has come round again.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    engine::io::SetDataFolder(dataFolder);
    // A room scene, as the shop reports pets only in rooms.
    engine().RegisterScene("CatsRoom", 0, [](engine::Scene&) {});
    engine().LoadScene("CatsRoom");
    // The player is static and outlives a test, so coins won in one test would otherwise show up
    // in the next.
    PlayerController::player = Player{};
    NotificationController::closedNotifications.clear();
    GameManager::ResetForNewRun();
    RoomHooks::Clear();
    // The event list is filled from log lines of this area, so it has to stay on for Sent to count
    // anything.
    Log::UpdateLoggerState(false, {std::string(AreaName(LogArea::GoogleEvents))});
    // Must come before AdsAnswer, which overwrites the current functions that TearDown puts back.
    savedAds_ = Norvale::PanelAds::current();
    AdsAnswer(false);
    listener_ = engine::log::Listen([this](const std::string& message, const std::string&, engine::LogType) {
        std::size_t at = message.find(kEventLine);
        if (at == std::string::npos) return;
        std::string rest = message.substr(at + kEventLine.size());
        // Drop the colour tags around the name.
        std::size_t open = rest.find('>');
        // From "<color=red>day_1_claimed</color>" this keeps what lies between the first '>' and
        // the first "</", which is day_1_claimed. A line without tags gives the text up to its
        // first space, or all of it when there is none.
        std::size_t close = rest.find("</");
        if (open != std::string::npos && close != std::string::npos && close > open)
            rest = rest.substr(open + 1, close - open - 1);
        else
            rest = rest.substr(0, rest.find(' '));
        events.push_back(rest);
    });
    Sounds(kClips);
}

void EconomyTest::TearDown() {
    // The listener holds this fixture's pointer, so it has to go before the fixture does.
    engine::log::Unlisten(listener_);
    Log::UpdateLoggerState(true, {});
    // Also drops the functions set by AdsAnswer, one of which holds the fixture's pointer.
    Norvale::PanelAds::current() = savedAds_;
    RoomHooks::Clear();
    GameManager::ResetForNewRun();
    PlayerController::player = Player{};
    ShellTest::TearDown();
    std::filesystem::remove_all(dataFolder);
}

PlayerController& EconomyTest::Wallet(int money) {
    engine::Object& holder = scene().Create("Player controller");
    // Kept inactive while the fields are filled, so that the controller does not wake with empty
    // references. FlushWakes then wakes it at once, without running a frame.
    holder.SetActive(false);
    auto& controller = holder.AddComponent<PlayerController>();
    engine::Object& counter = scene().Create("Coin counter");
    controller.playerMoneyTextField = engine::Ref<engine::Text>(&counter.AddComponent<engine::Text>());
    controller.moneyTextAnimator = engine::Ref<engine::Animator>(&counter.AddComponent<engine::Animator>());
    engine::Object& panel = scene().Create("Get coins panel");
    panel.SetActive(false);
    controller.getCoinsPanel = engine::Ref<engine::Object>(&panel);
    holder.SetActive(true);
    engine().FlushWakes();
    // Set after the wake, so the amount asked for is the one that stands; ShowMoney then brings
    // the counter's text in line with it.
    PlayerController::player.money = money;
    controller.ShowMoney();
    wallet = &controller;
    return controller;
}

std::string EconomyTest::Counter() const {
    return wallet->playerMoneyTextField->text;
}

void EconomyTest::AdsAnswer(bool available) {
    Norvale::PanelAds::current().can_show_ad = [available](std::string_view) { return available; };
    // Showing an ad just stores its callback. The test calls pendingAd itself to end the ad, and
    // so decides when and with what result.
    Norvale::PanelAds::current().show_ad = [this, available](std::string_view, Norvale::PanelAds::FinishCallback cb) {
        if (!available) return false;
        pendingAd = std::move(cb);
        return true;
    };
}

int EconomyTest::Sent(std::string_view name) const {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

bool EconomyTest::Heard(std::string_view clip) const {
    return engine::Audio::Current().WasHeard(clip);
}

}  // namespace economy_testing
