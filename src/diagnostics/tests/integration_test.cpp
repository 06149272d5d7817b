/*
 * Runs the shared check sequence of a service test and turns each outcome into a report line.
 * `TestIntegration` calls the four virtual checks in order, and the headline fails if one of them
 * failed. Checks also pass data back through members: `network_ids` feeds the configuration line,
 * and the two symbol lists feed `GetScriptingSymbolsResults`, which is therefore read after the
 * checks have run.
 */
#include "diagnostics/tests/integration_test.hpp"

#include "engine/core/time.hpp"

#include <algorithm>
#include <stdexcept>

namespace Norvale {
namespace {
using Result = IntegrationTestResult::Result;

// Returns nothing for an empty list, so no heading is left without ids. With ids "a" and "b" the
// heading is followed by each on its own line.
std::string IdsText(const char* _heading, const std::vector<std::string>& _ids) {
    if (_ids.empty()) return {};
    std::string text = _heading;
    for (const std::string& id : _ids)
        text += "\n" + id;
    return text;
}

// Adds the check's line unless it warned; answers whether it failed.
bool Report(std::vector<IntegrationTestResult>& _report, Result _result, std::string _failed, std::string _succeeded) {
    if (_result == Result::Failed) _report.push_back({std::move(_failed), Result::Failed});
    if (_result == Result::Succeeded) _report.push_back({std::move(_succeeded), Result::Succeeded});
    return _result == Result::Failed;
}
}  // namespace

// The first match decides even when it is off: entries off then on for one argument give false
// here and true from `AnyEnabled`.
bool IntegrationTestDataRoot::FirstEnabled(const std::string& _argument) const {
    for (const IntegrationTestData& entry : data)
        if (entry.argument == _argument) return entry.enabled;
    return false;
}

bool IntegrationTestDataRoot::AnyEnabled(const std::string& _argument) const {
    return std::any_of(data.begin(), data.end(), [&](const IntegrationTestData& _entry) {
        return _entry.argument == _argument && _entry.enabled;
    });
}

std::vector<IntegrationTestResult> IntegrationTest::TestIntegration() {
    // Drops the ids of an earlier run, so a check that fails this time does not show old ones.
    network_ids = {};
    std::vector<IntegrationTestResult> report{{name, Result::Succeeded}};
    // Returns before the checks, because the base versions all succeed and would make a missing
    // class look healthy.
    if (class_not_found) {
        report.push_back({"Could not find test class", Result::Failed});
        report.front().result = Result::Failed;
        return report;
    }
    bool failed = Report(report, CheckIfPackagesWereAdded(), "Packages were not added", "Packages were added");
    // `|=` does not short-circuit, so the later checks still run and report after an earlier
    // failure.
    failed |= Report(report, CheckIfScriptingSymbolsWereAdded(), "Scripting symbols were not added",
                     "Scripting symbols were added");
    // Kept in a variable because the check fills `network_ids`. Called inside the argument list,
    // it could run after `IdsText` had already read them, as C++ leaves that order open.
    Result configs = CheckIfConfigsWereLoaded();
    failed |= Report(report, configs, "Configs were not loaded" + IdsText("\nInfo:", network_ids),
                     "Configs were loaded" + IdsText("\nNetwork Ids:", network_ids));
    failed |=
        Report(report, CheckIfPackagesInitialised(), "Packages were not initialised", "Packages were initialised");
    report.front().result = failed ? Result::Failed : Result::Succeeded;
    return report;
}

std::vector<IntegrationTestResult> IntegrationTest::GetScriptingSymbolsResults() const {
    std::vector<IntegrationTestResult> lines;
    for (const std::string& symbol : needed_scripting_symbols) {
        bool defined = std::find(scripting_define_symbols.begin(), scripting_define_symbols.end(), symbol) !=
                       scripting_define_symbols.end();
        lines.push_back({symbol, defined ? Result::Succeeded : Result::Failed});
    }
    return lines;
}

// Puts the same symbol in both lists, so its summary line is green whatever the build defines.
DummyTest::DummyTest() {
    name = "Dummy Test";
    scripting_define_symbols.push_back("KST_DEBUG");
    needed_scripting_symbols.push_back("KST_DEBUG");
}

Result DummyTest::CheckIfPackagesWereAdded() {
    // With runs at about 5, 15 and 35 seconds, the first throws here, the second fails the
    // initialised check (15 is not above 25) and the third passes.
    if (engine::Time::time() < ERROR_UNTIL) throw std::runtime_error("Test exception");
    return Result::Succeeded;
}

Result DummyTest::CheckIfConfigsWereLoaded() {
    network_ids = {"MMSRW FPO!"};
    return Result::Succeeded;
}

Result DummyTest::CheckIfPackagesInitialised() {
    return engine::Time::time() > INITIALISED_AFTER ? Result::Succeeded : Result::Failed;
}

}  // namespace Norvale
