#include "framework/logging/log_wrapper_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/io/preferences.hpp"

namespace {
using engine::io::Preferences;
constexpr LogArea kAllAreas[] = {LogArea::Default,         LogArea::PetActions, LogArea::Movement,
                                 LogArea::LevellingSystem, LogArea::Sounds,     LogArea::GoogleEvents,
                                 LogArea::Aging,           LogArea::FindCats,   LogArea::JumperCollision};
constexpr char kSeparator = ';';
}  // namespace

void LogWrapperManager::InitializeLogDLL() {
    int saved = Preferences::GetInt(IGNORE_LOGS_SAVE_KEY, 0);
    if (saved == LOGS_IGNORED) ignoreLogs = true;
    if (saved == LOGS_PRINTED) ignoreLogs = false;
    Log::Initialize(ConvertAreaListToString(GetLogAreas()), std::string(AreaName(DEFAULT_AREA)), ignoreLogs);
}

std::vector<LogArea> LogWrapperManager::GetLogAreas() {
    std::string saved = Preferences::GetString(PASS_THROUGH_AREAS_SAVE_KEY);
    std::vector<LogArea> areas;
    std::size_t start = 0;
    while (start <= saved.size()) {
        std::size_t end = saved.find(kSeparator, start);
        if (end == std::string::npos) end = saved.size();
        std::string piece = saved.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        bool found = false;
        for (LogArea area : kAllAreas) {
            if (AreaName(area) != piece) continue;
            areas.push_back(area);
            found = true;
        }
        if (!found) engine::log::Info("Previously saved 'LogArea' enum value '{}' not found...", piece);
    }
    return areas.empty() ? defaultPassThroughAreas : areas;
}

std::vector<LogArea> LogWrapperManager::GetAllLogAreas() {
    return {std::begin(kAllAreas), std::end(kAllAreas)};
}

std::vector<std::string> LogWrapperManager::ConvertAreaListToString(const std::vector<LogArea>& _logAreas) {
    std::vector<std::string> names;
    for (LogArea area : _logAreas)
        names.emplace_back(AreaName(area));
    return names;
}

void LogWrapperManager::UpdateLoggerState(bool _ignoreLogs, const std::vector<LogArea>& _logAreas) {
    ignoreLogs = _ignoreLogs;
    Preferences::SetInt(IGNORE_LOGS_SAVE_KEY, _ignoreLogs ? LOGS_IGNORED : LOGS_PRINTED);
    std::string joined;
    for (const std::string& name : ConvertAreaListToString(_logAreas)) {
        if (!joined.empty()) joined += kSeparator;
        joined += name;
    }
    Preferences::SetString(PASS_THROUGH_AREAS_SAVE_KEY, joined);
    Log::UpdateLoggerState(_ignoreLogs, ConvertAreaListToString(_logAreas));
}

void LogWrapperManager::EnableLogging() {
    UpdateLoggerState(false, GetAllLogAreas());
}

void LogWrapperManager::DisableLogging() {
    UpdateLoggerState(true, defaultPassThroughAreas);
}

bool LogWrapperManager::IsLoggingEnabled() {
    return !ignoreLogs;
}

bool LogWrapperManager::GetIgnoreLogs() {
    return ignoreLogs;
}
