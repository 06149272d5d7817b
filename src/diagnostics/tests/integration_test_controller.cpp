/*
 * Builds the list of self-tests from JSON and reruns it on a countdown until a run has no failed
 * headline. `Start` loads the text and `GetTests` turns it into tests, fixed ones first and then
 * those named by enabled entries; `Update` counts down and calls `Run`. Each run sends its reports
 * to the console page when there is one, and decides through `all_tests_passed` whether `Update`
 * keeps counting. Exceptions from a test become a failed report, so one test cannot stop the rest.
 */
#include "diagnostics/tests/integration_test_controller.hpp"

#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_integration_test.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/tests/fixed_tests.hpp"
#include "diagnostics/tests/service_tests.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "framework/core/time_utils.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <typeinfo>

namespace Norvale {
namespace {
using Result = IntegrationTestResult::Result;
using Page = Utils::Debug::Console::ContentIntegrationTest;
constexpr const char* MISSING_DATA = "No test integration data file found!";

// Null while the console or its page does not exist. Callers check for that, so tests still run
// and count without a page to show them.
Page* ThePage() {
    using Utils::Debug::Console::DebugConsole;
    if (!DebugConsole::instance || !DebugConsole::instance->console) return nullptr;
    return DebugConsole::instance->console->content_integration_tests.get();
}

std::string TypeName(const std::exception& _error) {
    int status = 0;
    // `__cxa_demangle` returns a buffer from malloc that the caller must free, hence `std::free`
    // once the text is copied. If it fails, the raw type name is used, and freeing null does
    // nothing.
    char* readable = abi::__cxa_demangle(typeid(_error).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(_error).name();
    std::free(readable);
    return name;
}

// Stands for the test data when it is missing or does not read: a red row on every run, so the page never reports
// a pass that no test earned.
class TestDataProblem : public IntegrationTest {
public:
    explicit TestDataProblem(std::string _problem) : problem_(std::move(_problem)) { name = "Integration test data"; }
    std::vector<IntegrationTestResult> TestIntegration() override {
        return {{name, Result::Failed}, {problem_, Result::Failed}};
    }

private:
    std::string problem_;
};

template <class T>
void Add(std::map<std::string, IntegrationTestController::Factory, std::less<>>& _classes, const char* _name) {
    // Stores a maker rather than an instance, so each data entry gets its own test with its own
    // state.
    _classes[_name] = [] { return std::make_shared<T>(); };
}
}  // namespace

std::map<std::string, IntegrationTestController::Factory, std::less<>>& IntegrationTestController::TestClasses() {
    // Built on the first call and shared afterwards. Callers get a mutable reference, so a class
    // added to it before `GetTests` can be named by the data.
    static std::map<std::string, Factory, std::less<>> classes = [] {
        std::map<std::string, Factory, std::less<>> made;
        Add<DummyTest>(made, "Norvale.DummyTest");
        Add<IronSourceTest>(made, "Norvale.IronSourceTest");
        Add<KidozTest>(made, "Norvale.KidozTest");
        Add<SuperAwesomeTest>(made, "Norvale.SuperAwesomeTest");
        Add<SingularTest>(made, "Norvale.SingularTest");
        Add<SoomlaTest>(made, "Norvale.SoomlaTest");
        Add<FirebaseAnalyticsTest>(made, "Norvale.FirebaseAnalyticsTest");
        Add<NorvaAdsTest>(made, "Norvale.NorvaAdsTest");
        Add<NorvaleIntroTest>(made, "Norvale.NorvaleIntroTest");
        Add<EngineAnalyticsTest>(made, "Norvale.EngineAnalyticsTest");
        return made;
    }();
    return classes;
}

std::optional<std::string> IntegrationTestController::LoadResource() {
    return engine::io::TryReadFile(engine::io::AssetsFolder() / "data" / fmt::format("{}.json", DATA_RESOURCE));
}

void IntegrationTestController::Start() {
    GetTests(LoadResource());
}

void IntegrationTestController::GetTests(const std::optional<std::string>& _data) {
    // Makes a repeated call replace the list instead of extending it.
    integration_tests.clear();
    if (!_data) {
        engine::log::Info("{}", MISSING_DATA);
        integration_tests.push_back(std::make_shared<TestDataProblem>(MISSING_DATA));
        return;
    }
    IntegrationTestDataRoot root;
    try {
        // The parse may throw on malformed text. The failure is caught here and leaves a single
        // failing test in the list, without the fixed ones.
        root = engine::io::FromJson<IntegrationTestDataRoot>(*_data);
    } catch (const std::exception& error) {
        engine::log::Error("IntegrationTestController: {} does not read: {}", DATA_RESOURCE, error.what());
        integration_tests.push_back(std::make_shared<TestDataProblem>(fmt::format("{} does not read", DATA_RESOURCE)));
        return;
    }
    // A null `_name` keeps the name given by the constructor. Each test receives its own copy of
    // the data, and receives it only after construction, so constructors cannot read it.
    auto add = [&](std::shared_ptr<IntegrationTest> _test, const char* _name) {
        if (_name) _test->name = _name;
        _test->integration_data = root;
        integration_tests.push_back(std::move(_test));
    };
    add(std::make_shared<CompliantIntegrationTest>(), "Compliant Test");
    add(std::make_shared<DefaultPackagesIntegrationTest>(), nullptr);
    add(std::make_shared<AdNetworkIntegrationTest>(), nullptr);
    add(std::make_shared<AdvertisingIDIntegrationTest>(), "Advertising ID Test");
    add(std::make_shared<AndroidApiLevelTest>(), "Android API Level Test");
    for (const IntegrationTestData& entry : root.data) {
        // An entry can be a plain switch with no class; it makes no test but stays in
        // `integration_data` for the tests that look switches up.
        if (!entry.enabled || entry.test_class.empty()) continue;
        auto found = TestClasses().find(entry.test_class);
        if (found != TestClasses().end()) {
            add(found->second(), nullptr);
            continue;
        }
        // An unknown class name becomes a base test flagged `class_not_found`, which reports a
        // failure under that name instead of being dropped silently.
        auto missing = std::make_shared<IntegrationTest>();
        missing->name = entry.test_class;
        missing->class_not_found = true;
        add(std::move(missing), nullptr);
    }
}

void IntegrationTestController::Update() {
    if (all_tests_passed) return;
    // The wait is 5 seconds, then 10, then 20, putting runs at about 5, 15 and 35 seconds. `Run`
    // sets the timer afresh, so time overshot below zero is not carried over.
    timer -= float(Utils::TimeUtils::capped_unscaled_delta_time());
    if (Page* page = ThePage()) page->UpdateTimer(timer);
    if (timer >= 0) return;
    Run();
}

void IntegrationTestController::Run() {
    // Assumes success until a failed headline or an exception clears it. A warning headline leaves
    // it set, so warnings alone do not cause another run.
    all_tests_passed = true;
    // The current interval must be taken before it is doubled; swapped, the second run would wait
    // 20 seconds instead of 10.
    timer = next_timer;
    next_timer *= 2;
    Page* page = ThePage();
    std::vector<IntegrationTestResult> summary{{"Scripting Define Symbols", Result::Succeeded}};
    for (auto& test : integration_tests) {
        if (test->test_passed) continue;
        try {
            std::vector<IntegrationTestResult> report = test->TestIntegration();
            // Only the headline counts, so a test must carry its failures up to entry 0 to be run
            // again.
            if (!report.empty() && report.front().result == Result::Failed) all_tests_passed = false;
            if (page) page->UpdateTestResult(report);
            // Read after `TestIntegration`, since checks may refill the symbol lists. A test that
            // throws adds no symbols to this run's summary.
            for (IntegrationTestResult& line : test->GetScriptingSymbolsResults())
                summary.push_back(std::move(line));
        } catch (const std::exception& error) {
            std::string title = test->name.empty() ? "Failed test" : test->name;
            if (page)
                page->UpdateTestResult(
                    {{title, Result::Failed}, {TypeName(error) + ": " + error.what(), Result::Failed}});
            all_tests_passed = false;
        }
    }
    // Affects only the summary's own headline; a missing symbol here does not clear
    // `all_tests_passed`.
    for (std::size_t i = 1; i < summary.size(); ++i)
        if (summary[i].result == Result::Failed) summary.front().result = Result::Failed;
    if (page) page->UpdateTestResult(summary);
    if (!all_tests_passed) return;
    // From here `Update` returns at once, so the page is told directly; otherwise it would keep
    // the timer value from before this run.
    timer = -1;
    if (page) page->UpdateTimer(-1);
}

}  // namespace Norvale
