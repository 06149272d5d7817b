// The filtered log: the saved switch and areas across restarts, colour tags, and formats that do not fit.
#include "framework/logging/log.hpp"

#include "framework/logging/log_wrapper_manager.hpp"
#include "framework/support/store_test.hpp"

using engine::io::Preferences;
using framework_testing::StoreTest;

namespace {
// Prints a fixed set of lines and counts which of them reach the engine log under different saved
// settings. `Start` imitates a new run by resetting the static state and initialising the log from
// the preferences, so calling it again after a change shows whether the change was saved. The
// formatting tests call the formatter directly and compare its result, including the error lines
// it writes for a bad format.
class Logging : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Start();
    }
    // The log as a new run of the game sets it up from the preferences.
    void Start() {
        Restart();
        // The log's state is static and outlives a test, so the flag is cleared for the
        // initialisation below to read the preferences again.
        Log::initialized = false;
        LogWrapperManager::ignoreLogs = true;
        LogWrapperManager::InitializeLogDLL();
        // Drops what starting up printed, so that the counts cover only the test's own lines.
        lines_.clear();
    }
    // Prints one line of each kind and area.
    void PrintAll() {
        Log::Message("default line");
        Log::Message("sounds line", LogArea::Sounds);
        Log::MessageFormat(LogArea::PetActions, "pet {0}", 1);
        Log::Error("error line");
    }
    int Printed() const { return int(lines_.size()); }
};
const engine::Color kRed{1, 0, 0, 1};
// With an alpha of 0 this colours nothing, yet it is still taken out of the arguments.
const engine::Color kNone{0, 0, 0, 0};
}  // namespace

TEST_F(Logging, OffOnFirstRunAndTheSwitchSaysSo) {
    PrintAll();
    EXPECT_EQ(Printed(), 0);
    EXPECT_FALSE(LogWrapperManager::IsLoggingEnabled());

    LogWrapperManager::EnableLogging();
    EXPECT_TRUE(LogWrapperManager::IsLoggingEnabled());
    // Starting again proves that the switch came from the preferences and not from memory.
    Start();
    EXPECT_TRUE(LogWrapperManager::IsLoggingEnabled());
    PrintAll();
    EXPECT_EQ(Printed(), 4);
    EXPECT_EQ(Infos("sounds line"), 1);
    EXPECT_EQ(Errors("error line"), 1);

    LogWrapperManager::DisableLogging();
    Start();
    PrintAll();
    EXPECT_EQ(Printed(), 0);
    EXPECT_FALSE(LogWrapperManager::IsLoggingEnabled());
}

TEST_F(Logging, SavedAreasFilterAndUnknownNamesAreSkipped) {
    Preferences::SetInt(LogWrapperManager::IGNORE_LOGS_SAVE_KEY, LogWrapperManager::LOGS_PRINTED);
    // The empty piece between the semicolons is passed over silently, while the unknown name is
    // reported once.
    Preferences::SetString(LogWrapperManager::PASS_THROUGH_AREAS_SAVE_KEY, "Sounds;;Squeaks");
    Log::initialized = false;
    LogWrapperManager::InitializeLogDLL();
    EXPECT_EQ(Infos("'LogArea' enum value 'Squeaks' not found"), 1);
    lines_.clear();
    PrintAll();
    EXPECT_EQ(Infos("sounds line"), 1);
    EXPECT_EQ(Infos("default line"), 0);
    EXPECT_EQ(Infos("pet 1"), 0);
    // The error line has no area that was let through, yet it prints: the areas filter messages,
    // not errors.
    EXPECT_EQ(Errors("error line"), 1);

    Preferences::SetString(LogWrapperManager::PASS_THROUGH_AREAS_SAVE_KEY, "Squeaks;Barks");
    // With no known name left the list falls back to the default area, so it does not end up
    // empty.
    EXPECT_EQ(LogWrapperManager::GetLogAreas(), std::vector<LogArea>{LogArea::Default});
}

