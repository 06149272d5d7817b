// What the map asks of everything that walks on it and fades when the camera dives into a house: the map pets and
// the raccoon.
#pragma once

namespace engine {
class Transform;
}

class IMapWalkable {
public:
    virtual void SetPetAlpha(float _value) = 0;
    virtual float GetPetAlpha() = 0;
    virtual engine::Transform& GetTransform() = 0;

protected:
    ~IMapWalkable() = default;
};
