/*
 * Looks up the build's production app id in the settings at each call.
 */
#include "framework/config/system_info.hpp"

#include "framework/settings.hpp"

namespace Norvale::SystemInfo {

std::string BuildProductionAppId() {
    return Settings::String("app.production_app_id", "0");
}

}  // namespace Norvale::SystemInfo
