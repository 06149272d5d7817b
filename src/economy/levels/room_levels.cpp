/*
 * Parses the JSON tuning file into private entry structs that mirror its layout, picks the
 * requested room's entry, checks it and copies it into the public RoomLevels. The first broken
 * rule throws through Fail, so a caller gets either a checked table or an exception. Each Load
 * reads the file again, and the range and name checks cover the requested room alone.
 */
#include "economy/levels/room_levels.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {
struct ItemEntry {
    std::string name;
    // A picture without a value becomes an empty string in Load.
    std::optional<std::string> picture;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("name", &ItemEntry::name), Field("picture", &ItemEntry::picture));
    }
};

struct GiftEntry {
    bool clothes = false;
    std::vector<ItemEntry> items;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("clothes", &GiftEntry::clothes), Field("items", &GiftEntry::items));
    }
};

struct RoomEntry {
    std::vector<int> xpNeededForLevel;
    std::vector<GiftEntry> gifts;
    std::vector<float> coinsToGiveInsteadClothes;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("xpNeededForLevel", &RoomEntry::xpNeededForLevel),
                                  Field("gifts", &RoomEntry::gifts),
                                  Field("coinsToGiveInsteadClothes", &RoomEntry::coinsToGiveInsteadClothes));
    }
};

struct LevelsFile {
    RoomEntry CatsRoom;
    RoomEntry HorsesRoom;
    RoomEntry BearsRoom;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("CatsRoom", &LevelsFile::CatsRoom),
                                  Field("HorsesRoom", &LevelsFile::HorsesRoom),
                                  Field("BearsRoom", &LevelsFile::BearsRoom));
    }
};

// Throws on every path, so the checks in Load need no else branch and may rely on the earlier ones
// having passed.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view room, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}.{}", file.string(), room, what));
}
}  // namespace

RoomLevels RoomLevels::Load(RoomsEnum room) {
    return Load(room, engine::io::AssetsFolder() / "data" / FILE_NAME);
}

RoomLevels RoomLevels::Load(RoomsEnum room, const std::filesystem::path& file) {
    LevelsFile read;
    engine::io::ReadJsonFile(file, read);
    // A room that is neither horses nor bears gets the cats' entry. The reference points into
    // `read`, which has to stay alive until the copying below is done.
    const RoomEntry& entry = room == RoomsEnum::HorsesRoom  ? read.HorsesRoom
                             : room == RoomsEnum::BearsRoom ? read.BearsRoom
                                                            : read.CatsRoom;
    std::string_view name = RoomName(room);
    if (entry.xpNeededForLevel.empty()) Fail(file, name, "xpNeededForLevel is empty");
    // Tested one by one so that the error can name the index: [100, 0] fails at
    // xpNeededForLevel[1].
    for (std::size_t i = 0; i < entry.xpNeededForLevel.size(); ++i)
        if (entry.xpNeededForLevel[i] <= 0) Fail(file, name, fmt::format("xpNeededForLevel[{}] is not above 0", i));
    // The size test has to come first, as it keeps the index reads inside the list. Equal ends
    // pass, so [30, 30] is accepted, while [40, 20] and [-5, 10] throw.
    if (entry.coinsToGiveInsteadClothes.size() != 2 || entry.coinsToGiveInsteadClothes[0] < 0 ||
        entry.coinsToGiveInsteadClothes[1] < entry.coinsToGiveInsteadClothes[0])
        Fail(file, name, "coinsToGiveInsteadClothes must be [lowest, highest]");
    RoomLevels levels;
    levels.xpNeededForLevel = entry.xpNeededForLevel;
    levels.coinsToGiveInsteadClothes = {entry.coinsToGiveInsteadClothes[0], entry.coinsToGiveInsteadClothes[1]};
    // Shared by all levels of the room, so a name used in gifts[0] is refused in gifts[3] too.
    // Names in other rooms are not compared.
    std::set<std::string> names;
    for (std::size_t i = 0; i < entry.gifts.size(); ++i) {
        const GiftEntry& gift = entry.gifts[i];
        // Equality catches both bad shapes: clothes with items gives true == true, and no clothes
        // without items gives false == false.
        if (gift.clothes == !gift.items.empty())
            Fail(file, name, fmt::format("gifts[{}] must be either clothes or a list of items", i));
        RoomLevelGift level{gift.clothes, {}};
        for (std::size_t k = 0; k < gift.items.size(); ++k) {
            const ItemEntry& item = gift.items[k];
            // The insert records the name and tests it in one step: `second` is false when the
            // name was already in the set.
            if (item.name.empty() || !names.insert(item.name).second)
                Fail(file, name, fmt::format("gifts[{}].items[{}].name must be given and unique", i, k));
            level.items.push_back({item.name, item.picture.value_or("")});
        }
        levels.gifts.push_back(std::move(level));
    }
    return levels;
}
