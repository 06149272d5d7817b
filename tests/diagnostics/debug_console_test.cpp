/*
 * Drives the debug console from the outside, with pointer taps, typed text and engine frames, then
 * checks what the player would see and what is stored. A test places the console through the
 * fixture, brings up the hidden input field with taps in one corner or activates the field
 * directly, and submits text to it. The unlock code opens the console; later entries are treated
 * as commands whose replies land in the log list. The open state goes through the saved data
 * store, so it has to be set there before the console is placed if a test wants it restored.
 */
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_text.hpp"
#include "diagnostics/console/package_versions.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/persistence/saved_data.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace {
using namespace Norvale::Utils::Debug::Console;
using testing::HasSubstr;

class DebugConsoles : public diagnostics_testing::DiagnosticsTest {
protected:
    // One tap is a press and a release with a frame after each, so that the engine sees two
    // separate pointer states. Points inside use (20, 700), which counts towards opening the
    // field; (600, 400) lies outside that corner.
    void Taps(int times, bool inside = true) {
        for (int i = 0; i < times; ++i) {
            engine::Input::FeedPointer(0, inside ? glm::vec2(20, 700) : glm::vec2(600, 400), true);
            Frames(1);
            engine::Input::FeedPointer(0, inside ? glm::vec2(20, 700) : glm::vec2(600, 400), false);
            Frames(1);
        }
    }
    // Enters text as the field does when return is pressed: its own text goes to the end-of-edit handlers.
    void Enter(DebugConsole& console, const std::string& text) {
        // The field must be active before its text is set, because it is the deactivation that
        // submits the text. The frame afterwards lets the effects settle before a test looks at
        // them.
        console.input_field->ActivateInputField();
        console.input_field->SetText(text);
        console.input_field->DeactivateInputField();
        Frames(1);
    }
    static bool Open(const DebugConsole& console) {
        return console.console_active() && console.consoleContainer->activeInHierarchy();
    }
    static std::string LastLog(const DebugConsole& console) {
        // The newest entry is the last child of the list. An empty list gives an empty string, and
        // a row is expected to carry a LogEntry, since the component is used without a check.
        const auto& rows = console.console->content_logs->transform_content_list->object().transform().children();
        return rows.empty() ? "" : rows.back()->object().GetComponent<LogEntry>()->full_text;
    }
};

TEST_F(DebugConsoles, OpenAfterSevenTapsInARowAndTheRightCode) {
    DebugConsole& console = PlaceConsole();
    Taps(6);
    // The outside tap breaks the row: thirteen taps have been made after the next six, twelve of
    // them in the corner, yet the count stands at 6 and the field stays hidden. One more corner
    // tap makes seven.
    Taps(1, false);
    Taps(6);
    EXPECT_FALSE(console.input->object().activeInHierarchy());
    Taps(1);
    EXPECT_TRUE(console.input->object().activeInHierarchy());
    Enter(console, kCode);
    EXPECT_TRUE(Open(console));
    EXPECT_EQ(console.input_field->text(), "");
    // The default of 0 differs from the expected 1, so the check passes only if opening really
    // stored the state.
    EXPECT_EQ(Norvale::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE, 0), 1);
    EXPECT_TRUE(Norvale::Links().console.is_open());
    EXPECT_THAT(console.txtGameInfo->text, HasSubstr("Scene ID: " + scene().name()));
}

TEST_F(DebugConsoles, TapsOnAGameButtonInTheCornerAreTheButtonsAndNeverBringUpTheField) {
    DebugConsole& console = PlaceConsole();
    engine::Canvas& hud = engine::CreateCanvas(scene(), "Hud");
    engine::RectTransform& rect = engine::CreateElement(hud, "WardrobeButton", {80, 80});
    // Both anchors sit in one corner of the canvas, and the button is 80 by 80 there, so the
    // corner taps land on it. The click count below proves that they do; without it, a hidden
    // field could just mean that the taps missed.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.anchoredPosition = {40, 40};
    rect.object().AddComponent<engine::Image>();
    int clicks = 0;
    rect.object().AddComponent<engine::Button>().onClick.Connect([&] { ++clicks; });
    Frames(1);
    Taps(DebugConsole::CLICK_THRESHOLD);
    EXPECT_EQ(clicks, DebugConsole::CLICK_THRESHOLD);
    EXPECT_FALSE(console.input->object().activeInHierarchy());
}

