// The console's tab bar and pages. Every page, the default ones and those other parts add later, is made from a
// template with a tab button of its own; one page shows at a time. The bar lays its buttons out in one row in
// landscape and four to a row in portrait, and the pages take the room below it.
#pragma once

#include "engine/core/component.hpp"

#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Object;
class RectTransform;
enum class LogType;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {

class ContentAds;
class ContentIntegrationTest;
class ContentSavedData;
class ContentSDKDebugging;
class ContentStats;
class ContentText;

class Console : public engine::Component {
public:
    static constexpr float TAB_HEIGHT = 40.0f;
    static constexpr float TAB_SPACING = 8.6f;
    static constexpr float PAGES_TOP = -96.0f;
    static constexpr float ROW_OFFSET = 48.6f;
    static constexpr float PAGES_BOTTOM = 50.0f;
    static constexpr int PORTRAIT_COLUMNS = 4;

    engine::Ref<engine::GridLayoutGroup> navigation_menu_layout;
    engine::Ref<engine::RectTransform> parent_canvas;
    engine::Ref<engine::RectTransform> navigation_menu;
    engine::Ref<ContentAds> content_ads;
    engine::Ref<ContentText> content_versions;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentStats> content_stats;
    engine::Ref<ContentSDKDebugging> content_sdk_debugging;
    engine::Ref<ContentText> content_sdk_debugging_logs;
    engine::Ref<ContentIntegrationTest> content_integration_tests;
    engine::Ref<ContentSavedData> content_saved_data;
    engine::Ref<engine::Object> button_template;
    std::vector<engine::Ref<engine::Object>> custom_tabs_buttons;
    std::vector<engine::Ref<engine::Object>> custom_tabs;
    bool logsActive = true;
    bool buttons_enabled = false;

    engine::Object& AddTab(const std::string& _name, const engine::Object& _tab);
    void RemoveTab(const std::string& _name);
    void HandleLog(const std::string& _log_string, const std::string& _stack_trace, engine::LogType _type);
    void LogVersion(const std::string& _text);
    void ShowCustomTab(engine::Object& _custom_tab);
    void HideAllTabs();
    void ShowHideButtons();

    void Awake() override;
    void LateUpdate() override;

    // The bar's grid for n buttons: rows and columns, and whether pages scroll sideways.
    struct Grid {
        int rows = 1;
        int columns = 1;
        bool portrait = false;
    };
    static Grid GridFor(int _buttons, bool _portrait);
    static float CellWidth(float _width, float _margins, int _buttons, const Grid& _grid);

private:
    void UpdateSizes(bool _after_destroying);
    float laid_out_width_ = -1;
    bool laid_out_portrait_ = false;
};

}  // namespace Norvale::Utils::Debug::Console
