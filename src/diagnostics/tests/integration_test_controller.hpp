// Runs the self-tests: builds the list from the packaged test data a moment after start, runs every test five seconds
// in, reports each report and a summary of build symbols to the console's "Integration tests" page, and runs them
// again at doubling intervals until a run has no failed test. The scene places it; it needs the console.
#pragma once

#include "diagnostics/tests/integration_test.hpp"
#include "engine/core/component.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale {

class IntegrationTestController : public engine::Component {
public:
    static constexpr const char* DATA_RESOURCE = "Norvale/integration_tests";
    static constexpr float FIRST_RUN = 5;
    static constexpr float SECOND_RUN = 10;

    using Factory = std::function<std::shared_ptr<IntegrationTest>()>;
    // The test classes the data may name, by their namespace-qualified names ("Norvale.KidozTest").
    static std::map<std::string, Factory, std::less<>>& TestClasses();
    // The packaged test data's text; nothing when the resource is missing.
    static std::optional<std::string> LoadResource();

    std::vector<std::shared_ptr<IntegrationTest>> integration_tests;
    float timer = FIRST_RUN;
    float next_timer = SECOND_RUN;
    bool all_tests_passed = false;

    // Builds the list from the data's text (or its absence).
    void GetTests(const std::optional<std::string>& _data);

    void Start() override;
    void Update() override;
    // One run of every test, reported to the page.
    void Run();
};

}  // namespace Norvale
