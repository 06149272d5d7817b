/*
 * Turns entries into JSON text and brings it to disk through a queue, each job writing a temporary
 * file, reading it back and swapping it with the main file. A job is counted in before it is
 * queued and counts itself out at its end; WaitIdle and Pending rely on that count. When a step of
 * the write fails, the save stops there, logs the problem and passes it to SendError, which limits
 * the number of reports until ResetErrors. The queue count and the report target are each guarded
 * by their own mutex, since callers and jobs run on different threads.
 */
#include "framework/persistence/saved_data_files.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/http.hpp"
#include "engine/io/tasks.hpp"
#include "engine/io/uri.hpp"

#include <fmt/format.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Norvale::saved_data_files {
namespace {
namespace fs = std::filesystem;

// The names "pairs", "k" and "v" must match those in the JsonFields functions, or ReadFile would
// not find the entries again.
constexpr std::string_view kHead = "{\n\t\"pairs\":[";
constexpr std::string_view kEntryStart = "\n\t\t{\n\t\t\t\"k\":\"";
constexpr std::string_view kBetween = "\",\n\t\t\t\"v\":\"";
constexpr std::string_view kEntryEnd = "\"\n\t\t}";
constexpr std::string_view kTail = "\n\t]\n}";
constexpr std::string_view kEventPath = "/v3/insert/temp_event";
constexpr std::string_view kEventName = "saved_data_error_v2";
constexpr std::string_view kEventParameter = "error_message";
constexpr double kReportTimeoutSeconds = 30;
constexpr unsigned char kFirstPrintable = 0x20;

// The saves waiting or running, in order; shared with the jobs so that they outlive the store at exit.
struct SaveQueue {
    // Guards `pending`; `idle` is waited on with it.
    std::mutex mutex;
    std::condition_variable idle;
    std::size_t pending = 0;
    engine::io::SerialQueue jobs;
};

std::shared_ptr<SaveQueue> pending_saves() {
    static auto queue = std::make_shared<SaveQueue>();
    return queue;
}

// Counts the task in and starts it once those before it have finished.
void AddTaskToList(const std::shared_ptr<SaveQueue>& queue, std::function<void()> task) {
    {
        // Counted before the job is queued: a quick job could otherwise finish first and take the
        // unsigned count below zero, where it wraps to a huge number.
        std::lock_guard lock(queue->mutex);
        ++queue->pending;
    }
    queue->jobs.Enqueue(std::move(task));
}

// A task has finished, well or not: the next one may start, and whoever waits for the queue to drain is told.
void OnOperationEnded(SaveQueue& queue) {
    std::lock_guard lock(queue.mutex);
    --queue.pending;
    // Sent after every job, not just the last; WaitIdle checks the count for itself.
    queue.idle.notify_all();
}

struct ReportTarget {
    // Guards the two strings. The counter is atomic, so a report can be counted without this lock.
    std::mutex mutex;
    std::string host;
    std::string bundle_id;
    std::atomic<int> error_counter{0};
};

ReportTarget& Target() {
    static ReportTarget target;
    return target;
}

// A line for the main thread's log, from wherever the save runs.
struct MainLog {
    std::optional<engine::io::MainThread::Target> target;
    void Error(std::string line) const {
        // With no target the line is logged at once on the calling thread, as happens for WriteNow
        // and for saves queued while no engine exists. A posted line is copied, since it is logged
        // after this call may have returned.
        if (target)
            target->Post([line] { engine::log::Error("{}", line); });
        else
            engine::log::Error("{}", line);
    }
};

// Escapes exactly what JSON requires, so the text reads back as it was; ordinary text keeps its bytes.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < kFirstPrintable)
                    out += fmt::format("\\u{:04x}", int(c));
                else
                    out += c;
        }
    }
    return out;
}

