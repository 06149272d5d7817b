// The party hats on the pets: the wardrobe puts an item on a pet as a preview and takes it off again, each with its
// sound, and dresses the pet again from its worn clothes. Until a room has its wardrobe the party does this itself,
// by laying the hat's skin over the pet's own.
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
