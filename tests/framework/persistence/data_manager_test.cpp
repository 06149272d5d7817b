// The record store: the exact bytes of a record file, defaults from the assets folder, and what becomes of files
// that are damaged or of a save that is cut short.
#include "framework/persistence/data_manager.hpp"

#include "framework/persistence/record_file.hpp"
#include "framework/support/store_test.hpp"

#include <sys/wait.h>

using framework_testing::StoreTest;
namespace fs = std::filesystem;

namespace {
// The member defaults serve as test data: a field that a record or default file leaves out has to
// come back as 100 or "new". The order in JsonFields is the order of the keys in the saved text.
struct Player {
    int money = 100;
    std::string name = "new";
    std::vector<std::string> purchasedItems;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("money", &Player::money), Field("name", &Player::name),
                                  Field("purchasedItems", &Player::purchasedItems));
    }
};

namespace pets {
struct PetData {
    int age = 0;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("age", &PetData::age)); }
};
}  // namespace pets

// Takes ints because a value such as 0xFF in a braced list of char would be a narrowing error
// where char is signed. Zero bytes are kept, since push_back does not stop at them as building
// from a C string would.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values)
        bytes.push_back(char(value));
    return bytes;
}

// Exit code the child process leaves with from inside the write hook; EXPECT_EXIT compares it, so
// a child that ends in another way fails the test.
constexpr int kCrashed = 3;

class Records : public StoreTest {};
}  // namespace

TEST_F(Records, FileBytesAreOneStringRecord) {
    // These 22 bytes come before the length in both records below, whatever text they carry.
    std::string header = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});
    // After the header come the length 2, the two characters of the text and one closing byte.
    EXPECT_EQ(Norvale::RecordFile::Encode("{}"), header + Bytes({0x02, 0x7B, 0x7D, 0x0B}));

    std::string long_text(200, 'a');
    std::string encoded = Norvale::RecordFile::Encode(long_text);
    EXPECT_EQ(encoded.substr(0, 22), header);
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // follow. For 200 the low seven bits are 0x48, which with 0x80 gives 0xC8; the rest, 200 >> 7,
    // is 0x01.
    EXPECT_EQ(encoded.substr(22, 2), Bytes({0xC8, 0x01}));
    EXPECT_EQ(encoded.size(), 22u + 2 + 200 + 1);
    EXPECT_EQ(Norvale::RecordFile::Decode(encoded), long_text);

    // Lengths of one to three groups of seven bits.
    for (std::size_t size : {0u, 127u, 128u, 16383u, 16384u, 100000u}) {
        // The sizes sit on both sides of each change: 127 is the last to fit in one length byte
        // and 128 the first to need two; 16383 is the last for two and 16384 the first for three.
        // Size 0 checks the empty text.
        std::string text(size, 'x');
        EXPECT_EQ(Norvale::RecordFile::Decode(Norvale::RecordFile::Encode(text)), text) << size;
    }
}

TEST_F(Records, SavedUnderTypeFolderAndReadBack) {
    Player player;
    player.money = 250;
    player.purchasedItems = {"tigerCat", "horsesRoom"};
    ASSERT_TRUE(DataManager::SaveData("player_data", player));
    fs::path file = data() / "Data" / "Player" / "player_data.data";
    std::string json = R"({"money":250,"name":"new","purchasedItems":["tigerCat","horsesRoom"]})";
    // The name was never set, yet its default is written too: a save puts down all fields, not
    // just the changed ones.
    EXPECT_EQ(engine::io::ReadFile(file), Norvale::RecordFile::Encode(json));
    auto loaded = DataManager::LoadData<Player>("player_data");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->money, 250);
    EXPECT_EQ(loaded->purchasedItems, player.purchasedItems);

    // The type folder is the class name without its namespace.
    DataManager::SaveData("cat_Data", pets::PetData{3});
    EXPECT_TRUE(fs::exists(data() / "Data" / "PetData" / "cat_Data.data"));
    EXPECT_EQ(DataManager::GetEntriesCount<pets::PetData>(), 1);
    engine::io::AtomicWrite(data() / "Data" / "PetData" / "notes.txt", "not a record");
    // Only record files count, so the text file in the same folder leaves the number at 1.
    EXPECT_EQ(DataManager::GetEntriesCount<pets::PetData>(), 1);
    EXPECT_EQ(DataManager::GetEntriesCount<Player>(), 1);
}

TEST_F(Records, NeverSavedFallsBackToPackagedDefault) {
    EXPECT_FALSE(DataManager::LoadData<Player>("player_data"));
    EXPECT_EQ(DataManager::GetEntriesCount<Player>(), 0);
    // A default lacking a field keeps that field's own default.
    engine::io::AtomicWrite(assets() / "Player" / "player_data.json", R"({"money": 5, "extra": true})");
    // The key "extra" has no field in Player; it is passed over and does not make the load fail.
    auto loaded = DataManager::LoadData<Player>("player_data");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->money, 5);
    EXPECT_EQ(loaded->name, "new");
    // A saved record wins over the default.
    DataManager::SaveData("player_data", Player{7});
    EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 7);
}

