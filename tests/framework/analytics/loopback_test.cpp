// Web-analytics hits, the in-house event log and tracker calls against a server on the loopback address.
#include "framework/analytics/google_analytics.hpp"
#include "framework/analytics/stats_tracker.hpp"
#include "framework/analytics/verbena_wrapper.hpp"
#include "framework/config/app_config.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/settings.hpp"

#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/render/camera.hpp"
#include "support/engine_test.hpp"

#include <httplib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

using Norvale::AppConfig;
using Norvale::GoogleAnalytics;
using Norvale::SavedData;
using Norvale::VerbenaWrapper;

namespace {
// One request as the server saw it. The parameters are decoded, and a multimap keeps repeated
// names countable; the target is the raw text, the one place where the order of the names can
// still be seen.
struct Hit {
    std::string path;
    std::multimap<std::string, std::string> params;
    std::string target;
};

// Runs a real HTTP server on its own thread and records each GET it receives. The list of hits is
// shared between the server's threads and the test, so it is touched only under the mutex; tests
// read it through Hits, which returns a copy.
class Loopback : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("norvale_loopback_" + std::to_string(::getpid()));
        // The folder is set before the preferences are reloaded, so that they are read from there,
        // and what they hold is then deleted.
        engine::io::SetDataFolder(folder_);
        engine::io::Preferences::Reload();
        engine::io::Preferences::DeleteAll();
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's worker threads, possibly several at once.
            std::lock_guard lock(mutex_);
            Hit hit{request.path, {}, request.target};
            for (auto& [name, value] : request.params)
                hit.params.emplace(name, value);
            hits_.push_back(hit);
            response.set_content("", "image/gif");
        });
        // Binding apart from listening makes the port known early, so that the settings below can
        // name it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // One request per connection: no idle connection stays open to hold a worker when the
        // server is stopped.
        server_.set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waiting here means that no test sends before the server answers, and that the stop in
        // TearDown meets a running server.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Doubled braces are literal ones for fmt. The device model holds an ampersand and a hash,
        // and the player id below a space, so that values which need escaping travel in the hits.
        Norvale::Settings::LoadText(fmt::format(
            R"({{"analytics": {{"collect_host": "127.0.0.1:{}", "collect_scheme": "http"}},
                "app": {{"version": "2.5.1", "bundle_id": "com.norvale.pets", "device_model": "Tab & Co #1"}}}})",
            port_));
        SavedData::Init();
        SavedData::player_id = "player 7";
        SavedData::first_run = false;
        AppConfig::Init();
        // The clients keep their state in static members, which outlive a test; they are reset
        // both here and in TearDown.
        GoogleAnalytics::ResetForTests();
        VerbenaWrapper::ResetForTests();
    }
    void TearDown() override {
        // Stopping makes the listening call return, and only then can the thread be joined. This
        // has to happen before the members go: the thread uses them, and destroying a joinable
        // thread ends the program.
        server_.stop();
        thread_.join();
        // Saves still under way would write into the folder removed below.
        SavedData::WaitForPendingSaves();
        GoogleAnalytics::ResetForTests();
        VerbenaWrapper::ResetForTests();
        engine::io::Preferences::DeleteAll();
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }
    // Frames until `count` hits have arrived, then a little longer to catch any extra one.
    std::vector<Hit> Hits(std::size_t count) {
        // There is no time limit: the loop ends once enough hits are in, so the count must be one
        // the test is sure to reach. With 0 it ends on the first pass, and the wait after it is
        // what gives unwanted hits their chance to arrive.
        for (;;) {
            {
                // The lock is released before the sleep and the frame, so that the server can add
                // hits meanwhile.
                std::lock_guard lock(mutex_);
                if (hits_.size() >= count) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Frames(1);
        std::lock_guard lock(mutex_);
        return hits_;
    }
    static std::string One(const Hit& hit, const std::string& name) {
        auto found = hit.params.find(name);
        return found == hit.params.end() ? "<none>" : found->second;
    }
    // The analytics client through to the first frame with a loaded configuration.
    void Enable(double track_amount) {
        // The share and the flag are stored before Init, so that it finds them as on a later run
        // and draws no random share. That makes the sampling predictable.
        SavedData::SetDouble(GoogleAnalytics::GA_TRACK_AMOUNT, track_amount);
        SavedData::SetInt(GoogleAnalytics::GA_TRACK_ENABLED, 1);
        GoogleAnalytics::Init();
    }
    // Applies a configuration made of `config_`: "country" goes to its info, everything else to its settings.
    void Load() {
        std::string settings;
        std::string country;
        for (const auto& [name, value] : config_) {
            if (name == "country") {
                country = value;
                continue;
            }
            // True, false and values that begin with a digit go into the JSON bare, others in
            // quotes: 0.3 stays a number, UA-1 becomes a string. A value beginning with a digit
            // must therefore be a complete JSON number.
            bool plain = value == "true" || value == "false" || (!value.empty() && std::isdigit(value[0]));
            settings +=
                fmt::format("{}\"{}\": {}", settings.empty() ? "" : ", ", name, plain ? value : "\"" + value + "\"");
        }
        // Tests load more than once, so the state is put back to loading each time.
        AppConfig::state = AppConfig::STATE_LOADING;
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(AppConfig::InitData(fmt::format(
            R"({{"info": {{"production_app_id": "99", "country": "{}"}}, "settings": {{{}}}}})", country, settings)));
        ASSERT_EQ(AppConfig::state, AppConfig::STATE_LOADED);
    }

    std::filesystem::path folder_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Hit> hits_;
    std::map<std::string, std::string> config_ = {{"ga_id", "UA-1"}, {"country", "DE"}};
};
}  // namespace

