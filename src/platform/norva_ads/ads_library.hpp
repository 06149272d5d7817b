// The desktop's stand-in for the own ad network's native library: the Java bridge class with the calls that the
// game's client makes, and the event messages it sends back to the object and method names that the client
// registered. Loads answer from a library thread in a later frame; a full-screen show puts a house card for one of
// the game's own rooms or mini-games over the game (holding its frames and sound), with a countdown, a close button
// and a click area. Tests script what the next loads and shows do.
#pragma once

#include "platform/java/package.hpp"

#include <string>
#include <vector>

namespace platform::norva_ads {

inline constexpr std::string_view kBridgeClass = "com.norvale.ads.AdsNativeBridge";
inline constexpr std::string_view kOffsetClass = "com.norvale.ads.models.AdOffset";
// Error texts of loads that ran out of time carry this word, as the device library's do.
inline constexpr std::string_view kTimeoutError = "TIMEOUT_ERROR";

enum class Format { Interstitial, InterstitialVideo, RewardedVideo, Playable, Panel };

// What a load of a format answers.
enum class LoadAnswer { Fill, NoFill, Error, TimeoutError, Silent };
// What a show does: the card runs its countdown and waits for the close button (and closes itself a little after
// the end); the card closes itself early; the show fails with an error; nothing happens at all.
enum class ShowAnswer { Watch, CloseEarly, Error, Silent };

struct Script {
    LoadAnswer load = LoadAnswer::Fill;
    ShowAnswer show = ShowAnswer::Watch;
};

// The script of a format, kept until changed. Thread-safe.
void SetScript(Format format, Script script);
// Every call the library received, in order, as "method" or "method(arg, ...)". Thread-safe.
std::vector<std::string> ReceivedCalls();
// A fresh library: no settings, filters, caches or scripts, no card on screen.
void ResetLibrary();
// Seconds a card's countdown runs for the format.
double ShowSeconds(Format format);

// The card on screen, for tests and scripted runs: whether one is up and a tap on its close button or its area.
bool CardShowing();
void TapClose();
void TapCard();

std::vector<java::PackageEntry> AdsClasses();

}  // namespace platform::norva_ads
