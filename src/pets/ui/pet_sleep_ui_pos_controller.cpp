/*
 * Beds are gathered from the pet list first, then offsets are worked out for all taken slots
 * together, and only then are the canvases moved, because an offset depends on which pairs of beds
 * are occupied.
 */
#include "pets/ui/pet_sleep_ui_pos_controller.hpp"

#include "pets/pet_behaviour.hpp"
#include "pets/ui/pet_ui_module.hpp"

#include <algorithm>

namespace Pet {

void PetSleepUIPosController::AdjustSleepingUIPositions(const std::vector<PetBehaviour*>& _activePets) {
    std::vector<TakenBed> takenBeds = GetTakenBeds(_activePets);
    std::vector<int> slots;
    for (const TakenBed& bed : takenBeds)
        slots.push_back(bed.bedIndex);
    std::map<int, glm::vec2> offsets = SleepTimerOffsets(slots, posAdjustments);
    for (const TakenBed& bed : takenBeds) {
        PetUiModule* module = bed.petBehaviour->petUiModule.get();
        if (!module) continue;
        auto found = offsets.find(bed.bedIndex);
        if (found != offsets.end())
            module->AdjustPosition(found->second);
        else
            module->AdjustToInitialPosition();
    }
}

std::vector<TakenBed> PetSleepUIPosController::GetTakenBeds(const std::vector<PetBehaviour*>& _activePets) {
    std::vector<TakenBed> takenBeds;
    for (PetBehaviour* pet : _activePets) {
        if (!pet) continue;
        int slot = pet->GetBedPositionIndex();
        // A slot of -1 means no bed.
        if (slot != -1) takenBeds.push_back({slot, pet});
    }
    return takenBeds;
}

}  // namespace Pet
