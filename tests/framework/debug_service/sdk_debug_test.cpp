// The services' debug facade: test-mode switches read from saved integers, and the service log newest first.
#include "framework/debug_service/sdk_debug.hpp"

#include "framework/persistence/saved_data.hpp"
#include "framework/support/framework_fixture.hpp"

#include <gtest/gtest.h>

using namespace framework_testing;
using SDKDebug = Norvale::Utils::Debug::SDKDebug;
using Service = SDKDebug::ServiceName;

namespace {
using SdkDebugTest = FrameworkTest;

// Checks the debug facade through its static calls, with saved integers as the switches and a
// shared queue as the log. A service's switch is looked up under a key built from its name, and
// the log queue and the activation signal are fed by separate calls.
TEST_F(SdkDebugTest, OnlyASwitchStoredAsOneIsTestMode) {
    EXPECT_EQ(SDKDebug::TestModeKey(Service::DeepLinking), "SDKDebugging_DeepLinking_enabled");
    EXPECT_FALSE(SDKDebug::IsServiceInTestMode(Service::DeepLinking)) << "missing";
    Norvale::SavedData::SetInt(SDKDebug::TestModeKey(Service::DeepLinking), 2);
    // The stored value is compared with 1, so 2 counts as off although it is not zero.
    EXPECT_FALSE(SDKDebug::IsServiceInTestMode(Service::DeepLinking));
    Norvale::SavedData::SetInt(SDKDebug::TestModeKey(Service::DeepLinking), 1);
    EXPECT_TRUE(SDKDebug::IsServiceInTestMode(Service::DeepLinking));
    EXPECT_FALSE(SDKDebug::IsServiceInTestMode(Service::NorvaTools));
}

TEST_F(SdkDebugTest, LogsComeNewestFirstAndRegistrationsAreAnnounced) {
    std::vector<Service> announced;
    SDKDebug::serviceActivated().Connect([&](Service service) { announced.push_back(service); });
    SDKDebug::InitDebugService(Service::NorvaAds);
    SDKDebug::Log(Service::NorvaAds, "first");
    SDKDebug::Log(Service::Playwire, "second");
    // Two entries for two `Log` calls, so `InitDebugService` put no line of its own in the queue.
    ASSERT_EQ(SDKDebug::logQueue().size(), 2u);
    EXPECT_EQ(SDKDebug::logQueue().front().message, "second");
    EXPECT_EQ(SDKDebug::logQueue().back().service_name, Service::NorvaAds);
    // Playwire was logged to but never initialised, and logging alone does not announce a service.
    EXPECT_EQ(announced, std::vector<Service>{Service::NorvaAds});
}

}  // namespace
