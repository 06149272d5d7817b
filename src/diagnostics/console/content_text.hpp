// Pages of text rows: the engine's log, the package versions and the services' debug log. Rows collapse to their
// first line and expand on a tap, can be copied one by one, and the page copies or saves all of them. A page keeps at
// most `rows_limit` rows: a shown page trims them each frame, a hidden one as it adds them.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/color.hpp"

#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
class Object;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {

class LogEntry : public engine::Component {
public:
    static constexpr std::size_t SHORT_TEXT_LIMIT = 100;
    static constexpr float HEIGHT_PADDING = 10.0f;
    static constexpr float COPY_LABEL_SECONDS = 3.0f;

    // Every row alive on every text page, in creation order.
    static std::vector<engine::Ref<LogEntry>>& instances();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> copy_button;
    engine::Ref<engine::Text> copy_button_text;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rt;
    std::string full_text;
    bool is_debug_log = false;
    std::string short_text;
    bool show_full = false;
    bool update_size = true;
    float coppy_button_timer = -1;

    void Init();
    void CopyToClipboard();
    void Update() override;
    void OnDestroy() override;

    // The collapsed form of a row's text: its first line, cut at SHORT_TEXT_LIMIT characters.
    static std::string ShortText(const std::string& _full_text);

private:
    void Toggle();
    bool joined_ = false;
    int size_frames_ = 0;
};

class SDKDebuggingLogEntry : public engine::Component {
public:
    static std::vector<engine::Ref<SDKDebuggingLogEntry>>& instances();
    int filter = -1;

    // Shown as the service page's switch for this service says; hidden when the service has no switch.
    void Init(int _filter);
    void OnDestroy() override;
};

class ContentText : public engine::Component {
public:
    static constexpr int DEFAULT_ROWS_LIMIT = 50;
    static constexpr float NEAR_BOTTOM = 40.0f;
    static constexpr int SCROLL_DOWN_FRAMES = 3;

    engine::Ref<engine::RectTransform> transform_content_list;
    engine::Ref<engine::Object> log_entry_template;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> stop_button_text;
    // The page's buttons; each is bound when the page wakes.
    engine::Ref<engine::Button> pause_button;
    engine::Ref<engine::Button> copy_button;
    engine::Ref<engine::Button> save_button;
    std::vector<engine::Color> log_colors;
    int rows_limit = DEFAULT_ROWS_LIMIT;
    bool isSDKLogs = false;
    int shouldScrollDown = 0;

    // `_filter` 0 or more marks a service log row of that service number; -1 a plain row.
    void AddLog(const std::string& _text, int _color, int _filter = -1);
    void ChangePauseState();
    void CopyLogs(bool _debug_logs);
    void SaveLogs(bool _debug_logs);
    // The file a save writes to, for a time of day as "HH:mm".
    static std::string LogFileName(const std::string& _bundle, const std::string& _time, bool _debug_logs);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static std::string GetLogsText();
    static std::string GetDebugLogsText();

private:
    void FillLogs();
    void TrimRows();
    void ScrollToBottom();
    bool NearBottom() const;
};

}  // namespace Norvale::Utils::Debug::Console
