/*
 * Keeps one process-wide JSON object of settings behind a mutex and loads it from the data folder
 * on first use. Public calls take the lock and then go through Values, which expects it to be
 * held. Changes only mark the store dirty; Save writes the object out and clears the mark, while
 * Reload drops unsaved changes and lets the next access read the file.
 */
#include "engine/io/preferences.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"

#include <nlohmann/json.hpp>

#include <mutex>

namespace engine::io {
namespace {
using Json = nlohmann::ordered_json;

struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    Json values = Json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

// Reads the file once; a damaged file is logged and replaced at the next save.
Json& Values(Store& store) {
    if (store.loaded) return store.values;
    // Set before the read, so a missing or damaged file is tried once and not on every access. The
    // store stays clean, so the file on disk is left alone until a change is saved.
    store.loaded = true;
    store.values = Json::object();
    auto path = DataFolder() / kPreferencesFile;
    auto text = TryReadFile(path);
    if (!text) return store.values;
    try {
        Json parsed = Json::parse(*text);
        if (!parsed.is_object()) throw std::runtime_error("not an object");
        store.values = std::move(parsed);
    } catch (const std::exception& error) {
        log::Warning("{}: preferences unreadable, starting afresh: {}", path.string(), error.what());
    }
    return store.values;
}

// Null for a missing key and for a value of the wrong kind alike. The pointer reaches into the
// store, so callers copy the value out while they still hold the lock.
template <class Check>
const Json* Lookup(Json& values, std::string_view key, Check check) {
    auto found = values.find(std::string(key));
    if (found == values.end() || !check(*found)) return nullptr;
    return &*found;
}

void Set(std::string_view key, Json value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Values(store)[std::string(key)] = std::move(value);
    store.dirty = true;
}
}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Json* found = Lookup(Values(store), key, [](const Json& j) { return j.is_number_integer(); });
    return found ? found->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // A whole number in the file, such as 2, fails this check and gives the fallback, while 2.0
    // passes.
    const Json* found = Lookup(Values(store), key, [](const Json& j) { return j.is_number_float(); });
    return found ? found->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Json* found = Lookup(Values(store), key, [](const Json& j) { return j.is_string(); });
    return found ? found->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

// Stored as a decimal number even when whole, so that it reads back as a float and not as an int.
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return Values(store).contains(std::string(key));
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (Values(store).erase(std::string(key)) > 0) store.dirty = true;
}

void Preferences::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Going through Values marks the store as loaded; otherwise the next access would read the old
    // file back in.
    Values(store) = Json::object();
    store.dirty = true;
}

bool Preferences::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.dirty) return true;
    try {
        AtomicWrite(DataFolder() / kPreferencesFile, Values(store).dump(1, '\t'));
    } catch (const std::exception& error) {
        log::Error("preferences not saved: {}", error.what());
        return false;
    }
    // Reached only after the write succeeded, so a failed save stays dirty and the next call tries
    // again.
    store.dirty = false;
    return true;
}

void Preferences::Reload() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.dirty = false;
}

}  // namespace engine::io
