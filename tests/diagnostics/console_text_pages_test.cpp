/*
 * Covers the console's text pages: the general log, the lines of the debugged services, and
 * copying and saving them. Messages enter through the engine log or the service log, become rows
 * on a page, and are read back from those rows, the clipboard or a listener. The service queue and
 * the list of activated services are static, so the fixture empties them before each test.
 */
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_sdk_debugging.hpp"
#include "diagnostics/console/content_text.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/clipboard.hpp"
#include "engine/io/files.hpp"
#include "engine/io/tasks.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/persistence/file_wrapper.hpp"
#include "framework/persistence/saved_data.hpp"

#include <gmock/gmock.h>

namespace {
using namespace Norvale::Utils::Debug::Console;
using Norvale::Utils::Debug::SDKDebug;
using testing::HasSubstr;

class TextPages : public diagnostics_testing::DiagnosticsTest {
protected:
    void SetUp() override {
        DiagnosticsTest::SetUp();
        SDKDebug::logQueue().clear();
        SDKDebug::activated_debug_services().clear();
    }
    Console& OpenConsole() {
        DebugConsole& console = PlaceConsole();
        console.onInputFieldChange(kCode);
        Frames(1);
        return *console.console;
    }
    // Returns the hidden rows as well as the visible ones, oldest first. The pointers belong to
    // the page and last only as long as their rows.
    static std::vector<LogEntry*> Rows(ContentText& page) {
        std::vector<LogEntry*> rows;
        for (auto* child : page.transform_content_list->object().transform().children())
            rows.push_back(child->object().GetComponent<LogEntry>());
        return rows;
    }
};

TEST_F(TextPages, TheLogsPageKeepsTheNewestRowsOnceShownAndShortensLongFirstLines) {
    Console& tabs = OpenConsole();
    ContentText& logs = *tabs.content_logs;
    for (int i = 0; i < 60; ++i)
        engine::log::Info("message {}", i);
    // The first line has 150 characters, so its short text becomes the first 100 followed by three
    // dots. The full text keeps everything, including the second line and the scene's name.
    engine::log::Info("{}\nsecond line", std::string(150, 'x'));
    // Hidden, the page keeps no more than it would show.
    Frames(1);
    EXPECT_EQ(Rows(logs).size(), 50u);
    tabs.ShowCustomTab(logs.object());
    Frames(1);
    std::vector<LogEntry*> rows = Rows(logs);
    ASSERT_EQ(rows.size(), 50u);
    // The last 50 messages are numbers 11 to 59, which are 49, plus the long one, so the oldest
    // row left is "message 11".
    EXPECT_THAT(rows.front()->full_text, testing::StartsWith("message 11\n"));
    const std::string shortened = std::string(100, 'x').append("...");
    EXPECT_EQ(rows.back()->short_text, shortened);
    EXPECT_THAT(rows.back()->full_text, HasSubstr("\nsecond line\n"));
    EXPECT_THAT(rows.back()->full_text, HasSubstr(fmt::format("{}\n", scene().name())));
}

TEST_F(TextPages, PausedCaptureDropsMessagesAndCopyAddsStatusLinesOnlyWhileCapturing) {
    Console& tabs = OpenConsole();
    ContentText& logs = *tabs.content_logs;
    // Copying while capture runs first writes status lines to the log, which is how the service
    // state gets into the clipboard.
    logs.CopyLogs(false);
    EXPECT_THAT(engine::Clipboard::GetText(), HasSubstr("AdServices.state: 0\n"));
    logs.ChangePauseState();
    EXPECT_EQ(logs.stop_button_text->text, "Continue Logs");
    std::size_t rows = Rows(logs).size();
    engine::log::Info("dropped");
    logs.CopyLogs(false);
    // While paused, neither the message nor the copy's status lines may add a row.
    EXPECT_EQ(Rows(logs).size(), rows);
    logs.ChangePauseState();
    EXPECT_EQ(logs.stop_button_text->text, "Pause Logs");
}

TEST_F(TextPages, ServiceLinesComeOldestFirstAndShowOnlyForSwitchedOnServices) {
    // Stored before the service is registered, so its entry comes up as enabled.
    Norvale::SavedData::SetInt(SDKDebug::TestModeKey(SDKDebug::ServiceName::Kidoz), 1);
    SDKDebug::InitDebugService(SDKDebug::ServiceName::Kidoz);
    Console& tabs = OpenConsole();
    // Registered after the console is open, to show that the page adds an entry for a late service
    // too.
    SDKDebug::InitDebugService(SDKDebug::ServiceName::NorvaAds);
    SDKDebug::Log(SDKDebug::ServiceName::Kidoz, "first");
    SDKDebug::Log(SDKDebug::ServiceName::Kidoz, "second");
    SDKDebug::Log(SDKDebug::ServiceName::NorvaAds, "own network");
    SDKDebug::Log(SDKDebug::ServiceName::Playwire, "no switch");
    ContentText& service_logs = *tabs.content_sdk_debugging_logs;
    tabs.ShowCustomTab(service_logs.object());
    Frames(1);
    std::vector<LogEntry*> rows = Rows(service_logs);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->short_text, "first");
    EXPECT_EQ(rows[1]->short_text, "second");
    // Reads the row objects afresh on each call. Switching a service only hides or shows rows, so
    // the pointers collected above stay usable.
    auto shown = [&] {
        std::vector<bool> visible;
        for (auto* row : rows)
            visible.push_back(row->object().activeSelf());
        return visible;
    };
    // All four lines have rows; only those of the service switched on beforehand are visible. The
    // last belongs to a service that was never registered and stays hidden throughout.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));

