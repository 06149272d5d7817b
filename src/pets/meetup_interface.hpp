// What a meetup asks of a pet that takes part in it: start talking, face the partner, walk to the meeting point,
// give up, and where it stands.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class IMeetup {
public:
    virtual void StartMeetup() = 0;
    virtual void SetRotationToLookAt(glm::vec3 _position) = 0;
    virtual void MovePetToMeetupPos(glm::vec3 _position) = 0;
    virtual void CancelPetInteraction() = 0;
    virtual engine::Transform& GetTransform() = 0;

protected:
    ~IMeetup() = default;
};