TEST_F(Loopback, QueuedHitsGoOutWithTheirWaitAndValuesStayInTheirParameters) {
    Enable(0.2);
    GoogleAnalytics::TrackPageview("Shop & Rooms #2");
    GoogleAnalytics::TrackEvent("Mini Games", "Match2", std::nullopt);
    // The frames advance the time, and Update is called by hand after each. With no configuration
    // loaded the two calls above must be held back, which the empty list after the loop shows.
    for (int i = 0; i < 30; ++i) {
        engine().Frame(0.01);
        GoogleAnalytics::Update();
    }
    EXPECT_TRUE(Hits(0).empty());
    Load();
    GoogleAnalytics::Update();
    EXPECT_EQ(GoogleAnalytics::state, GoogleAnalytics::STATE_ENABLED);
    // The client is enabled by now, so this event goes out at once and carries no waiting time.
    GoogleAnalytics::TrackEvent("Ads", std::nullopt, "a=b", 5);
    auto hits = Hits(3);
    ASSERT_EQ(hits.size(), 3u);
    // Requests may arrive in any order; each is told by its parts.
    auto find = [&](auto&& is) { return *std::find_if(hits.begin(), hits.end(), is); };
    // The three hits differ in their parts: the page has "cd", the queued event "ec" with "qt",
    // the live event "ec" without it.
    const Hit page = find([](const Hit& h) { return h.params.count("cd") == 1; });
    EXPECT_EQ(page.path, "/collect");
    EXPECT_EQ(One(page, "tid"), "UA-1");
    EXPECT_EQ(One(page, "t"), "screenview");
    // An unescaped ampersand would have ended the value after "Shop " and a hash would have cut
    // off the rest of the address.
    EXPECT_EQ(One(page, "cd"), "Shop & Rooms #2");
    EXPECT_EQ(One(page, "av"), "2.5.1");
    EXPECT_EQ(One(page, "cid"), "player 7");
    EXPECT_EQ(One(page, "ua"), "Norvale/1 (Android; Tab & Co #1)");
    EXPECT_EQ(One(page, "sr"), "1280x720");
    // Thirty frames of 10 ms waited, and the frame that let them go.
    EXPECT_NEAR(std::stoi(One(page, "qt")), 310, 10);
    // Names and their order stay as the protocol has them.
    EXPECT_EQ(page.target.find("/collect?v=1&ds=app&tid=UA-1&t=screenview&cid="), 0u) << page.target;
    const Hit queued = find([](const Hit& h) { return h.params.count("ec") && h.params.count("qt"); });
    EXPECT_EQ(One(queued, "ea"), "Match2");
    // Values not given are left out altogether, not sent empty.
    EXPECT_EQ(queued.params.count("el"), 0u);
    EXPECT_EQ(queued.params.count("ev"), 0u);
    const Hit live = find([](const Hit& h) { return h.params.count("ec") && !h.params.count("qt"); });
    EXPECT_EQ(live.params.count("ea"), 0u);
    EXPECT_EQ(One(live, "el"), "a=b");
    EXPECT_EQ(One(live, "ev"), "5");
    EXPECT_EQ(live.params.count("qt"), 0u);
}