    // The service page made a row for each registration, the later one at the end.
    auto& entries = SDKDebuggingEntry::instances();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->textButton->text, "Enabled");
    EXPECT_EQ(entries[1]->textTitle->text, "NorvaAds");
    // Switching also stores the choice, and it reveals lines that were logged while the service
    // was still off.
    entries[1]->Switch();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Norvale::SavedData::GetInt(SDKDebug::TestModeKey(SDKDebug::ServiceName::NorvaAds), 0), 1);
    entries[0]->Switch();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    // The collected text takes in lines whatever their switch, even one whose row is never shown.
    EXPECT_THAT(ContentText::GetDebugLogsText(), HasSubstr("no switch\n"));
}

TEST_F(TextPages, SavingTellsWhetherTheFileWasWritten) {
    // Placed before saving, since the file is written through this component.
    engine::Object& files = engine().persistentScene().Create("FileWrapper");
    files.AddComponent<Norvale::FileWrapper>();
    Console& tabs = OpenConsole();
    std::vector<std::string> lines;
    // The listener refers to the local list, so it has to be removed before the test ends.
    auto listener = engine::log::Listen(
        [&](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    EXPECT_EQ(ContentText::LogFileName("com.norvale.pets", "14:05", true), "_com.norvale.pets_14:05_sdk_logs.txt");
    tabs.content_logs->SaveLogs(false);
    // Saving finishes in the background, so frames run until a line beginning with "Logs" arrives.
    // Success and failure messages both begin that way, and the limit of 200 rounds keeps a silent
    // failure from hanging the test.
    for (int i = 0; i < 200 && std::none_of(lines.begin(), lines.end(), [](auto& l) { return l.find("Logs") == 0; });
         ++i) {
        Frames(1);
        engine::io::Tasks::WaitIdle();
    }
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith(fmt::format("Logs were saved in: {}", data().string()))));

    // A data folder that cannot be written to is reported as such.
    lines.clear();
    // The path leads through a file name, where no folder can be made, so writing must fail.
    engine::io::SetDataFolder(data() / "saved_data.json" / "not a folder");
    tabs.content_logs->SaveLogs(false);
    // The same wait works again only because the lines were cleared; the earlier success message
    // would otherwise end it at once.
    for (int i = 0; i < 200 && std::none_of(lines.begin(), lines.end(), [](auto& l) { return l.find("Logs") == 0; });
         ++i) {
        Frames(1);
        engine::io::Tasks::WaitIdle();
    }
    // The usable folder is put back before the fixture is torn down.
    engine::io::SetDataFolder(data());
    engine::log::Unlisten(listener);
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Logs could not be saved in: ")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::StartsWith("Logs were saved in: "))));
}

}  // namespace
