// Pairs two pets that decided to talk: sends both to meeting points either side of the point between them, and
// when both have arrived close enough turns them to each other and starts the talk; when they stand too far apart it
// looks for a free spot beside one of them, and gives the meetup up when there is none. One per scene.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "pets/meetup_interface.hpp"

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

class MeetupController : public MonoSingleton<MeetupController> {
public:
    // Two pets on their way to each other. The pets are components that implement `IMeetup`; a pet that is destroyed
    // meanwhile leaves its pair dead, and the pair is dropped.
    struct PetMeetPair {
        engine::Ref<engine::Component> pet1;
        engine::Ref<engine::Component> pet2;
        bool pet1ReachedTarget = false;
        bool pet2ReachedTarget = false;
    };

    // Pets meet this far either side of the point between them.
    float xOffset = 1.0f;
    std::vector<PetMeetPair> petMeetPairs;

    // The pet that starts the meetup comes first and opens a pair; its partner comes second and both set off.
    void AssignPetToMeetup(IMeetup& _pet);
    // A pet's walk to its meeting point has ended.
    void MeetupTargetReached(IMeetup& _pet);
    // Takes off the first pair that holds the pet; nothing when none does.
    void CancelMeetup(IMeetup& _pet);

private:
    // Takes a copy: a pet that is sent may change the list.
    void MovePairToMeetupTarget(PetMeetPair _pair);
    void AreMeetupConditionsMet(std::size_t _pairIndex);
    bool LookForAvailableReposition(IMeetup& _first, IMeetup& _second);
    bool CheckIfRepositionAvailable(IMeetup& _pet, glm::vec3 _spot);
};
