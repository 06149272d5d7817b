/*
 * Turns log messages into rows, and copies or saves the collected text. AddLog makes a row from
 * the template, tags it with a service when given a filter, and lets LogEntry fold it to a
 * headline and size it over the next frames. The SDK page also drains the shared queue of service
 * logs when it is enabled and on each update. Rows join static lists when initialised and leave
 * them when destroyed; copying and saving read those lists, not the page's own children.
 */
#include "diagnostics/console/content_text.hpp"

#include "ads/ad_services.hpp"
#include "diagnostics/console/console_bind.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_sdk_debugging.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/clipboard.hpp"
#include "engine/io/files.hpp"
#include "engine/io/format.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/config/app_config.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/persistence/file_wrapper.hpp"

#include <algorithm>

namespace Norvale::Utils::Debug::Console {
namespace {
constexpr const char* COPY_LABEL = "Copy";
constexpr const char* COPIED_LABEL = "Coppied!";
constexpr const char* PAUSE_LABEL = "Pause Logs";
constexpr const char* CONTINUE_LABEL = "Continue Logs";
constexpr int LOG_COLOR_SERVICE = 0;
// Frames in which a row measures itself after a change: the first may come before the canvas gave it its width.
constexpr int SIZE_FRAMES = 2;

Console* Tabs() {
    // Null until the console exists, so callers must test the result.
    return DebugConsole::instance ? DebugConsole::instance->console.get() : nullptr;
}

std::string Now(const char* _pattern) {
    return engine::io::FormatDate(engine::io::ToDateTime(engine::WallClock::Now(), engine::io::Zone::Local), _pattern);
}

// Removes the given member and, in the same pass, references whose object is already gone.
template <class T>
void Leave(std::vector<engine::Ref<T>>& _list, const T* _member) {
    std::erase_if(_list, [_member](const engine::Ref<T>& _entry) { return !_entry || _entry.get() == _member; });
}
}  // namespace

std::vector<engine::Ref<LogEntry>>& LogEntry::instances() {
    static std::vector<engine::Ref<LogEntry>> entries;
    return entries;
}

std::string LogEntry::ShortText(const std::string& _full_text) {
    // Without a line break find gives npos and substr takes the whole text.
    std::string line = _full_text.substr(0, _full_text.find('\n'));
    // The limit counts characters, not bytes, so a cut never splits a multi-byte UTF-8 character.
    // A line of exactly the limit is kept whole, without dots.
    std::u32string chars = engine::DecodeUtf8(line);
    if (chars.size() > SHORT_TEXT_LIMIT) line = engine::EncodeUtf8(chars.substr(0, SHORT_TEXT_LIMIT)) + "...";
    return line;
}

void LogEntry::Init() {
    // Init may run again to take up a new text; the flag keeps the row from being listed twice and
    // its buttons from being connected twice.
    if (!joined_) {
        instances().emplace_back(this);
        joined_ = true;
        OnClick(button, *this, &LogEntry::Toggle);
        OnClick(copy_button, *this, &LogEntry::CopyToClipboard);
    }
    // The label must hold the full text when Init is called, because the label is then overwritten
    // with the folded form.
    full_text = text ? text->text : std::string();
    short_text = ShortText(full_text);
    if (text) text->text = show_full ? full_text : short_text;
    update_size = true;
    size_frames_ = SIZE_FRAMES;
}

void LogEntry::Toggle() {
    show_full = !show_full;
    if (text) text->text = show_full ? full_text : short_text;
    update_size = true;
    size_frames_ = SIZE_FRAMES;
}

void LogEntry::CopyToClipboard() {
    if (copy_button_text) copy_button_text->text = COPIED_LABEL;
    engine::Clipboard::SetText(full_text);
    // Update counts this down and puts the normal label back; another tap during that time starts
    // it afresh.
    coppy_button_timer = COPY_LABEL_SECONDS;
}

void LogEntry::Update() {
    if (coppy_button_timer > 0) {
        // Unscaled time lets the label return even while game time is stopped.
        coppy_button_timer -= float(TimeUtils::capped_unscaled_delta_time());
        if (coppy_button_timer <= 0 && copy_button_text) copy_button_text->text = COPY_LABEL;
    }
    if (!update_size || !text || !rt) return;
    rt->sizeDelta.y = text->preferredSize().y + HEIGHT_PADDING;
    // After a change the counter starts at 2: the first frame measures and leaves 1, the second
    // measures again and leaves 0, which ends the measuring until the next change.
    if (--size_frames_ <= 0) update_size = false;
}

void LogEntry::OnDestroy() {
    Leave(instances(), this);
}

std::vector<engine::Ref<SDKDebuggingLogEntry>>& SDKDebuggingLogEntry::instances() {
    static std::vector<engine::Ref<SDKDebuggingLogEntry>> entries;
    return entries;
}

void SDKDebuggingLogEntry::Init(int _filter) {
    filter = _filter;
    // A line whose service has no switch row stays hidden. Hidden rows still join the list, so
    // Switch can show them later.
    bool shown = false;
    for (auto& entry : SDKDebuggingEntry::instances())
        if (entry && entry->filter == _filter) shown = entry->isEnabled;
    object().SetActive(shown);
    instances().emplace_back(this);
}

void SDKDebuggingLogEntry::OnDestroy() {
    Leave(instances(), this);
}

void ContentText::Awake() {
    OnClick(pause_button, *this, &ContentText::ChangePauseState);
    engine::Ref<ContentText> self(this);
    // Connected by hand because the handler takes an argument; isSDKLogs is read at the tap, so it
    // may be set after Awake.
    if (copy_button)
        copy_button->onClick.Connect(self, [self] {
            if (self) self->CopyLogs(self->isSDKLogs);
        });
    if (save_button)
        save_button->onClick.Connect(self, [self] {
            if (self) self->SaveLogs(self->isSDKLogs);
        });
}

void ContentText::AddLog(const std::string& _text, int _color, int _filter) {
    if (!log_entry_template || !transform_content_list) return;
    engine::Object& row =
        engine::Engine::Current().Instantiate(*log_entry_template, &transform_content_list->object().transform());
    auto* entry = row.GetComponent<LogEntry>();
    if (!entry) return;
    if (entry->text) {
        entry->text->text = _text;
        // An index outside the palette, negative ones included, leaves the template's colour in
        // place.
        if (_color >= 0 && _color < int(log_colors.size())) entry->text->color = log_colors[std::size_t(_color)];
    }
    // A filter of 0 or more marks a service line: the tag ties it to that service's switch, and
    // is_debug_log decides which of the two text exports it goes into.
    if (_filter >= 0) {
        row.AddComponent<SDKDebuggingLogEntry>().Init(_filter);
        entry->is_debug_log = true;
    }
    // Must follow the text assignment above, as Init reads the full text from the label.
    entry->Init();
    // A hidden page keeps no more rows than it would show: the engine's log would otherwise grow without end while
    // the console is closed.
    if (!object().activeInHierarchy()) TrimRows();
    // Follows the newest line only for a reader who is already near the end; one who has scrolled
    // up is left in place.
    if (object().activeInHierarchy() && NearBottom()) {
        ScrollToBottom();
        shouldScrollDown = SCROLL_DOWN_FRAMES;
    }
}

bool ContentText::NearBottom() const {
    if (!scrollRect || !rt) return true;
    float height = rt->rect().height;
    // The position runs from 0 at the bottom, so the pixel distance is divided by the view's
    // height: 40 pixels in a view 400 high would allow up to 0.1. A height of zero, before layout,
    // counts as near the bottom and avoids the division.
    return height <= 0 || scrollRect->normalizedPosition().y <= NEAR_BOTTOM / height;
}

void ContentText::ScrollToBottom() {
    if (!scrollRect) return;
    // The canvas is rebuilt first so that the scroll position is applied to the content's current
    // height.
    if (engine::Canvas* canvas = rt ? rt->canvas() : nullptr) canvas->Rebuild();
    scrollRect->SetVerticalNormalizedPosition(0.0f);
}

void ContentText::TrimRows() {
    if (!transform_content_list) return;
    engine::Engine& engine = engine::Engine::Current();
    // A reference to the live child list: the loop ends only because DestroyImmediate takes the
    // row out at once. A deferred destroy would leave the size unchanged and never finish. With a
    // limit of 100, 103 rows lose the first three.
    auto& rows = transform_content_list->object().transform().children();
    while (int(rows.size()) > rows_limit)
        engine.DestroyImmediate(rows.front()->object());
}

void ContentText::Update() {
    TrimRows();
    FillLogs();
    if (shouldScrollDown > 0) {
        // Scrolling is repeated over several frames because new rows are still changing height
        // while they measure themselves.
        --shouldScrollDown;
        ScrollToBottom();
    }
}

void ContentText::OnEnable() {
    // The queue is emptied before scrolling, so lines that arrived while the page was closed count
    // towards the bottom.
    FillLogs();
    ScrollToBottom();
    shouldScrollDown = SCROLL_DOWN_FRAMES;
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0.0f);
}

