// What a pet offers the meetup service so that two pets can walk to a meeting point, face each other and talk: the
// room pets and the map pets both implement it.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}  // namespace engine

class IMeetup {
public:
    virtual ~IMeetup() = default;
    // Both pets stand close enough and face each other: the talk begins.
    virtual void StartMeetup() = 0;
    virtual void SetRotationToLookAt(glm::vec3 _position) = 0;
    // Walks to the place; on arrival the pet reports itself to `MeetupController::MeetupTargetReached`.
    virtual void MovePetToMeetupPos(glm::vec3 _targetPos) = 0;
    // Gives the meetup up, for itself and its partner, and takes the pair off the service.
    virtual void CancelPetInteraction() = 0;
    virtual engine::Transform& GetTransform() = 0;
};
