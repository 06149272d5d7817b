// What the framework's configuration knows of the build: the running platform's name and the production app id.
// The bundle id, the device's language and frame times come from SystemUtils and TimeUtils.
#pragma once

#include <string>
#include <string_view>

namespace Norvale::SystemInfo {

// The engine's name of the running platform; the desktop stands in for the phone.
inline constexpr std::string_view RUNNING_PLATFORM = "Android";

// The production app id the build was made with (the setting "app.production_app_id"); "0" when none.
std::string BuildProductionAppId();

}  // namespace Norvale::SystemInfo