void ContentText::FillLogs() {
    // Only the SDK page may drain the queue; the ordinary page would otherwise take service lines
    // away from it.
    if (!isSDKLogs) return;
    auto& queue = SDKDebug::logQueue();
    while (!queue.empty()) {
        // Moved out before pop_back, which destroys the element.
        SDKDebug::SDKLog log = std::move(queue.back());
        queue.pop_back();
        std::string date = engine::io::FormatDate(log.date, "yyyy-MM-dd HH:mm:ss.fff");
        // The message comes first, so a folded row shows its first line and the date appears only
        // when it is opened.
        AddLog(log.message + "\n" + date + "\n", LOG_COLOR_SERVICE, int(log.service_name));
    }
}

void ContentText::ChangePauseState() {
    Console* tabs = Tabs();
    if (!tabs) return;
    tabs->logsActive = !tabs->logsActive;
    // The label names what the next tap will do, so it is chosen after the flip.
    if (stop_button_text) stop_button_text->text = tabs->logsActive ? PAUSE_LABEL : CONTINUE_LABEL;
}

std::string ContentText::GetDebugLogsText() {
    std::string text;
    // Reads full_text, so folded rows are exported whole, and lines hidden by their service's
    // switch are included. Trimmed rows are gone.
    for (auto& entry : LogEntry::instances())
        if (entry && entry->is_debug_log) text += entry->full_text + "\n";
    return text;
}

