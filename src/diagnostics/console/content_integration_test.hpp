// The console's "Integration tests" page: one row per self-test, its lines coloured by result and collapsed to the
// headline until tapped, under a status line with the time until the failing tests run again or the word that all
// passed. The self-test controller drives it; the page only formats and shows.
#pragma once

#include "diagnostics/tests/integration_test.hpp"
#include "engine/core/component.hpp"
#include "engine/render/color.hpp"

#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {

class IntegrationTestEntry : public engine::Component {
public:
    static constexpr float HEIGHT_PADDING = 8.0f;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rt;
    std::string full_text;
    std::string short_text;
    // The headline of the test this row shows; a report finds its row by it.
    std::string headline;
    bool show_full = false;
    bool update_size = true;

    void Init();
    void Update() override;

private:
    void Toggle();
    bool bound_ = false;
    int size_frames_ = 0;
};

class ContentIntegrationTest : public engine::Component {
public:
    static constexpr float NEAR_BOTTOM = 40.0f;

    engine::Ref<engine::RectTransform> transform_content_list;
    engine::Ref<engine::Object> log_entry_template;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> status;
    std::vector<engine::Ref<IntegrationTestEntry>> integration_test_entries;

    static engine::Color LogColor(IntegrationTestResult::Result _result);
    // "Time till next attempt: 3.46", or "All integration tests passed" for -1 or less.
    static std::string TimerText(float _timer);
    static std::string GetTextWithColor(const std::string& _text, IntegrationTestResult::Result _result);
    static std::string GetFullText(const std::vector<IntegrationTestResult>& _integration_test);

    void UpdateTimer(float _timer);
    void UpdateTestResult(const std::vector<IntegrationTestResult>& _test_result);

    void OnEnable() override;

private:
    void ScrollToBottom();
};

}  // namespace Norvale::Utils::Debug::Console
