// The saved-data store: the file's exact text, first and later runs, recovery from damaged or missing files, the
// autosave, the save queue under failures and crashes, and the error reports it sends.
#include "framework/persistence/saved_data.hpp"

#include "engine/core/time.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/persistence/saved_data_files.hpp"
#include "framework/support/store_test.hpp"
#include "platform/sdk/mobile_analytics.hpp"

#include <httplib.h>

#include <mutex>
#include <regex>
#include <thread>

using framework_testing::StoreTest;
using Norvale::SavedData;
namespace fs = std::filesystem;
using engine::io::Preferences;

namespace {
constexpr int kCrashed = 3;

// Gives the tests the three file paths, a way to play a second start of the game, and the list of
// recovery events. Saves run on a worker thread, so a test that reads the files itself first has
// to wait for the queue.
class SavedDataTest : public StoreTest {
protected:
    fs::path Main() const { return data() / SavedData::SAVED_DATA_FILE; }
    fs::path Temp() const { return data() / SavedData::SAVED_DATA_FILE_TEMP; }
    fs::path Backup() const { return data() / SavedData::SAVED_DATA_FILE_BACKUP; }
    // A fresh start of the game on what the disk holds now.
    void StartAgain() {
        // The queue is emptied before the restart so that the old run's saves are on disk and none
        // lands in the middle of the new one. Init queues a save of its own, and the second wait
        // lets callers read the files right away.
        SavedData::WaitForPendingSaves();
        Restart();
        SavedData::Init();
        SavedData::WaitForPendingSaves();
    }
    // The mobile analytics service from here on keeps what it is sent.
    void ListenForRecovery() {
        // Has to come before the Init whose events a test wants, since recovery is reported from
        // within Init.
        platform::sdk::MobileAnalytics::Reset();
        platform::sdk::MobileAnalytics::SetAnalyticsCollectionEnabled(true);
    }
    // The causes of the recovery events the service was sent.
    static std::vector<std::string> Recoveries() {
        // Keeps the order of the journal, so tests can ask for the first or the latest cause.
        std::vector<std::string> causes;
        for (const auto& event : platform::sdk::MobileAnalytics::Journal())
            if (event.name == "saved_data_recovered")
                causes.push_back(platform::sdk::ParameterText(event, "error_cause"));
        return causes;
    }
};
}  // namespace

TEST_F(SavedDataTest, FileTextIsTheFixedLayoutPaddedWithSpaces) {
    std::string text = SavedData::BuildFileText({{"player_id", "123"}});
    std::string head = "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"player_id\",\n\t\t\t\"v\":\"123\"\n\t\t}\n\t]\n}\n";
    ASSERT_EQ(text.size(), SavedData::FILE_LENGTH);
    EXPECT_EQ(text.substr(0, head.size()), head);
    // From the end of the layout to the end of the file nothing but spaces may follow.
    EXPECT_EQ(text.find_first_not_of(' ', head.size()), std::string::npos);

    std::string two = SavedData::BuildFileText({{"a", "1"}, {"b", "2"}});
    // Cuts the text at the first line break followed by a space, which is where the padding
    // starts. The layout itself indents with tabs, so it has no earlier match.
    EXPECT_EQ(two.substr(0, two.find("\n ")),
              "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"1\"\n\t\t},\n\t\t{\n\t\t\t\"k\":\"b\","
              "\n\t\t\t\"v\":\"2\"\n\t\t}\n\t]\n}");
    // An empty store still writes the pairs array; the layout without its last line break is 17
    // characters.
    EXPECT_EQ(SavedData::BuildFileText({}).substr(0, 17), "{\n\t\"pairs\":[\n\t]\n}");

    // Characters are counted as the file's format counts them: "é" is one, a bear face (outside the basic plane) two.
    std::string accented = SavedData::BuildFileText({{"name", "\xC3\xA9"}});
    // In UTF-8 this letter takes two bytes but counts as one character, so a file of FILE_LENGTH
    // characters is one byte longer. The bear takes four bytes and counts as two, which makes it
    // two longer.
    EXPECT_EQ(accented.size(), SavedData::FILE_LENGTH + 1);
    std::string bear = SavedData::BuildFileText({{"name", "\xF0\x9F\x90\xBB"}});
    EXPECT_EQ(bear.size(), SavedData::FILE_LENGTH + 2);

    // A store longer than the padding gets none.
    std::string big = SavedData::BuildFileText({{"big", std::string(SavedData::FILE_LENGTH, 'x')}});
    // The value alone is already FILE_LENGTH long. The text then ends right at the closing brace,
    // without the line break that comes before the padding.
    EXPECT_EQ(big.back(), '}');
}

