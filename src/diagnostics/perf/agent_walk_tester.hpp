// A walker for trying the navigation: it sends its agent back and forth between two points (or on to a target, also
// on the key G), turns its figure to face where it goes, and when it finds itself stuck it shrinks its agent's radius
// and at last gives up avoiding others.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class NavMeshAgent;
class Object;
}  // namespace engine

class AgentWalkTester : public engine::Component {
public:
    static constexpr float FLIP_THRESHOLD = 0.1f;
    static constexpr float FLIP_MIN_TIME = 0.3f;
    static constexpr float STUCK_TIMER = 0.3f;
    static constexpr float STUCK_DISTANCE = 0.01f;
    static constexpr float ARRIVAL_DISTANCE = 0.5f;
    static constexpr float MIN_RADIUS = 0.02f;
    static constexpr float RADIUS_SHRINK = 0.004f;
    static constexpr int STUCK_COUNT_TO_STOP_AVOIDING = 3;

    bool useTargetPoint = false;
    engine::Ref<engine::Object> targetPoint;
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    engine::Ref<engine::NavMeshAgent> agent;
    float speed = 3.75f;
    float timeSinceLastFlip = 0;
    bool movingTowardsEnd = true;
    bool isStuck = false;
    int stuckCount = 0;
    float currentStuckTime = 0;
    glm::vec3 lastPos{0.0f};

    void Start() override;
    void Update() override;

private:
    void CheckIfStuck(float _delta);
};
