/*
 * Connects a facade for the app to a static Java bridge class. Requests go from the facade through
 * `browser` to the Android implementation, where they pass through Call, which turns a missing
 * library or a Java exception into an empty result. Callbacks take the opposite way: a Java proxy
 * matches the method name, calls the listener, and the facade raises the matching event. The
 * facade's instance() builds both halves on first use, so it has to be called before anything
 * touches `browser`.
 */
#include "framework/browser/norva_in_app_browser.hpp"

#include "engine/core/log.hpp"

namespace Norvale::IABrowser {
namespace {
using namespace platform::java;

constexpr std::string_view kOptionsClass = "com.norvale.inappbrowser.data.DisplayOptions";
constexpr std::string_view kListenerInterface = "com.norvale.inappbrowser.INorvaBrowserEventListener";
constexpr std::string_view kAssetPrefix = "file:///android_asset/";

std::string Text(const Args& args, std::size_t index) {
    return Arg<std::string>(args, index);
}

// The library's listener interface, forwarded to `listener` with the same arguments.
ObjectRef ListenerProxy(INorvaInAppBrowserListener* listener) {
    // The proxy keeps the bare listener pointer, so the listener must outlive it. A null listener
    // ignores callbacks. The names compared here have to match the Java interface exactly; one
    // that matches none throws AbstractMethodError, the error Java itself raises for an
    // unimplemented method.
    return MakeProxy(std::string(kListenerInterface), [listener](std::string_view method, const Args& args) -> Value {
        if (!listener) return {};
        if (method == "onBrowserJSCallback")
            listener->OnBrowserJSCallback(Text(args, 0));
        else if (method == "onBrowserFinishedLoading")
            listener->OnBrowserFinishedLoading(Text(args, 0));
        else if (method == "onBrowserStartedLoading")
            listener->OnBrowserStartedLoading(Text(args, 0));
        else if (method == "onBrowserHttpResponse")
            listener->OnBrowserHttpResponse(Text(args, 0), Text(args, 1));
        else if (method == "onBrowserFinishedLoadingWithError")
            listener->OnBrowserFinishedLoadingWithError(Text(args, 0), Text(args, 1));
        else if (method == "onBrowserClosed")
            listener->OnBrowserClosed();
        else
            throw JavaException("java.lang.AbstractMethodError: " + std::string(method));
        return {};
    });
}
}  // namespace

// A missing library is not fatal: the bridge class stays null, the listener is not registered, and
// later requests do nothing.
NorvaInAppBrowserAndroid::NorvaInAppBrowserAndroid(INorvaInAppBrowserListener* listener) {
    bridge_class = FindClass(ANDROID_BRIDGE_CLASS);
    if (!bridge_class) {
        engine::log::Warning("NorvaInAppBrowser: the in-app browser library is not available");
        return;
    }
    // Registered during construction, before the object can be asked to open a page, so the first
    // page's callbacks already have a receiver.
    Call("setDelegate", {ListenerProxy(listener)});
}

// The one way into the bridge class. Java exceptions end here in the log, and callers get an empty
// Value, the same answer as without the library; they cannot tell the two apart.
Value NorvaInAppBrowserAndroid::Call(std::string_view method, const Args& args) {
    if (!bridge_class) return {};
    try {
        return bridge_class->CallStatic(method, args);
    } catch (const JavaException& error) {
        engine::log::Error("NorvaInAppBrowser: {} failed: {}", method, error.what());
        return {};
    }
}

// Builds a new Java object for each request. If the class cannot be created or a field cannot be
// set, the result is null, and the calling method passes that null on in place of the options.
ObjectRef NorvaInAppBrowserAndroid::Options(const DisplayOptions& options) {
    try {
        ObjectRef object = NewObject(kOptionsClass);
        object->SetField("navigation_enabled", options.navigation_enabled);
        object->SetField("input_html_tags_enabled", options.input_html_tags_enabled);
        return object;
    } catch (const JavaException& error) {
        engine::log::Error("NorvaInAppBrowser: no display options: {}", error.what());
        return nullptr;
    }
}

void NorvaInAppBrowserAndroid::OpenURL(const std::string& url, const DisplayOptions& display_options) {
    // Options logs its own failure, so a problem with the options does not stop the call from
    // being made.
    Call("openURL", {url, Options(display_options)});
}

void NorvaInAppBrowserAndroid::OpenLocalFile(const std::string& file_name, const DisplayOptions& display_options) {
    Call("openURL", {std::string(kAssetPrefix) + file_name, Options(display_options)});
}

void NorvaInAppBrowserAndroid::LoadHTML(const std::string& html, const DisplayOptions& display_options) {
    Call("loadHTML", {html, Options(display_options)});
}

void NorvaInAppBrowserAndroid::CloseBrowser() {
    Call("closeBrowser", {});
}

void NorvaInAppBrowserAndroid::ExecuteJS(const std::string& js_command) {
    Call("executeJS", {js_command});
}

void NorvaInAppBrowserAndroid::ClearCache() {
    Call("clearCache", {});
}

void NorvaInAppBrowserAndroid::SetDisplayOptions(const DisplayOptions& display_options) {
    Call("setDisplayOptions", {Options(display_options)});
}

bool NorvaInAppBrowserAndroid::IsInAppBrowserOpened() {
    Value answer = Call("isInAppBrowserOpened", {});
    // An empty Value, from a missing library or a failed call, holds no bool and so reads as "not
    // opened".
    const bool* opened = std::get_if<bool>(&answer);
    return opened && *opened;
}

// Builds the facade once; C++ makes the initialisation of a local static thread-safe. The
// implementation gets the facade's address directly, since calling instance() again from inside
// this initialiser would re-enter it. The first call overwrites `browser`, so another
// implementation must be put there after it, not before.
NorvaInAppBrowser& NorvaInAppBrowser::instance() {
    static NorvaInAppBrowser* facade = [] {
        static NorvaInAppBrowser made;
        browser = std::make_unique<NorvaInAppBrowserAndroid>(&made);
        return &made;
    }();
    return *facade;
}

// Options left out are replaced here, so implementations receive a complete set; the defaults have
// both switches off.
void NorvaInAppBrowser::OpenURL(const std::string& url, std::optional<DisplayOptions> display_options) {
    browser->OpenURL(url, display_options.value_or(DisplayOptions::GetDefaultOptions()));
}

void NorvaInAppBrowser::OpenLocalFile(const std::string& file_name, std::optional<DisplayOptions> display_options) {
    browser->OpenLocalFile(file_name, display_options.value_or(DisplayOptions::GetDefaultOptions()));
}

void NorvaInAppBrowser::LoadHTML(const std::string& html, std::optional<DisplayOptions> display_options) {
    browser->LoadHTML(html, display_options.value_or(DisplayOptions::GetDefaultOptions()));
}

void NorvaInAppBrowser::SetDisplayOptions(const DisplayOptions& display_options) {
    browser->SetDisplayOptions(display_options);
}

void NorvaInAppBrowser::ClearCache() {
    browser->ClearCache();
}

void NorvaInAppBrowser::CloseBrowser() {
    browser->CloseBrowser();
}

void NorvaInAppBrowser::ExecuteJS(const std::string& js_command) {
    browser->ExecuteJS(js_command);
}

bool NorvaInAppBrowser::IsInAppBrowserOpened() {
    return browser->IsInAppBrowserOpened();
}

void NorvaInAppBrowser::OnBrowserJSCallback(const std::string& callback) {
    BrowserJSCallbackEvent.Raise(callback);
}

// Runs on the thread that called the proxy; Raise returns only after the subscribers have run, so
// a slow one holds up the library's callback.
void NorvaInAppBrowser::OnBrowserFinishedLoading(const std::string& url) {
    BrowserFinishedLoadingEvent.Raise(url);
}

void NorvaInAppBrowser::OnBrowserStartedLoading(const std::string& url) {
    BrowserStartedLoadingEvent.Raise(url);
}

// The status code arrives as text and is passed on unparsed.
void NorvaInAppBrowser::OnBrowserHttpResponse(const std::string& url, const std::string& status_code) {
    BrowserHttpResponseEvent.Raise(url, status_code);
}

void NorvaInAppBrowser::OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) {
    BrowserFinishedLoadingWithErrorEvent.Raise(url, error);
}

void NorvaInAppBrowser::OnBrowserClosed() {
    BrowserClosedEvent.Raise();
}

}  // namespace Norvale::IABrowser
