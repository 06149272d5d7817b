// Asynchronous file access: order per path, results on the main thread, codes for failures, and the one object.
#include "framework/persistence/file_wrapper.hpp"

#include "framework/support/store_test.hpp"

#include <gmock/gmock.h>

#include <thread>

using framework_testing::StoreTest;
using Norvale::FileTaskCode;
using Norvale::FileWrapper;
namespace fs = std::filesystem;

namespace {
struct Note {
    std::string text;
    int count = 0;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("text", &Note::text), engine::io::Field("count", &Note::count));
    }
};

class Files : public StoreTest {
protected:
    // The component has to be awake before a test makes its first request, so the pending wakes
    // are run here and not left to the first frame.
    void SetUp() override {
        StoreTest::SetUp();
        scene().Create("FileWrapper").AddComponent<FileWrapper>();
        engine().FlushWakes();
    }
    // Runs frames until `done` holds, for at most two seconds of real time.
    template <class F>
    bool RunUntil(F done) {
        // Each round runs a frame, in which finished requests hand over their results, and then
        // sleeps so the background work gets real time. The condition is checked before each round
        // and once more at the end, so a result from the last frame still counts.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::string Path(const char* name) const { return (data() / name).string(); }
};
}  // namespace

TEST_F(Files, OnePathRunsInRequestOrder) {
    std::vector<std::string> order;
    // The first write is made far larger than the second. If the two ran side by side, the short
    // one would tend to finish first and the order checked below would break.
    std::string big(2'000'000, 'a');
    FileWrapper::WriteFileAsync(Path("log.txt"), big, [&](FileTaskCode code) {
        EXPECT_EQ(code, FileTaskCode::Success);
        order.push_back("first write");
    });
    FileWrapper::WriteFileAsync(Path("log.txt"), "second", [&](FileTaskCode code) {
        EXPECT_EQ(code, FileTaskCode::Success);
        order.push_back("second write");
    });
    FileWrapper::ReadFileAsync(Path("log.txt"), [&](FileTaskCode code, const std::string& text) {
        EXPECT_EQ(code, FileTaskCode::Success);
        order.push_back("read " + text);
    });
    // Requested after the read, so the read must still see "second" without the added text, while
    // the file ends as "second+more".
    FileWrapper::AppendFileAsync(Path("log.txt"), "+more", [&](FileTaskCode) { order.push_back("append"); });
    // No frame has run since the requests, so no callback may have come, however fast the disk
    // was.
    EXPECT_TRUE(order.empty()) << "callbacks come in a later frame";
    ASSERT_TRUE(RunUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first write", "second write", "read second", "append"}));
    EXPECT_EQ(engine::io::ReadFile(Path("log.txt")), "second+more");
}

TEST_F(Files, FailuresBecomeCodes) {
    std::vector<std::pair<FileTaskCode, std::string>> results;
    auto keep = [&](FileTaskCode code, const std::string& text) { results.emplace_back(code, text); };
    FileWrapper::ReadFileAsync("", keep);
    // No frame is run before this check: the callback is called inside ReadFileAsync itself. It is
    // an ASSERT because results[0] is used below.
    ASSERT_EQ(results.size(), 1u) << "an empty path answers at once";
    // Starts from a code that is not expected as an answer, so a callback that never came would
    // show up in the check.
    FileTaskCode empty_write = FileTaskCode::NotCompleted;
    FileWrapper::WriteFileAsync("", "x", [&](FileTaskCode code) { empty_write = code; });
    EXPECT_EQ(empty_write, FileTaskCode::FileNotFound);

    FileWrapper::ReadFileAsync(Path("missing.txt"), keep);
    // A folder exists but cannot be read as a file, so it must give Error and not FileNotFound.
    engine::io::MakeFolders(data() / "folder");
    FileWrapper::ReadFileAsync(Path("folder"), keep);
    // Three answers: the immediate one for the empty path and the two queued ones.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    // The two paths have queues of their own, so their answers may come in either order.
    EXPECT_EQ(results[0], std::make_pair(FileTaskCode::FileNotFound, std::string()));
    // Only the first answer has a fixed place; the other two are copied out and compared without
    // regard to order.
    std::vector<std::pair<FileTaskCode, std::string>> later(results.begin() + 1, results.end());
    EXPECT_THAT(later, ::testing::UnorderedElementsAre(std::make_pair(FileTaskCode::FileNotFound, std::string()),
                                                       std::make_pair(FileTaskCode::Error, std::string())));
}

// A write that fails leaves the old file as it was.
TEST_F(Files, FailedWriteKeepsTheOldFile) {
    engine::io::AtomicWrite(Path("app_config.json"), "good");
    // Stops the write after the whole text is in the temporary file but before it replaces the old
    // one, the last moment at which a failure must still leave "good" in place.
    engine::io::faults::SetWriteFault(
        [](engine::io::faults::WriteStep step) { return step != engine::io::faults::WriteStep::Written; });
    FileTaskCode result = FileTaskCode::NotCompleted;
    FileWrapper::WriteFileAsync(Path("app_config.json"), "broken", [&](FileTaskCode code) { result = code; });
    // The starting code doubles as the sign that no answer has come yet; without an answer the
    // test ends here after the time limit.
    ASSERT_TRUE(RunUntil([&] { return result != FileTaskCode::NotCompleted; }));
    EXPECT_EQ(result, FileTaskCode::Error);
    EXPECT_EQ(engine::io::ReadFile(Path("app_config.json")), "good");
}

TEST_F(Files, RecordsWrittenAndReadAsJson) {
    FileTaskCode written = FileTaskCode::NotCompleted;
    FileWrapper::Serialize(Path("note.json"), Note{"hello", 3}, [&](FileTaskCode code) { written = code; });
    // The file may be read directly only once the callback has come, as the write runs in the
    // background.
    ASSERT_TRUE(RunUntil([&] { return written != FileTaskCode::NotCompleted; }));
    EXPECT_EQ(written, FileTaskCode::Success);
    EXPECT_EQ(engine::io::ReadFile(Path("note.json")), R"({"text":"hello","count":3})");

    std::vector<std::optional<Note>> read;
    FileWrapper::Deserialize<Note>(Path("note.json"), [&](std::optional<Note> note) { read.push_back(note); });
    // Written directly, so the broken JSON is on disk before the request that reads it is made.
    engine::io::AtomicWrite(Path("bad.json"), "{");
    FileWrapper::Deserialize<Note>(Path("bad.json"), [&](std::optional<Note> note) { read.push_back(note); });
    FileWrapper::Deserialize<Note>(Path("none.json"), [&](std::optional<Note> note) { read.push_back(note); });
    ASSERT_TRUE(RunUntil([&] { return read.size() == 3; }));
    int found = 0;
    // The three paths may answer in any order, so the results are counted and not looked up by
    // position. Only note.json yields a value; broken JSON and a missing file both give an empty
    // optional.
    for (const auto& note : read)
        if (note) {
            ++found;
            EXPECT_EQ(note->count, 3);
        }
    EXPECT_EQ(found, 1);
}

// A copy brought by a later scene removes itself; operations go on with the first one, which is kept across loads.
TEST_F(Files, LaterCopyRemovesItself) {
    FileWrapper* first = FileWrapper::instance();
    ASSERT_NE(first, nullptr);
    // Being in the persistent scene is what lets the object outlive the LoadScene below.
    EXPECT_EQ(&first->object().scene(), &engine().persistentScene());
    engine().RegisterScene("Room", 1,
                           [](engine::Scene& room) { room.Create("FileWrapper").AddComponent<FileWrapper>(); });
    engine().LoadScene("Room");
    // The wake of the copy in Room is run first, and the frame after it gives the removal time to
    // take effect before the scene is searched.
    engine().FlushWakes();
    Frames(1);
    EXPECT_EQ(FileWrapper::instance(), first);
    EXPECT_EQ(engine().activeScene().Find("FileWrapper"), nullptr);
    bool done = false;
    // Goes through the static interface, which must still reach a working object after the copy
    // has gone.
    FileWrapper::WriteFileAsync(Path("x.txt"), "x", [&](FileTaskCode) { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
}
