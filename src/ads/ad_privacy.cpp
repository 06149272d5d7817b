// The privacy state of the ad services: whether the user is over the age limit for child protection, whether
// consent to data collection was given, and the age; read from the framework store and the configuration's
// overrides.
#include "ads/ad_reporting.hpp"
#include "ads/ad_services.hpp"
#include "engine/core/log.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"

namespace Norvale {
namespace {
constexpr std::string_view AGE_KEY = "age_over_kids_protection_limit";
constexpr std::string_view CONSENT_KEY = "gave_consent_to_collect_data";
constexpr std::string_view USER_AGE_KEY = "age_privacy";
constexpr std::string_view COLLECTED_KEY = "privacy_settings_collected";
constexpr int DEFAULT_USER_AGE = 1;

StoreLink& Store() {
    return Links().store;
}

// Asks has_key first so that an absent key stays apart from a stored 0: nullopt lets the caller
// keep its current value, while 0 overwrites it.
std::optional<int> Stored(std::string_view key, int fallback) {
    if (!CallLink(Store().has_key, false, key)) return std::nullopt;
    return CallLink(Store().get_int, fallback, key, fallback);
}

void Store(std::string_view key, int value) {
    CallLink(Store().set_int, key, value);
}

// True when the configuration forces this setting.
bool Overridden(bool AppConfigSettings::*override_flag) {
    const std::optional<AppConfigSettings>& settings = AppConfig::settings;
    return settings && settings->override_privacy_comp && (*settings).*override_flag;
}

void RefreshConsolePage() {
    CallLink(AdReporting::Console().update_ads_info);
}
}  // namespace

// Fields whose key is absent keep their value. The flags are stored as integers and anything above
// 0 reads as true; the age is taken as stored.
void AdServices::ReadPrivacySettings() {
    if (auto value = Stored(AGE_KEY, 0)) age_over_kids_protection_limit_ = *value > 0;
    if (auto value = Stored(CONSENT_KEY, 0)) consent_to_collect_data_ = *value > 0;
    if (auto value = Stored(USER_AGE_KEY, DEFAULT_USER_AGE)) user_age_ = *value;
    if (auto value = Stored(COLLECTED_KEY, 0)) is_privacy_settings_collected = *value > 0;
}

// Opens the setters below, which return without effect while allow_to_change_privacy_settings is
// false. It works only from STATE_DISABLED and before initialization, so a second call finds the
// waiting state, logs and leaves the first call's lock choice alone.
void AdServices::WaitForPrivacySettings(bool _lock_privacy_init) {
    if (ad_services_initialized || state != STATE_DISABLED) {
        engine::log::Info("AdServices.WaitForPrivacySettings: Failed to initialize.");
        return;
    }
    is_privacy_init_locked = _lock_privacy_init;
    allow_to_change_privacy_settings = true;
    state = STATE_WAITING_FOR_PRIVACY_SETTINGS;
    engine::log::Info("AdServices.WaitForPrivacySettings: Initialized successfully!");
}

// When the configuration forces the age settings, the value in memory stays as it is, yet the
// given answer still goes to the store: 1 for true, 0 for false.
void AdServices::SetAgeOverKidsProtectionLimit(bool _value) {
    if (!allow_to_change_privacy_settings) return;
    if (!Overridden(&AppConfigSettings::override_age_settings)) age_over_kids_protection_limit_ = _value;
    Store(AGE_KEY, _value ? 1 : 0);
}

void AdServices::SetDataCollectionConsent(bool _value) {
    if (!allow_to_change_privacy_settings) return;
    if (!Overridden(&AppConfigSettings::override_data_settings)) consent_to_collect_data_ = _value;
    Store(CONSENT_KEY, _value ? 1 : 0);
    RefreshConsolePage();
}

// Obeys the same override flag as the age limit but does not derive that limit from the age: each
// needs its own call.
void AdServices::SetUserAge(int _age) {
    if (!allow_to_change_privacy_settings) return;
    if (!Overridden(&AppConfigSettings::override_age_settings)) user_age_ = _age;
    Store(USER_AGE_KEY, _age);
    RefreshConsolePage();
}

// Records in memory and in the store that the answers are in; the setters stay open, as the
// permission flag is not cleared here.
void AdServices::PrivacySettingsCollected() {
    if (!allow_to_change_privacy_settings) return;
    is_privacy_settings_collected = true;
    Store(COLLECTED_KEY, 1);
}

}  // namespace Norvale
