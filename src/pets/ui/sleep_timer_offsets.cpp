// The arithmetic of the sleep timers' offsets, apart from the pets so that it can be reasoned about on its own.
#include "pets/ui/pet_sleep_ui_pos_controller.hpp"

#include <algorithm>

namespace Pet {

std::map<int, glm::vec2> SleepTimerOffsets(const std::vector<int>& _takenSlots,
                                           const std::vector<PosAdjustmentCorrelation>& _rows) {
    auto taken = [&](int _slot) {
        return std::find(_takenSlots.begin(), _takenSlots.end(), _slot) != _takenSlots.end();
    };
    std::map<int, glm::vec2> offsets;
    for (const PosAdjustmentCorrelation& row : _rows) {
        if (!taken(row.bedIndex1) || !taken(row.bedIndex2)) continue;
        offsets.try_emplace(row.bedIndex1, 0.0f);
        offsets.try_emplace(row.bedIndex2, 0.0f);
        offsets[row.bedIndex1] += row.posAdjustment1;
        offsets[row.bedIndex2] += row.posAdjustment2;
    }
    return offsets;
}

bool PetSleepUIPosController::DoesBedsContainIndex(int _index, const std::vector<TakenBed>& _takenBeds) {
    return std::any_of(_takenBeds.begin(), _takenBeds.end(),
                       [_index](const TakenBed& _bed) { return _bed.bedIndex == _index; });
}

}  // namespace Pet
