// The desktop's copy of the maker's native tools library: a key/value storage shared outside the game's saves (a
// file in the data folder), the device's app-set identifier, the package's declared permissions, and replies sent
// as messages to the object named by "setEventObjectName". Native code reaches it only through the Java layer, as
// the class kToolsBridgeClass; the functions here let tests look at what the library holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::tools {

inline constexpr std::string_view kToolsBridgeClass = "com.norvale.tools.ToolsNativeBridge";
// Replies go to this method of the event object.
inline constexpr std::string_view kEventMethod = "OnReceiveNativeEvent";
// The storage file, inside the data folder.
inline constexpr std::string_view kStorageFile = "norva_tools/shared_storage.json";

// What the library holds under a key (already enciphered by the caller), read from its file.
std::optional<std::string> StoredValue(std::string_view key);
std::vector<std::string> StoredKeys();
// The values last handed over by the game.
std::string ProductionAppId();
std::string PlatformName();
bool DebugMode();
// The library as on a fresh start of the process: nothing in memory, the file read again on first use. Tests.
void Restart();
// From now on the asynchronous calls are accepted and never answered, as some devices do. Tests.
void SetSilent(bool silent);

}  // namespace platform::tools
