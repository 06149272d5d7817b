// Walkable surfaces on the x/z floor, baked at run time. Each agent type (radius, height, step, slope) has its own
// surfaces; queries look at the surfaces of one agent type, or of all of them. Areas are numbered 0 (walkable),
// 1 (not walkable) and up; an area mask has bit n set for area n.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step an agent climbs.
    float agentClimb = 0.4f;
    // Degrees.
    float agentSlope = 45.0f;
};

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0;
    bool hit = false;
};

// Which surfaces and areas a query may use; an agent type of -1 takes every surface.
struct NavMeshQueryFilter {
    int agentTypeID = -1;
    int areaMask = -1;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
};

struct NavMesh {
    static constexpr int kAllAreas = -1;
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;

    // Agent type 0 exists from the start with the default settings.
    static NavMeshBuildSettings GetSettingsByID(int agent_type_id);
    // Changes the agent type of the settings' id, or adds a new one when the id is negative, for surfaces baked from
    // then on; returns the settings with their id.
    static NavMeshBuildSettings CreateSettings(NavMeshBuildSettings settings);

    // The nearest point on a surface within `max_distance`. A point right above the mesh keeps its x and z.
    static bool SamplePosition(glm::vec3 source, NavMeshHit& hit, float max_distance, int area_mask);
    static bool SamplePosition(glm::vec3 source, NavMeshHit& hit, float max_distance, const NavMeshQueryFilter& filter);
    // A path over the surfaces of the filter's agent type (the first surface that holds the start).
    static bool CalculatePath(glm::vec3 from, glm::vec3 to, int area_mask, NavMeshPath& path);
    static bool CalculatePath(glm::vec3 from, glm::vec3 to, const NavMeshQueryFilter& filter, NavMeshPath& path);
};

}  // namespace engine
