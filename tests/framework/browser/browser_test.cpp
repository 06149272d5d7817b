// The in-app browser facade over the desktop's browser library: pages in the panel, options, and callbacks raised
// off the main thread.
#include "framework/browser/norva_in_app_browser.hpp"

#include "platform/browser/browser_library.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/files.hpp"
#include "engine/io/network.hpp"
#include "support/engine_test.hpp"

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

using Norvale::IABrowser::DisplayOptions;
using Norvale::IABrowser::NorvaInAppBrowser;

namespace {
// Drives the browser facade through the platform's browser library and checks the panel's content
// together with the exact order of callbacks. SetUp writes a small page into a temporary assets
// folder and subscribes to five events. The handlers turn their events into lines of text through
// Note, and tests take those lines with Events. Callbacks come from other threads, so the list is
// guarded by a mutex. A test opens a page, calls Settle to let the work finish, and then compares.
class Browser : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps apart the folders of test processes that run at the same time.
        folder_ = std::filesystem::temp_directory_path() / ("norvale_browser_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "data/PrivacyPolicy");
        std::ofstream(folder_ / "data/PrivacyPolicy/Page.html")
            << "<html><head><title>Policy</title></head><body><p>We keep &amp; share nothing.</p></body></html>";
        engine::io::SetAssetsFolder(folder_);
        auto& browser = NorvaInAppBrowser::instance();
        // Taken before the subscriptions exist, because Note compares the calling thread with it.
        main_ = std::this_thread::get_id();
        // The order matters: TearDown unsubscribes by index, so a subscription added in the middle
        // shifts the ones after it.
        subscriptions_ = {
            browser.BrowserStartedLoadingEvent.Subscribe([this](const std::string& url) { Note("started " + url); }),
            browser.BrowserFinishedLoadingEvent.Subscribe([this](const std::string& url) { Note("finished " + url); }),
            browser.BrowserFinishedLoadingWithErrorEvent.Subscribe(
                [this](const std::string& url, const std::string& error) { Note("failed " + url + " " + error); }),
            browser.BrowserHttpResponseEvent.Subscribe(
                [this](const std::string& url, const std::string& status) { Note("status " + url + " " + status); }),
            browser.BrowserClosedEvent.Subscribe([this] { Note("closed"); })};
    }
    void TearDown() override {
        auto& browser = NorvaInAppBrowser::instance();
        // The facade is shared by all tests and the handlers capture this. Closing and settling
        // come first, so that late callbacks still find the fixture alive; the unsubscribing then
        // stops later tests from calling into a destroyed one.
        browser.CloseBrowser();
        Settle();
        browser.BrowserStartedLoadingEvent.Unsubscribe(subscriptions_[0]);
        browser.BrowserFinishedLoadingEvent.Unsubscribe(subscriptions_[1]);
        browser.BrowserFinishedLoadingWithErrorEvent.Unsubscribe(subscriptions_[2]);
        browser.BrowserHttpResponseEvent.Unsubscribe(subscriptions_[3]);
        browser.BrowserClosedEvent.Unsubscribe(subscriptions_[4]);
        EngineTest::TearDown();
        std::filesystem::remove_all(folder_);
    }
    // The suffix makes a callback on the wrong thread fail a test: "closed" would be recorded as
    // "closed (on the main thread)" and no longer equal the expected line.
    void Note(std::string what) {
        std::lock_guard lock(mutex_);
        if (std::this_thread::get_id() == main_) what += " (on the main thread)";
        events_.push_back(std::move(what));
    }
    // Alternates an engine frame with the library's own settling, three times, so that work one
    // side hands to the other gets a further turn.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            platform::browser::Settle();
        }
    }
    // Takes the lines and leaves the list empty under one lock, so a check sees just the events
    // since the previous call.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }

    std::filesystem::path folder_;
    std::thread::id main_;
    std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::uint64_t> subscriptions_;
};
}  // namespace

TEST_F(Browser, APackagedPageShowsItsTextInAPanelThatCloses) {
    auto& browser = NorvaInAppBrowser::instance();
    browser.OpenLocalFile("PrivacyPolicy/Page.html");
    Settle();
    const std::string url = "file:///android_asset/PrivacyPolicy/Page.html";
    // The whole list is compared, which also shows that a packaged page raises no status event.
    EXPECT_EQ(Events(), (std::vector<std::string>{"started " + url, "finished " + url}));
    EXPECT_TRUE(browser.IsInAppBrowserOpened());
    // The entity &amp; is decoded and the title "Policy" is not part of the shown text.
    EXPECT_EQ(platform::browser::ShownText(), "We keep & share nothing.");
    // The page was opened without options, so both switches have to be off by default.
    EXPECT_FALSE(platform::browser::NavigationEnabled());
    EXPECT_FALSE(platform::browser::InputHtmlTagsEnabled());
    ASSERT_NE(engine().Find(std::string(platform::browser::kPanelName)), nullptr);
    browser.CloseBrowser();
    Settle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(browser.IsInAppBrowserOpened());
    EXPECT_EQ(engine().Find(std::string(platform::browser::kPanelName)), nullptr);
}

