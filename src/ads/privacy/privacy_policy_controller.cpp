/*
 * Chooses between the online policy and the packaged page, and reacts to how the load turns out.
 * Show subscribes to both load events before it opens anything, so an early event is not missed. A
 * connection error swaps in the packaged page and keeps the subscriptions, while a finished online
 * load drops them and turns navigation off. The browser and its subscription numbers sit in one
 * state behind a mutex, since both threads use them.
 */
#include "ads/privacy/privacy_policy_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/io/network.hpp"
#include "framework/config/app_config.hpp"
#include "framework/settings.hpp"

#include <fmt/format.h>
#include <array>
#include <mutex>

namespace Norvale {
namespace {

// The load errors that mean there is no connection, as the browser library reports them.
constexpr std::array<std::string_view, 4> kOfflineErrors{
    "net::ERR_INTERNET_DISCONNECTED",
    "net::ERR_NAME_NOT_RESOLVED",
    "net::ERR_CONNECTION_TIMED_OUT",
    "net::ERR_CONNECTION_ABORTED",
};
constexpr std::string_view kPackagedScheme = "file:///";

// The browser's events come on its own thread while the main thread may be opening the policy again.
struct Subscriptions {
    std::mutex mutex;
    std::shared_ptr<PolicyBrowser> browser = PrivacyPolicyController::InAppBrowser();
    // Zero means not subscribed, so a browser plugged in here must hand out nonzero numbers.
    std::uint64_t loaded = 0;
    std::uint64_t failed = 0;
};

Subscriptions& State() {
    static Subscriptions state;
    return state;
}

// Returns a shared copy, so the caller can use the browser after the mutex is released and it
// stays alive even if SetBrowser replaces it meanwhile.
std::shared_ptr<PolicyBrowser> CurrentBrowser() {
    std::lock_guard lock(State().mutex);
    return State().browser;
}

}  // namespace

void PrivacyPolicyController::SetBrowser(std::shared_ptr<PolicyBrowser> _browser) {
    // The stored numbers mean something only to the old browser, so they are given back before the
    // swap. Unsubscribe takes the same non-recursive mutex, which is why the lock comes after it.
    Unsubscribe();
    std::lock_guard lock(State().mutex);
    State().browser = std::move(_browser);
}

PolicyBrowser* PrivacyPolicyController::browser() {
    return CurrentBrowser().get();
}

bool PrivacyPolicyController::subscribed() {
    std::lock_guard lock(State().mutex);
    return State().loaded != 0 || State().failed != 0;
}

void PrivacyPolicyController::Show() {
    std::shared_ptr<PolicyBrowser> shown = CurrentBrowser();
    if (!shown) return;
    Subscribe();
    std::string url = GetPrivacyPolicyURL();
    // Without an address there is nothing to reach, so the packaged page serves as when offline.
    if (engine::io::NetworkReachable() && !url.empty())
        shown->OpenURL(url, std::nullopt);
    else
        OpenPackagedPage();
}

std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
    if (AppConfig::settings && !AppConfig::settings->privacy_policy_link.empty())
        return AppConfig::settings->privacy_policy_link;
    int account = AppConfig::account;
    // Account 2 reads privacy.policy_page_account_2, while 0 or 7 falls back to the
    // ACCOUNT_NORVALE page. The result may be empty, which Show handles.
    if (account < 1 || account > ACCOUNT_PAGES) account = AppConfig::ACCOUNT_NORVALE;
    return Settings::String(fmt::format("privacy.policy_page_account_{}", account));
}

void PrivacyPolicyController::OnBrowserFinishedLoadingWithError(const std::string&, const std::string& _error) {
    // The text must equal a listed error in full; any other failure leaves the browser as it is.
    if (std::find(kOfflineErrors.begin(), kOfflineErrors.end(), _error) == kOfflineErrors.end()) return;
    std::shared_ptr<PolicyBrowser> shown = CurrentBrowser();
    if (!shown) return;
    shown->CloseBrowser();
    OpenPackagedPage();
}

void PrivacyPolicyController::OnBrowserFinishedLoading(const std::string& _url) {
    // The packaged page keeps its navigation and both subscriptions, so an online page loaded
    // after it is still noticed.
    if (_url.find(kPackagedScheme) != std::string::npos) return;
    Unsubscribe();
    if (std::shared_ptr<PolicyBrowser> shown = CurrentBrowser()) shown->SetDisplayOptions(options_navigation_disabled);
}

void PrivacyPolicyController::Subscribe() {
    // One lock covers both the test for zero and the store, so two threads cannot each subscribe
    // the same handler.
    std::lock_guard lock(State().mutex);
    PolicyBrowser* shown = State().browser.get();
    if (!shown) return;
    // Each handler at most once, however often the policy is opened.
    if (State().loaded == 0) State().loaded = shown->SubscribeFinishedLoading(OnBrowserFinishedLoading);
    if (State().failed == 0)
        State().failed = shown->SubscribeFinishedLoadingWithError(OnBrowserFinishedLoadingWithError);
}

// Harmless when nothing is subscribed. Clearing the numbers lets the next Show subscribe afresh.
void PrivacyPolicyController::Unsubscribe() {
    std::lock_guard lock(State().mutex);
    PolicyBrowser* shown = State().browser.get();
    if (shown && State().loaded != 0) shown->UnsubscribeFinishedLoading(State().loaded);
    if (shown && State().failed != 0) shown->UnsubscribeFinishedLoadingWithError(State().failed);
    State().loaded = 0;
    State().failed = 0;
}

void PrivacyPolicyController::OpenPackagedPage() {
    if (std::shared_ptr<PolicyBrowser> shown = CurrentBrowser())
        shown->OpenLocalFile(std::string(NO_WIFI_PAGE), options_navigation_enabled);
}

}  // namespace Norvale
