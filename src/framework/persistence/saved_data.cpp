/*
 * Keeps the entries in memory, mirrors each change into the preferences at once, and hands the
 * whole set to the file queue as finished text when saving. Reads look in the entries first, then
 * in the preferences, then fall back to the caller's default. Setters and deletes do nothing until
 * the entries exist; after that they raise the modified flag, which Update turns into an autosave.
 * The bookkeeping statics reach the entries only during a save, so the entries can lag behind them
 * in between. The entries have no lock of their own.
 */
#include "framework/persistence/saved_data.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/format.hpp"
#include "engine/io/preferences.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/persistence/saved_data_files.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Norvale {
namespace {
namespace fs = std::filesystem;
namespace files = saved_data_files;
using engine::io::Preferences;

constexpr int kSignificantDigits = 15;

// Searches from the front, since the entries are a plain vector in insertion order. The pointer
// leads into that vector, so adding or erasing an entry can invalidate it. Null means either an
// unknown key or no store yet.
std::string* Find(std::string_view key) {
    auto& pairs = files::State().pairs;
    if (!pairs) return nullptr;
    auto found = std::find_if(pairs->begin(), pairs->end(), [&](const auto& entry) { return entry.first == key; });
    return found == pairs->end() ? nullptr : &found->second;
}

}  // namespace

namespace saved_data_files {
// Built on first use, so it does not depend on the order in which the sources' static objects are
// set up.
StoreState& State() {
    static StoreState state;
    return state;
}
}  // namespace saved_data_files

namespace {
void SetModified() {
    // Only the first change after a save starts the clock. With a timeout of 1 second, changes at
    // 0 and 0.9 seconds are still saved at about 1 second, so steady changes cannot keep putting
    // the autosave off.
    if (SavedData::has_modifications) return;
    SavedData::has_modifications = true;
    SavedData::time_since_first_modification = 0;
}

// Reads the bookkeeping values from given entries; false when one is missing or does not read.
bool ReadSaveParameters(const SavedDataPairs& pairs) {
    auto get = [&](std::string_view key) -> const std::string* {
        auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& entry) { return entry.first == key; });
        return found == pairs.end() ? nullptr : &found->second;
    };
    const std::string* id = get("player_id");
    const std::string* session = get("session_num");
    const std::string* play = get("total_play_time");
    const std::string* timestamp = get("first_launch_timestamp");
    const std::string* version = get("first_launch_version_code");
    if (!id || !session || !play || !timestamp || !version) return false;
    auto session_value = engine::io::ParseInt(*session);
    auto play_value = engine::io::ParseInt(*play);
    auto version_value = engine::io::ParseInt(*version);
    // NaN stands for a text that does not parse, because any ordinary number could be a real
    // timestamp.
    double timestamp_value = MathUtils::ParseDouble(*timestamp, std::numeric_limits<double>::quiet_NaN());
    if (!session_value || !play_value || !version_value || std::isnan(timestamp_value)) return false;
    // Assigned only after all five values have been read, so a failure leaves the statics
    // untouched.
    SavedData::player_id = *id;
    SavedData::session_num = *session_value;
    SavedData::total_play_time = *play_value;
    SavedData::first_launch_timestamp = timestamp_value;
    SavedData::first_launch_version_code = *version_value;
    return true;
}

// Takes the bookkeeping values from `_pairs` when given, then writes them into the store; false when they do not read.
bool SetSaveParameters(const std::optional<SavedDataPairs>& _pairs) {
    if (_pairs && !ReadSaveParameters(*_pairs)) return false;
    // These setters change the live store even when `_pairs` is given, and raise the modified flag
    // like any other change. Without a store they do nothing.
    SavedData::SetString("player_id", SavedData::player_id);
    SavedData::SetInt("session_num", SavedData::session_num);
    // Stored as a whole number because ReadSaveParameters parses it as an integer; the static
    // itself keeps its fraction.
    SavedData::SetInt("total_play_time", int(engine::io::RoundHalfEven(SavedData::total_play_time)));
    SavedData::SetDouble("first_launch_timestamp", SavedData::first_launch_timestamp);
    SavedData::SetInt("first_launch_version_code", SavedData::first_launch_version_code);
    return true;
}
}  // namespace

// A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3, b=2.
SavedDataPairs SavedDataParserPairs::ToDictionary() const {
    SavedDataPairs result;
    for (const SavedDataParserPair& pair : pairs) {
        auto found =
            std::find_if(result.begin(), result.end(), [&](const auto& entry) { return entry.first == pair.k; });
        if (found == result.end())
            result.emplace_back(pair.k, pair.v);
        else
            found->second = pair.v;
    }
    return result;
}

std::string SavedData::GetString(std::string_view key, std::string_view default_val) {
    if (const std::string* value = Find(key)) return *value;
    if (Preferences::HasKey(key)) return Preferences::GetString(key);
    return std::string(default_val);
}

// The default covers both a key found in neither place and a text that does not parse as an
// integer.
int SavedData::GetInt(std::string_view key, int default_val) {
    if (!Find(key) && !Preferences::HasKey(key)) return default_val;
    return engine::io::ParseInt(GetString(key)).value_or(default_val);
}

double SavedData::GetDouble(std::string_view key, double default_val) {
    if (!Find(key) && !Preferences::HasKey(key)) return default_val;
    return MathUtils::ParseDouble(GetString(key), default_val);
}

