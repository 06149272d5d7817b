// What the framework knows of the build and the device: the bundle id, the device's language, the running
// platform's name and the frame time its timers count with.
#pragma once

#include <string>
#include <string_view>

namespace Norvale::SystemInfo {

// The engine's name of the running platform; the desktop stands in for the phone.
inline constexpr std::string_view RUNNING_PLATFORM = "Android";

// The build's bundle id (the setting "framework.bundle_id"), without a leading "air.".
std::string BundleId();
// The production app id the build was made with (the setting "framework.production_app_id"); "0" when none.
std::string BuildProductionAppId();
// The two-letter code of the device language, "en" for a language without one.
std::string LanguageCode();
// The language code of a locale name such as "de_DE.UTF-8".
std::string LanguageCodeOf(std::string_view locale);
// The real seconds of this frame, kept between the smallest positive float and the engine's longest frame.
float CappedUnscaledDeltaTime();

}  // namespace Norvale::SystemInfo
