// An agent walks its object over the surfaces of its agent type, steering round other agents and obstacles. It snaps
// onto the mesh when it is enabled (or as soon as a mesh appears under it) and moves its object's transform in the
// update phase, after the components' own updates and before late update. Rooms show flat pictures, so the agent
// leaves the object's rotation alone unless `updateRotation` is set.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/unshared.hpp"
#include "engine/navigation/nav_mesh.hpp"

#include <glm/glm.hpp>

#include <limits>

namespace engine {

enum class ObstacleAvoidanceType { None, Low, Medium, Good, High };

class NavMeshAgent : public Component {
public:
    int agentTypeID = 0;
    float speed = 3.5f;
    float acceleration = 8.0f;
    // Degrees per second, used when `updateRotation` is set.
    float angularSpeed = 120.0f;
    bool updateRotation = false;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // The object stands this high above the mesh.
    float baseOffset = 0.0f;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::High;
    // A stopped agent brakes and keeps its path; clearing it walks on.
    bool isStopped = false;

    // False when the agent is not on a mesh or no mesh lies near the target.
    bool SetDestination(glm::vec3 target);
    // The point on the mesh that the agent walks to.
    glm::vec3 destination() const;
    // Puts the agent on the mesh at the nearest point to `position`, dropping its path.
    bool Warp(glm::vec3 position);

    glm::vec3 velocity() const;
    // Along the path to the destination; infinite while the path is being computed, 0 without a path.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    bool isOnNavMesh() const;
    bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshAgent() override;

private:
    friend class NavWorld;
    // Where the agent stands in the runtime; a copy of the agent starts off the mesh.
    struct Placement {
        Id surface;
        int index = -1;
        glm::vec3 destination{0.0f};
        bool has_destination = false;
        bool arrived = false;
        bool stopped_applied = false;
        std::uint64_t written_version = 0;
    };
    Unshared<Placement> placement_;
};

}  // namespace engine
