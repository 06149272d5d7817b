/*
 * Turns each integration test report into a coloured, expandable row and keeps the list scrolled
 * to its end for a reader who is already there. UpdateTestResult finds or makes the row by the
 * report's first line, puts the whole coloured text into it and then calls Init, which reads that
 * text back and cuts it to the short form if the row is collapsed. The row's own Update then fits
 * its height to the text.
 */
#include "diagnostics/console/content_integration_test.hpp"

#include "diagnostics/console/console_bind.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/custom_colors.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Norvale::Utils::Debug::Console {
namespace {
using Result = IntegrationTestResult::Result;
constexpr int SIZE_FRAMES = 2;
constexpr float CHANNEL_MAX = 255.0f;

int Channel(float _value) {
    return int(std::lround(_value * CHANNEL_MAX));
}
}  // namespace

// The full report must already be in the text component, because both the full and the short form
// are taken from it. The short form ends at the first line break, or is the whole text if there is
// none.
void IntegrationTestEntry::Init() {
    full_text = text ? text->text : std::string();
    short_text = full_text.substr(0, full_text.find('\n'));
    if (text) text->text = show_full ? full_text : short_text;
    // Set up again with each report: one handler, and the row keeps whether it was expanded.
    if (!bound_) OnClick(button, *this, &IntegrationTestEntry::Toggle);
    bound_ = true;
    update_size = true;
    size_frames_ = SIZE_FRAMES;
}

void IntegrationTestEntry::Toggle() {
    show_full = !show_full;
    if (text) text->text = show_full ? full_text : short_text;
    update_size = true;
    size_frames_ = SIZE_FRAMES;
}

void IntegrationTestEntry::Update() {
    if (!update_size || !text || !rt) return;
    rt->sizeDelta.y = text->preferredSize().y + HEIGHT_PADDING;
    // Counts down from 2, so the height is measured on two updates after each change of text.
    if (--size_frames_ <= 0) update_size = false;
}

engine::Color ContentIntegrationTest::LogColor(Result _result) {
    switch (_result) {
        case Result::Failed:
            return CustomColors::red;
        case Result::Warning:
            return CustomColors::yellow;
        default:
            return CustomColors::green;
    }
}

std::string ContentIntegrationTest::TimerText(float _timer) {
    // A timer of -1 or below stands for success; anything above it is printed as seconds, so
    // 3.14159 reads 3.14.
    if (_timer <= -1) return "All integration tests passed";
    return fmt::format("Time till next attempt: {:.2f}", _timer);
}

std::string ContentIntegrationTest::GetTextWithColor(const std::string& _text, Result _result) {
    engine::Color color = LogColor(_result);
    // Colour channels from 0 to 1 become two hex digits each, rounded to nearest: (1, 0.5, 0, 1)
    // gives #FF8000FF.
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", Channel(color.r), Channel(color.g),
                       Channel(color.b), Channel(color.a), _text);
}

std::string ContentIntegrationTest::GetFullText(const std::vector<IntegrationTestResult>& _integration_test) {
    std::string text;
    for (const IntegrationTestResult& line : _integration_test)
        text += GetTextWithColor(line.text, line.result) + "\n";
    return text;
}

void ContentIntegrationTest::UpdateTimer(float _timer) {
    if (status) status->text = TimerText(_timer);
}

void ContentIntegrationTest::UpdateTestResult(const std::vector<IntegrationTestResult>& _test_result) {
    if (_test_result.empty()) return;
    const std::string& headline = _test_result.front().text;
    IntegrationTestEntry* row = nullptr;
    // A report whose first line matches an existing row replaces that row's text; a changed first
    // line makes a new row.
    for (auto& entry : integration_test_entries)
        if (entry && entry->headline == headline) {
            row = entry.get();
            break;
        }
    if (!row) {
        if (!log_entry_template || !transform_content_list) return;
        engine::Object& made =
            engine::Engine::Current().Instantiate(*log_entry_template, &transform_content_list->object().transform());
        row = made.GetComponent<IntegrationTestEntry>();
        if (!row) return;
        row->headline = headline;
        integration_test_entries.emplace_back(row);
    }
    if (row->text) row->text->text = GetFullText(_test_result);
    row->Init();
    // A hidden page needs no scrolling now, since OnEnable goes to the bottom when it is shown.
    if (!object().activeInHierarchy() || !scrollRect || !rt) return;
    float height = rt->rect().height;
    // Position 0 is the bottom, and NEAR_BOTTOM is divided by the height to compare as a fraction.
    // A reader who has scrolled further up is left in place.
    if (height <= 0 || scrollRect->normalizedPosition().y <= NEAR_BOTTOM / height) ScrollToBottom();
}

void ContentIntegrationTest::ScrollToBottom() {
    // The layout is rebuilt first so that the scroll position applies to the current content.
    if (engine::Canvas* canvas = rt ? rt->canvas() : nullptr) canvas->Rebuild();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
}

void ContentIntegrationTest::OnEnable() {
    ScrollToBottom();
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0.0f);
}

}  // namespace Norvale::Utils::Debug::Console
