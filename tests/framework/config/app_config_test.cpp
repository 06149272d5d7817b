// The configuration against a loopback endpoint: downloaded and cached, then the cached and the packaged copies
// offline, bad answers that never reach the cache, time-outs and retries, and no connection without a host.
#include "framework/config/app_config.hpp"

#include "engine/io/files.hpp"
#include "engine/io/network.hpp"
#include "engine/io/tasks.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/settings.hpp"
#include "framework/support/config_server.hpp"
#include "framework/support/framework_fixture.hpp"

#include <gmock/gmock.h>

#include <thread>

using namespace framework_testing;
using Norvale::AppConfig;
using Mode = ConfigServer::Mode;

namespace {
// The root ticks the configuration each frame; here a small component does.
struct ConfigTicker : engine::Component {
    // Init just starts the work. Downloads, time-outs and retries move on here, so without this
    // component running frames would change nothing.
    void Update() override { AppConfig::Update(); }
};

// A test picks the endpoints with UseServer, sets the answer with Serve, calls Init and runs
// frames until Loaded. The settings have to be in place before Init. Both hosts lead to the same
// server, so its hit count covers both endpoints: an attempt that fails on the first and then on
// the second counts 2.
class AppConfigTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene().Create("ticker").AddComponent<ConfigTicker>();
    }
    // Both endpoints on the loopback server, the first under its address and the second under "localhost".
    void UseServer(const std::string& production_app_id = "0") {
        // The default id "0" stands for none, and the request then leaves the parameter out.
        UseSettings(R"({"app": {"identifier": "com.norvale.app.pets.free", "production_app_id": ")" +
                    production_app_id + R"("}, "config": {"scheme": "http", "primary_host": ")" + server.host() +
                    R"(", "secondary_host": ")" + server.localhost() + R"("}})");
    }
    bool Loaded() { return AppConfig::state == AppConfig::STATE_LOADED; }
    // Tells where the applied configuration came from, read from the first "Config Loaded" event
    // sent. A test that loads more than once has to call ClearHits in between, or it would read
    // the earlier report. An event without an action and no event at all give different markers.
    std::string Source() const {
        for (const SentEvent& event : Events())
            if (event.category == "Config Loaded") return event.action.value_or("<none>");
        return "<not reported>";
    }

    ConfigServer server;
};