void SavedData::SetString(std::string_view key, std::string_view val) {
    auto& pairs = files::State().pairs;
    if (!pairs) return;
    // Overwriting leaves the entry where it is, so the order of the file stays stable.
    if (std::string* value = Find(key))
        *value = std::string(val);
    else
        pairs->emplace_back(std::string(key), std::string(val));
    Preferences::SetString(key, val);
    SetModified();
}

void SavedData::SetInt(std::string_view key, int val) {
    SetString(key, std::to_string(val));
}

void SavedData::SetDouble(std::string_view key, double val) {
    SetString(key, engine::io::FormatGeneral(val, kSignificantDigits));
}

// Every quote gets a backslash, even one that already has one, so {"a":1} is kept as {\"a\":1}.
void SavedData::SetJSON(std::string_view key, std::string_view val) {
    std::string escaped;
    for (char c : val) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    SetString(key, escaped);
}

std::string SavedData::GetJSON(std::string_view key, std::string_view default_val) {
    std::string text = GetString(key, default_val);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops only a backslash directly before a quote; the quote itself is added on the next
        // turn. For two backslashes and a quote the first backslash stays, which undoes SetJSON
        // exactly.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') continue;
        plain += text[i];
    }
    return plain;
}

bool SavedData::HasKey(std::string_view key) {
    // Loads the store on demand, which the getters and setters do not do.
    if (!initialized) Init();
    return Find(key) || Preferences::HasKey(key);
}

void SavedData::DeleteKey(std::string_view key) {
    auto& pairs = files::State().pairs;
    if (!pairs) return;
    std::erase_if(*pairs, [&](const auto& entry) { return entry.first == key; });
    // Without this GetString would still find the old value in the preferences.
    Preferences::DeleteKey(key);
    SetModified();
}

bool SavedData::Save(const std::optional<SavedDataPairs>& _pairs) {
    // Comes before the text is built, so that a save of the live store carries the current
    // bookkeeping values.
    if (!SetSaveParameters(_pairs)) {
        engine::log::Error("Failed parsing save parameters");
        engine::log::Error("Failed saving data.");
        return false;
    }
    // Before Init there is nothing to write, and writing nothing would replace the player's file.
    if (!_pairs && !files::State().pairs) {
        engine::log::Error("SavedData: Save before Init ignored");
        return false;
    }
    // Given `_pairs` are written as they came; the live store takes over only their bookkeeping.
    // The text is built on the calling thread, so later changes cannot reach a save already
    // queued, and returning true means queued, not written.
    files::SaveToFile(files::BuildText(_pairs ? *_pairs : *files::State().pairs), engine::io::DataFolder());
    Preferences::Save();
    // Must follow SetSaveParameters, whose setters raise this flag; cleared any earlier, each save
    // would lead to another.
    has_modifications = false;
    return true;
}

void SavedData::Update() {
    double frame = Utils::TimeUtils::capped_unscaled_delta_time();
    total_play_time += frame;
    // Play time grows every frame but does not count as a change, so an idle session is not
    // autosaved.
    if (!has_modifications) return;
    time_since_first_modification += frame;
    // The clock also runs while autosave is off, so turning it on again can save on the very next
    // tick.
    if (autosave_enabled && time_since_first_modification >= autosave_timeout) Save();
}

void SavedData::Clear() {
    // A save still in the queue could otherwise write the files again after they were deleted.
    files::WaitIdle();
    fs::path folder = engine::io::DataFolder();
    for (const char* name : {SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP}) {
        // Each file has its own try, so one that cannot be deleted does not keep the others.
        try {
            if (engine::io::Delete(folder / name)) engine::log::Info("Data cleared from {}", name);
        } catch (const std::exception& error) {
            engine::log::Error("SavedData: {}", error.what());
        }
    }
    Preferences::DeleteAll();
    // Emptied rather than reset, so the setters keep working without another Init.
    if (files::State().pairs) files::State().pairs->clear();
}

void SavedData::Export(std::string_view _sub_folder) {
    const auto& pairs = files::State().pairs;
    // Writes the entries as they stand, without refreshing the bookkeeping first; with no store it
    // writes an empty list.
    files::SaveToFile(files::BuildText(pairs ? *pairs : SavedDataPairs{}), engine::io::DataFolder() / _sub_folder);
}

void SavedData::SetAutosaveTimeout(double _seconds) {
    autosave_timeout = _seconds;
}

void SavedData::SetAutosaveState(bool _enabled) {
    autosave_enabled = _enabled;
}

void SavedData::WaitForPendingSaves() {
    files::WaitIdle();
}

void SavedData::OnApplicationQuit() {
    // Without a store Save would only log an error. The wait below still runs, as an export may be
    // queued.
    if (files::State().pairs) Save();
    WaitForPendingSaves();
}

std::size_t SavedData::PendingSaves() {
    return files::Pending();
}

SavedDataPairs SavedData::Pairs() {
    return files::State().pairs ? *files::State().pairs : SavedDataPairs{};
}

std::string SavedData::BuildFileText(const SavedDataPairs& _pairs) {
    return files::Pad(files::BuildText(_pairs));
}

int SavedData::ErrorCount() {
    return files::Errors();
}

}  // namespace Norvale
