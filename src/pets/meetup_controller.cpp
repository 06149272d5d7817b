/*
 * Keeps the list of pairs and carries each from the first pet's call to the start of the talk. A
 * pair is opened with one pet, completed by the second, and then waits for both arrival flags.
 * Once both are set, the distance decides: the pair talks and leaves the list, one pet is sent to
 * a better spot and the pair waits again, or the meetup is given up. Calls into a pet may come
 * back and change the list, so references into it must not be kept across them.
 */
#include "pets/meetup_controller.hpp"

#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"

#include <cmath>

namespace {
// Pets may stand this much further apart in x than their two offsets, and this far apart in depth, to talk.
constexpr float kMeetSlackX = 0.45f;
constexpr float kMeetSlackZ = 0.55f;
// A new spot counts only when the floor lies right under it.
constexpr float kSpotSampleDistance = 1.0f;

// Gives null for a pet that is gone, which is how the callers notice a dead pair.
IMeetup* Meetup(const engine::Ref<engine::Component>& pet) {
    return dynamic_cast<IMeetup*>(pet.get());
}

// Turns the interface back into the component, whose address is what the pairs are searched by.
engine::Component* Holder(IMeetup& pet) {
    return dynamic_cast<engine::Component*>(&pet);
}

glm::vec3 PositionOf(IMeetup& pet) {
    return pet.GetTransform().position();
}

// The floor holds the spot itself, not just a point near it.
bool IsPosWithinNavMesh(glm::vec3 spot) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(spot, hit, kSpotSampleDistance, engine::NavMesh::kAllAreas)) return false;
    // Exact comparison is intended: a sample that had to slide to the floor's edge comes back with
    // another x or z. A spot at x 3.0 answered with 2.8 is refused, while a difference in height
    // is accepted.
    return hit.position.x == spot.x && hit.position.z == spot.z;
}
}  // namespace

void MeetupController::AssignPetToMeetup(IMeetup& _pet) {
    engine::Component* pet = Holder(_pet);
    bool joined = false;
    for (std::size_t i = 0; i < petMeetPairs.size(); ++i) {
        // Skips pairs that already have a partner, and the pet's own pair, so that it cannot meet
        // itself.
        if (petMeetPairs[i].pet2.id() || petMeetPairs[i].pet1 == pet) continue;
        // The partner must be entered before the walk starts, since the pair is handed over as a
        // copy.
        petMeetPairs[i].pet2 = pet;
        joined = true;
        MovePairToMeetupTarget(petMeetPairs[i]);
    }
    // No open pair was found: the pet opens one and nobody moves until a partner comes.
    if (!joined) petMeetPairs.push_back({pet, {}, false, false});
}

void MeetupController::MovePairToMeetupTarget(PetMeetPair _pair) {
    IMeetup* first = Meetup(_pair.pet1);
    IMeetup* second = Meetup(_pair.pet2);
    if (!first || !second) return;
    glm::vec3 p1 = PositionOf(*first);
    glm::vec3 p2 = PositionOf(*second);
    glm::vec3 middle = (p1 + p2) * 0.5f;
    // Keeps each pet on its own side so that their ways do not cross. With x at 2 and 6 and an
    // offset of 1, the middle is 4, side is -1, and the pets go to 3 and 5. At equal x the first
    // pet goes left.
    float side = p1.x - middle.x > 0 ? 1.0f : -1.0f;
    first->MovePetToMeetupPos({middle.x + side * xOffset, middle.y, middle.z});
    second->MovePetToMeetupPos({middle.x - side * xOffset, middle.y, middle.z});
}

void MeetupController::MeetupTargetReached(IMeetup& _pet) {
    engine::Component* pet = Holder(_pet);
    std::ptrdiff_t ready = -1;
    for (std::size_t i = 0; i < petMeetPairs.size(); ++i) {
        PetMeetPair& pair = petMeetPairs[i];
        bool partnerArrived = false;
        if (pair.pet1 == pet) {
            pair.pet1ReachedTarget = true;
            partnerArrived = pair.pet2ReachedTarget;
        } else if (pair.pet2 == pet) {
            pair.pet2ReachedTarget = true;
            partnerArrived = pair.pet1ReachedTarget;
        }
        if (partnerArrived) ready = std::ptrdiff_t(i);
    }
    // Done after the loop, because this call may erase pairs from the list being walked.
    if (ready >= 0) AreMeetupConditionsMet(std::size_t(ready));
}