// A value holding JSON text gets a backslash before each quote that has none, as the store has always written
// it. That reads back only when every backslash of the value stands before a quote and there are no control
// characters; any other value is escaped in full.
std::string EncodeValue(std::string_view value) {
    // Only a value starting with a brace gets the marked form; a JSON array or a plain text is
    // escaped in full.
    if (value.empty() || value.front() != '{') return Escape(value);
    std::string marked;
    marked.reserve(value.size() + value.size() / 4);
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto c = static_cast<unsigned char>(value[i]);
        // A backslash followed by anything but a quote, or ending the value, would read back as
        // something else in the marked form. {"p":"a\\b"} is such a value, so it takes the full
        // escape.
        bool stray_backslash = c == '\\' && (i + 1 == value.size() || value[i + 1] != '"');
        if (c < kFirstPrintable || stray_backslash) return Escape(value);
        // {"a":1} and the {\"a\":1} that SetJSON stores both come out as {\"a\":1} in the file, so
        // both are read back as plain {"a":1}. GetJSON gives the same text for either.
        if (c == '"' && (i == 0 || value[i - 1] != '\\')) marked += '\\';
        marked += value[i];
    }
    return marked;
}

// Characters as the file's length counts them: UTF-16 units, two for anything beyond the basic plane.
std::size_t Utf16Length(std::string_view text) {
    constexpr unsigned char kContinuation = 0xC0;
    constexpr unsigned char kContinuationMark = 0x80;
    constexpr unsigned char kFourByteLead = 0xF0;
    std::size_t units = 0;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes (10xxxxxx) add nothing, so only lead bytes count: "é" has two
        // bytes and counts 1, while an emoji of four bytes counts 2.
        if ((byte & kContinuation) == kContinuationMark) continue;
        units += byte >= kFourByteLead ? 2 : 1;
    }
    return units;
}

// Reads the file back through the same parser that loading uses. An empty result means it parsed;
// otherwise it is the line to log and report.
std::string FileCheckError(const fs::path& temp) {
    if (!engine::io::Exists(temp)) return "SavedData::IsJsonFileValid: saved data doesn't exists";
    try {
        ReadFile(temp);
        return {};
    } catch (const std::exception& error) {
        return std::string("SavedData::IsJsonFileValid: ") + error.what();
    }
}

void WriteStore(const std::string& text, const fs::path& folder, const MainLog& log) {
    fs::path main = folder / SavedData::SAVED_DATA_FILE;
    fs::path temp = folder / SavedData::SAVED_DATA_FILE_TEMP;
    fs::path backup = folder / SavedData::SAVED_DATA_FILE_BACKUP;
    std::string padded = Pad(text);
    try {
        engine::io::AtomicWrite(temp, padded);
    } catch (const std::exception& error) {
        std::string line = std::string("SavedData: the save was not written, the last one stays: ") + error.what();
        log.Error(line);
        SendError(line);
        return;
    }
    // The main file has not been touched up to here, so a write that failed or does not parse
    // leaves the last save in place.
    if (std::string problem = FileCheckError(temp); !problem.empty()) {
        log.Error(problem);
        SendError(problem);
        return;
    }
    try {
        // On the first save there is no main file to move to the backup, so the text is written
        // straight to its place. This branch leaves the temporary file where it is.
        if (engine::io::Exists(main))
            engine::io::ReplaceFile(temp, main, backup);
        else
            engine::io::AtomicWrite(main, padded);
    } catch (const std::exception& error) {
        std::string line = std::string("SavedData: the save could not replace ") + main.string() + ": " + error.what();
        log.Error(line);
        SendError(line);
    }
}
}  // namespace

std::string BuildText(const SavedDataPairs& _pairs) {
    std::string text(kHead);
    bool first = true;
    for (const auto& [key, value] : _pairs) {
        // The comma goes before every entry but the first, so no entries at all still give a valid
        // empty array.
        if (!first) text += ',';
        first = false;
        text += kEntryStart;
        // Keys are always escaped in full; the marked form is for values alone.
        text += Escape(key);
        text += kBetween;
        text += EncodeValue(value);
        text += kEntryEnd;
    }
    text += kTail;
    return text;
}

std::string Pad(std::string _text) {
    std::size_t length = Utf16Length(_text);
    // A text already at the full length gets neither padding nor line feed, and is never cut.
    if (length >= SavedData::FILE_LENGTH) return _text;
    _text += '\n';
    // The line feed counts as one character: a text of 40000 gets 59999 spaces, and one of 99999
    // gets the line feed alone.
    _text.append(SavedData::FILE_LENGTH - length - 1, ' ');
    return _text;
}

