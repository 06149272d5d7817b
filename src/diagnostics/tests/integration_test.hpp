// The run-time self-tests of the build: each test looks at one service (its classes, build symbols, configuration and
// start) and reports a list of coloured lines whose first, the headline, names the test and carries its verdict. The
// base class runs the four checks in a fixed order with fixed messages; a test replaces the checks it needs.
#pragma once

#include "engine/io/json.hpp"

#include <string>
#include <vector>

namespace Norvale {

struct IntegrationTestResult {
    enum class Result { Succeeded = 0, Warning = 1, Failed = 2 };
    std::string text;
    Result result = Result::Succeeded;
};

struct IntegrationTestData {
    std::string argument;
    std::string test_class;
    bool enabled = false;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("argument", &IntegrationTestData::argument),
                                  engine::io::Field("test_class", &IntegrationTestData::test_class),
                                  engine::io::Field("enabled", &IntegrationTestData::enabled));
    }
};

struct IntegrationTestDataRoot {
    std::vector<IntegrationTestData> data;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("data", &IntegrationTestDataRoot::data)); }

    // The first entry with the argument: its switch; false when there is none.
    bool FirstEnabled(const std::string& _argument) const;
    // Some entry with the argument is switched on.
    bool AnyEnabled(const std::string& _argument) const;
};

class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;

    virtual ~IntegrationTest() = default;

    std::string name;
    bool should_be_enabled = false;
    bool class_not_found = false;
    bool test_passed = false;
    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> needed_scripting_symbols;
    std::vector<std::string> network_ids;
    IntegrationTestDataRoot integration_data;

    virtual std::vector<IntegrationTestResult> TestIntegration();
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

    // One line per needed symbol: green when this build defines it, red when not.
    std::vector<IntegrationTestResult> GetScriptingSymbolsResults() const;
};

// The sample test: an error, then a failing run, then a passing one, by the game time since start.
class DummyTest : public IntegrationTest {
public:
    static constexpr double ERROR_UNTIL = 10;
    static constexpr double INITIALISED_AFTER = 25;
    DummyTest();
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Norvale