// Values with quotes, backslashes or control characters are escaped so that they read back; ordinary text and JSON
// values keep the bytes the store has always written.
TEST_F(SavedDataTest, ValuesAreWrittenSoTheyReadBack) {
    // Here value is what the game sets, written is the raw text expected between the quotes in the
    // file, and read_back is what the next start returns.
    struct Case {
        std::string value;
        std::string written;
        std::string read_back;
    };
    // The third value comes with its quotes already escaped: it is written unchanged and so reads
    // back without the backslashes. In the last one the quotes are bare, so its backslash is
    // doubled; left alone, the \n in C:\new would read back as a line break.
    const Case cases[] = {
        {"plain text, 1.5", "plain text, 1.5", "plain text, 1.5"},
        {R"({"a":1,"b":"x"})", R"({\"a\":1,\"b\":\"x\"})", R"({"a":1,"b":"x"})"},
        {R"({\"a\":1})", R"({\"a\":1})", R"({"a":1})"},
        {"say \"hi\"", R"(say \"hi\")", "say \"hi\""},
        {"C:\\pets\\cat", R"(C:\\pets\\cat)", "C:\\pets\\cat"},
        {"line\nbreak\ttab\x01", R"(line\nbreak\ttab\u0001)", "line\nbreak\ttab\x01"},
        {R"({"path":"C:\new"})", R"({\"path\":\"C:\\new\"})", R"({"path":"C:\new"})"},
    };
    SavedData::Init();
    for (const Case& c : cases) {
        std::string text = SavedData::BuildFileText({{"key", c.value}});
        // The closing quote and line break are part of the search, so a value that merely starts
        // with the expected text does not match.
        EXPECT_NE(text.find("\"v\":\"" + c.written + "\"\n"), std::string::npos) << c.value;
        // The value is made part of the key as well, so keys with quotes, backslashes and control
        // characters must be found again after the restart.
        SavedData::SetString(std::string("k") + c.value, c.value);
    }
    SavedData::Save();
    StartAgain();
    for (const Case& c : cases)
        EXPECT_EQ(SavedData::GetString(std::string("k") + c.value), c.read_back) << c.value;
    EXPECT_EQ(Errors("IsJsonFileValid"), 0);
}

