/*
 * Answers the browser bridge's Java calls with a text panel on the desktop. Opening a page marks
 * the browser open, reports the start and posts the work to the main thread, where the page is
 * read from the assets, fetched over HTTP or taken from the given HTML. Each of these ends in
 * Loaded or Failed, which show the panel and report the result. Reports reach the delegate through
 * Notify on a serial queue, so they keep their order and stay off the caller's thread. The state
 * shared between threads sits in one Library object.
 */
#include "platform/browser/browser_library.hpp"

#include "platform/browser/browser_panel.hpp"
#include "platform/browser/page_text.hpp"
#include "platform/java/java_bridge.hpp"
#include "platform/java/package.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/http.hpp"
#include "engine/io/network.hpp"
#include "engine/io/tasks.hpp"

#include <atomic>
#include <mutex>

namespace platform::browser {
namespace {
using namespace platform::java;

constexpr double kPageTimeoutSeconds = 20;
// A policy or help page is a few kilobytes of text; a longer answer is refused.
constexpr std::size_t kPageMaxBytes = 1024 * 1024;
constexpr std::string_view kBlankUrl = "about:blank";
constexpr std::string_view kFailedPage = "This page could not be opened.";
// Packaged pages are baked with the game's data files.
constexpr std::string_view kPackagedFolder = "data";

// The mutex guards the delegate, the shown text and the two option flags. The opened flag is
// atomic because it is read and switched without the mutex.
struct Library {
    std::mutex mutex;
    ObjectRef delegate;
    std::atomic<bool> opened = false;
    std::string shown_text;
    bool navigation_enabled = false;
    bool input_html_tags_enabled = false;
    // The library's own thread for its listener's calls.
    engine::io::SerialQueue callbacks;
};

Library& State() {
    static Library library;
    return library;
}

void Notify(std::string method, Args args) {
    Library& library = State();
    ObjectRef delegate;
    {
        std::lock_guard lock(library.mutex);
        // Copied under the lock, which is released before the call is queued. A call already
        // queued keeps its delegate alive and still goes to it after setDelegate names another.
        delegate = library.delegate;
    }
    if (!delegate) return;
    library.callbacks.Enqueue([delegate, method = std::move(method), args = std::move(args)] {
        // A listener that throws is logged here, so its exception doesn't escape into the queue's
        // thread and later calls still get their turn.
        try {
            delegate->Call(method, args);
        } catch (const std::exception& error) {
            engine::log::Error("BrowserNativeBridge: the listener failed in {}: {}", method, error.what());
        }
    });
}

void Closed() {
    Library& library = State();
    {
        std::lock_guard lock(library.mutex);
        library.shown_text.clear();
    }
    // Both Close and the panel's own close callback come through here. The exchange lets only the
    // first of them see true, so one opening reports one onBrowserClosed.
    if (library.opened.exchange(false)) Notify("onBrowserClosed", {});
}

// Main thread: shows the page while the browser is still open.
void Show(const std::string& url, const std::string& title, const std::string& text) {
    Library& library = State();
    // The browser may have been closed while the page was still loading; the late page is then not
    // put up.
    if (!library.opened) return;
    {
        std::lock_guard lock(library.mutex);
        library.shown_text = text;
    }
    ShowPanel(title.empty() ? url : title, text, [] { Closed(); });
}

void ReadOptions(const Args& args, std::size_t index) {
    ObjectRef options = Arg<ObjectRef>(args, index);
    if (!options) throw JavaException("java.lang.NullPointerException: display options");
    // Both values are read before either flag is stored, so options with a bad field leave the old
    // pair whole. The fields go into an Args list so that Arg can convert them like call
    // arguments.
    Args fields = {options->GetField("navigation_enabled"), options->GetField("input_html_tags_enabled")};
    bool navigation = Arg<bool>(fields, 0);
    bool input_tags = Arg<bool>(fields, 1);
    std::lock_guard lock(State().mutex);
    State().navigation_enabled = navigation;
    State().input_html_tags_enabled = input_tags;
}

// A packaged page, by its path inside the assets folder; nothing for a path that leaves the folder.
std::optional<std::string> ReadPackaged(std::string_view relative) {
    std::filesystem::path path(relative);
    // Joining an absolute path to a folder with the / operator would drop the folder, so such a
    // path is refused before the join.
    if (path.empty() || path.is_absolute()) return std::nullopt;
    // Any ".." piece is refused, even in a path such as a/../b that would end up inside the folder
    // again.
    for (const auto& piece : path)
        if (piece == "..") return std::nullopt;
    return engine::io::TryReadFile(engine::io::AssetsFolder() / kPackagedFolder / path);
}

void Failed(const std::string& url, const std::string& error) {
    // The reader sees the same fixed sentence whatever went wrong, under the address as title; the
    // error itself goes to the listener.
    Show(url, url, std::string(kFailedPage));
    Notify("onBrowserFinishedLoadingWithError", {url, error});
}

void Loaded(const std::string& url, const std::string& html) {
    Show(url, PageTitle(html), PageText(html));
    Notify("onBrowserFinishedLoading", {url});
}

// The load error a phone's browser reports for a transfer that brought no answer.
std::string LoadError(engine::io::HttpFailure failure) {
    using engine::io::HttpFailure;
    switch (failure) {
        case HttpFailure::NameNotResolved:
            return "net::ERR_NAME_NOT_RESOLVED";
        case HttpFailure::ConnectionRefused:
            return "net::ERR_CONNECTION_REFUSED";
        case HttpFailure::ConnectionReset:
            return "net::ERR_CONNECTION_RESET";
        case HttpFailure::TimedOut:
            return "net::ERR_CONNECTION_TIMED_OUT";
        case HttpFailure::TooLarge:
            return "net::ERR_FILE_TOO_BIG";
        case HttpFailure::TooManyRedirects:
            return "net::ERR_TOO_MANY_REDIRECTS";
        case HttpFailure::Cancelled:
            return "net::ERR_ABORTED";
        // Remaining failures share the general code. HTTP error statuses don't come through here:
        // Fetch reports those by number.
        default:
            return "net::ERR_FAILED";
    }
}

void Fetch(const std::string& url) {
    // Asked before the request so that being offline gets its own error instead of whatever the
    // transfer would fail with.
    if (!engine::io::NetworkReachable()) {
        Failed(url, "net::ERR_INTERNET_DISCONNECTED");
        return;
    }
    engine::io::HttpOptions options;
    options.timeout_seconds = kPageTimeoutSeconds;
    options.max_body_bytes = kPageMaxBytes;
    engine::io::HttpGet(
        url, {},
        [url](const engine::io::HttpResponse& response) {
            // A transfer error means there is no status to report, so the listener gets the load
            // error without an onBrowserHttpResponse before it.
            if (!response.error.empty()) {
                engine::log::Info("Browser: {} could not be loaded: {}", url, response.error);
                Failed(url, LoadError(response.failure));
                return;
            }
            // Sent for good and bad statuses alike, ahead of the result: a 404 gives
            // onBrowserHttpResponse with "404", then onBrowserFinishedLoadingWithError with "HTTP
            // 404".
            Notify("onBrowserHttpResponse", {url, std::to_string(response.status)});
            if (response.ok())
                Loaded(url, response.body);
            else
                Failed(url, "HTTP " + std::to_string(response.status));
        },
        options);
}

void Open(std::string url) {
    // Set before the work is posted, because Show drops a page while this is false. It also makes
    // isInAppBrowserOpened true as soon as the call returns.
    State().opened = true;
    // Queued before the page work is posted, so the listener hears of the start before any result.
    Notify("onBrowserStartedLoading", {url});
    engine::io::MainThread::Here().Post([url = std::move(url)] {
        // The prefix is cut off and the rest is taken as a path in the packaged folder. Addresses
        // that are neither packaged nor http or https end as an unknown scheme, without a request.
        if (url.starts_with(kAssetPrefix)) {
            auto page = ReadPackaged(std::string_view(url).substr(kAssetPrefix.size()));
            if (page)
                Loaded(url, *page);
            else
                Failed(url, "net::ERR_FILE_NOT_FOUND");
        } else if (url.starts_with("http://") || url.starts_with("https://")) {
            Fetch(url);
        } else {
            Failed(url, "net::ERR_UNKNOWN_URL_SCHEME");
        }
    });
}

void LoadHtml(std::string html) {
    State().opened = true;
    // Given HTML has no address of its own, so the listener gets about:blank in both the start and
    // the finish report.
    std::string url(kBlankUrl);
    Notify("onBrowserStartedLoading", {url});
    engine::io::MainThread::Here().Post([url, html = std::move(html)] { Loaded(url, html); });
}

void Close() {
    // Hiding the panel waits for the main thread, but Closed runs at once on the caller's. The
    // browser therefore counts as closed on return, and a page still waiting to be shown is
    // dropped by Show.
    engine::io::MainThread::Here().Post([] { HidePanel(); });
    Closed();
}

class DisplayOptionsClass : public JavaClass {
public:
    ObjectRef New(const Args&) override {
        // Both fields get a value here, so ReadOptions finds them even when the caller sets
        // neither.
        auto options = std::make_shared<JavaObject>(std::string(kDisplayOptionsClass));
        options->SetField("navigation_enabled", false);
        options->SetField("input_html_tags_enabled", false);
        return options;
    }
};

class BrowserBridgeClass : public JavaClass {
public:
    Value CallStatic(std::string_view method, const Args& args) override {
        if (method == "setDelegate") {
            ObjectRef delegate = Arg<ObjectRef>(args, 0);
            std::lock_guard lock(State().mutex);
            State().delegate = delegate;
            return {};
        }
        if (method == "openURL") {
            std::string url = Arg<std::string>(args, 0);
            // Read before Open, so null or bad options throw with nothing opened and nothing
            // reported. loadHTML keeps the same order.
            ReadOptions(args, 1);
            Open(std::move(url));
            return {};
        }
        if (method == "loadHTML") {
            std::string html = Arg<std::string>(args, 0);
            ReadOptions(args, 1);
            LoadHtml(std::move(html));
            return {};
        }
        if (method == "closeBrowser") {
            Close();
            return {};
        }
        if (method == "executeJS") {
            // The desktop's panel shows text only: there is no page script to run the command in.
            engine::log::Info("BrowserNativeBridge: no script runs in the desktop browser");
            // The command is not used; reading it still puts the argument through the same
            // conversion as in the other calls.
            Arg<std::string>(args, 0);
            return {};
        }
        if (method == "clearCache") return {};
        if (method == "setDisplayOptions") {
            ReadOptions(args, 0);
            return {};
        }
        if (method == "isInAppBrowserOpened") return State().opened.load();
        // Names not handled above are left to the base class.
        return JavaClass::CallStatic(method, args);
    }
};
}  // namespace

// The two class objects hold no data of their own; what they change lives in State(), which the
// getters below read as well.
std::vector<PackageEntry> BrowserClasses() {
    return {{std::string(kBrowserBridgeClass), std::make_shared<BrowserBridgeClass>()},
            {std::string(kDisplayOptionsClass), std::make_shared<DisplayOptionsClass>()}};
}

std::string ShownText() {
    // The lock is held while the text is copied, so the caller gets a string that a later page
    // can't change.
    std::lock_guard lock(State().mutex);
    return State().shown_text;
}

bool NavigationEnabled() {
    std::lock_guard lock(State().mutex);
    return State().navigation_enabled;
}

bool InputHtmlTagsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().input_html_tags_enabled;
}

void Settle() {
    engine::io::Tasks::WaitIdle();
}

}  // namespace platform::browser
