// Every kind of record the game saves, damaged on disk in the ways a killed process, a full card or a stray program
// leave it: the game reads the copy that the last save replaced, so nothing older than that save is lost, and a
// record written before some of its fields existed still reads.
#include "Scripts/MiniGames/Match2/level_data.hpp"
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_records.hpp"
#include "economy/player.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/record_file.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "framework/support/store_test.hpp"
#include "pets/pet_data.hpp"
#include "rooms/shelf_item.hpp"

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;
using framework_testing::StoreTest;

// A record of the kind as the late game saved it.
template <class T>
struct Kind {
    std::string key;
    T sample;
};

template <class T>
Kind<T> FromLateGame(std::string key) {
    fs::path file = fs::path(NORVALE_TEST_SAVES) / "late_game" / "Data" / DataManager::TypeName<T>() / (key + ".data");
    std::optional<std::string> text = Norvale::RecordFile::Decode(engine::io::ReadFile(file));
    if (!text) throw std::runtime_error("the late game's " + file.string() + " does not read");
    return {std::move(key), engine::io::FromJson<T>(*text)};
}

template <class T>
Kind<T> Sample();
template <>
Kind<Player> Sample() {
    return FromLateGame<Player>("player_data");
}
template <>
Kind<SavedStats> Sample() {
    return FromLateGame<SavedStats>("Saved_Stats");
}
template <>
Kind<PetData> Sample() {
    return FromLateGame<PetData>("tigerCat_Data");
}
template <>
Kind<ShelfItem> Sample() {
    return FromLateGame<ShelfItem>("CatsRoom_FanItem");
}
template <>
Kind<OpenedGifts> Sample() {
    return FromLateGame<OpenedGifts>("CatsRoom_opened_gift_items");
}
template <>
Kind<SpawnedGifts> Sample() {
    return FromLateGame<SpawnedGifts>("CatsRoom_spawned_gift_items");
}
template <>
Kind<CoinGiftBoxes> Sample() {
    return FromLateGame<CoinGiftBoxes>("CatsRoom_gained_coin_gift_boxes");
}
template <>
Kind<ClothesGiftBoxes> Sample() {
    return FromLateGame<ClothesGiftBoxes>("CatsRoom_gained_clothes_gift_boxes");
}
// The late game has no tile game level; one a few levels in.
template <>
Kind<MiniGames::Match2::LevelData> Sample() {
    MiniGames::Match2::LevelData level;
    level.currentLevel = 7;
    level.applyFromLevel = 5;
    level.wasLvlGenerated = true;
    return {"Match2_Level_Data", level};
}

// Every top-level value swapped for one of another type: strings for numbers, numbers for strings.
std::string WrongTypes(const std::string& json) {
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(json);
    for (auto& [name, value] : record.items())
        value = value.is_string() ? nlohmann::ordered_json(5) : nlohmann::ordered_json("five");
    return record.dump();
}

// The record without its last field, as a version of the game before that field was added wrote it.
std::string WithoutLastField(const std::string& json) {
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(json);
    record.erase(std::prev(record.end()).key());
    return record.dump();
}

template <class T>
class DamagedRecords : public StoreTest {};

using Kinds = testing::Types<Player, SavedStats, PetData, ShelfItem, OpenedGifts, SpawnedGifts, CoinGiftBoxes,
                             ClothesGiftBoxes, MiniGames::Match2::LevelData>;
TYPED_TEST_SUITE(DamagedRecords, Kinds);

TYPED_TEST(DamagedRecords, ADamagedRecordReadsAsTheOneItsLastSaveReplaced) {
    using T = TypeParam;
    Kind<T> kind = Sample<T>();
    std::string good = engine::io::ToJson(kind.sample);
    fs::path file = DataManager::RecordPath(DataManager::TypeName<T>(), kind.key);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string whole = Norvale::RecordFile::Encode(good);
    const Damage damages[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"zeroed", std::string(whole.size(), '\0')},
        {"empty", ""},
        {"wrong types", Norvale::RecordFile::Encode(WrongTypes(good))},
        {"no fields", Norvale::RecordFile::Encode("{}")},
        {"not an object", Norvale::RecordFile::Encode("[]")},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        fs::remove_all(this->data() / "Data");
        ASSERT_TRUE(DataManager::SaveData(kind.key, kind.sample));
        // The next save replaces it; a kill or a bad disk then damages the newer file.
        ASSERT_TRUE(DataManager::SaveData(kind.key, kind.sample));
        engine::io::AtomicWrite(file, damage.bytes);
        std::optional<T> loaded = DataManager::LoadData<T>(kind.key);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(engine::io::ToJson(*loaded), good);
        // The damaged file stays aside, and the next save writes afresh without losing the good copy.
        fs::path aside = file;
        aside += ".damaged";
        EXPECT_TRUE(fs::exists(aside));
        ASSERT_TRUE(DataManager::SaveData(kind.key, *loaded));
        engine::io::AtomicWrite(file, damage.bytes);
        loaded = DataManager::LoadData<T>(kind.key);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(engine::io::ToJson(*loaded), good);
    }

    // Damaged with no good copy behind it: the record starts anew, as on a first run.
    fs::remove_all(this->data() / "Data");
    engine::io::AtomicWrite(file, Norvale::RecordFile::Encode("{}"));
    std::optional<T> fresh = DataManager::LoadData<T>(kind.key);
    EXPECT_FALSE(fresh && engine::io::ToJson(*fresh) == good);
}

// The kinds of more than one field: a record of one field has no older form.
template <class T>
class OlderRecords : public StoreTest {};

using KindsOfSeveralFields = testing::Types<Player, SavedStats, PetData, ShelfItem, MiniGames::Match2::LevelData>;
TYPED_TEST_SUITE(OlderRecords, KindsOfSeveralFields);

TYPED_TEST(OlderRecords, ARecordFromBeforeAFieldExistedStillReads) {
    using T = TypeParam;
    Kind<T> kind = Sample<T>();
    std::string good = engine::io::ToJson(kind.sample);
    ASSERT_GE(nlohmann::ordered_json::parse(good).size(), 2u);
    std::string older = WithoutLastField(good);
    fs::path file = DataManager::RecordPath(DataManager::TypeName<T>(), kind.key);
    engine::io::AtomicWrite(file, Norvale::RecordFile::Encode(older));
    std::optional<T> loaded = DataManager::LoadData<T>(kind.key);
    ASSERT_TRUE(loaded);
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(older);
    nlohmann::ordered_json read = nlohmann::ordered_json::parse(engine::io::ToJson(*loaded));
    for (auto& [name, value] : expected.items())
        EXPECT_EQ(read[name], value) << name;
    EXPECT_EQ(this->Errors("DataManager"), 0);
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
