/*
 * Prints log lines to standard error, hands them to listeners and counts reported failures.
 * ReportCallbackError and ReportMissing raise the count and then go through log::Write like other
 * lines, whereas an error written directly through log::Write is not counted. The listeners, the
 * settings and the count live in one state that is created on first use.
 */
#include "engine/core/log.hpp"

#include "engine/core/object.hpp"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<std::uint64_t, LogListener> listeners;
    std::uint64_t last_id = 0;
    bool quiet = false;
    int counted = 0;
    std::function<std::string()> stamp;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Warning:
            return "warning";
        case LogType::Exception:
            return "exception";
        case LogType::Log:
            break;
    }
    return "info";
}

// A dead id resolves to null, both casts then fail, and the last line tells a destroyed owner from
// an id that was never set.
std::string Describe(Id owner) {
    Handled* target = handles::Resolve(owner);
    if (auto* object = dynamic_cast<Object*>(target)) return object->path();
    if (auto* component = dynamic_cast<Component*>(target))
        return component->object().path() + " (" + typeid(*component).name() + ")";
    return owner ? "a destroyed object" : "the engine";
}
}  // namespace

namespace log {
void Write(LogType type, std::string_view message, std::string_view stack) {
    LogState& state = State();
    // Quiet mode still prints errors and exceptions, and it affects printing only: listeners
    // receive the line either way.
    if (!state.quiet || type == LogType::Exception || type == LogType::Error) {
        const std::string stamp = state.stamp ? state.stamp() + " " : std::string();
        // The length is passed along because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %s%.*s\n", Label(type), stamp.c_str(), int(message.size()), message.data());
    }
    std::string text(message);
    std::string trace(stack);
    // Walking a copy lets a listener add or remove listeners during the call. One removed this way
    // may still hear the current line.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners)
        listener(text, trace, type);
}

std::uint64_t Listen(LogListener listener) {
    LogState& state = State();
    // Numbers start at 1, so 0 never names a listener.
    state.listeners.emplace(++state.last_id, std::move(listener));
    return state.last_id;
}

void Unlisten(std::uint64_t id) {
    State().listeners.erase(id);
}

void SetQuiet(bool quiet) {
    State().quiet = quiet;
}

void SetStamp(std::function<std::string()> stamp) {
    State().stamp = std::move(stamp);
}
}  // namespace log

void ReportCallbackError(Id owner, std::string_view what) {
    // Counted before writing, so a listener that asks for the count already sees this failure.
    ++State().counted;
    // The owner's description also takes the place of the stack text.
    log::Write(LogType::Exception, fmt::format("{}: {}", Describe(owner), what), Describe(owner));
}

void ReportMissing(std::string_view kind, std::string_view name) {
    ++State().counted;
    log::Write(LogType::Error, fmt::format("missing {} \"{}\"", kind, name));
}

int CountedErrors() {
    return State().counted;
}

void ResetCountedErrors() {
    State().counted = 0;
}

}  // namespace engine
