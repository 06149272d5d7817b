// The self-tests of single services, run when the test data names them: the ad mediation, the two child-safe ad
// networks, attribution, ad quality, mobile analytics, the engine's analytics, the own ad network and the intro
// scene. Each keeps the base report and replaces the checks its service needs; services whose SDK is the desktop's
// stand-in say so in a line of their own.
#pragma once

#include "diagnostics/tests/integration_test.hpp"

#include <map>
#include <string>
#include <vector>

namespace Norvale {

// A service test that also reports which of its SDK classes are stand-ins.
class ServiceTest : public IntegrationTest {
public:
    std::vector<IntegrationTestResult> TestIntegration() override;

protected:
    // Checks that every class is in the build; the first missing one is logged when `_stop_at_missing` is set.
    Result ClassesPresent(const std::vector<std::string>& _classes, bool _stop_at_missing = false);
    // Symbols of this build among those the test needs; Succeeded when it has all of them.
    Result SymbolsDefined();

private:
    std::vector<std::string> stand_ins_;
};

class IronSourceTest : public ServiceTest {
public:
    std::map<std::string, std::string> scripting_symbols;
    bool needed_symbols_updated = false;

    IronSourceTest();
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;

private:
    void GetNeededScriptingSymbols();
};

class KidozTest : public ServiceTest {
public:
    KidozTest() { name = "Kidoz"; }
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

class SuperAwesomeTest : public ServiceTest {
public:
    SuperAwesomeTest() { name = "Super Awesome"; }
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

class SingularTest : public ServiceTest {
public:
    SingularTest();
    std::vector<IntegrationTestResult> TestIntegration() override;
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsDefined(); }
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
    // The key as the page shows it: only its last characters.
    static std::string MaskKey(const std::string& _key);

private:
    // The extra line: whether the bundle is one of the maker's own.
    static void CheckIfAddedToNorvale(std::vector<IntegrationTestResult>& _report);
};

class SoomlaTest : public ServiceTest {
public:
    SoomlaTest();
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsDefined(); }
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

class FirebaseAnalyticsTest : public ServiceTest {
public:
    FirebaseAnalyticsTest();
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override { return SymbolsDefined(); }
    Result CheckIfPackagesInitialised() override;
};

class NorvaAdsTest : public ServiceTest {
public:
    NorvaAdsTest() { name = "Norva Ads"; }
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

class NorvaleIntroTest : public ServiceTest {
public:
    static constexpr const char* INTRO_SCENE = "Norvale_Intro";
    NorvaleIntroTest() { name = "Norvale Intro Skeleton"; }
    Result CheckIfPackagesWereAdded() override;
};

class EngineAnalyticsTest : public ServiceTest {
public:
    EngineAnalyticsTest();
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Norvale