TEST_F(AppConfigTest, DownloadIsAppliedAndCachedWithItsXml) {
    // 4242 is the id sent in the request and 777 the one in the answer, so the checks below can
    // tell the two apart.
    UseServer("4242");
    std::string document = ConfigDocument("777", R"("ga_id": "G-1", "unscaled_delta_time_cap": 0.25)");
    server.Serve(Mode::Document, document);
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    // The cache files are written by pool tasks that may still run when the state is already
    // loaded, so they are awaited before the files are read.
    engine::io::Tasks::WaitIdle();

    EXPECT_EQ(server.lastPath(), "/com.norvale.app.pets.free.android.json");
    EXPECT_EQ(server.lastParam("production_app_id"), "4242");
    EXPECT_EQ(server.lastParam("lang").size(), 2u);
    EXPECT_EQ(Source(), "127");
    EXPECT_EQ(AppConfig::production_app_id, "777");
    EXPECT_EQ(AppConfig::settings->ga_id, "G-1");
    // A single frame of 2 seconds lies far above the cap of 0.25 from the document, so the delta
    // has to be cut.
    Frames(1, 2.0);
    EXPECT_DOUBLE_EQ(Norvale::Utils::TimeUtils::unscaled_delta_time(), 0.25) << "the applied cap holds";
    EXPECT_EQ(AppConfig::account, AppConfig::ACCOUNT_NORVALE);
    // The last part of the identifier com.norvale.app.pets.free, with its dot.
    EXPECT_EQ(AppConfig::bundle_id_postfix, ".free");
    EXPECT_EQ(ReadData("app_config.json"), document);
    // The XML copy carries the production id alone; ga_id, which the document also sets, does not
    // appear in it.
    EXPECT_EQ(ReadData("app_config.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><settings><production_app_id>777</production_app_id>"
              "</settings></data>");
}

TEST_F(AppConfigTest, TheProductionAppIdIsOneEscapedQueryValue) {
    // Unescaped, the & would start a second lang parameter and the # would cut the query short.
    // The server has to receive the whole string as one value.
    UseServer("7&lang=xx#frag ment");
    server.Serve(Mode::Document, ConfigDocument("1"));
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(server.lastParam("production_app_id"), "7&lang=xx#frag ment");
    EXPECT_EQ(server.lastParam("lang").size(), 2u) << "the id adds no parameter of its own";
}

TEST_F(AppConfigTest, WithoutTheProductionAppIdTheUrlOmitsIt) {
    UseServer("0");
    server.Serve(Mode::Document, ConfigDocument("1"));
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(server.lastParam("production_app_id"), "<absent>");
}

// Whatever the endpoints send that is no configuration, the good cache is used and keeps its bytes.
TEST_F(AppConfigTest, BadAnswersFallBackToTheCacheAndNeverTouchIt) {
    struct Case {
        const char* what;
        Mode mode;
        std::string body;
    };
    // Bodies that carry an id use 13 while the cache uses 555, so an answer wrongly accepted shows
    // up as the wrong id. The first body is a good document that the status alone disqualifies. In
    // the last one the padding by itself already fills CONFIG_MAX_BYTES, so the text around it
    // takes the document over the limit.
    const std::vector<Case> cases = {
        {"an error status with a JSON body", Mode::HttpError, ConfigDocument("13")},
        {"an HTML error page", Mode::Document, "<html><body>502 Bad Gateway</body></html>"},
        {"broken JSON", Mode::Document, "{\"info\": {\"production_app_id\": "},
        {"an empty object", Mode::Document, "{}"},
        {"no settings", Mode::Document, R"({"info": {"production_app_id": "13"}})"},
        {"a member of the wrong kind", Mode::Document, ConfigDocument("13", R"("ga_track_amount": "lots")")},
        {"an empty body", Mode::Document, ""},
        {"a document over the size limit", Mode::Document,
         ConfigDocument("13", R"("padding": ")" + std::string(AppConfig::CONFIG_MAX_BYTES, ' ') + "\"")},
    };
    std::string cached = ConfigDocument("555");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the events of the case before, since Source returns the first report it finds. The
        // server's own count goes on, hence the difference taken below.
        ClearHits();
        WriteData("app_config.json", cached);
        // Not XML that a download would produce, so a rewrite of the file cannot go unnoticed.
        WriteData("app_config.xml", "kept");
        UseServer();
        server.Serve(c.mode, c.body);
        int hits_before = server.hits();
        AppConfig::Init();
        ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
        // A wrong write to the cache could come late from a pool thread. Waiting for the pool
        // makes sure the checks below would see it.
        engine::io::Tasks::WaitIdle();
        EXPECT_EQ(server.hits() - hits_before, 2) << "both endpoints are asked";
        EXPECT_EQ(Source(), "cached");
        EXPECT_EQ(AppConfig::production_app_id, "555");
        EXPECT_EQ(ReadData("app_config.json"), cached);
        EXPECT_EQ(ReadData("app_config.xml"), "kept");
    }
}

// Hosts that never let the transfer end well: the cache is used and kept, and the game plays on meanwhile.
TEST_F(AppConfigTest, HostileEndpointsFallBackToTheCacheAndNeverTouchIt) {
    std::string cached = ConfigDocument("555");
    for (Mode mode : {Mode::EndlessBody, Mode::Redirect}) {
        SCOPED_TRACE(int(mode));
        ClearHits();
        WriteData("app_config.json", cached);
        UseServer();
        server.Serve(mode, "");
        AppConfig::Init();
        ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
        // As above, pending pool work has to end before the cached bytes are compared.
        engine::io::Tasks::WaitIdle();
        EXPECT_EQ(Source(), "cached");
        EXPECT_EQ(AppConfig::production_app_id, "555");
        EXPECT_EQ(ReadData("app_config.json"), cached);
    }
}

// The frame that sees the download done only hands the document to a pool thread; a later frame applies it.
TEST_F(AppConfigTest, ADownloadedDocumentIsReadOffTheMainThread) {
    UseServer();
    server.Serve(Mode::Document, ConfigDocument("31"));
    AppConfig::Init();
    int framesReading = 0;
    ASSERT_TRUE(FramesUntil([&] {
        // The handle is set while a pool thread reads the document. This condition is evaluated
        // between frames, so it counts the frames in which the reading was pending.
        if (AppConfig::config_parse) {
            ++framesReading;
            EXPECT_FALSE(AppConfig::info) << "nothing is applied while the document is read";
        }
        return Loaded();
    }));
    // If the frame that saw the download done also parsed and applied it, this count would stay 0.
    EXPECT_GE(framesReading, 1);
    EXPECT_EQ(AppConfig::production_app_id, "31");
    EXPECT_FALSE(AppConfig::config_parse);
}

TEST_F(AppConfigTest, TheSecondEndpointServesWhenTheFirstFails) {
    // Port 1 on the loopback is expected to have no listener, so the first endpoint fails without
    // reaching the server.
    UseSettings(R"({"config": {"scheme": "http", "primary_host": "127.0.0.1:1", "secondary_host": ")" +
                server.localhost() + R"("}})");
    server.Serve(Mode::Document, ConfigDocument("2"));
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Source(), "undefined") << "a host with a port has no label by the endpoint's rule";
    // The index counts from 0, so 1 is the second endpoint.
    EXPECT_EQ(AppConfig::url_index, 1);
}

