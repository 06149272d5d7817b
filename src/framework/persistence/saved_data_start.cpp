/*
 * Brings the saved data into memory at start and sets the session fields that go with it. Init
 * waits for pending file work, clears the shared store and the fields, then reads pairs from the
 * store's files. What it finds decides between a first run, which gets a new player id, and a
 * returning one, whose fields come from stored values. Both paths end in a save and a flag in
 * preferences, by which the next start tells lost files from a new player.
 */
#include "framework/persistence/saved_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/persistence/record_file.hpp"
#include "framework/persistence/saved_data_files.hpp"
#include "framework/settings.hpp"

#include "platform/sdk/mobile_analytics.hpp"

#include <fmt/format.h>

#include <chrono>
#include <random>

namespace Norvale {
namespace {
namespace fs = std::filesystem;
namespace files = saved_data_files;
using engine::io::Preferences;

constexpr int kIdTimeDigits = 3;
constexpr int kIdRandomCharacters = 13;
constexpr std::string_view kIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kMillisecondsPerSecond = 1000;
constexpr std::string_view kRecoveredEvent = "saved_data_recovered";

void Recovered(std::string_view cause) {
    engine::log::Info("SavedData: {} ({})", kRecoveredEvent, cause);
    platform::sdk::MobileAnalytics::LogEvent(std::string(kRecoveredEvent), {{"error_cause", std::string(cause)}});
}

// The id has 16 characters: the milliseconds within the current second, zero-padded to three
// digits, then thirteen picks from digits and capitals. A clock at 1700000000042 ms leaves 42, so
// the id begins with 042.
std::string NewPlayerId() {
    auto now = engine::WallClock::Now().time_since_epoch();
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    std::string id = fmt::format("{:0{}}", milliseconds % kMillisecondsPerSecond, kIdTimeDigits);
    std::mt19937_64 generator(std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // Both ends of the range are inclusive, hence the minus one: 36 characters give indexes 0 to
    // 35.
    std::uniform_int_distribution<std::size_t> pick(0, kIdAlphabet.size() - 1);
    for (int i = 0; i < kIdRandomCharacters; ++i)
        id += kIdAlphabet[pick(generator)];
    return id;
}

int CurrentVersionCode() {
    return SystemUtils::ConvertVersionStringToCode(SystemUtils::ApplicationVersion());
}

// A missing key, an empty value and "0" all mean that there is no mirror.
bool HasMirror() {
    std::string flag = Preferences::GetString(SavedData::HAS_BACKUP_KEY, "0");
    return !flag.empty() && flag != "0";
}

// The first of main, temporary and backup that reads; files that do not read are reported and kept aside.
SavedDataPairs ReadStoreFiles(const fs::path& folder) {
    for (const char* name :
         {SavedData::SAVED_DATA_FILE, SavedData::SAVED_DATA_FILE_TEMP, SavedData::SAVED_DATA_FILE_BACKUP}) {
        fs::path path = folder / name;
        if (!engine::io::Exists(path)) continue;
        try {
            // The first file that reads without throwing ends the search, even if it yields no
            // pairs.
            return files::ReadFile(path);
        } catch (const std::exception& error) {
            std::string line = "SavedData::GetSavedData: Failed To read " + path.string() + " " + error.what();
            engine::log::Error("{}", line);
            files::SendError(line);
            fs::path aside = RecordFile::KeepAside(path);
            if (!aside.empty()) engine::log::Error("SavedData: the unreadable file is kept as {}", aside.string());
        }
    }
    return {};
}

}  // namespace

void SavedData::Init() {
    // Saves queued by the previous state finish first, so that none of them lands on the files read below.
    files::WaitIdle();
    auto& store = files::State();
    // A fresh empty list, so pairs from an earlier Init do not mix with those read below.
    store.pairs.emplace();
    player_id.clear();
    has_modifications = false;
    // A first run keeps this number and the zero play time; the returning branch overwrites both.
    session_num = 1;
    total_play_time = 0;
    first_launch_timestamp = 0;
    first_launch_version_code = 0;
    last_launch_version_code = 0;
    files::ResetErrors();
    // Set before any file is read, because ReadStoreFiles reports a failed read through SendError.
    files::SetReportTarget(Settings::String("saved_data.event_host"), SystemUtils::GetBundleID());

    fs::path folder = engine::io::DataFolder();
    fs::path tested = folder / SAVED_DATA_FILE;
    if (Preferences::HasKey(DATA_PATH_KEY)) {
        std::string previous = Preferences::GetString(DATA_PATH_KEY);
        if (previous != folder.string()) {
            Recovered("data_path_changed");
            tested = fs::path(previous) / SAVED_DATA_FILE;
            // The new folder replaces the stored one, so the next start in the same folder does
            // not report the move again.
            Preferences::SetString(DATA_PATH_KEY, folder.string());
        }
    }
    bool tested_exists = engine::io::Exists(tested);
    if (tested_exists)
        for (auto& [key, value] : ReadStoreFiles(folder))
            store.pairs->emplace_back(key, value);

    // A new player needs both signs. No pairs but a set flag means that data existed before, so
    // that case goes to the returning branch and is reported there.
    if (store.pairs->empty() && !HasMirror()) {
        first_run = true;
        first_launch_timestamp = engine::WallClock::NowSeconds();
        first_launch_version_code = last_launch_version_code = CurrentVersionCode();
        engine::log::Info("SavedData doesn't exist, creating new.");
        player_id = NewPlayerId();
        Preferences::SetString(DATA_PATH_KEY, folder.string());
    } else {
        first_run = false;
        player_id = GetString("player_id");
        // The stored number belongs to the previous session: a stored 4 makes this one 5, and an
        // absent value makes it 1.
        session_num = GetInt("session_num", 0) + 1;
        total_play_time = GetInt("total_play_time", 0);
        first_launch_timestamp = GetDouble("first_launch_timestamp", 0);
        first_launch_version_code = GetInt("first_launch_version_code", 0);
        last_launch_version_code = GetInt("last_launch_version_code", 0);
        if (store.pairs->empty()) {
            // Tested before any unreadable file was moved aside.
            Recovered(tested_exists ? "file_parse_failed" : "file_does_not_exist");
        } else if (!HasMirror()) {
            // Pairs found without the flag are copied to preferences; the flag set below keeps
            // later starts from repeating the copy.
            for (const auto& [key, value] : *store.pairs)
                Preferences::SetString(key, value);
        }
    }
    // Written only after the returning branch has read the previous run's version, which the field
    // keeps for this session.
    SetInt("last_launch_version_code", CurrentVersionCode());
    Save();
    // Set last, because the HasMirror tests above must still answer for the previous run.
    Preferences::SetString(HAS_BACKUP_KEY, "1");
    initialized = true;
}

}  // namespace Norvale
