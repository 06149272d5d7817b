/*
 * Drives a navigation agent from the frame update. Start sets the speed and the first destination;
 * each Update then handles the key, the target, the stuck check, the turn at either end and the
 * facing, in that order. Without an agent both do nothing.
 */
#include "diagnostics/perf/agent_walk_tester.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

#include <algorithm>

void AgentWalkTester::Start() {
    if (!agent) return;
    agent->speed = speed;
    if (endPoint) agent->SetDestination(endPoint->transform().position());
}

void AgentWalkTester::Update() {
    if (!agent) return;
    float delta = engine::Time::delta();
    if (engine::Input::GetKeyDown("g")) {
        // Filling the timer lets the figure turn in this very frame if the new direction calls for
        // it.
        timeSinceLastFlip = FLIP_MIN_TIME;
        agent->speed = speed;
        if (targetPoint) agent->SetDestination(targetPoint->transform().position());
    }
    if (useTargetPoint && targetPoint) agent->SetDestination(targetPoint->transform().position());
    CheckIfStuck(delta);
    if (!useTargetPoint && agent->enabled() && startPoint && endPoint) {
        engine::Object& goal = movingTowardsEnd ? *endPoint : *startPoint;
        // Both must hold before the walker turns round: the agent's path is used up and the figure
        // is within 0.5 of the goal.
        if (agent->remainingDistance() <= agent->stoppingDistance &&
            glm::distance(transform().position(), goal.transform().position()) < ARRIVAL_DISTANCE) {
            movingTowardsEnd = !movingTowardsEnd;
            agent->SetDestination((movingTowardsEnd ? *endPoint : *startPoint).transform().position());
        }
    }
    glm::vec3 scale = transform().localScale();
    float vx = agent->velocity().x;
    // A positive x scale counts as facing left, so moving right faster than 0.1 mirrors it.
    bool facingLeft = scale.x > 0;
    if (((facingLeft && vx > FLIP_THRESHOLD) || (!facingLeft && vx < -FLIP_THRESHOLD)) &&
        timeSinceLastFlip >= FLIP_MIN_TIME) {
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
        timeSinceLastFlip = 0;
    }
    timeSinceLastFlip += delta;
}

void AgentWalkTester::CheckIfStuck(float _delta) {
    if (!agent->enabled()) return;
    if (isStuck) {
        // Nothing here clears isStuck, so after the first stuck sample the radius shrinks on every
        // call, down to 0.02.
        agent->radius = std::max(MIN_RADIUS, agent->radius - RADIUS_SHRINK);
        if (stuckCount > STUCK_COUNT_TO_STOP_AVOIDING)
            agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::None;
    }
    currentStuckTime += _delta;
    // Positions are compared once per 0.3 seconds; moving less than 0.01 in between counts as
    // stuck.
    if (currentStuckTime < STUCK_TIMER) return;
    glm::vec3 position = transform().position();
    if (glm::distance(position, lastPos) < STUCK_DISTANCE) {
        isStuck = true;
        ++stuckCount;
    }
    lastPos = position;
    currentStuckTime = 0;
}
