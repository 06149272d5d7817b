// The desktop's copy of the maker's in-app browser library. It shows a page's text in a closable panel over the
// game: a packaged page under "file:///android_asset/" (the assets folder), a web page fetched with a GET, or an
// HTML text. Like the library on a phone it calls its listener (a Java proxy given to "setDelegate") on a thread of
// its own, never on the engine's main thread. Native code reaches it only through the Java layer.
#pragma once

#include <string>
#include <string_view>

namespace platform::browser {

inline constexpr std::string_view kBrowserBridgeClass = "com.norvale.inappbrowser.BrowserNativeBridge";
inline constexpr std::string_view kDisplayOptionsClass = "com.norvale.inappbrowser.data.DisplayOptions";
inline constexpr std::string_view kListenerInterface = "com.norvale.inappbrowser.INorvaBrowserEventListener";
inline constexpr std::string_view kAssetPrefix = "file:///android_asset/";
// The panel's object, kept across scene loads while it is open.
inline constexpr std::string_view kPanelName = "InAppBrowser";

// Packaged pages are read from the "data" folder of the assets, where the game's data files are baked.
// What the panel shows now, for tests and the diagnostics: empty while it is closed.
std::string ShownText();
// The options last given, as the library holds them.
bool NavigationEnabled();
bool InputHtmlTagsEnabled();
// Waits until every callback the library has queued has been made. Tests.
void Settle();

}  // namespace platform::browser
