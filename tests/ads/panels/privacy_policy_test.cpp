/*
 * Drives the controller through a fake browser that records each opened page and lets a test raise
 * load and error events by hand. The fixture installs the browser, a configured link and an
 * account before each test and takes the browser and settings out again, because they are static
 * state shared by the whole process. A test forces reachability first, calls Show, then reads what
 * the browser recorded or feeds it an event and checks how the controller reacts.
 */
#include "ads/panels/fake_browser.hpp"
#include "ads/privacy/privacy_policy_controller.hpp"
#include "engine/io/network.hpp"
#include "framework/config/app_config.hpp"
#include "framework/settings.hpp"

#include <gtest/gtest.h>

namespace {
using Norvale::PrivacyPolicyController;

constexpr const char* kPolicy = "https://policy.test/privacy";
constexpr const char* kPackaged = "PrivacyPolicy/PrivacyPolicyNoWifi.html";

class PrivacyPolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        browser = std::make_shared<ads_testing::FakeBrowser>();
        PrivacyPolicyController::SetBrowser(browser);
        // The settings object has to exist before the link is written through it. Because a link
        // is set here, a test that wants the account's own address must clear it first.
        Norvale::AppConfig::settings = Norvale::AppConfigSettings{};
        Norvale::AppConfig::settings->privacy_policy_link = kPolicy;
        Norvale::AppConfig::account = Norvale::AppConfig::ACCOUNT_NORVALE;
        Norvale::Settings::LoadText("{}");
    }
    void TearDown() override {
        PrivacyPolicyController::SetBrowser(nullptr);
        Norvale::AppConfig::settings.reset();
        // Passing no value ends the forced answer, so the next test does not inherit this one's
        // reachability.
        engine::io::SetNetworkReachable(std::nullopt);
    }
    void Online(bool online) { engine::io::SetNetworkReachable(online); }

    std::shared_ptr<ads_testing::FakeBrowser> browser;
};

TEST_F(PrivacyPolicyTest, OfflineOpensThePackagedPageWithNavigationAndStaysSubscribed) {
    Online(false);
    PrivacyPolicyController::Show();
    // ASSERT rather than EXPECT: the next lines index the first element, which must not happen on
    // an empty list.
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_TRUE(browser->opened[0].local);
    EXPECT_EQ(browser->opened[0].page, kPackaged);
    EXPECT_TRUE(browser->opened[0].options->navigation_enabled);
    // The packaged page's own load leaves the handlers in place.
    browser->RaiseLoaded("file:///android_asset/PrivacyPolicy/PrivacyPolicyNoWifi.html");
    EXPECT_EQ(browser->handlers(), 2u);
    EXPECT_TRUE(browser->display_options.empty());
}

TEST_F(PrivacyPolicyTest, OnlineOpensTheLinkAndLocksNavigationOnceLoaded) {
    Online(true);
    PrivacyPolicyController::Show();
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_FALSE(browser->opened[0].local);
    EXPECT_EQ(browser->opened[0].page, kPolicy);
    // The online page opens without options; navigation is locked by a separate display call that
    // comes only after the load event.
    EXPECT_FALSE(browser->opened[0].options.has_value());

    browser->RaiseLoaded(kPolicy);
    // The load event ends the subscription, so a later error would no longer trigger the packaged
    // page.
    EXPECT_EQ(browser->handlers(), 0u);
    ASSERT_EQ(browser->display_options.size(), 1u);
    EXPECT_FALSE(browser->display_options[0].navigation_enabled);

    // A second opening subscribes again.
    PrivacyPolicyController::Show();
    EXPECT_EQ(browser->handlers(), 2u);
}

TEST_F(PrivacyPolicyTest, OnlyConnectionErrorsFallBackToThePackagedPage) {
    struct Case {
        const char* error;
        bool falls_back;
    };
    // A certificate error and an empty error text both leave the opened page alone; the four
    // connection errors close it and open the packaged one.
    const Case cases[] = {
        {"net::ERR_INTERNET_DISCONNECTED", true}, {"net::ERR_NAME_NOT_RESOLVED", true},
        {"net::ERR_CONNECTION_TIMED_OUT", true},  {"net::ERR_CONNECTION_ABORTED", true},
        {"net::ERR_CERT_INVALID", false},         {"", false},
    };
    Online(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // One browser serves all the cases, so its records are cleared each time. A case that
        // falls back then counts two openings, the link and the packaged page, and the others
        // count one.
        browser->opened.clear();
        browser->closed = 0;
        PrivacyPolicyController::Show();
        browser->RaiseError(kPolicy, c.error);
        EXPECT_EQ(browser->closed, c.falls_back ? 1 : 0);
        ASSERT_EQ(browser->opened.size(), c.falls_back ? 2u : 1u);
        if (c.falls_back) {
            EXPECT_EQ(browser->opened[1].page, kPackaged);
        }
    }
}

TEST_F(PrivacyPolicyTest, RepeatedOpeningKeepsOneSubscriptionSoOneErrorReopensOnce) {
    Online(false);
    for (int i = 0; i < 4; ++i)
        PrivacyPolicyController::Show();
    EXPECT_EQ(browser->handlers(), 2u);
    // Clearing the four openings makes the final count cover only what the error caused. Stacked
    // subscriptions would close and reopen once per Show.
    browser->opened.clear();
    browser->RaiseError(kPackaged, "net::ERR_INTERNET_DISCONNECTED");
    EXPECT_EQ(browser->closed, 1);
    EXPECT_EQ(browser->opened.size(), 1u);
}

TEST_F(PrivacyPolicyTest, TheAddressComesFromTheConfigurationElseFromTheAccountsSetting) {
    Norvale::Settings::LoadText(R"({"privacy": {"policy_page_account_0": "https://own.test/p",
                                                 "policy_page_account_2": "https://two.test/p"}})");
    EXPECT_EQ(PrivacyPolicyController::GetPrivacyPolicyURL(), kPolicy);
    Norvale::AppConfig::settings->privacy_policy_link.clear();
    struct Case {
        int account;
        const char* url;
    };
    // Neither 1 nor 7 has an entry in the loaded text, yet they differ: 1 yields an empty address,
    // while 7 yields the address of account 0.
    for (Case c :
         {Case{0, "https://own.test/p"}, Case{2, "https://two.test/p"}, Case{1, ""}, Case{7, "https://own.test/p"}}) {
        Norvale::AppConfig::account = c.account;
        EXPECT_EQ(PrivacyPolicyController::GetPrivacyPolicyURL(), c.url) << c.account;
    }
    // Having no settings object at all must lead to the account's address just as an empty link
    // does.
    Norvale::AppConfig::settings.reset();
    Norvale::AppConfig::account = 2;
    EXPECT_EQ(PrivacyPolicyController::GetPrivacyPolicyURL(), "https://two.test/p");

    // Online without any address there is nothing to reach: the packaged page opens.
    Norvale::AppConfig::account = 1;
    Online(true);
    PrivacyPolicyController::Show();
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_TRUE(browser->opened[0].local);
}

}  // namespace