TEST_F(SavedDataTest, FirstRunMakesTheFileAndTheMirror) {
    // Loaded before Init, which turns the version into a number for the store.
    Norvale::Settings::LoadText(R"({"app": {"version": "1.2.3"}})");
    ListenForRecovery();
    SavedData::Init();
    SavedData::WaitForPendingSaves();
    EXPECT_TRUE(SavedData::first_run);
    EXPECT_EQ(SavedData::session_num, 1);
    // The id is 16 characters: three digits, then 13 digits or capital letters.
    EXPECT_TRUE(std::regex_match(SavedData::player_id, std::regex("[0-9]{3}[0-9A-Z]{13}"))) << SavedData::player_id;
    // The version code gives three decimal digits each to the second and third parts: 1.2.3
    // becomes 1 * 1000000 + 2 * 1000 + 3 = 1002003.
    EXPECT_EQ(SavedData::first_launch_version_code, 1002003);
    EXPECT_NEAR(SavedData::first_launch_timestamp, engine::WallClock::NowSeconds(), 5);
    auto pairs = SavedData::Pairs();
    std::vector<std::string> keys;
    for (auto& [key, value] : pairs)
        keys.push_back(key);
    // The order is compared too, because the file text is built from the pairs in this order.
    EXPECT_EQ(keys, (std::vector<std::string>{"last_launch_version_code", "player_id", "session_num", "total_play_time",
                                              "first_launch_timestamp", "first_launch_version_code"}));
    EXPECT_EQ(engine::io::ReadFile(Main()), SavedData::BuildFileText(pairs));
    // The preferences hold a second copy of the values; this key marks that the copy exists.
    EXPECT_EQ(Preferences::GetString(SavedData::HAS_BACKUP_KEY), "1");
    EXPECT_EQ(Preferences::GetString("player_id"), SavedData::player_id);
    EXPECT_EQ(Preferences::GetString(SavedData::DATA_PATH_KEY), data().string());
    // A first run also finds no main file, but with nothing saved before it must not be reported
    // as a recovery.
    EXPECT_TRUE(Recoveries().empty());
}

TEST_F(SavedDataTest, LaterRunCountsSessionsAndKeepsTheId) {
    Norvale::Settings::LoadText(R"({"app": {"version": "1.0.0"}})");
    SavedData::Init();
    std::string id = SavedData::player_id;
    // The play time is stored in whole seconds, so 62.5 comes back as 62, while the ratio set
    // below must keep its fraction.
    SavedData::total_play_time = 62.5;
    SavedData::SetDouble("ratio", 0.1);
    SavedData::Save();
    Norvale::Settings::LoadText(R"({"app": {"version": "1.1.0"}})");
    StartAgain();
    EXPECT_FALSE(SavedData::first_run);
    EXPECT_EQ(SavedData::session_num, 2);
    EXPECT_EQ(SavedData::player_id, id);
    EXPECT_EQ(SavedData::total_play_time, 62);
    // The field keeps the version of the run before, 1.0.0, while the store already holds the
    // current 1.1.0 for the next start to find. Reading the stored value after Init would
    // therefore give the wrong run.
    EXPECT_EQ(SavedData::last_launch_version_code, 1000000);
    EXPECT_EQ(SavedData::GetInt("last_launch_version_code"), 1001000);
    EXPECT_DOUBLE_EQ(SavedData::GetDouble("ratio"), 0.1);
}

// A damaged main file gives way to the temporary one, then to the backup; each unreadable file is logged,
// reported and kept aside, never overwritten.
TEST_F(SavedDataTest, DamagedFilesGiveWayInOrderAndAreKeptAside) {
    SavedData::Init();
    SavedData::SetString("pet", "cat");
    SavedData::Save();
    SavedData::SetString("pet", "horse");
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    // Each save leaves the previous main file as the backup, so main now says "horse" and the
    // backup "cat". The cases below rely on this to tell which file a value came from.
    ASSERT_NE(engine::io::ReadFile(Backup()).find("cat"), std::string::npos);

    struct Case {
        const char* what;
        std::string main;
        // An absent value means that no temporary file is there at all, unlike one that exists but
        // cannot be read.
        std::optional<std::string> temp;
        std::string expected;
    };
    std::string main_text = engine::io::ReadFile(Main());
    std::string backup_text = engine::io::ReadFile(Backup());
    const Case cases[] = {
        {"truncated main, good temp", main_text.substr(0, 40), main_text, "horse"},
        {"empty main, no temp", "", std::nullopt, "cat"},
        {"garbage main, garbage temp", "\x01\x02garbage", std::string("{\"pairs\":[{\"k\":"), "cat"},
    };
    for (const Case& c : cases) {
        fs::remove_all(data());
        engine::io::AtomicWrite(Main(), c.main);
        if (c.temp) engine::io::AtomicWrite(Temp(), *c.temp);
        engine::io::AtomicWrite(Backup(), backup_text);
        lines_.clear();
        StartAgain();
        EXPECT_EQ(SavedData::GetString("pet"), c.expected) << c.what;
        // One error is due for each file that could not be read. The main file is bad in all
        // cases; the temporary one adds a second error only if it exists and the value still had
        // to come from the backup. That gives 1, 1 and 2.
        EXPECT_EQ(Errors("SavedData::GetSavedData: Failed To read"), c.temp && c.expected == "cat" ? 2 : 1) << c.what;
        fs::path aside = Main();
        aside += ".damaged";
        ASSERT_TRUE(fs::exists(aside)) << c.what;
        EXPECT_EQ(engine::io::ReadFile(aside), c.main) << c.what;
        // The save at start wrote a good main file and left the old backup alone.
        EXPECT_NE(engine::io::ReadFile(Main()).find(c.expected), std::string::npos) << c.what;
        // A save would normally turn the previous main file into the backup. Here that file was
        // damaged, and the last good copy must not give way to it.
        EXPECT_EQ(engine::io::ReadFile(Backup()), backup_text) << c.what;
    }
}