std::string ContentText::GetLogsText() {
    // The state lines are sent to the console before the rows are collected, so that any rows they
    // produce are part of the text. Without a configuration the three ad settings are left out,
    // but the AdServices state is still reported.
    if (Console* tabs = Tabs()) {
        if (const auto& settings = AppConfig::settings) {
            auto flag = [](bool _value) { return std::string(_value ? "True" : "False"); };
            tabs->HandleLog("AppConfig.settings.ads_enabled: " + flag(settings->ads_enabled), "", engine::LogType::Log);
            tabs->HandleLog("AppConfig.settings.rewarded_ads_enabled: " + flag(settings->rewarded_ads_enabled), "",
                            engine::LogType::Log);
            tabs->HandleLog("AppConfig.settings.interstitial_ads_enabled: " + flag(settings->interstitial_ads_enabled),
                            "", engine::LogType::Log);
        }
        tabs->HandleLog("AdServices.state: " + std::to_string(AdServices::state), "", engine::LogType::Log);
    }
    std::string text;
    for (auto& entry : LogEntry::instances())
        if (entry && !entry->is_debug_log) text += entry->full_text + "\n";
    return text;
}

void ContentText::CopyLogs(bool _debug_logs) {
    engine::Clipboard::SetText(_debug_logs ? GetDebugLogsText() : GetLogsText());
    // Logged after the text was collected, so this confirmation is not in the copy.
    engine::log::Info("Logs were coppied");
}

std::string ContentText::LogFileName(const std::string& _bundle, const std::string& _time, bool _debug_logs) {
    // Bundle "com.example.game" at "12:30" with service logs gives
    // "_com.example.game_12:30_sdk_logs.txt".
    return "_" + _bundle + "_" + _time + (_debug_logs ? "_sdk_logs" : "_logs") + ".txt";
}

void ContentText::SaveLogs(bool _debug_logs) {
    std::string text = _debug_logs ? GetDebugLogsText() : GetLogsText();
    std::string path =
        (engine::io::DataFolder() / LogFileName(SystemUtils::GetBundleID(), Now("HH:mm"), _debug_logs)).string();
    // The callback captures the path by value and not the page, so it can still report after this
    // call has returned and the page is gone.
    FileWrapper::WriteFileAsync(path, text, [path](FileTaskCode _code) {
        if (_code == FileTaskCode::Success)
            engine::log::Info("Logs were saved in: {}", path);
        else
            engine::log::Error("Logs could not be saved in: {}", path);
    });
}

}  // namespace Norvale::Utils::Debug::Console
