/*
 * Runs one measurement at a time through a flag and two counters: a delayed routine raises the
 * flag, the per-frame update counts, and the report is followed by a reset. The location name, or
 * the active scene's name when it is the default, is combined with the platform into the analytics
 * action and the saved key. That key is looked up before measuring starts and again before
 * sending, and is written only after the event has gone out. With the console open, the result
 * goes to a label that is built on first need and hidden by a timer.
 */
#include "framework/fps/scene_fps_tracker.hpp"
#include "framework/core/time_utils.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/io/format.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/config/system_info.hpp"
#include "framework/persistence/saved_data.hpp"

#include <algorithm>
#include <cctype>

namespace Norvale {
namespace {
constexpr std::string_view DEFAULT_LOCATION = "default";
constexpr std::string_view SAVE_KEY_PREFIX = "tracked FPS_";
constexpr int TRACKED = 1;
constexpr const char* CONTAINER_NAME = "FPS measure container";
constexpr glm::vec2 LABEL_OFFSET{-230.0f, -200.0f};
constexpr glm::vec2 LABEL_SIZE{400.0f, 60.0f};
constexpr float LABEL_FONT_SIZE = 30.0f;
// Above the game's canvases and the open console, whose dim would hide it.
constexpr int LABEL_SORTING_ORDER = 29100;

std::string TrimmedLower(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace ends here, so the second search is sure to find a character.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    std::string trimmed(text.substr(first, last - first + 1));
    std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return trimmed;
}
}  // namespace

engine::Ref<SceneFPSTracker> SceneFPSTracker::instance;

void SceneFPSTracker::Awake() {
    // The first instance to wake stays; a later one destroys itself and leaves the shared
    // reference alone.
    if (instance && instance.get() != this) {
        engine::log::Warning("Found another SceneFPSTracker instance, destroying this script...");
        engine::Destroy(*this);
        return;
    }
    instance = this;
}

void SceneFPSTracker::Start() {
    if (autoStart) StartMeasuring();
}

void SceneFPSTracker::StartMeasuring(float customDelay) {
    StartRoutine(Begin(customDelay));
}

void SceneFPSTracker::StartMeasuring(float customDelay, std::string customLocation) {
    // The new name stays in place for later measurements too, since nothing restores the old one.
    locationName = std::move(customLocation);
    StartMeasuring(customDelay);
}

engine::Routine SceneFPSTracker::Begin(float delay) {
    co_await engine::RealSeconds(delay);
    // Looked up after the wait, so a default location names the scene that is active once the
    // delay has ended, not the one active at the call.
    std::string location = GetTrackingLocation();
    if (IsAlreadyTracked()) {
        engine::log::Info("FPS already tracked in '{}'", location);
        co_return;
    }
    engine::log::Info("Started measuring FPS for '{}'", location);
    measuringInProgress = true;
}

void SceneFPSTracker::Update() {
    if (!measuringInProgress) return;
    // Tested before the frame is counted: the frame that brings the time to 10 seconds is still
    // added, and the next one reports without being counted.
    if (measureTime >= DEFAULT_MEASURE_DURATION) {
        Report();
        EndMeasurement();
        return;
    }
    framesElapsed += 1;
    measureTime += float(Utils::TimeUtils::capped_unscaled_delta_time());
}

void SceneFPSTracker::StopMeasuring(bool shouldTrack) {
    if (!measuringInProgress) return;
    // The report reads the counters, so it must come before the reset.
    if (shouldTrack) Report();
    EndMeasurement();
}

void SceneFPSTracker::EndMeasurement() {
    measuringInProgress = false;
    framesElapsed = 0;
    measureTime = 0;
}

void SceneFPSTracker::Report() {
    // With 597 frames in 10 seconds the quotient is 59.7, reported as 60. The zero case covers a
    // stop before any frame was counted, where the division would have no valid result.
    int average = measureTime > 0 ? int(engine::io::RoundHalfEven(framesElapsed / measureTime)) : 0;
    std::string location = GetTrackingLocation();
    const auto& console_open = Links().console.is_open;
    // The hook may be unset, so it is tested before it is called. This branch returns before the
    // key is written, so the location can still be measured and reported later.
    if (console_open && console_open()) {
        std::string line = fmt::format("'{}' average FPS: {}. Measure duration: {}s.", location, average,
                                       int(DEFAULT_MEASURE_DURATION));
        ShowOnScreen(line);
        engine::log::Info("{}", line);
        return;
    }
    // The key is worked out afresh here, so it can differ from the one checked at the start if the
    // location name or the active scene has changed meanwhile.
    if (IsAlreadyTracked()) {
        engine::log::Info("FPS already tracked in '{}'. This should never happen.", location);
        return;
    }
    GoogleAnalytics::TrackEvent(DEFAULT_CATEGORY, GetTrackingActionName(), std::to_string(average), average);
    // Only the presence of the key is ever tested, so the stored number itself carries no meaning
    // here.
    SavedData::SetInt(GetFormattedSaveKey(), TRACKED);
    engine::log::Info("FPS tracked successfully for '{}'", location);
}

void SceneFPSTracker::ShowOnScreen(const std::string& line) {
    // The container and label are created once and reused; later calls only change the text.
    if (!debugText) {
        engine::Object& container = object().scene().Create(CONTAINER_NAME);
        auto& canvas = container.AddComponent<engine::Canvas>();
        canvas.sortingOrder = LABEL_SORTING_ORDER;
        engine::RectTransform& rect = engine::CreateElement(container, "Text", LABEL_SIZE, LABEL_OFFSET);
        rect.SetAnchors(glm::vec2(1.0f), glm::vec2(1.0f));
        auto& text = rect.object().AddComponent<engine::Text>();
        text.style.font = engine::Font::Default();
        text.style.fontSize = LABEL_FONT_SIZE;
        text.style.horizontal = engine::HorizontalAlign::Center;
        text.style.vertical = engine::VerticalAlign::Middle;
        text.style.wrap = false;
        text.raycastTarget = false;
        debugText = &text;
    }
    debugText->text = line;
    engine::Object* container = debugText->transform().parent() ? &debugText->transform().parent()->object() : nullptr;
    // An earlier timer may have switched the container off, so it is switched on for every new
    // line.
    if (container) container->SetActive(true);
    // Without this, the previous line's timer would cut the new one short: a line shown 6 seconds
    // after the last would vanish after 4 instead of 10.
    StopRoutine(hiding);
    hiding = StartRoutine(HideLater());
}

engine::Routine SceneFPSTracker::HideLater() {
    co_await engine::RealSeconds(DEFAULT_TEXT_SHOW_DURATION);
    HideDebugText();
}

void SceneFPSTracker::HideDebugText() {
    if (!debugText) return;
    // Switches off the whole container, canvas included, but keeps it for the next line.
    if (engine::Transform* parent = debugText->transform().parent()) parent->object().SetActive(false);
}

engine::Text* SceneFPSTracker::debugLabel() const {
    return debugText.get();
}

bool SceneFPSTracker::IsAlreadyTracked() const {
    return SavedData::HasKey(GetFormattedSaveKey());
}

std::string SceneFPSTracker::GetTrackingLocation() const {
    // The comparison ignores case and outer whitespace, so " Default " also means the active
    // scene. Any other name is returned exactly as written, untrimmed.
    if (TrimmedLower(locationName) == DEFAULT_LOCATION) return engine::Engine::Current().activeScene().name();
    return locationName;
}

std::string SceneFPSTracker::GetTrackingActionName() const {
    return fmt::format("{} ({})", GetTrackingLocation(), GetTrackingPlatform());
}

std::string SceneFPSTracker::GetFormattedSaveKey() const {
    // For a location "Garden" the key is "tracked FPS_Garden (" followed by the platform and ")",
    // so each platform has its own mark.
    return fmt::format("{}{}", SAVE_KEY_PREFIX, GetTrackingActionName());
}

std::string SceneFPSTracker::GetTrackingPlatform() const {
    return std::string(SystemInfo::RUNNING_PLATFORM);
}

}  // namespace Norvale