TEST_F(AppConfigTest, OfflineTheCachedThenThePackagedCopyIsUsed) {
    // The copies carry different ids (900 packaged, 800 cached, 700 in the oversized cache), so
    // the id tells which one was applied.
    UseOwnAssets(ConfigDocument("900"));
    UseServer();
    engine::io::SetNetworkReachable(false);

    WriteData("app_config.json", ConfigDocument("800"));
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Source(), "cached");
    EXPECT_EQ(AppConfig::production_app_id, "800");
    EXPECT_FALSE(AppConfig::using_embeded_config);

    // A cached copy larger than any configuration is passed over unread.
    ClearHits();
    // This copy is well-formed and fails by its size alone.
    WriteData("app_config.json",
              ConfigDocument("700", R"("padding": ")" + std::string(AppConfig::CONFIG_MAX_BYTES, ' ') + "\""));
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Source(), "embedded");

    ClearHits();
    // Now the cached copy is small enough but cut off in the middle of a value, so it is read and
    // rejected.
    WriteData("app_config.json", "{\"info\": tru");
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Source(), "embedded");
    EXPECT_EQ(AppConfig::production_app_id, "900");
    // The document itself names DE, but applied as the packaged copy it gives the country as XX.
    EXPECT_EQ(AppConfig::info->country, "XX");
    EXPECT_TRUE(AppConfig::using_embeded_config);
    // Holds for all three rounds: while the network is unreachable the endpoints are not even
    // tried.
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(AppConfigTest, AnEndlessEndpointTimesOutAfterThirtySecondsOfFrames) {
    // With no packaged copy and no cache written, failure is the one outcome left once both
    // endpoints have timed out.
    UseOwnAssets(std::nullopt);
    UseServer();
    server.Serve(Mode::Endless, "");
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return server.hits() == 1; }));
    // 29.0 and then 1.5 more make 30.5 seconds, which brackets the limit of 30. The frames spent
    // waiting for the first hit count too, and the second left over absorbs them.
    Run(29.0);
    EXPECT_EQ(AppConfig::url_index, 0) << "still waiting for the first endpoint";
    Run(1.5);
    EXPECT_EQ(AppConfig::url_index, 1);
    ASSERT_TRUE(FramesUntil([&] { return server.hits() == 2; }));
    // The second endpoint gets thirty seconds of its own, counted from its own start.
    Run(31.0);
    EXPECT_EQ(AppConfig::state, AppConfig::STATE_FAILED) << "no cache and no packaged copy";
}

TEST_F(AppConfigTest, WhenEverythingFailsItRetriesEveryThirtySeconds) {
    UseOwnAssets(std::nullopt);
    UseServer();
    server.Serve(Mode::HttpError, "{}");
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return AppConfig::state == AppConfig::STATE_FAILED; }));
    EXPECT_EQ(server.hits(), 2);
    // The same bracketing as for the time-out: nothing new after 29.5 seconds, a new request after
    // 30.5.
    Run(29.5);
    EXPECT_EQ(server.hits(), 2);
    Run(1.0);
    // The retry starts again at the first endpoint; the second may follow at once, before a frame looks.
    ASSERT_TRUE(FramesUntil([&] { return server.hits() >= 3; }));
    // The hosts are listed in the order asked. Entries 0 and 1 belong to the first attempt, so
    // entry 2 is the first request of the retry.
    std::vector<std::string> hosts = server.hostsAsked();
    ASSERT_GE(hosts.size(), 3u);
    EXPECT_EQ(hosts[0], server.host());
    EXPECT_EQ(hosts[2], server.host());
}

// The packaged settings have no hosts: nothing is requested and the packaged copy is used.
TEST_F(AppConfigTest, DefaultSettingsOpenNoConnection) {
    Norvale::Settings::Load(engine::io::AssetsFolder() / "settings.json");
    // The key has to exist, so that the missing requests come from its value and not from a
    // settings file that failed to load.
    ASSERT_TRUE(Norvale::Settings::Has("config.primary_host"));
    AppConfig::Init();
    bool requested = false;
    ASSERT_TRUE(FramesUntil([&] {
        // Sampled at each look and remembered, because a loader could be gone again by the time
        // the state is loaded.
        requested = requested || bool(AppConfig::config_loader);
        return Loaded();
    }));
    EXPECT_FALSE(requested);
    EXPECT_EQ(Source(), "embedded");
    // Using the packaged copy does not write it to the cache.
    EXPECT_EQ(ReadData("app_config.json"), "<missing>");
}

