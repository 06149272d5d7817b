// Web pages inside the app through the maker's in-app browser library: a URL, a packaged page or an HTML text;
// scripts, the cache and closing; and events for the browser's callbacks. The library calls back on a thread of
// its own and the events are raised on that thread, so subscribers must hand their work to the main thread.
#pragma once

#include "platform/java/java_bridge.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::IABrowser {

// Both switches start off, so a page gets navigation or input tags only when asked for. The
// Android side copies the fields one by one by name, so a new field also needs a line in
// NorvaInAppBrowserAndroid::Options.
struct DisplayOptions {
    bool navigation_enabled = false;
    bool input_html_tags_enabled = false;
    static DisplayOptions GetDefaultOptions() { return {}; }
};

// What the facade needs from a browser. Options are required here, because the facade has already
// filled in the defaults; that keeps the default rule in one place for the implementations.
class INorvaInAppBrowser {
public:
    virtual ~INorvaInAppBrowser() = default;
    virtual void OpenURL(const std::string& url, const DisplayOptions& display_options) = 0;
    virtual void OpenLocalFile(const std::string& file_name, const DisplayOptions& display_options) = 0;
    virtual void LoadHTML(const std::string& html, const DisplayOptions& display_options) = 0;
    virtual void CloseBrowser() = 0;
    virtual void ExecuteJS(const std::string& js_command) = 0;
    virtual void ClearCache() = 0;
    virtual void SetDisplayOptions(const DisplayOptions& display_options) = 0;
    virtual bool IsInAppBrowserOpened() = 0;
};

// Receiver of the browser's callbacks. The Java proxy selects these methods by name, so a new
// callback needs both a method here and a branch in ListenerProxy.
class INorvaInAppBrowserListener {
public:
    virtual ~INorvaInAppBrowserListener() = default;
    virtual void OnBrowserJSCallback(const std::string& callback) = 0;
    virtual void OnBrowserFinishedLoading(const std::string& url) = 0;
    virtual void OnBrowserStartedLoading(const std::string& url) = 0;
    virtual void OnBrowserHttpResponse(const std::string& url, const std::string& status_code) = 0;
    virtual void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
    virtual void OnBrowserClosed() = 0;
};

// An event whose handler list is replaced whole on every change, so that raising it on another thread is safe.
template <class... Args>
class BrowserEvent {
public:
    using Handler = std::function<void(Args...)>;
    // The number unsubscribes again.
    std::uint64_t Subscribe(Handler handler);
    // An id that is unknown or already removed changes nothing. A Raise that took its list before
    // the removal can still call the handler afterwards, so whatever the handler uses must survive
    // that last call.
    void Unsubscribe(std::uint64_t id);
    void Raise(Args... args) const;
    bool empty() const;

private:
    using List = std::vector<std::pair<std::uint64_t, Handler>>;
    // Guards the list pointer and the id counter. It is not held while handlers run, so a handler
    // may subscribe or unsubscribe on the same event without deadlock.
    mutable std::mutex mutex_;
    // Starts as an empty list, not null, so readers can use it without a check. A published list
    // is not modified again.
    std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
    // Raised before use, so the first id is 1 and a caller can keep 0 for "not subscribed". Ids
    // are not reused: after 1 and 2, removing 1 and subscribing again gives 3.
    std::uint64_t last_id_ = 0;
};

// Forwards requests to static methods of the Java bridge class. It does not own the listener,
// which must stay alive as long as the Java side can call back.
class NorvaInAppBrowserAndroid : public INorvaInAppBrowser {
public:
    static constexpr std::string_view ANDROID_BRIDGE_CLASS = "com.norvale.inappbrowser.BrowserNativeBridge";
    explicit NorvaInAppBrowserAndroid(INorvaInAppBrowserListener* listener);

    void OpenURL(const std::string& url, const DisplayOptions& display_options) override;
    void OpenLocalFile(const std::string& file_name, const DisplayOptions& display_options) override;
    void LoadHTML(const std::string& html, const DisplayOptions& display_options) override;
    void CloseBrowser() override;
    void ExecuteJS(const std::string& js_command) override;
    void ClearCache() override;
    void SetDisplayOptions(const DisplayOptions& display_options) override;
    bool IsInAppBrowserOpened() override;

    // Null when the library was not found at construction; it is not looked up again, so the
    // object then stays without effect.
    platform::java::ClassRef bridge_class;

private:
    platform::java::Value Call(std::string_view method, const platform::java::Args& args);
    platform::java::ObjectRef Options(const DisplayOptions& options);
};