TEST_F(Loopback, SampledOutDevicesAndExcludedCountriesSendNothing) {
    struct Case {
        double draw;
        std::string amount;
        std::string country;
        int flag_after;
    };
    // In the first case a draw of 0.5 exceeds the share of 0.3, so the device is out and its
    // stored flag falls to 0. In the second 0.1 lies within 1, but the country is excluded:
    // nothing is sent either, yet the flag stays 1.
    for (const Case& c : {Case{0.5, "0.3", "DE", 0}, Case{0.1, "1", "FR", 1}}) {
        GoogleAnalytics::ResetForTests();
        config_["ga_track_amount"] = c.amount;
        config_["country"] = c.country;
        Enable(c.draw);
        // One page is tracked before the configuration and one after it, so both the waiting hits
        // and the direct ones are covered.
        GoogleAnalytics::TrackPageview("Loader");
        Load();
        GoogleAnalytics::Update();
        GoogleAnalytics::TrackPageview("MainMap");
        EXPECT_EQ(GoogleAnalytics::state, GoogleAnalytics::STATE_SKIPPED) << c.country;
        EXPECT_EQ(SavedData::GetInt(GoogleAnalytics::GA_TRACK_ENABLED), c.flag_after) << c.country;
    }
    // Once sampled out, a later run stays out even with every device wanted.
    GoogleAnalytics::ResetForTests();
    config_ = {{"ga_id", "UA-1"}, {"ga_track_amount", "1"}};
    // The stored 0 stands for an earlier run that was sampled out; it has to win over the share of
    // 1.
    SavedData::SetInt(GoogleAnalytics::GA_TRACK_ENABLED, 0);
    GoogleAnalytics::Init();
    Load();
    GoogleAnalytics::Update();
    EXPECT_EQ(GoogleAnalytics::state, GoogleAnalytics::STATE_SKIPPED);
    // The recorded hits are not cleared between the cases, so this one check covers the whole
    // test.
    EXPECT_TRUE(Hits(0).empty());
}

TEST_F(Loopback, AFreshInstallDrawsItsShareOnceAndSendsTheInstallHit) {
    config_["global_ga_id"] = "UA-GLOBAL";
    SavedData::first_run = true;
    // Nothing has been stored yet, so this Init draws the share itself and stores the enabled
    // flag.
    GoogleAnalytics::Init();
    double draw = GoogleAnalytics::device_track_amount;
    EXPECT_EQ(SavedData::GetInt(GoogleAnalytics::GA_TRACK_ENABLED), 1);
    // A second Init must find the same share again. It is compared as a float, so digits lost in
    // storing do not count.
    GoogleAnalytics::Init();
    EXPECT_FLOAT_EQ(float(GoogleAnalytics::device_track_amount), float(draw));
    Load();
    GoogleAnalytics::Update();
    auto hits = Hits(1);
    ASSERT_EQ(hits.size(), 1u);
    // The install hit goes to the global id, not to the "ga_id" that is configured as well.
    EXPECT_EQ(One(hits[0], "tid"), "UA-GLOBAL");
    EXPECT_EQ(One(hits[0], "el"), "android_2021-02-25");
    EXPECT_EQ(One(hits[0], "an"), "com.norvale.pets");
}

