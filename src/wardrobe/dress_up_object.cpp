/*
 * Passes the pet on to the wardrobe, or does nothing without one.
 */
#include "wardrobe/dress_up_object.hpp"

#include "wardrobe/dressup_controller.hpp"

namespace DressUp {

void DressUpObject::PerformAction(Pet::PetBehaviour& _pet) {
    DressupController* wardrobe = DressupController::instance();
    if (!wardrobe) return;
    // Chosen before opening, so the visit can begin with it.
    wardrobe->SelectPetManually(_pet);
    wardrobe->PrepareDressUp();
}

}  // namespace DressUp
