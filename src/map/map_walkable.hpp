// What the map asks of the things that walk on it. Every walker (the map pets and the raccoon) fades when the camera
// dives into a house; a map pet also tells the map screen and the house buy pop-up what it is and how far it has
// grown. Both are plain interfaces of components: the map keeps the components themselves, as references.
#pragma once

#include <string>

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

// A pet figure on the map. Its stage comes from the room pet's saved record, read at the figure's start.
class IMapPet : public IMapWalkable {
public:
    // Hatched: the figure shows on the map. In the cradle: bought, but still an egg in its room.
    virtual bool IsHatchedStage() = 0;
    virtual bool IsCradleStage() = 0;
    // Grown up, and free for a meetup.
    virtual bool IsAdult() = 0;
    virtual bool IsBusy() = 0;
    // The rig's skin (breed name and "Child" or "Adult"), its age blend (0 child, 1 adult) and the breed's name.
    virtual std::string GetSkin() = 0;
    virtual float GetAgeAlpha() = 0;
    virtual std::string GetBreedString() = 0;

protected:
    ~IMapPet() = default;
};