TEST_F(Browser, MissingPagesAndForeignSchemesFailAndOptionsPassThrough) {
    auto& browser = NorvaInAppBrowser::instance();
    browser.OpenLocalFile("../outside.html", DisplayOptions{true, true});
    Settle();
    EXPECT_TRUE(platform::browser::NavigationEnabled());
    EXPECT_TRUE(platform::browser::InputHtmlTagsEnabled());
    browser.OpenURL("ftp://example/policy");
    Settle();
    // Options belong to one opening: this page was opened without them, so navigation is off again
    // and not carried over from the page before.
    EXPECT_FALSE(platform::browser::NavigationEnabled());
    auto events = Events();
    // Two openings give two events each, which puts the failures at 1 and 3. The size is asserted
    // first because the indexing below relies on it.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1], "failed file:///android_asset/../outside.html net::ERR_FILE_NOT_FOUND");
    EXPECT_EQ(events[3], "failed ftp://example/policy net::ERR_UNKNOWN_URL_SCHEME");
}

TEST_F(Browser, AWebPageReportsItsStatus) {
    httplib::Server server;
    server.Get("/policy", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<p>Online policy</p>", "text/html");
    });
    // One request per connection, so no idle connection holds up the stop and join below.
    server.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so the address is known here and cannot clash
    // with a port in use.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto& browser = NorvaInAppBrowser::instance();
    std::string url = "http://127.0.0.1:" + std::to_string(port) + "/policy";
    browser.OpenURL(url);
    // Ends as soon as text appears, or after 400 rounds, which is at least 2 seconds of sleeping.
    for (int i = 0; i < 400 && platform::browser::ShownText().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Settle();
    }
    // The text can be visible before the finished event has been delivered, so one more settling
    // follows.
    Settle();
    server.stop();
    // The thread uses the local server by reference and has to end before the server is destroyed.
    // The checks come afterwards, so a failed one cannot skip the join.
    thread.join();
    EXPECT_EQ(platform::browser::ShownText(), "Online policy");
    EXPECT_EQ(Events(), (std::vector<std::string>{"started " + url, "status " + url + " 200", "finished " + url}));
}

// A page that brings no answer fails with the error code a phone's browser gives, which is what the callers read.
TEST_F(Browser, AFailedLoadReportsThePhoneBrowsersErrorCode) {
    auto& browser = NorvaInAppBrowser::instance();
    engine::io::SetNetworkReachable(false);
    browser.OpenURL("http://127.0.0.1:9/policy");
    Settle();
    // Lifted before the second half, which needs a real connection attempt to be refused.
    engine::io::SetNetworkReachable(std::nullopt);
    EXPECT_EQ(Events(), (std::vector<std::string>{"started http://127.0.0.1:9/policy",
                                                  "failed http://127.0.0.1:9/policy net::ERR_INTERNET_DISCONNECTED"}));

    // A loopback port that nothing listens on: bound for a moment and released.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one; getsockname reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    // The port is in network byte order. Without ntohs, port 8080 (0x1F90) would read as 36895
    // (0x901F) on a little-endian machine.
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/policy";
    browser.OpenURL(url);
    // Events empties the recorder on each call, so lines that arrive in different rounds are
    // gathered here.
    std::vector<std::string> events;
    for (int i = 0; i < 400 && events.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Settle();
        for (std::string& event : Events())
            events.push_back(std::move(event));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"started " + url, "failed " + url + " net::ERR_CONNECTION_REFUSED"}));
}

TEST_F(Browser, HtmlTextIsShownAndCallbacksWithoutSubscribersAreDropped) {
    auto& browser = NorvaInAppBrowser::instance();
    browser.LoadHTML("<h1>Hello</h1><p>pets</p>");
    Settle();
    // The heading and the paragraph are separate blocks, which become separate lines.
    EXPECT_EQ(platform::browser::ShownText(), "Hello\npets");
    // Text loaded directly has no address of its own and is reported as about:blank.
    EXPECT_EQ(Events(), (std::vector<std::string>{"started about:blank", "finished about:blank"}));
    EXPECT_TRUE(browser.BrowserJSCallbackEvent.empty());
    // Nothing is compared after this call: the test passes if it returns normally with no
    // subscriber.
    browser.OnBrowserJSCallback("nobody listens");
}