void SaveToFile(std::string _text, fs::path _folder) {
    MainLog log;
    if (engine::Engine::Exists()) log.target = engine::io::MainThread::Here();
    auto queue = pending_saves();
    // The job owns its text and folder and shares the queue, so nothing it uses depends on the
    // caller still being there.
    AddTaskToList(queue, [queue, text = std::move(_text), folder = std::move(_folder), log] {
        // No standard exception may skip OnOperationEnded, or the count would never return to zero
        // and WaitIdle would block for good.
        try {
            WriteStore(text, folder, log);
        } catch (const std::exception& error) {
            log.Error(std::string("SavedData: the save failed: ") + error.what());
        }
        OnOperationEnded(*queue);
    });
}

// Goes round the queue, so it is neither counted by Pending nor ordered against queued saves.
// Those use the same temporary file name, so for the same folder call it only while the queue is
// idle.
void WriteNow(const std::string& _text, const fs::path& _folder) {
    WriteStore(_text, _folder, MainLog{});
}

void WaitIdle() {
    auto queue = pending_saves();
    std::unique_lock lock(queue->mutex);
    // Waiting releases the mutex, which lets OnOperationEnded count down. Never call this from
    // inside a job: its own count would keep the wait from ending.
    queue->idle.wait(lock, [&] { return queue->pending == 0; });
}

std::size_t Pending() {
    auto queue = pending_saves();
    std::lock_guard lock(queue->mutex);
    return queue->pending;
}

void SetReportTarget(std::string _host, std::string _bundle_id) {
    ReportTarget& target = Target();
    std::lock_guard lock(target.mutex);
    target.host = std::move(_host);
    target.bundle_id = std::move(_bundle_id);
}

namespace {
// The message with the data folder's own path taken out, since that path holds the user's name: a file in it is
// named by its path within the folder.
std::string WithinDataFolder(std::string_view _message) {
    std::string text(_message);
    std::string folder;
    try {
        folder = engine::io::DataFolder().string();
    } catch (const engine::io::IoError&) {
        return text;
    }
    // Trailing slashes are cut so that the check below can tell a path inside the folder by the
    // slash that follows. A folder that is nothing but slashes ends up empty, and the message
    // stays as it is.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    if (folder.empty()) return text;
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        std::size_t end = at + folder.size();
        // For the folder /data/app, "/data/app/saved_data.json" becomes "saved_data.json", and the
        // bare folder becomes ".".
        bool inside = end < text.size() && text[end] == '/';
        text.replace(at, inside ? folder.size() + 1 : folder.size(), inside ? "" : ".");
    }
    return text;
}
}  // namespace

void SendError(std::string_view _message) {
    ReportTarget& target = Target();
    int sent = target.error_counter.load();
    do {
        if (sent >= SavedData::ERROR_LIMIT) return;
    } while (!target.error_counter.compare_exchange_weak(sent, sent + 1));
    std::string host;
    std::string bundle_id;
    {
        // Copied out so that the lock is not held while the request is built and sent.
        std::lock_guard lock(target.mutex);
        host = target.host;
        bundle_id = target.bundle_id;
    }
    // The error has been counted by now, so Errors also includes those for which nothing is sent.
    if (host.empty()) return;
    if (host.find("://") == std::string::npos) host = "https://" + host;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    // The folder is taken out before the escaping, which would change the slashes and hide the
    // path from the search.
    std::string url = fmt::format("{}{}?title=test&bundle_id={}&param1={}&param2={}&event_data={}", host, kEventPath,
                                  engine::io::EscapeDataString(bundle_id), kEventName, kEventParameter,
                                  engine::io::EscapeDataString(WithinDataFolder(_message)));
    engine::io::HttpOptions options;
    options.timeout_seconds = kReportTimeoutSeconds;
    engine::io::HttpGet(std::move(url), options);
}

void ResetErrors() {
    Target().error_counter = 0;
}

int Errors() {
    return Target().error_counter.load();
}

SavedDataPairs ReadFile(const fs::path& _path) {
    std::string text = engine::io::ReadFile(_path);
    // The padding needs no trimming, since JSON allows white space after the document. Repeated
    // keys are merged, so the result can have fewer entries than the file lists.
    return engine::io::FromJson<SavedDataParserPairs>(text).ToDictionary();
}

}  // namespace Norvale::saved_data_files
