// The map's geography for its pets: the box in which they stroll, the box they are placed in at start, the box their
// walks keep out of (the pond), the pond house they visit now and then, random walk points, and the partner a pet
// asks for when it wants to talk. One per map scene.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <vector>

class PetsActionManager : public MonoSingleton<PetsActionManager> {
public:
    static constexpr int RANDOM_WALK_TRIES = 250;

    // Two opposite corners of a box on the ground; only their x and z count. `from` is the lower corner.
    struct WalkBounds {
        engine::Ref<engine::Object> from;
        engine::Ref<engine::Object> to;
    };

    WalkBounds walkBounds;
    WalkBounds spawnBounds;
    WalkBounds avoidBounds;
    engine::Ref<engine::Object> pondHousePos;
    // The map's active pets, as the map screen last listed them.
    std::vector<engine::Ref<engine::Component>> pets;

    WalkBounds GetWalkBounds() const { return walkBounds; }
    WalkBounds GetSpawnBounds() const { return spawnBounds; }
    glm::vec3 GetPondHousePosition() const;
    // A point of the walk box outside the avoid box, on the ground.
    glm::vec3 GetRandomWalkPosition() const;
    // The first active map pet that is grown up and free; none when there is none.
    engine::Ref<engine::Component> FindPetToInteractWith();
};
