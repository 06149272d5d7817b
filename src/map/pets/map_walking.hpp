// What every walker of the map does the same way: a random spot of one of the map's boxes, the check that notices a
// walker which has stopped making progress (it then sheds agent radius and, after a few findings, walks through the
// others), and the agent's settings between walks.
#pragma once

#include "map/pets_action_manager.hpp"

#include <glm/glm.hpp>

namespace engine {
class NavMeshAgent;
}

namespace map_walk {

// Seconds between two looks at the walker's progress, and the least move that counts as progress.
inline constexpr float STUCK_TIMER = 0.3f;
inline constexpr float STUCK_MOVE = 0.01f;
// From this finding on the walker ignores the others.
inline constexpr int GHOSTING_FINDINGS = 4;
inline constexpr float WALK_RADIUS = 0.5f;
inline constexpr float AGENT_STOPPING_DISTANCE = 0.1f;

// A walker's progress during one walk.
struct StuckCheck {
    bool& isStuck;
    int& stuckCount;
    float& currentStuckTime;
    glm::vec3& lastPos;
};

// x drawn evenly between the corners' x and z between their z, at height `_y`; the origin while the box is unset.
glm::vec3 RandomPointIn(const PetsActionManager::WalkBounds& _bounds, float _y);
// One frame of the stuck check for a walker standing at `_position`; nothing while the agent is off.
void CheckIfStuck(engine::NavMeshAgent& _agent, glm::vec3 _position, StuckCheck _check);
// Back to a walk's settings: stopping distance, careful avoidance, full radius, the walker's acceleration.
void ResetAgent(engine::NavMeshAgent& _agent, float _acceleration);

}  // namespace map_walk