TEST_F(SavedDataTest, ValuesComeFromTheMirrorWhenFilesAreLost) {
    SavedData::Init();
    std::string id = SavedData::player_id;
    SavedData::SetString("pet", "bear");
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    ListenForRecovery();

    // The backup is one save behind and was written before "pet" was set, so "bear" has to come
    // from the preferences.
    fs::remove(Main());
    StartAgain();
    EXPECT_EQ(SavedData::player_id, id);
    EXPECT_EQ(SavedData::session_num, 2);
    EXPECT_EQ(SavedData::GetString("pet"), "bear");
    EXPECT_EQ(Recoveries(), std::vector<std::string>{"file_does_not_exist"});

    engine::io::AtomicWrite(Main(), "{ broken");
    // With the temporary file and the backup gone too, the preferences are the one source left for
    // the session count.
    fs::remove(Temp());
    fs::remove(Backup());
    StartAgain();
    EXPECT_EQ(SavedData::session_num, 3);
    // The journal still holds the event from the first loss, so only the latest cause is looked
    // at.
    EXPECT_EQ(Recoveries().back(), "file_parse_failed");
}

TEST_F(SavedDataTest, WipedPreferencesAreRebuiltFromTheFile) {
    SavedData::Init();
    SavedData::SetString("pet", "cat");
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    // The opposite loss: the files are whole and the preferences are empty. Init must not take
    // this for a first run, and has to copy the values back.
    Preferences::DeleteAll();
    StartAgain();
    EXPECT_FALSE(SavedData::first_run);
    EXPECT_EQ(Preferences::GetString("pet"), "cat");
    EXPECT_EQ(Preferences::GetString(SavedData::HAS_BACKUP_KEY), "1");
}

TEST_F(SavedDataTest, ChangedDataFolderIsReported) {
    // Stands for a folder noted by an earlier run. Init compares it with the current one, reports
    // the difference and then stores the current path, so that the next start finds them equal.
    Preferences::SetString(SavedData::DATA_PATH_KEY, "/somewhere/else");
    ListenForRecovery();
    SavedData::Init();
    EXPECT_EQ(Recoveries().front(), "data_path_changed");
    EXPECT_EQ(Preferences::GetString(SavedData::DATA_PATH_KEY), data().string());
}