TEST_F(DebugConsoles, AWrongCodeOrTheCodeWithABlankClosesTheFieldSilently) {
    DebugConsole& console = PlaceConsole();
    std::vector<std::string> lines;
    auto listener = engine::log::Listen(
        [&](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    // The three entries differ from the code by a trailing blank, by a capital letter and by being
    // empty, so neither trimming nor ignoring case may creep into the comparison. Each round taps
    // afresh because the previous entry closed the field.
    for (std::string wrong : {std::string(kCode) + " ", std::string("Open sesame"), std::string()}) {
        Taps(DebugConsole::CLICK_THRESHOLD);
        ASSERT_TRUE(console.input->object().activeInHierarchy());
        Enter(console, wrong);
        EXPECT_FALSE(console.input->object().activeInHierarchy()) << wrong;
        EXPECT_FALSE(console.console_active());
        EXPECT_EQ(ActionButton::actions_couted, 0);
    }
    Taps(DebugConsole::CLICK_THRESHOLD);
    Enter(console, kCode);
    EXPECT_TRUE(Open(console));
    // The listener holds a reference to the local list, so it has to be removed before the list
    // goes out of scope.
    engine::log::Unlisten(listener);
    // Neither the code nor anything typed into the field reaches the log.
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(HasSubstr("sesame")));
}

TEST_F(DebugConsoles, TheFieldClosesAfterFifteenSecondsOfRealTimeEvenWhenTheGameIsPaused) {
    DebugConsole& console = PlaceConsole();
    engine::Time::SetScale(0);
    Taps(DebugConsole::CLICK_THRESHOLD);
    // The two runs bracket the limit: the field is still up after 14.5 seconds and gone after
    // 15.5. With the time scale at 0, a timer based on game time would never advance and the
    // second check would fail.
    Run(14.5);
    EXPECT_TRUE(console.input->object().activeInHierarchy());
    Run(1);
    EXPECT_FALSE(console.input->object().activeInHierarchy());
    engine::Time::SetScale(1);
}

TEST_F(DebugConsoles, CommandsAreLookedUpByTheirFirstWordExactly) {
    DebugConsole& console = PlaceConsole();
    Enter(console, kCode);
    // Only "help" selects the command; the words after it are ignored here and do not hinder the
    // lookup.
    Enter(console, "help me please");
    EXPECT_EQ(
        LastLog(console),
        "List of all available commands:\n'close' - Closes console\n'help' - List of all commands\n'testads' - Turns "
        "the test ad network on; its ads show on the Ads page");
    Enter(console, "Help");
    EXPECT_EQ(LastLog(console), "Command 'Help' not found, use 'help' to get all commands");
    // Counted after the reply to "Help", so that any row added by the next entry would show. A
    // leading blank makes the first word empty, and such an entry gets neither a reply nor a "not
    // found" message.
    std::size_t rows = LogEntry::instances().size();
    Enter(console, " help");
    EXPECT_EQ(LogEntry::instances().size(), rows);

    std::string heard;
    DebugConsole::AddCommand(
        "coins", "first", [&](const std::string&) { heard = "first"; }, false);
    // Registering a name again replaces the earlier command, both its description and its handler.
    // The handler receives the whole line, "coins 100", and has to split off its own arguments.
    DebugConsole::AddCommand(
        "coins", "Adds coins", [&](const std::string& text) { heard = text; }, false);
    Enter(console, "coins 100");
    EXPECT_EQ(heard, "coins 100");
    Enter(console, "help");
    EXPECT_THAT(LastLog(console), testing::EndsWith("'coins' - Adds coins"));

    Enter(console, "close");
    EXPECT_FALSE(Open(console));
    EXPECT_FALSE(console.input->object().activeInHierarchy());
    // Here the default is 1, so a result of 0 shows that closing wrote the state instead of
    // leaving the key absent.
    EXPECT_EQ(Norvale::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE, 1), 0);
}