// A damaged record is logged, kept aside and read as missing; the next save writes a fresh file beside it.
TEST_F(Records, DamagedFileIsKeptAsideAndTreatedAsMissing) {
    // The JSON is 11 characters, so cutting four bytes for the truncated case takes the closing
    // byte and the last three characters. The stored length then promises more text than the file
    // holds.
    std::string good = Norvale::RecordFile::Encode(R"({"money":9})");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last two cases decode as proper records and fail only afterwards: one text is not JSON,
    // the other has a string where money needs a number.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 4)},
        {"garbage",
         "\x7f"
         "ELF and more"},
        {"trailing bytes", good + "x"},
        {"not JSON inside", Norvale::RecordFile::Encode("{money")},
        {"wrong type inside", Norvale::RecordFile::Encode(R"({"money":"lots"})")},
    };
    fs::path file = data() / "Data" / "Player" / "player_data.data";
    for (const Case& c : cases) {
        // Removes the file kept aside by the case before; otherwise this case's file would be put
        // aside under a numbered name and the checks below would look at the wrong one.
        fs::remove_all(data() / "Data");
        lines_.clear();
        engine::io::AtomicWrite(file, c.bytes);
        EXPECT_FALSE(DataManager::LoadData<Player>("player_data")) << c.what;
        EXPECT_EQ(Errors("player_data.data"), 1) << c.what;
        fs::path aside = file;
        // The += on a path appends to the file name without a separator, giving
        // player_data.data.damaged.
        aside += ".damaged";
        ASSERT_TRUE(fs::exists(aside)) << c.what;
        EXPECT_EQ(engine::io::ReadFile(aside), c.bytes) << c.what;
        ASSERT_TRUE(DataManager::SaveData("player_data", Player{1}));
        EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 1) << c.what;
        EXPECT_EQ(engine::io::ReadFile(aside), c.bytes) << c.what;
        // The file kept aside lies in the same folder but must not be counted as an entry.
        EXPECT_EQ(DataManager::GetEntriesCount<Player>(), 1) << c.what;
    }
    // A second damaged file does not replace the first one kept aside.
    engine::io::AtomicWrite(file, "again");
    EXPECT_FALSE(DataManager::LoadData<Player>("player_data"));
    // The last case of the loop left its .damaged file in place, so this one gets the next free
    // name.
    EXPECT_TRUE(fs::exists(data() / "Data" / "Player" / "player_data.data.damaged-2"));
}

TEST_F(Records, DamagedSaveFallsBackToDefault) {
    engine::io::AtomicWrite(assets() / "Player" / "player_data.json", R"({"money": 42})");
    engine::io::AtomicWrite(data() / "Data" / "Player" / "player_data.data", "junk");
    EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 42);
}

TEST_F(Records, FailedSaveKeepsPreviousFile) {
    DataManager::SaveData("player_data", Player{1});
    // A hook that returns false makes the write fail at that step. Here that is halfway through
    // the contents, before anything could take the place of the old file.
    engine::io::faults::SetWriteFault(
        [](engine::io::faults::WriteStep step) { return step != engine::io::faults::WriteStep::HalfWritten; });
    EXPECT_FALSE(DataManager::SaveData("player_data", Player{2}));
    EXPECT_EQ(Errors("was not saved"), 1);
    engine::io::faults::SetWriteFault(nullptr);
    EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 1);
}

// The process dies at each step of a save: the record reads as the old one or the new one.
TEST_F(Records, CrashWhileSavingLeavesOldOrNewRecord) {
    // In the fast style the child is forked at the statement and goes on with the parent's memory,
    // including the current step and folders. The threadsafe style would run the test again from
    // its start in a new process.
    GTEST_FLAG_SET(death_test_style, "fast");
    using engine::io::faults::WriteStep;
    for (WriteStep step :
         {WriteStep::TempCreated, WriteStep::HalfWritten, WriteStep::Written, WriteStep::Synced, WriteStep::Renamed}) {
        DataManager::SaveData("player_data", Player{1});
        EXPECT_EXIT(
            {
                engine::io::faults::SetWriteFault([step](WriteStep at) {
                    // _exit skips destructors, exit handlers and buffer flushing, so the files
                    // stay as a killed process would leave them. The hook is set in the child
                    // only, so the parent's writes are not touched.
                    if (at == step) ::_exit(kCrashed);
                    return true;
                });
                Player big;
                big.money = 2;
                big.purchasedItems.assign(5000, "item");
                DataManager::SaveData("player_data", big);
            },
            ::testing::ExitedWithCode(kCrashed), "");
        auto loaded = DataManager::LoadData<Player>("player_data");
        ASSERT_TRUE(loaded) << int(step);
        // Until the rename the new text is only in a temporary file, so the first four steps must
        // read back 1 and the last one 2.
        EXPECT_EQ(loaded->money, step == WriteStep::Renamed ? 2 : 1) << int(step);
        // A leftover half-written temporary file must not be taken for a damaged record.
        EXPECT_EQ(Errors("cannot be read"), 0) << int(step);
    }
}