TEST_F(AppConfigTest, ThePackagedDocumentIsWholeAndKeepsItsDefaults) {
    auto text = engine::io::TryReadFile(AppConfig::PackagedPath());
    ASSERT_TRUE(text);
    // Applied directly, without Init or frames, so the checks below see the document's own values
    // and the defaults.
    ASSERT_TRUE(AppConfig::InitData(*text));
    const auto& settings = *AppConfig::settings;
    EXPECT_EQ(settings.ga_track_amount, 1.0);
    EXPECT_EQ(settings.ad_reward_time, 10.0f);
    EXPECT_EQ(settings.unscaled_delta_time_cap, 5.0f);
    EXPECT_TRUE(settings.soomla_app_key.empty());
    EXPECT_TRUE(settings.ga_id.empty());
    EXPECT_TRUE(settings.singular_api_key.empty());
    EXPECT_FALSE(settings.verbena_enabled);
    EXPECT_FALSE(settings.interstitial_ads_enabled);
    EXPECT_FALSE(AppConfig::ads.empty());
    for (const auto& network : AppConfig::ad_networks) {
        SCOPED_TRACE(network.title);
        // Compares in both directions: network 17 has to be on and the others off.
        EXPECT_EQ(network.settings.enabled, network.ad_network_id == 17) << "only the own network is on";
        EXPECT_EQ(network.settings.max_rewarded_video_attempts, -1);
    }
    EXPECT_EQ(AppConfig::state, AppConfig::STATE_LOADED) << "no ad-quality key releases it at once";
}

TEST_F(AppConfigTest, AbsentMembersKeepTheirDefaults) {
    // An unknown member is skipped whatever its kind, and an empty info is accepted, whereas a
    // document without settings is refused.
    ASSERT_TRUE(AppConfig::InitData(
        R"({"info": {}, "settings": {"unknown": [1, 2]}, "ad_networks": [{"settings": {"max_panel_attempts": 3}}]})"));
    EXPECT_EQ(AppConfig::settings->unscaled_delta_time_cap, 5.0f);
    EXPECT_EQ(AppConfig::settings->ga_track_amount, 1.0);
    EXPECT_FALSE(AppConfig::settings->ab_tests);
    // Defaults apply member by member: the given 3 is kept while the banner limit beside it stays
    // at -1.
    EXPECT_EQ(AppConfig::ad_networks.at(0).settings.max_panel_attempts, 3);
    EXPECT_EQ(AppConfig::ad_networks.at(0).settings.max_banner_attempts, -1);
}

// With an ad-quality step plugged in, an applied document waits for it; its release is made once, from any thread.
TEST_F(AppConfigTest, TheAdQualityStepReleasesTheConfigurationOnce) {
    int started = 0;
    // The step just counts its calls and never releases the configuration, so the document stays
    // in waiting until the test releases it.
    Norvale::Links().ad_services.ad_quality_init = [&] { ++started; };
    UseServer();
    server.Serve(Mode::Document, ConfigDocument("3"));
    AppConfig::Init();
    ASSERT_TRUE(FramesUntil([&] { return started == 1; }));
    // Longer than both the 30 second time-out and the 30 second retry, so neither may run while
    // the step is pending. The single hit checked at the end confirms it.
    Run(40.0);
    EXPECT_EQ(AppConfig::state, AppConfig::STATE_LOADING);
    EXPECT_TRUE(AppConfig::initializing_app_config_data);
    EXPECT_FALSE(AppConfig::InitData(ConfigDocument("4"))) << "a second text is refused meanwhile";

    // SetConfigLoaded returns whether this call made the release, so true adds 1. Two racing calls
    // have to add up to 1, whichever comes first; the join precedes the check so that both have
    // counted.
    std::atomic<int> released{0};
    std::thread other([&] { released += AppConfig::SetConfigLoaded(); });
    released += AppConfig::SetConfigLoaded();
    other.join();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(AppConfig::state, AppConfig::STATE_LOADED);
    EXPECT_FALSE(AppConfig::initializing_app_config_data);
    EXPECT_EQ(server.hits(), 1);
}

TEST(AppConfigUrls, SubdomainIsTheFirstHostLabel) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://config.example.org/x.json", "config"},
        {"http://127.0.0.1:8080/a", "127"},
        {"http://localhost/a", "localhost"},
        {"http://localhost:8080/a", "undefined"},
        {"https://Config.example.org/", "undefined"},
        {"no scheme at all", "undefined"},
    };
    for (const auto& [url, label] : cases)
        EXPECT_EQ(AppConfig::GetURLSubdomain(url), label) << url;
}

}  // namespace
