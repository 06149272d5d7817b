// The party hats on the pets, through the room's wardrobe: it puts a hat on a pet as a preview with the put-on
// sound, takes it off again with the take-off sound, and dresses the pet again from its worn clothes. The hats are
// made for no rig in particular; each pet gets the hat made for its own rig.
#pragma once

class SkeletonSlotAttachment;
namespace Pet {
class PetBehaviour;
}

namespace party {

void PreviewHat(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat);
void RemoveHat(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat);
// The pet wears what it wore before the party.
void RedressFromWornList(Pet::PetBehaviour& _pet);

}  // namespace party
