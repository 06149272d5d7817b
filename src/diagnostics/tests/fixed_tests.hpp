// The five self-tests that every build runs: store compliance of its ad networks, the default packages, the ad
// networks compiled in for the configured ones, the advertising identifier, and the platform's API level.
#pragma once

#include "diagnostics/tests/integration_test.hpp"

namespace Norvale {

class CompliantIntegrationTest : public IntegrationTest {
public:
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class DefaultPackagesIntegrationTest : public IntegrationTest {
public:
    DefaultPackagesIntegrationTest() { name = "Default Packages Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

// Every enabled network of the configuration has its adapter in this build.
class AdNetworkIntegrationTest : public IntegrationTest {
public:
    AdNetworkIntegrationTest() { name = "Ad Networks Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class AdvertisingIDIntegrationTest : public IntegrationTest {
public:
    static constexpr const char* AD_ID_PERMISSION = "com.google.android.gms.permission.AD_ID";
    std::vector<IntegrationTestResult> TestIntegration() override;

private:
    // The line of the build's advertising id switch, and the line of the package's permission, for a maker's own
    // (`_brisco`) game or another.
    void TestWithGeneratorSettings(bool _brisco);
    void TestWithAndroidManifest(bool _brisco);
    std::vector<IntegrationTestResult> _results;
};

// The desktop build targets no phone API level, so it never meets the store's requirement.
class AndroidApiLevelTest : public IntegrationTest {
public:
    std::vector<IntegrationTestResult> TestIntegration() override;
};

}  // namespace Norvale
