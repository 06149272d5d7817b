// The engine's log: plain lines to standard error, and an event that anyone may listen to. Failed callbacks and
// missing assets are counted, so that tests and scripted runs can fail on them.
#pragma once

#include "engine/core/handle.hpp"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Numbered as the log event reports them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogListener = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

namespace log {
void Write(LogType type, std::string_view message, std::string_view stack = {});
// Listeners hear every line; the returned number removes the listener again.
std::uint64_t Listen(LogListener listener);
void Unlisten(std::uint64_t id);
// When set, plain lines are not printed (tests that expect failures keep their output short).
void SetQuiet(bool quiet);
// When set, every printed line carries what it returns after its label (a scripted run's time); empty removes it.
void SetStamp(std::function<std::string()> stamp);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}
}  // namespace log

// A callback of `owner` threw: logged with the owner's path and counted.
void ReportCallbackError(Id owner, std::string_view what);
// A picture, animation, bone, sound or other named asset was asked for and is not there: logged and counted.
void ReportMissing(std::string_view kind, std::string_view name);
// Failures counted since the start or the last reset.
int CountedErrors();
void ResetCountedErrors();

}  // namespace engine