TEST_F(SavedDataTest, AutosaveComesOneSecondAfterTheFirstChange) {
    SavedData::Init();
    SavedData::WaitForPendingSaves();
    std::string before = engine::io::ReadFile(Main());
    Frames(1);
    // Ten changes three frames apart make 30 frames, half a second. Later changes must not push
    // the save back: the second is counted from the first one.
    for (int i = 0; i < 10; ++i) {
        SavedData::SetInt("taps", i);
        SavedData::Update();
        Frames(3);
    }
    // Had a save been queued too early, this wait would let it reach the file, so the comparison
    // below cannot pass merely because the worker was slow.
    SavedData::WaitForPendingSaves();
    EXPECT_EQ(engine::io::ReadFile(Main()), before) << "saved before a second had passed";
    // Half a second has passed; the save comes at one second, once.
    int saves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The flag goes from set to clear within Update when the autosave is made, so each such
        // change counts as one save. The 60 frames go past the one-second mark by half a second,
        // room enough for an unwanted second save to show.
        bool was = SavedData::has_modifications;
        SavedData::Update();
        if (was && !SavedData::has_modifications) ++saves;
    }
    EXPECT_EQ(saves, 1);
    SavedData::WaitForPendingSaves();
    // The single save must carry the last of the ten values, not the one that started the delay.
    EXPECT_NE(engine::io::ReadFile(Main()).find("\"v\":\"9\""), std::string::npos);
    EXPECT_GT(SavedData::total_play_time, 1.0);
}

TEST_F(SavedDataTest, SavesLandInOrderWithTheBackupOneBehind) {
    SavedData::Init();
    SavedData::SetString("step", "first");
    SavedData::Save();
    SavedData::SetString("step", "second");
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    EXPECT_NE(engine::io::ReadFile(Main()).find("second"), std::string::npos);
    EXPECT_NE(engine::io::ReadFile(Backup()).find("first"), std::string::npos);
    // The temporary file becomes the main file, so after a finished save none is left.
    EXPECT_FALSE(fs::exists(Temp()));
}

// A write that fails is logged; the previous file stays, and the next queued save still runs.
TEST_F(SavedDataTest, FailedWriteIsLoggedAndTheNextSaveRuns) {
    SavedData::Init();
    SavedData::WaitForPendingSaves();
    std::string before = engine::io::ReadFile(Main());
    // Only the first write of the save worker fails; the preferences are written on this thread.
    std::atomic<int> writes{0};
    // The hook runs on whichever thread is writing, so it compares thread ids to tell the worker
    // from the test.
    auto main_thread = std::this_thread::get_id();
    engine::io::faults::SetWriteFault([&](engine::io::faults::WriteStep step) {
        bool worker = std::this_thread::get_id() != main_thread;
        // The order of the conditions matters: writes++ is reached only by the worker at the
        // half-written step. The first such write sees 0 and is refused, the later ones see 1 or
        // more and go through. Counting earlier in the expression would let other steps or threads
        // use up the one failure.
        return !(worker && step == engine::io::faults::WriteStep::HalfWritten && writes++ == 0);
    });
    SavedData::SetString("pet", "lost");
    SavedData::Save();
    SavedData::SetString("pet", "kept");
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    Frames(2);
    EXPECT_EQ(Errors("the save was not written"), 1);
    EXPECT_NE(engine::io::ReadFile(Main()).find("kept"), std::string::npos);
    // The failed save must not have moved the files around. The backup after the second save is
    // the main file from before both, and "lost" appears in neither.
    EXPECT_EQ(engine::io::ReadFile(Backup()), before);
}

TEST_F(SavedDataTest, ClearWaitsForQueuedSaves) {
    SavedData::Init();
    // Builds up a queue so that Clear is likely to be called with saves still waiting. One that
    // ran after the files were deleted would bring them back.
    for (int i = 0; i < 20; ++i) {
        SavedData::SetInt("n", i);
        SavedData::Save();
    }
    SavedData::Clear();
    EXPECT_EQ(SavedData::PendingSaves(), 0u);
    EXPECT_FALSE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_FALSE(fs::exists(Temp()));
    // The copy in the preferences has to go as well, or the next start would restore the cleared
    // values from it.
    EXPECT_FALSE(Preferences::HasKey("n"));
    EXPECT_TRUE(SavedData::Pairs().empty());
    EXPECT_EQ(Infos("Data cleared from saved_data.json"), 1);
}