TEST_F(Logging, ColoursWrapTheFormatItemTheyStandBeside) {
    struct Case {
        const char* format;
        std::vector<Log::Value> args;
        std::string expected;
    };
    // Colours are removed before the items are counted: in {5, red, 6} item 1 is 6. A colour
    // applies to the value before it, or to the next one when it comes first. Channels are clamped
    // and scaled to 255, so 2, 0.5 and -1 become FF, 80 and 00. The double nearest to 1.005 lies
    // just below it, so two decimals give 1.00.
    const Case cases[] = {
        {"{0} and {1}", {5, kRed, 6}, "<color=#FF0000>5</color> and 6"},
        {"{0} and {1}", {5, kRed, 6, kRed}, "<color=#FF0000>5</color> and <color=#FF0000>6</color>"},
        {"{0} and {1}", {5, engine::Color{0, 1, 0, 1}, "cat"}, "<color=#00FF00>5</color> and cat"},
        {"{0} {1}", {kRed, "a", "b"}, "<color=#FF0000>a</color> b"},
        {"{0} and {1}", {5, kNone, 6}, "5 and 6"},
        // The pair colours the item by its place, whatever index the item names.
        {"{1} then {0}", {"x", kRed, "y"}, "<color=#FF0000>y</color> then x"},
        {"{0,4}|{1,-3}|{2:F2}|{3:D3}", {7, "ab", 1.005, 42}, "   7|ab |1.00|042"},
        {"{{literal}} {0}", {true}, "{literal} True"},
        {"{0}", {engine::Color{2, 0.5f, -1, 1}, "clamped"}, "<color=#FF8000>clamped</color>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Log::FormatString(c.format, c.args), c.expected) << c.format;
    // The opening tag has 15 characters and the closing one 8, which makes 23 around an empty
    // text.
    EXPECT_EQ(Log::ColorTag("", kRed).size(), 23u);
}

TEST_F(Logging, FormatsThatDoNotFitGiveAnErrorLineAndTheFormat) {
    struct Case {
        const char* format;
        std::vector<Log::Value> args;
        const char* why;
    };
    // Too many arguments count as an error just like too few, so a value that no item shows is not
    // lost unnoticed.
    const Case cases[] = {
        {"{0} {1}", {1, 2, 3}, "There are more arguments provided than expected"},
        {"{0} {5}", {1, 2}, "Index (zero based)"},
        {"{0 {1}}", {1}, "correct format"},
        {"{x}", {1}, "correct format"},
    };
    for (const Case& c : cases) {
        lines_.clear();
        // The caller still gets a text, with the format left as written, and no exception leaves
        // the call.
        EXPECT_EQ(Log::FormatString(c.format, c.args), std::string("String format with exception: ") + c.format);
        EXPECT_EQ(Errors("Exception thrown while trying to use formatted log"), 1) << c.format;
        EXPECT_EQ(Errors(c.why), 1) << c.format;
    }
    // The loop clears the lines for each case, so only those of the last one remain and the first
    // format is absent. It is formatted again below to check its full message.
    EXPECT_EQ(Errors("Input string: '{0} {1}'. Args count: 3"), 0);
    lines_.clear();
    Log::FormatString("{0} {1}", {1, 2, 3});
    EXPECT_EQ(Errors("etc.)\nInput string: '{0} {1}'. Args count: 3"), 1);
}

TEST_F(Logging, MasterSwitchSilencesEverything) {
    LogWrapperManager::EnableLogging();
    Log::ErrorFormat(nullptr, "bad {0}", "thing");
    EXPECT_EQ(Errors("bad thing"), 1);
    // The first argument silences the log while every area is let through, so the switch outranks
    // the areas.
    LogWrapperManager::UpdateLoggerState(true, LogWrapperManager::GetAllLogAreas());
    PrintAll();
    Log::ErrorFormat(nullptr, "bad {0}", "thing");
    // The lines were not cleared, so the one found here is still the line from before the switch.
    EXPECT_EQ(Errors("bad thing"), 1);
    EXPECT_EQ(Preferences::GetInt(LogWrapperManager::IGNORE_LOGS_SAVE_KEY), 1);
    EXPECT_EQ(Preferences::GetString(LogWrapperManager::PASS_THROUGH_AREAS_SAVE_KEY),
              "Default;PetActions;Movement;LevellingSystem;Sounds;GoogleEvents;Aging;FindCats;JumperCollision");
}
