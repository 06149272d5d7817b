// Keeps the logging settings in the preferences and sets the filtered log up from them at start. Logs are off
// until a saved setting or the debug console's toggle switches them on.
#pragma once

#include "framework/logging/log.hpp"

#include <string>
#include <vector>

class LogWrapperManager {
public:
    static constexpr LogArea DEFAULT_AREA = LogArea::Default;
    static constexpr const char* IGNORE_LOGS_SAVE_KEY = "log_wrapper_ignore_logs";
    static constexpr const char* PASS_THROUGH_AREAS_SAVE_KEY = "log_wrapper_pass_through_areas";
    // Values of IGNORE_LOGS_SAVE_KEY.
    static constexpr int LOGS_IGNORED = 1;
    static constexpr int LOGS_PRINTED = -1;

    static inline std::vector<LogArea> defaultPassThroughAreas{LogArea::Default};
    static inline bool ignoreLogs = true;

    // Restores the switch and the areas from the preferences and initialises the log; the program calls it once
    // the data folder is known, before any scene object wakes.
    static void InitializeLogDLL();
    static std::vector<LogArea> GetLogAreas();
    static std::vector<LogArea> GetAllLogAreas();
    static std::vector<std::string> ConvertAreaListToString(const std::vector<LogArea>& _logAreas);
    static void UpdateLoggerState(bool _ignoreLogs, const std::vector<LogArea>& _logAreas);
    static void EnableLogging();
    static void DisableLogging();
    // Whether logs are printed now.
    static bool IsLoggingEnabled();
    static bool GetIgnoreLogs();
};
