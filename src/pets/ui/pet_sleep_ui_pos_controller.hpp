// Moves apart the sleep timers of pets that lie in neighbouring beds, so that their timers never cover each other:
// each configured pair of bed slots that are both taken shifts the two pets' canvases by its offsets.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace Pet {

class PetBehaviour;

// A bed slot and the pet lying in it.
struct TakenBed {
    int bedIndex = -1;
    PetBehaviour* petBehaviour = nullptr;
};

// When both beds are taken, the timer of the pet in `bedIndex1` moves by `posAdjustment1` and that of the pet in
// `bedIndex2` by `posAdjustment2`; the offsets of every matching row add up.
struct PosAdjustmentCorrelation {
    int bedIndex1 = 0;
    int bedIndex2 = 0;
    glm::vec2 posAdjustment1{0.0f};
    glm::vec2 posAdjustment2{0.0f};
};

// The offset of every taken slot that some row names, from the rows in order; slots in no matching row are absent.
std::map<int, glm::vec2> SleepTimerOffsets(const std::vector<int>& _takenSlots,
                                           const std::vector<PosAdjustmentCorrelation>& _rows);

class PetSleepUIPosController : public MonoSingleton<PetSleepUIPosController> {
public:
    std::vector<PosAdjustmentCorrelation> posAdjustments;

    // Shifts the canvases of the listed pets that lie in beds: by their slot's offset, or back to where they began.
    void AdjustSleepingUIPositions(const std::vector<PetBehaviour*>& _activePets);
    static std::vector<TakenBed> GetTakenBeds(const std::vector<PetBehaviour*>& _activePets);
    static bool DoesBedsContainIndex(int _index, const std::vector<TakenBed>& _takenBeds);
};

}  // namespace Pet
