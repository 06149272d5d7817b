#include "framework/config/ab_testing.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/config/app_config.hpp"
#include "framework/persistence/saved_data.hpp"

namespace Norvale {
namespace {
constexpr std::string_view ALL_COUNTRIES = "ALL";
constexpr char COUNTRY_SEPARATOR = ';';
}  // namespace

int ABTesting::state = STATE_DISABLED;
int ABTesting::test_id = 0;
int ABTesting::variant_id = 0;
std::string ABTesting::variant_parameters;

void ABTesting::Init() {
    test_id = 0;
    variant_id = 0;
    variant_parameters.clear();
    if (SavedData::first_run) {
        state = STATE_INITIALIZING;
        return;
    }
    test_id = SavedData::GetInt(TEST_ID_KEY, 0);
    if (test_id == 0) {
        state = STATE_DISABLED;
        return;
    }
    state = STATE_ENABLED;
    variant_id = SavedData::GetInt(VARIANT_ID_KEY, 0);
    variant_parameters = SavedData::GetString(VARIANT_PARAMETERS_KEY);
}

void ABTesting::Update() {
    if (state == STATE_INITIALIZING && AppConfig::state == AppConfig::STATE_LOADED) AssignTest();
}

void ABTesting::AssignTest() {
    state = STATE_DISABLED;
    test_id = 0;
    variant_id = 0;
    variant_parameters.clear();
    if (!AppConfig::settings || !AppConfig::settings->ab_tests || !AppConfig::settings->ab_tests->tests) return;
    const AppConfigABTests& tests = *AppConfig::settings->ab_tests;
    std::string_view global_list = tests.enabled_countries ? std::string_view(*tests.enabled_countries) : "";
    bool enabled_globally = global_list.empty() || CountriesStringHasCurrentCountry(global_list);
    double draw = engine::random::Value();
    double sum = 0;
    for (const AppConfigABTest& test : *tests.tests) {
        std::string_view own_list = test.enabled_countries ? std::string_view(*test.enabled_countries) : "";
        if (!IsTestCountryEnabled(own_list, enabled_globally)) continue;
        sum += test.percentage;
        if (draw >= sum) continue;
        if (test.variants.empty()) {
            // A test that lists no variant cannot be joined; the player stays out of every test.
            engine::log::Warning("ABTesting: test {} was chosen but has no variants", test.test_id);
            return;
        }
        const AppConfigABTestVariant& variant = test.variants[engine::random::Range(0, int(test.variants.size()))];
        test_id = test.test_id;
        variant_id = variant.variant_id;
        variant_parameters = variant.parameters;
        SavedData::SetInt(TEST_ID_KEY, test_id);
        SavedData::SetInt(VARIANT_ID_KEY, variant_id);
        SavedData::SetString(VARIANT_PARAMETERS_KEY, variant_parameters);
        state = STATE_ENABLED;
        engine::log::Info("ABTesting selected test: {}, variant: {}", test_id, variant_id);
        return;
    }
}

bool ABTesting::CountriesStringHasCurrentCountry(std::string_view _countries_str) {
    if (_countries_str == ALL_COUNTRIES) return true;
    std::string_view country = AppConfig::info ? std::string_view(AppConfig::info->country) : std::string_view();
    while (true) {
        auto separator = _countries_str.find(COUNTRY_SEPARATOR);
        if (_countries_str.substr(0, separator) == country) return true;
        if (separator == std::string_view::npos) return false;
        _countries_str.remove_prefix(separator + 1);
    }
}

bool ABTesting::IsTestCountryEnabled(std::string_view _enabled_countries_for_test, bool _are_tests_enabled_globally) {
    if (!_enabled_countries_for_test.empty()) return CountriesStringHasCurrentCountry(_enabled_countries_for_test);
    return _are_tests_enabled_globally;
}

}  // namespace Norvale