TEST_F(DebugConsoles, AConsoleLeftOpenOpensAgainAtTheNextLaunchWithoutATimeLimit) {
    // Stored before the console is placed, since the console reads it as it wakes.
    Norvale::SavedData::SetInt(DebugConsole::KEY_SAVED_STATE, 1);
    DebugConsole& console = PlaceConsole();
    EXPECT_TRUE(Open(console));
    EXPECT_TRUE(console.input->object().activeInHierarchy());
    // Twenty seconds exceeds the fifteen allowed to a field opened by taps, so this shows that a
    // restored console has no such timer.
    Run(20);
    EXPECT_TRUE(console.input->object().activeInHierarchy());
}

TEST_F(DebugConsoles, VersionRowsHoldOneProviderEach) {
    // Without a date the blank that follows the version remains, so the text ends in a space.
    EXPECT_EQ(PackageVersion("Kidoz SDK", "8.9.7").ToString(), "Kidoz SDK: 8.9.7 ");
    EXPECT_EQ(PackageVersion("Firebase Analytics Package", "1.1.10", engine::io::DateTime{2022, 9, 21}).ToString(),
              "Firebase Analytics Package: 1.1.10 September 21, 2022");
    EXPECT_EQ(PackageVersion("NorvaleBase", "1").GetFormattedName(), "Norvale Base Package");

    DebugConsole& console = PlaceConsole();
    ContentText& versions = *console.console->content_versions;
    // A reference to the live child list, not a copy: the size checks further down see rows added
    // later.
    auto& rows = versions.transform_content_list->object().transform().children();
    ASSERT_EQ(rows.size(), PackageVersions::Providers().size());
    auto* firebase = rows[1]->object().GetComponent<LogEntry>();
    EXPECT_EQ(firebase->short_text, "Firebase Analytics Package: 1.1.10 September 21, 2022");
    EXPECT_THAT(firebase->full_text, HasSubstr("\nGoogle Play Services SDK: 18.1.0 \n"));

    // A null provider adds no row, whereas a provider with an empty list still gets one of its
    // own.
    DebugConsole::AddSDKVersion(nullptr);
    EXPECT_EQ(rows.size(), PackageVersions::Providers().size());
    std::vector<PackageVersion> none;
    DebugConsole::AddSDKVersion(&none);
    EXPECT_EQ(rows.size(), PackageVersions::Providers().size() + 1);
}

TEST_F(DebugConsoles, TheTabBarFitsItsButtonsAndSurvivesHavingNone) {
    struct Case {
        int buttons;
        bool portrait;
        int rows, columns;
    };
    // Ten buttons in portrait need three rows of four, which leaves two cells empty; eight in
    // landscape and four in portrait each fit in one row.
    for (const Case& c : std::vector<Case>{{10, true, 3, 4}, {8, false, 1, 8}, {4, true, 1, 4}}) {
        Console::Grid grid = Console::GridFor(c.buttons, c.portrait);
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_EQ(grid.columns, c.columns);
    }
    // The expected width is 915.2 / 8 = 114.4.
    EXPECT_FLOAT_EQ(Console::CellWidth(1000, 16, 8, Console::GridFor(8, false)), (1000 - 16 - 68.8f) / 8);

    DebugConsole& console = PlaceConsole();
    Console& tabs = *console.console;
    for (const char* name :
         {"Ads", "Versions", "Logs", "Stats", "SDK Debugging", "SDK Debugging Logs", "Integration tests", "Saved Data"})
        tabs.RemoveTab(name);
    // Removing an unknown name must do nothing.
    tabs.RemoveTab("No such page");
    Enter(console, kCode);
    Frames(2);
    EXPECT_THAT(tabs.custom_tabs, testing::IsEmpty());
    EXPECT_THAT(tabs.custom_tabs_buttons, testing::IsEmpty());
    // With no buttons left, a width divided by zero columns would be infinite or not a number; the
    // check rejects both.
    EXPECT_TRUE(std::isfinite(tabs.navigation_menu_layout->cellSize.x));
}

}  // namespace