TEST_F(SavedDataTest, SaveBeforeInitWritesNothing) {
    engine::io::AtomicWrite(Main(), SavedData::BuildFileText({{"pet", "cat"}}));
    // Before Init the store in memory is empty, and writing it would replace the data of earlier
    // runs. Save therefore refuses and returns false.
    EXPECT_FALSE(SavedData::Save());
    SavedData::WaitForPendingSaves();
    EXPECT_NE(engine::io::ReadFile(Main()).find("cat"), std::string::npos);
}

// The process dies at each step of a save: the next start reads the old or the new data.
TEST_F(SavedDataTest, CrashWhileSavingLeavesOldOrNewData) {
    // The fast style forks at the statement, so the child starts from the files prepared above and
    // does not run the test again from its start.
    GTEST_FLAG_SET(death_test_style, "fast");
    using engine::io::faults::WriteStep;
    SavedData::Init();
    SavedData::SetString("pet", "old");
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    Restart();
    for (WriteStep step :
         {WriteStep::TempCreated, WriteStep::HalfWritten, WriteStep::Written, WriteStep::Synced, WriteStep::Renamed}) {
        EXPECT_EXIT(
            {
                engine::io::faults::SetWriteFault([step](WriteStep at) {
                    if (at == step) ::_exit(kCrashed);
                    return true;
                });
                // Worker threads do not survive the fork, so the child does the save's work itself.
                Norvale::saved_data_files::WriteNow(SavedData::BuildFileText({{"pet", "new"}}), data());
            },
            ::testing::ExitedWithCode(kCrashed), "");
        // The main file reads whole, as one of the two states; the new one only once the temporary file is in place.
        std::string text = engine::io::ReadFile(Main());
        // A full-length file shows that it was not cut short; the text is plain ASCII, so bytes
        // and characters agree.
        EXPECT_EQ(text.size(), SavedData::FILE_LENGTH) << int(step);
        bool old_state = text.find("\"old\"") != std::string::npos;
        bool new_state = text.find("\"new\"") != std::string::npos;
        // Exactly one of the two values may be there: neither would mean lost data, both a mixed
        // file.
        EXPECT_TRUE(old_state != new_state) << int(step);
        // Before the rename only the old data is allowed. At the Renamed step either state passes.
        if (step != WriteStep::Renamed) {
            EXPECT_TRUE(old_state) << int(step);
        }
        // Puts the old state back for the next step and removes what the child left behind, so
        // each round starts alike.
        engine::io::AtomicWrite(Main(), SavedData::BuildFileText({{"pet", "old"}}));
        fs::remove(Temp());
    }
    // Reads the preferences from disk again, so that Init works with what a new process would
    // find.
    engine::io::Preferences::Reload();
    SavedData::Init();
    std::string pet = SavedData::GetString("pet");
    EXPECT_TRUE(pet == "old" || pet == "new") << pet;
    EXPECT_EQ(Errors("Failed To read"), 0);
}

