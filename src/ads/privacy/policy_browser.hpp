// The in-app browser as the privacy policy uses it: open a page or a packaged file, close, change what the reader
// may do, and the two loading events. The framework's browser is plugged in behind this at start-up; its events come
// on a thread of the browser library, so subscribing and raising must be safe from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvale {

struct PolicyDisplayOptions {
    bool navigation_enabled = false;
    bool input_html_tags_enabled = false;
    static PolicyDisplayOptions GetDefaultOptions() { return {}; }
};

class PolicyBrowser {
public:
    using LoadedHandler = std::function<void(const std::string& _url)>;
    using ErrorHandler = std::function<void(const std::string& _url, const std::string& _error)>;

    virtual ~PolicyBrowser() = default;
    // Without options the browser's own defaults apply.
    virtual void OpenURL(const std::string& _url, std::optional<PolicyDisplayOptions> _options) = 0;
    // A page packaged with the game, by its path under the packaged data.
    virtual void OpenLocalFile(const std::string& _path, PolicyDisplayOptions _options) = 0;
    virtual void CloseBrowser() = 0;
    virtual void SetDisplayOptions(PolicyDisplayOptions _options) = 0;

    // Each returns a number that unsubscribes again.
    virtual std::uint64_t SubscribeFinishedLoading(LoadedHandler _handler) = 0;
    virtual std::uint64_t SubscribeFinishedLoadingWithError(ErrorHandler _handler) = 0;
    virtual void UnsubscribeFinishedLoading(std::uint64_t _id) = 0;
    virtual void UnsubscribeFinishedLoadingWithError(std::uint64_t _id) = 0;
};

}  // namespace Norvale
