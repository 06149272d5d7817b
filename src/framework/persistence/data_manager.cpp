#include "framework/persistence/data_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "framework/persistence/record_file.hpp"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace {
namespace fs = std::filesystem;

fs::path TypeFolder(std::string_view type) {
    return engine::io::DataFolder() / DataManager::DATA_LOCATION / std::string(type);
}

std::string FileName(std::string_view key, std::string_view extension) {
    return std::string(key) + "." + std::string(extension);
}

// Reports a saved file that cannot be used and moves it out of the way, so the next save starts a fresh one while
// the damaged bytes stay for inspection.
void SetAside(const fs::path& path, std::string_view why) {
    fs::path aside = Norvale::RecordFile::KeepAside(path);
    if (aside.empty())
        engine::log::Error("DataManager: {} cannot be read ({}) and could not be moved aside; it is ignored",
                           path.string(), why);
    else
        engine::log::Error("DataManager: {} cannot be read ({}); kept as {} and the record starts anew", path.string(),
                           why, aside.filename().string());
}
}  // namespace

std::string DataManager::ShortTypeName(const std::type_info& _type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(_type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && full ? full.get() : _type.name();
    auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

fs::path DataManager::RecordPath(std::string_view _type, std::string_view _key) {
    return TypeFolder(_type) / FileName(_key, EXTENSION);
}

namespace {
std::atomic<int>& FailedSaveCount() {
    static std::atomic<int> count{0};
    return count;
}
}  // namespace

int DataManager::FailedSaves() {
    return FailedSaveCount();
}

bool DataManager::SaveText(const std::string& _type, std::string_view _key, const std::string& _json) {
    try {
        engine::io::AtomicWrite(RecordPath(_type, _key), Norvale::RecordFile::Encode(_json));
        return true;
    } catch (const std::exception& error) {
        ++FailedSaveCount();
        engine::log::Error("DataManager: the record {}/{} was not saved, the previous one stays: {}", _type, _key,
                           error.what());
        return false;
    }
}

fs::path DataManager::PreviousPath(std::string_view _type, std::string_view _key) {
    return TypeFolder(_type) / FileName(_key, PREVIOUS_EXTENSION);
}

void DataManager::KeepPreviousCopy(const std::string& _type, std::string_view _key, Check _readable) {
    fs::path path = RecordPath(_type, _key);
    std::optional<std::string> bytes = engine::io::Exists(path) ? engine::io::TryReadFile(path) : std::nullopt;
    if (!bytes) return;
    std::optional<std::string> text = Norvale::RecordFile::Decode(*bytes);
    // A damaged file never replaces a good previous copy.
    if (!text || !_readable(*text)) return;
    fs::path previous = PreviousPath(_type, _key);
    // A second name for the file, put in place in one rename: the save that follows renames a new file over the
    // record's name, and the previous copy keeps the old bytes without copying them.
    // Hidden beside its place under the name every file being written has, so that a kill here leaves nothing that
    // looks like a record.
    fs::path linked = previous.parent_path() / ("." + previous.filename().string() + LINK_SUFFIX);
    std::error_code error;
    fs::remove(linked, error);
    fs::create_hard_link(path, linked, error);
    if (!error) fs::rename(linked, previous, error);
    if (!error) return;
    fs::remove(linked, error);
    try {
        engine::io::AtomicWrite(previous, *bytes);
    } catch (const std::exception& failure) {
        engine::log::Warning("DataManager: no previous copy of {}/{} was kept: {}", _type, _key, failure.what());
    }
}

DataManager::SavedText DataManager::LoadSavedText(const std::string& _type, std::string_view _key) {
    fs::path path = RecordPath(_type, _key);
    if (!engine::io::Exists(path)) return {};
    std::string bytes;
    try {
        bytes = engine::io::ReadFile(path);
    } catch (const std::exception& error) {
        SetAside(path, error.what());
        return {true, std::nullopt};
    }
    std::optional<std::string> text = Norvale::RecordFile::Decode(bytes);
    if (!text) SetAside(path, bytes.empty() ? "the file is empty" : "it is not a saved record");
    return {true, std::move(text)};
}

std::optional<std::string> DataManager::LoadPreviousText(const std::string& _type, std::string_view _key) {
    fs::path path = PreviousPath(_type, _key);
    if (!engine::io::Exists(path)) return std::nullopt;
    std::optional<std::string> bytes = engine::io::TryReadFile(path);
    if (!bytes) return std::nullopt;
    return Norvale::RecordFile::Decode(*bytes);
}

void DataManager::Damaged(const std::string& _type, std::string_view _key, std::string_view _why) {
    SetAside(RecordPath(_type, _key), _why);
}

void DataManager::Restored(const std::string& _type, std::string_view _key) {
    engine::log::Warning("DataManager: {}/{} is read from the copy its last save replaced", _type, _key);
}

void DataManager::PreviousDamaged(const std::string& _type, std::string_view _key, std::string_view _why) {
    engine::log::Error("DataManager: the previous copy of {}/{} does not read either ({})", _type, _key, _why);
}

void DataManager::DefaultDamaged(const std::string& _type, std::string_view _key, std::string_view _why) {
    engine::log::Error("DataManager: the packaged record {}/{}.{} does not read: {}", _type, _key, JSON_EXTENSION,
                       _why);
}

std::optional<std::string> DataManager::TryLoadDefault(std::string_view _type, std::string_view _key) {
    fs::path path = engine::io::AssetsFolder() / std::string(_type) / FileName(_key, JSON_EXTENSION);
    if (!engine::io::Exists(path)) return std::nullopt;
    std::optional<std::string> text = engine::io::TryReadFile(path);
    if (!text) engine::log::Error("DataManager: the packaged record {} cannot be read", path.string());
    return text;
}

int DataManager::CountEntries(const std::string& _type) {
    return int(engine::io::ListFolder(TypeFolder(_type), std::string(".") + EXTENSION).size());
}
