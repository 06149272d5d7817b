/*
 * Draws random spots and handles walkers that stop making progress. The stuck check keeps no state
 * of its own: it writes through the caller's references and changes the agent, so it has to run
 * once per frame of a walk. ResetAgent undoes those changes afterwards.
 */
#include "map/pets/map_walking.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

#include <algorithm>

namespace map_walk {
namespace {
constexpr float kMinStuckRadius = 0.02f;
constexpr float kStuckRadiusStep = 0.004f;
}  // namespace

glm::vec3 RandomPointIn(const PetsActionManager::WalkBounds& _bounds, float _y) {
    if (!_bounds.from || !_bounds.to) return {0.0f, _y, 0.0f};
    glm::vec3 from = _bounds.from->transform().position();
    glm::vec3 to = _bounds.to->transform().position();
    float x = engine::random::Range(std::min(from.x, to.x), std::max(from.x, to.x));
    float z = engine::random::Range(std::min(from.z, to.z), std::max(from.z, to.z));
    return {x, _y, z};
}

void CheckIfStuck(engine::NavMeshAgent& _agent, glm::vec3 _position, StuckCheck _check) {
    if (!_agent.enabled()) return;
    if (_check.isStuck) {
        // Shrinks on each frame once stuck, even if the walker moves again: from 0.5 down to 0.02
        // takes 120 frames.
        _agent.radius = std::max(kMinStuckRadius, _agent.radius - kStuckRadiusStep);
        if (_check.stuckCount >= GHOSTING_FINDINGS) _agent.obstacleAvoidanceType = engine::ObstacleAvoidanceType::None;
    }
    _check.currentStuckTime += engine::Time::delta();
    // Progress is judged over at least 0.3 seconds, because a single frame's move could fall below
    // STUCK_MOVE even for a healthy walker.
    if (_check.currentStuckTime < STUCK_TIMER) return;
    if (glm::distance(_position, _check.lastPos) < STUCK_MOVE) {
        _check.isStuck = true;
        ++_check.stuckCount;
    }
    _check.lastPos = _position;
    _check.currentStuckTime = 0;
}

void ResetAgent(engine::NavMeshAgent& _agent, float _acceleration) {
    if (_agent.stoppingDistance != AGENT_STOPPING_DISTANCE) _agent.stoppingDistance = AGENT_STOPPING_DISTANCE;
    _agent.obstacleAvoidanceType = engine::ObstacleAvoidanceType::High;
    _agent.radius = WALK_RADIUS;
    _agent.acceleration = _acceleration;
}

}  // namespace map_walk
