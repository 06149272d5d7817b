/*
 * Builds the table of calls and keeps one instance of it for the whole program. The store and
 * event log entries forward to SavedData and VerbenaWrapper, while the ad service and console
 * entries start empty until something registers them through Links().
 */
#include "framework/config/framework_links.hpp"

#include "framework/analytics/verbena_wrapper.hpp"
#include "framework/persistence/saved_data.hpp"

namespace Norvale {
namespace {
FrameworkLinks Fresh() {
    FrameworkLinks links;
    // Reads the flag at each call, so a change made after the table was built is seen.
    links.store.first_run = [] { return SavedData::first_run; };
    links.store.has_key = [](std::string_view key) { return SavedData::HasKey(key); };
    links.store.get_int = [](std::string_view key, int fallback) { return SavedData::GetInt(key, fallback); };
    links.store.set_int = [](std::string_view key, int value) { SavedData::SetInt(key, value); };
    links.store.get_string = [](std::string_view key, std::string_view fallback) {
        return SavedData::GetString(key, fallback);
    };
    links.store.set_string = [](std::string_view key, std::string_view value) { SavedData::SetString(key, value); };
    links.event_log.record = [](const std::string& category, const std::string& object, const std::string& type,
                                const std::string& message,
                                double value) { VerbenaWrapper::Log(category, object, type, message, value); };
    return links;
}
}  // namespace

FrameworkLinks& Links() {
    static FrameworkLinks links = Fresh();
    return links;
}

void ResetLinks() {
    // Assigns into the same object, so references from Links() stay valid, but registered calls
    // are dropped and must be registered again.
    Links() = Fresh();
}

}  // namespace Norvale