// Accepts requests without effect and reports no open browser, so the facade can work where there
// is no real one.
class NorvaInAppBrowserDummy : public INorvaInAppBrowser {
public:
    void OpenURL(const std::string&, const DisplayOptions&) override {}
    void OpenLocalFile(const std::string&, const DisplayOptions&) override {}
    void LoadHTML(const std::string&, const DisplayOptions&) override {}
    void CloseBrowser() override {}
    void ExecuteJS(const std::string&) override {}
    void ClearCache() override {}
    void SetDisplayOptions(const DisplayOptions&) override {}
    bool IsInAppBrowserOpened() override { return false; }
};

// The app's entry point: requests go down to `browser`, and the listener methods turn callbacks
// into events. The request methods use `browser` without a null check, so obtain the object
// through instance(), which fills it.
class NorvaInAppBrowser : public INorvaInAppBrowserListener {
public:
    static NorvaInAppBrowser& instance();
    // Shared by the whole class, not kept per object. Replacing it destroys the previous
    // implementation, though a Java proxy that one registered may still point at the facade.
    static inline std::unique_ptr<INorvaInAppBrowser> browser;

    BrowserEvent<> BrowserClosedEvent;
    BrowserEvent<const std::string&> BrowserFinishedLoadingEvent;
    BrowserEvent<const std::string&, const std::string&> BrowserFinishedLoadingWithErrorEvent;
    BrowserEvent<const std::string&, const std::string&> BrowserHttpResponseEvent;
    BrowserEvent<const std::string&> BrowserJSCallbackEvent;
    BrowserEvent<const std::string&> BrowserStartedLoadingEvent;

    void OpenURL(const std::string& url, std::optional<DisplayOptions> display_options = std::nullopt);
    void OpenLocalFile(const std::string& file_name, std::optional<DisplayOptions> display_options = std::nullopt);
    void LoadHTML(const std::string& html, std::optional<DisplayOptions> display_options = std::nullopt);
    void SetDisplayOptions(const DisplayOptions& display_options);
    void ClearCache();
    void CloseBrowser();
    void ExecuteJS(const std::string& js_command);
    bool IsInAppBrowserOpened();

    void OnBrowserJSCallback(const std::string& callback) override;
    void OnBrowserFinishedLoading(const std::string& url) override;
    void OnBrowserStartedLoading(const std::string& url) override;
    void OnBrowserHttpResponse(const std::string& url, const std::string& status_code) override;
    void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) override;
    void OnBrowserClosed() override;
};

template <class... Args>
std::uint64_t BrowserEvent<Args...>::Subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    // Changes are made on a copy, so a Raise already walking the old list is not disturbed. The
    // copy happens under the lock; otherwise two simultaneous subscribers could start from the
    // same list and one would be lost.
    auto list = std::make_shared<List>(*handlers_);
    list->emplace_back(++last_id_, std::move(handler));
    handlers_ = std::move(list);
    return last_id_;
}

template <class... Args>
void BrowserEvent<Args...>::Unsubscribe(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    auto list = std::make_shared<List>(*handlers_);
    // Erasing keeps the order of the remaining entries, so handlers still run in the order they
    // subscribed.
    std::erase_if(*list, [id](const auto& entry) { return entry.first == id; });
    handlers_ = std::move(list);
}

// Takes the current list under the lock and calls the handlers after releasing it. A handler added
// during the call waits for the next Raise, and one removed during it still runs this time. A
// handler that throws ends the loop, and the exception reaches the caller. String arguments are
// references to the caller's text, so a handler that passes work to another thread must copy them.
template <class... Args>
void BrowserEvent<Args...>::Raise(Args... args) const {
    std::shared_ptr<const List> list;
    {
        std::lock_guard lock(mutex_);
        // Sharing ownership keeps this list and its handlers alive even if a change replaces it
        // during the loop.
        list = handlers_;
    }
    for (const auto& entry : *list)
        entry.second(args...);
}

template <class... Args>
bool BrowserEvent<Args...>::empty() const {
    // The answer holds only for the moment of the lock; another thread may subscribe or
    // unsubscribe straight after, so do not rely on it to decide whether a handler will run.
    std::lock_guard lock(mutex_);
    return handlers_->empty();
}

}  // namespace Norvale::IABrowser
