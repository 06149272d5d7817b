/*
 * Reads the awards file into per-room lists and refuses it with an exception that names the faulty
 * entry. Packaged is the shared copy, which goes through the same checks in Load.
 */
#include "economy/awards/awards_data.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

// The return type is deduced, so the definitions of both JsonFields have to stand before Load,
// which reads through them.
auto AwardEntry::JsonFields() {
    using engine::io::Field;
    return engine::io::Fields(Field("name", &AwardEntry::name), Field("picture", &AwardEntry::picture),
                              Field("gifts", &AwardEntry::gifts));
}

auto AwardsData::JsonFields() {
    using engine::io::Field;
    return engine::io::Fields(Field("CatsRoom", &AwardsData::CatsRoom), Field("HorsesRoom", &AwardsData::HorsesRoom),
                              Field("BearsRoom", &AwardsData::BearsRoom));
}

const std::vector<AwardEntry>& AwardsData::Of(RoomsEnum _room) const {
    switch (_room) {
        case RoomsEnum::HorsesRoom:
            return HorsesRoom;
        case RoomsEnum::BearsRoom:
            return BearsRoom;
        case RoomsEnum::CatsRoom:
            break;
    }
    // CatsRoom is also the answer for a value outside the three cases.
    return CatsRoom;
}

AwardsData AwardsData::Load(const std::filesystem::path& file) {
    AwardsData data;
    engine::io::ReadJsonFile(file, data);
    for (RoomsEnum room : {RoomsEnum::CatsRoom, RoomsEnum::HorsesRoom, RoomsEnum::BearsRoom}) {
        // A fresh set per room: two rooms may use the same name, one room may not.
        std::set<std::string> names;
        const std::vector<AwardEntry>& awards = data.Of(room);
        for (std::size_t i = 0; i < awards.size(); ++i) {
            // Errors point at the entry by its zero-based index, so the third award reads "[2]".
            std::string place = fmt::format("{}: {}[{}]", file.string(), RoomName(room), i);
            if (awards[i].name.empty()) throw std::runtime_error(place + ".name is empty");
            if (awards[i].picture.empty()) throw std::runtime_error(place + ".picture is empty");
            if (!names.insert(awards[i].name).second)
                throw std::runtime_error(place + ".name \"" + awards[i].name + "\" is used twice");
        }
    }
    return data;
}

const AwardsData& AwardsData::Packaged() {
    // Loaded on the first call and kept. If Load throws, nothing is stored and the next call tries
    // again.
    static const AwardsData data = Load(engine::io::AssetsFolder() / "data" / "awards.json");
    return data;
}
