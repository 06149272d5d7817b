// A browser for the privacy tests: it records what it is asked, and the test raises its loading events.
#pragma once

#include "ads/privacy/policy_browser.hpp"

#include <map>
#include <string>
#include <vector>

namespace ads_testing {

// Both kinds of subscription draw their ids from one counter, so an id stands for one handler
// across the two maps. The counter is raised before use: a loading handler added first gets 1, an
// error handler added next gets 2, and 0 is never handed out.
class FakeBrowser : public Norvale::PolicyBrowser {
public:
    struct Opened {
        std::string page;
        bool local = false;
        std::optional<Norvale::PolicyDisplayOptions> options;
    };
    std::vector<Opened> opened;
    int closed = 0;
    std::vector<Norvale::PolicyDisplayOptions> display_options;

    void OpenURL(const std::string& url, std::optional<Norvale::PolicyDisplayOptions> options) override {
        opened.push_back({url, false, options});
    }
    void OpenLocalFile(const std::string& path, Norvale::PolicyDisplayOptions options) override {
        opened.push_back({path, true, options});
    }
    void CloseBrowser() override { ++closed; }
    void SetDisplayOptions(Norvale::PolicyDisplayOptions options) override { display_options.push_back(options); }

    std::uint64_t SubscribeFinishedLoading(LoadedHandler handler) override {
        loaded_[++last_] = std::move(handler);
        return last_;
    }
    std::uint64_t SubscribeFinishedLoadingWithError(ErrorHandler handler) override {
        failed_[++last_] = std::move(handler);
        return last_;
    }
    void UnsubscribeFinishedLoading(std::uint64_t id) override { loaded_.erase(id); }
    void UnsubscribeFinishedLoadingWithError(std::uint64_t id) override { failed_.erase(id); }

    // Counts both kinds together, so zero means that nothing is still subscribed to this browser.
    std::size_t handlers() const { return loaded_.size() + failed_.size(); }
    void RaiseLoaded(const std::string& url) {
        // The loop runs over a copy because a handler may unsubscribe while it is being called,
        // and erasing from the map under iteration would invalidate the loop. A handler removed
        // during the raise is still called, from the copy.
        auto copy = loaded_;
        for (auto& [id, handler] : copy)
            handler(url);
    }
    void RaiseError(const std::string& url, const std::string& error) {
        auto copy = failed_;
        for (auto& [id, handler] : copy)
            handler(url, error);
    }

private:
    std::map<std::uint64_t, LoadedHandler> loaded_;
    std::map<std::uint64_t, ErrorHandler> failed_;
    std::uint64_t last_ = 0;
};

}  // namespace ads_testing
