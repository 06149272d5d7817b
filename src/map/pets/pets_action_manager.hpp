// The map's walking geometry for its pets and the raccoon: the box where they roam, the box where they appear, the box
// that roaming keeps out of (the pond) and the pond house they sometimes visit; and the choice of a partner for a talk.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

class MapPetBehaviour;

class PetsActionManager : public MonoSingleton<PetsActionManager> {
public:
    static constexpr int RANDOM_POSITION_TRIES = 250;

    // Two opposite corners of a box on the map's floor; only their x and z count.
    struct WalkBounds {
        engine::Ref<engine::Object> from;
        engine::Ref<engine::Object> to;
    };

    WalkBounds walkBounds;
    WalkBounds spawnBounds;
    // Roaming points never fall inside it; `from` is its lower corner.
    WalkBounds avoidBounds;
    engine::Ref<engine::Object> pondHousePos;

    WalkBounds GetWalkBounds() const { return walkBounds; }
    WalkBounds GetSpawnBounds() const { return spawnBounds; }
    glm::vec3 GetPondHousePosition() const;
    // A random point of the walk box outside the avoid box, at height 0; after RANDOM_POSITION_TRIES misses, the
    // last point drawn.
    glm::vec3 GetRandomWalkPosition() const;
    // The first grown map pet that is not busy, or none. The map's list is asked each time, so that pets that
    // started later are partners too.
    MapPetBehaviour* FindPetToInteractWith();

    // A point drawn evenly between the corners' x and z, at height `y`; the origin while the box is not set.
    static glm::vec3 RandomPointIn(const WalkBounds& _bounds, float _y);
};
