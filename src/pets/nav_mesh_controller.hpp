// The room's walkable surfaces: the floor that pets and movers use, and an optional second surface with its own
// agent type (sleeping bears walk on it to reach their beds). It rebuilds them when the scene starts and finds the
// walkable point nearest to a place.
#pragma once

#include "engine/navigation/nav_mesh_surface.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <optional>

class NavMeshController : public MonoSingleton<NavMeshController> {
public:
    engine::Ref<engine::NavMeshSurface> defaultSurface;
    engine::Ref<engine::NavMeshSurface> customSurface;
    // Read from the surfaces when the controller wakes; 0 for a room without a second surface.
    int defaultAgentID = 0;
    int customAgentID = 0;

    void Awake() override;

    // The nearest point of the floor (every area, the floor's agent type) within `_maxDistance` of the place;
    // nothing when there is none, and each caller keeps its own fallback.
    std::optional<glm::vec3> FindPositionWithinNavmesh(glm::vec3 _targetPos, float _maxDistance) const;
    int GetDefaultAgentID() const { return defaultAgentID; }
    int GetCustomAgentID() const { return customAgentID; }
    // Builds the floor, then the second surface when there is one.
    void RebakeSurfaces();
};

// Placed in a scene, it has the navigation controller rebuild the surfaces when the scene starts, once every
// source has woken.
class NavMeshAutoRebake : public engine::Component {
public:
    void Start() override;
};
