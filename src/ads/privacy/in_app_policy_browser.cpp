// The privacy policy opens in the framework's in-app browser unless another browser has been set.
#include "ads/privacy/privacy_policy_controller.hpp"
#include "framework/browser/norva_in_app_browser.hpp"

namespace Norvale {
namespace {

// The flags are copied one by one, so a flag added to PolicyDisplayOptions has no effect in the
// framework's browser until it is copied here as well.
IABrowser::DisplayOptions ToBrowser(PolicyDisplayOptions _options) {
    return {.navigation_enabled = _options.navigation_enabled,
            .input_html_tags_enabled = _options.input_html_tags_enabled};
}

// Holds no state of its own: each call goes straight to the framework's single browser. Dropping
// an adapter therefore neither closes a page nor ends a subscription.
class InAppPolicyBrowser : public PolicyBrowser {
public:
    void OpenURL(const std::string& _url, std::optional<PolicyDisplayOptions> _options) override {
        std::optional<IABrowser::DisplayOptions> options;
        // Missing options stay missing, because a default-built set would override the browser's
        // own defaults with both flags off.
        if (_options) options = ToBrowser(*_options);
        Browser().OpenURL(_url, options);
    }
    void OpenLocalFile(const std::string& _path, PolicyDisplayOptions _options) override {
        Browser().OpenLocalFile(_path, ToBrowser(_options));
    }
    void CloseBrowser() override { Browser().CloseBrowser(); }
    void SetDisplayOptions(PolicyDisplayOptions _options) override { Browser().SetDisplayOptions(ToBrowser(_options)); }
    std::uint64_t SubscribeFinishedLoading(LoadedHandler _handler) override {
        // The number belongs to this event alone, so it has to go back through
        // UnsubscribeFinishedLoading and not through the error variant.
        return Browser().BrowserFinishedLoadingEvent.Subscribe(std::move(_handler));
    }
    std::uint64_t SubscribeFinishedLoadingWithError(ErrorHandler _handler) override {
        return Browser().BrowserFinishedLoadingWithErrorEvent.Subscribe(std::move(_handler));
    }
    void UnsubscribeFinishedLoading(std::uint64_t _id) override {
        Browser().BrowserFinishedLoadingEvent.Unsubscribe(_id);
    }
    void UnsubscribeFinishedLoadingWithError(std::uint64_t _id) override {
        Browser().BrowserFinishedLoadingWithErrorEvent.Unsubscribe(_id);
    }

private:
    static IABrowser::NorvaInAppBrowser& Browser() { return IABrowser::NorvaInAppBrowser::instance(); }
};

}  // namespace

// Each call makes a new adapter, but they all drive the same browser underneath.
std::shared_ptr<PolicyBrowser> PrivacyPolicyController::InAppBrowser() {
    return std::make_shared<InAppPolicyBrowser>();
}

}  // namespace Norvale