TEST_F(Loopback, EventLogIsCappedPerRunAndWritesItsValueWithTwoDecimals) {
    // These settings replace the default ones entirely. The cap of 3 is what the five calls below
    // run into.
    config_ = {{"verbena_url", Url() + "/log"},
               {"verbena_max_events", "3"},
               {"verbena_init_amount", "1"},
               {"verbena_enabled", "true"}};
    Load();
    ASSERT_TRUE(VerbenaWrapper::enabled);
    VerbenaWrapper::Log("ads", "ads_admob", VerbenaWrapper::LOG_TYPE_AD_LOADED, "loaded", 1);
    VerbenaWrapper::Log("ads", "ads_admob", VerbenaWrapper::LOG_TYPE_AD_SHOWN, "shown & done", 1.5);
    // Errors count towards the cap like other events: loaded, shown and this one fill it, and both
    // quit events are dropped. No value is passed here, so none may be sent.
    VerbenaWrapper::LogError("app_config", "app_config", VerbenaWrapper::LOG_TYPE_CONFIG_LOADED, "cached");
    VerbenaWrapper::Log("ads", "ads_kidoz", VerbenaWrapper::LOG_TYPE_AD_QUIT, "quit", 2);
    VerbenaWrapper::Log("ads", "ads_kidoz", VerbenaWrapper::LOG_TYPE_AD_QUIT, "dropped", 2);
    auto hits = Hits(3);
    ASSERT_EQ(hits.size(), 3u);
    // The hits may arrive in any order; their three types differ, so none overwrites another in
    // the map.
    std::map<std::string, Hit> by_type;
    for (auto& hit : hits)
        by_type[One(hit, "type")] = hit;
    EXPECT_EQ(One(by_type["ads_shown"], "value"), "1.50");
    EXPECT_EQ(One(by_type["ads_shown"], "msg"), "shown & done");
    EXPECT_EQ(One(by_type["ads_shown"], "plaform"), "android");
    EXPECT_EQ(One(by_type["ads_shown"], "production_app_id"), "99");
    EXPECT_EQ(by_type["config_loaded"].params.count("value"), 0u);
    EXPECT_EQ(VerbenaWrapper::events_logged, 3);
    EXPECT_EQ(VerbenaWrapper::GetAdNetworkObjectByServiceID(0), "none");
    EXPECT_EQ(VerbenaWrapper::GetAdNetworkObjectByServiceID(17), "ads_norvale");
    EXPECT_EQ(VerbenaWrapper::GetAdNetworkObjectByServiceID(21), "none");
}

TEST_F(Loopback, TrackerUrlsAreCompletedOnlyWhereTheyLackAPart) {
    config_["ad_tracker_enabled"] = "false";
    Load();
    // Sent while the tracker is switched off, so it must not arrive. The single hit expected below
    // belongs to the second call.
    Norvale::StatsTracker::CallUrl(Url() + "/track?event=show");
    config_["ad_tracker_enabled"] = "true";
    Load();
    Norvale::StatsTracker::CallUrl(Url() + "/track?event=show&bundle_id=given");
    auto hits = Hits(1);
    ASSERT_EQ(hits.size(), 1u);
    // A part already in the address is neither repeated nor replaced, while the platform and
    // version it lacked are added.
    EXPECT_EQ(hits[0].params.count("bundle_id"), 1u);
    EXPECT_EQ(One(hits[0], "bundle_id"), "given");
    EXPECT_EQ(One(hits[0], "platform"), "android");
    EXPECT_EQ(One(hits[0], "app_version"), "2.5.1");
}

TEST_F(Loopback, NoHostMeansNoConnection) {
    // This replaces the settings from SetUp and so takes the collecting host away again.
    Norvale::Settings::LoadText("{}");
    Enable(0.1);
    Load();
    GoogleAnalytics::Update();
    GoogleAnalytics::TrackPageview("MainMap");
    // The client must be enabled here: that shows the silence comes from the missing host and not
    // from sampling or the country.
    EXPECT_EQ(GoogleAnalytics::state, GoogleAnalytics::STATE_ENABLED);
    VerbenaWrapper::Init();
    VerbenaWrapper::Log("ads", "none", "ads_shown", "x", 1);
    EXPECT_TRUE(Hits(0).empty());
}
