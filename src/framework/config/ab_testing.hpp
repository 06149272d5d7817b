// The A/B tests: on the first run a player is put into at most one of the tests that the app configuration lists,
// with one of its variants, and the choice is kept in the framework store for every later run. The game reads the
// test and variant (test 1's variant picks the balance version); analytics read the variant's parameters.
#pragma once

#include <string>
#include <string_view>

namespace Norvale {

class ABTesting {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;

    static constexpr std::string_view TEST_ID_KEY = "ab_test_id";
    static constexpr std::string_view VARIANT_ID_KEY = "ab_test_variant_id";
    static constexpr std::string_view VARIANT_PARAMETERS_KEY = "ab_test_variant_parameters";

    static int state;
    static int test_id;
    static int variant_id;
    static std::string variant_parameters;

    // After the configuration's start: a first run waits for the configuration, a later one restores its test.
    static void Init();
    // Assigns the test once the configuration has loaded.
    static void Update();
    static void AssignTest();
    // "ALL", or a ";"-separated list that names the configuration's country exactly.
    static bool CountriesStringHasCurrentCountry(std::string_view _countries_str);
    // A test's own list decides; a test without one (an empty list) follows the global switch.
    static bool IsTestCountryEnabled(std::string_view _enabled_countries_for_test, bool _are_tests_enabled_globally);
};

}  // namespace Norvale
