/*
 * Decides whether a message is printed and hands the accepted text to the engine's log. Ordinary
 * messages pass through the area filter, errors only through the master switch, and formatted ones
 * are built only after that test. Until the first initialisation or state update the switch
 * silences everything.
 */
#include "framework/logging/log.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "framework/logging/log_format.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by the enum's value, so the order must match LogArea; a value past the end gives an
// empty name.
constexpr std::string_view kAreaNames[] = {"Default",      "PetActions", "Movement", "LevellingSystem", "Sounds",
                                           "GoogleEvents", "Aging",      "FindCats", "JumperCollision"};
constexpr float kByte = 255.0f;
}  // namespace

std::string_view AreaName(LogArea _area) {
    auto index = std::size_t(_area);
    return index < std::size(kAreaNames) ? kAreaNames[index] : std::string_view();
}

std::string Log::ColorTag(std::string_view _text, const engine::Color& _color) {
    // Clamping keeps each channel at two hex digits, on which the fixed tag length in
    // log_format.cpp relies. A channel of 0.5 gives 127.5, rounded to 128 and written as 80. Alpha
    // is left out.
    auto byte = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * kByte)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(_color.r), byte(_color.g), byte(_color.b), _text);
}

void Log::Initialize(std::vector<std::string> _passThroughAreas, std::string _defaultArea, bool _ignoreLogs) {
    if (initialized) return;
    passThroughAreas = std::move(_passThroughAreas);
    defaultArea = std::move(_defaultArea);
    ignoreLogs = _ignoreLogs;
    initialized = true;
}

void Log::UpdateLoggerState(bool _ignoreLogs, std::vector<std::string> _passThroughAreas) {
    // Takes effect on every call, unlike the initialisation, and leaves the default area as it
    // was.
    ignoreLogs = _ignoreLogs;
    passThroughAreas = std::move(_passThroughAreas);
}

bool Log::Passes(std::string_view _area) {
    if (ignoreLogs) return false;
    return std::find(passThroughAreas.begin(), passThroughAreas.end(), _area) != passThroughAreas.end();
}

void Log::MessageIn(std::string_view _area, std::string_view _msg, const engine::Color* _color) {
    if (!Passes(_area)) return;
    engine::log::Write(engine::LogType::Log, _color ? ColorTag(_msg, *_color) : std::string(_msg));
}

void Log::Message(std::string_view _msg) {
    MessageIn(defaultArea, _msg, nullptr);
}

void Log::Message(std::string_view _msg, const engine::Color& _color) {
    MessageIn(defaultArea, _msg, &_color);
}

void Log::MessageFormatIn(std::string_view _area, std::string_view _format, std::vector<Value> _args) {
    // Tested before formatting, so a filtered message costs no formatting and a bad format in it
    // raises no error line.
    if (!Passes(_area)) return;
    engine::log::Write(engine::LogType::Log, FormatString(_format, _args));
}

void Log::Error(std::string_view _msg, const engine::Object* _context) {
    if (ignoreLogs) return;
    if (_context)
        engine::log::Write(engine::LogType::Error, fmt::format("{} ({})", _msg, _context->path()), _context->path());
    else
        engine::log::Write(engine::LogType::Error, _msg);
}

void Log::ErrorFormatIn(const engine::Object* _context, std::string_view _format, std::vector<Value> _args) {
    // Error tests the switch again, but formatting comes first and writes its own error line
    // straight to the engine, which this test prevents while logs are silenced.
    if (ignoreLogs) return;
    Error(FormatString(_format, _args), _context);
}

std::string Log::FormatString(std::string_view _format, const std::vector<Value>& _args) {
    try {
        return log_format::Format(_format, log_format::Pair(_args));
    } catch (const std::exception& error) {
        engine::log::Write(engine::LogType::Error,
                           std::string("Exception thrown while trying to use formatted log - please check if format "
                                       "is correct.\n") +
                               error.what());
        // The caller still gets the raw format, so the message can be recognised in the log.
        return "String format with exception: " + std::string(_format);
    }
}
