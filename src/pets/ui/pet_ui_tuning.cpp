/*
 * Reads the canvas numbers from a JSON file, checks them and hands the bed rows on in the
 * sleep-timer controller's form. Load fills the struct through the two JsonFields lists and throws
 * at the first broken rule, so RowsOf can convert a loaded object without checks of its own.
 * Packaged keeps one loaded copy for the whole program.
 */
#include "pets/ui/pet_ui_tuning.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

namespace {
// A pet's bed slots are numbered from 0 to below this.
constexpr int kMostBedSlots = 6;

// Throws with file, field and rule joined by colons, such as "pet_ui.json: hatchSkipSeconds: must
// be above 0".
void Require(bool _holds, const std::filesystem::path& _file, const std::string& _field, const char* _rule) {
    if (!_holds) throw engine::io::JsonError(fmt::format("{}: {}: {}", _file.string(), _field, _rule));
}

// Indexes without a check, so the pair must hold two numbers; Load refuses rows where it doesn't.
glm::vec2 Offset(const std::vector<float>& _pair) {
    return {_pair[0], _pair[1]};
}
}  // namespace

// The return type is deduced, so this definition has to stand above the code that uses it. The
// quoted names are the keys in the file.
auto SleepTimerRow::JsonFields() {
    using engine::io::Field;
    return engine::io::Fields(Field("bedIndex1", &SleepTimerRow::bedIndex1),
                              Field("bedIndex2", &SleepTimerRow::bedIndex2),
                              Field("posAdjustment1", &SleepTimerRow::posAdjustment1),
                              Field("posAdjustment2", &SleepTimerRow::posAdjustment2));
}

auto PetUiTuning::JsonFields() {
    using engine::io::Field;
    return engine::io::Fields(Field("hatchSkipSeconds", &PetUiTuning::hatchSkipSeconds),
                              Field("sleepSkipSeconds", &PetUiTuning::sleepSkipSeconds),
                              Field("CatsRoom", &PetUiTuning::CatsRoom), Field("HorsesRoom", &PetUiTuning::HorsesRoom),
                              Field("BearsRoom", &PetUiTuning::BearsRoom));
}

std::vector<Pet::PosAdjustmentCorrelation> PetUiTuning::RowsOf(RoomsEnum _room) const {
    // A room that is neither the horses' nor the bears' gets the cats' rows.
    const std::vector<SleepTimerRow>& rows =
        _room == RoomsEnum::HorsesRoom ? HorsesRoom : (_room == RoomsEnum::BearsRoom ? BearsRoom : CatsRoom);
    std::vector<Pet::PosAdjustmentCorrelation> correlations;
    for (const SleepTimerRow& row : rows)
        correlations.push_back({row.bedIndex1, row.bedIndex2, Offset(row.posAdjustment1), Offset(row.posAdjustment2)});
    return correlations;
}

PetUiTuning PetUiTuning::Load(const std::filesystem::path& _file) {
    PetUiTuning tuning;
    engine::io::ReadJsonFile(_file, tuning);
    // The field starts at 0, so a value that was never filled in fails here too.
    Require(tuning.hatchSkipSeconds > 0, _file, "hatchSkipSeconds", "must be above 0");
    Require(tuning.sleepSkipSeconds > 0, _file, "sleepSkipSeconds", "must be above 0");
    for (RoomsEnum room : {RoomsEnum::CatsRoom, RoomsEnum::HorsesRoom, RoomsEnum::BearsRoom}) {
        const std::vector<SleepTimerRow>& rows =
            room == RoomsEnum::HorsesRoom ? tuning.HorsesRoom
                                          : (room == RoomsEnum::BearsRoom ? tuning.BearsRoom : tuning.CatsRoom);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string at = fmt::format("{}[{}]", RoomName(room), i);
            const SleepTimerRow& row = rows[i];
            // Slots 0 to 5 pass; -1 and 6 are refused.
            Require(row.bedIndex1 >= 0 && row.bedIndex1 < kMostBedSlots, _file, at + ".bedIndex1", "is not a bed slot");
            Require(row.bedIndex2 >= 0 && row.bedIndex2 < kMostBedSlots, _file, at + ".bedIndex2", "is not a bed slot");
            // With one slot named twice, a single sleeper would satisfy both halves of the row in
            // SleepTimerOffsets and take both offsets.
            Require(row.bedIndex1 != row.bedIndex2, _file, at + ".bedIndex2", "must differ from bedIndex1");
            Require(row.posAdjustment1.size() == 2, _file, at + ".posAdjustment1", "must be [x, y]");
            Require(row.posAdjustment2.size() == 2, _file, at + ".posAdjustment2", "must be [x, y]");
        }
    }
    return tuning;
}

const PetUiTuning& PetUiTuning::Packaged() {
    // Loaded at the first call and kept. If Load throws, the static stays unset and the next call
    // tries again.
    static const PetUiTuning tuning = Load(engine::io::AssetsFolder() / "data" / "pet_ui.json");
    return tuning;
}