void MeetupController::AreMeetupConditionsMet(std::size_t _pairIndex) {
    engine::Ref<engine::Component> firstRef = petMeetPairs[_pairIndex].pet1;
    IMeetup* first = Meetup(firstRef);
    IMeetup* second = Meetup(petMeetPairs[_pairIndex].pet2);
    if (!first || !second) {
        // A partner has gone; the other one is left to give up its talk.
        petMeetPairs.erase(petMeetPairs.begin() + std::ptrdiff_t(_pairIndex));
        // The pair is off the list by now, so a pet that calls CancelMeetup while giving up no
        // longer finds it.
        if (first) first->CancelPetInteraction();
        if (second) second->CancelPetInteraction();
        return;
    }
    glm::vec3 p1 = PositionOf(*first);
    glm::vec3 p2 = PositionOf(*second);
    // With an offset of 1 the limit in x is 2.45: pets 2.3 apart may talk, pets 2.6 apart may not,
    // and neither may pets 0.6 apart in depth.
    if (std::abs(p1.x - p2.x) > 2 * xOffset + kMeetSlackX || std::abs(p1.z - p2.z) > kMeetSlackZ) {
        // When a spot is found the pair stays listed, and the moved pet's arrival leads back to
        // this check. Otherwise the first pet gives up for both.
        if (!LookForAvailableReposition(*first, *second)) first->CancelPetInteraction();
        return;
    }
    first->SetRotationToLookAt(p2);
    second->SetRotationToLookAt(p1);
    first->StartMeetup();
    second->StartMeetup();
    // Searched again by the first pet instead of using `_pairIndex`, since starting the talk may
    // have changed the list.
    for (auto pair = petMeetPairs.begin(); pair != petMeetPairs.end(); ++pair) {
        if (pair->pet1 != firstRef) continue;
        petMeetPairs.erase(pair);
        break;
    }
}

// Tries the first pet right and left of the second, then the second right and left of the first,
// and stops at the first spot that works. With the partner at x 4 and an offset of 1, the spots
// are 6 and 2. They take the partner's depth, so the gap in z closes too.
bool MeetupController::LookForAvailableReposition(IMeetup& _first, IMeetup& _second) {
    glm::vec3 p1 = PositionOf(_first);
    glm::vec3 p2 = PositionOf(_second);
    float apart = 2 * xOffset;
    return CheckIfRepositionAvailable(_first, {p2.x + apart, p2.y, p2.z}) ||
           CheckIfRepositionAvailable(_first, {p2.x - apart, p2.y, p2.z}) ||
           CheckIfRepositionAvailable(_second, {p1.x + apart, p1.y, p1.z}) ||
           CheckIfRepositionAvailable(_second, {p1.x - apart, p1.y, p1.z});
}

bool MeetupController::CheckIfRepositionAvailable(IMeetup& _pet, glm::vec3 _spot) {
    if (!IsPosWithinNavMesh(_spot)) return false;
    engine::Component* pet = Holder(_pet);
    // Only the moved pet's flag is cleared; the partner stays arrived. This comes before the walk,
    // so an arrival reported from within that call is not wiped out.
    for (PetMeetPair& pair : petMeetPairs) {
        if (pair.pet1 == pet) pair.pet1ReachedTarget = false;
        if (pair.pet2 == pet) pair.pet2ReachedTarget = false;
    }
    _pet.MovePetToMeetupPos(_spot);
    return true;
}

void MeetupController::CancelMeetup(IMeetup& _pet) {
    engine::Component* pet = Holder(_pet);
    for (auto pair = petMeetPairs.begin(); pair != petMeetPairs.end(); ++pair) {
        if (pair->pet1 != pet && pair->pet2 != pet) continue;
        petMeetPairs.erase(pair);
        return;
    }
}