namespace {
// An event endpoint on the loopback address that records the queries it is sent.
class EventEndpoint {
public:
    EventEndpoint() {
        // The handler runs on the server's own threads while the test reads the list, so both
        // sides take the lock.
        server_.Get("/v3/insert/temp_event", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            queries_.push_back(request.params);
            response.set_content("ok", "text/plain");
        });
        // The port is known before the listening thread starts, so host() can be called without a
        // lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Closes the connection after one request, so that an idle client does not hold up stop().
        server_.set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Returns only when the server is running, so that the destructor's stop() cannot come
        // before listening has begun.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EventEndpoint() {
        // Stopping makes listen_after_bind return, which join waits for. Destroying the thread
        // object while it is still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string host() const { return fmt::format("http://127.0.0.1:{}", port_); }
    std::size_t Count() {
        std::lock_guard lock(mutex_);
        return queries_.size();
    }
    httplib::Params Query(std::size_t i) {
        std::lock_guard lock(mutex_);
        // Returns a copy made under the lock, so later requests cannot change it. An index past
        // the end throws.
        return queries_.at(i);
    }
    // Waits up to two seconds for `count` requests.
    bool WaitFor(std::size_t count) {
        for (int i = 0; i < 200 && Count() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Count() >= count;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<httplib::Params> queries_;
};

std::string Param(const httplib::Params& params, const std::string& name) {
    auto found = params.find(name);
    // The marker keeps a missing parameter apart from one that was sent empty.
    return found == params.end() ? "<absent>" : found->second;
}
}  // namespace

TEST_F(SavedDataTest, SixFailuresSendFiveReports) {
    EventEndpoint endpoint;
    // The doubled braces are fmt's way to write single ones; only the {} takes the endpoint's
    // address.
    Norvale::Settings::LoadText(
        fmt::format(R"({{"app": {{"identifier": "air.com.norvale.pets"}}, "saved_data": {{"event_host": "{}"}}}})",
                    endpoint.host()));
    // Three unreadable files at start, then three saves that cannot be written.
    for (const fs::path& file : {Main(), Temp(), Backup()})
        engine::io::AtomicWrite(file, "not json & more");
    SavedData::Init();
    // The save made by Init has to finish before the hook below is set, or it would fail too and
    // add a seventh error.
    SavedData::WaitForPendingSaves();
    engine::io::faults::SetWriteFault([](engine::io::faults::WriteStep) { return false; });
    for (int i = 0; i < 3; ++i) {
        SavedData::SetInt("n", i);
        SavedData::Save();
    }
    SavedData::WaitForPendingSaves();
    engine::io::faults::SetWriteFault(nullptr);
    ASSERT_TRUE(endpoint.WaitFor(5));
    // WaitFor returns as soon as five have come; this pause gives a sixth report time to arrive if
    // one were sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Three failed reads and three failed writes make six errors, of which the first five are
    // reported.
    EXPECT_EQ(endpoint.Count(), 5u);
    EXPECT_EQ(SavedData::ErrorCount(), 5);
    httplib::Params first = endpoint.Query(0);
    EXPECT_EQ(Param(first, "title"), "test");
    // The identifier in the settings begins with "air."; the report leaves that part out.
    EXPECT_EQ(Param(first, "bundle_id"), "com.norvale.pets");
    EXPECT_EQ(Param(first, "param1"), "saved_data_error_v2");
    EXPECT_EQ(Param(first, "param2"), "error_message");
    EXPECT_EQ(Param(first, "event_data").rfind("SavedData::GetSavedData: Failed To read ", 0), 0u)
        << Param(first, "event_data");
    // The data folder's own path holds the user's name: a report names files within it only.
    std::string folder = engine::io::DataFolder().string();
    int main_file_reports = 0;
    for (std::size_t i = 0; i < endpoint.Count(); ++i) {
        std::string report = Param(endpoint.Query(i), "event_data");
        EXPECT_EQ(report.find(folder), std::string::npos) << report;
        // The space after the name is part of the match, so a longer file name that begins the
        // same is not counted.
        if (report.rfind("SavedData::GetSavedData: Failed To read saved_data.json ", 0) == 0) ++main_file_reports;
    }
    EXPECT_EQ(main_file_reports, 1);
    // The next Init counts afresh.
    SavedData::Init();
    // The first Init saved a good main file before the writes were made to fail, so this start
    // meets no error.
    EXPECT_EQ(SavedData::ErrorCount(), 0);
}

TEST_F(SavedDataTest, NoHostSendsNothing) {
    // The endpoint listens, but no setting loaded here names it, so a report reaching it would
    // mean the address came from elsewhere.
    EventEndpoint endpoint;
    engine::io::AtomicWrite(Main(), "broken");
    SavedData::Init();
    SavedData::WaitForPendingSaves();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(endpoint.Count(), 0u);
    // Without a host the error is still logged; only the sending is left out.
    EXPECT_EQ(Errors("Failed To read"), 1);
}
