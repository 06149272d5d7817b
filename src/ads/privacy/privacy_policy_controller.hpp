// Opens the privacy policy in the in-app browser: the configured page when the device is online, else the page
// packaged with the game. A page that fails for want of a connection is replaced by the packaged one, and once the
// online page has loaded the reader can no longer navigate away from it.
#pragma once

#include "ads/privacy/policy_browser.hpp"
#include "engine/core/component.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale {

class PrivacyPolicyController {
public:
    PrivacyPolicyController() = delete;

    static constexpr std::string_view NO_WIFI_PAGE = "PrivacyPolicy/PrivacyPolicyNoWifi.html";
    // Publishing accounts with a policy page of their own; every other account uses the maker's page.
    static constexpr int ACCOUNT_PAGES = 3;

    static inline const PolicyDisplayOptions options_navigation_enabled{.navigation_enabled = true};
    static inline const PolicyDisplayOptions options_navigation_disabled = PolicyDisplayOptions::GetDefaultOptions();

    // The browser that pages open in: the framework's in-app browser until another is set.
    static void SetBrowser(std::shared_ptr<PolicyBrowser> _browser);
    static std::shared_ptr<PolicyBrowser> InAppBrowser();
    static PolicyBrowser* browser();

    static void Show();
    // The configuration's link; else the default page of the publishing account (a setting, empty by default).
    static std::string GetPrivacyPolicyURL();

    static void OnBrowserFinishedLoadingWithError(const std::string& _url, const std::string& _error);
    static void OnBrowserFinishedLoading(const std::string& _url);

    // Whether the two handlers are subscribed now.
    static bool subscribed();

private:
    static void Subscribe();
    static void Unsubscribe();
    static void OpenPackagedPage();
};

}  // namespace Norvale

// Bound to a button where the scene is built.
class PrivacyPolicyWrapper : public engine::Component {
public:
    void ShowPrivacyPolicy() { Norvale::PrivacyPolicyController::Show(); }
};
